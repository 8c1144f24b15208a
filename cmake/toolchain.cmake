# Language level, warnings, sanitizers, and what keeps builds quick.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The standard library's own stable_sort trips the deprecation warning, and every small vector the range-loop one.
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
  -Wno-deprecated-declarations -Wno-range-loop-construct
  "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
  # Paths are hashed relative to the checkout, so that two checkouts of the same tree share their objects.
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# Carried by every layer and program. The bake goes without: it is slow enough as it is.
add_library(sanitizers INTERFACE)
if(DALVO_SANITIZE)
  target_compile_options(sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# Reading these takes as long as compiling the average source, so they are read once.
set(common_headers
  <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <ranges> <set> <span> <string>
  <unordered_map> <variant> <vector> <engine/script.h> <engine/app/engine.h> <engine/audio/audio_source.h>
  <engine/content/content.h> <engine/data/settings.h> <engine/save/prefs.h> <engine/text/label.h> <engine/ui/ui.h>)

# add_precompiled(NAME headers...)
function(add_precompiled name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_precompile_headers(${name} PRIVATE ${common_headers} ${ARGN})
  target_compile_options(${name} PRIVATE -pthread)
  target_link_libraries(${name} PRIVATE sanitizers)
endfunction()

add_precompiled(precompiled)
set(precompiled_target precompiled)
