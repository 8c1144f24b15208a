# A layer is a folder of sources and one target. Layers are linked whole, because nothing but a scene file names most
# components.

add_custom_target(layer_rule ALL
  COMMAND ${PROJECT_SOURCE_DIR}/cmake/check_layers.sh ${PROJECT_SOURCE_DIR}/src
  COMMENT "Checking the layer rule")

function(use_common_settings target)
  target_precompile_headers(${target} REUSE_FROM ${precompiled_target})
  target_compile_options(${target} PRIVATE -pthread)
  target_link_libraries(${target} PRIVATE sanitizers)
endfunction()

# add_layer(NAME FOLDER USES targets...)
function(add_layer name folder)
  cmake_parse_arguments(ARG "" "" USES ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ARG_USES})
  if(sources)
    add_library(${name}_code STATIC ${sources})
    use_common_settings(${name}_code)
    target_link_libraries(${name}_code PRIVATE ${ARG_USES})
    target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>)
  endif()
endfunction()

# One layer for each location's folder, numbered or not, and `story` for all of them.
function(add_stories root)
  cmake_parse_arguments(ARG "" "" USES ${ARGN})
  add_library(story INTERFACE)
  target_link_libraries(story INTERFACE ${ARG_USES})
  file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true ${root}/*)
  foreach(folder ${folders})
    if(NOT IS_DIRECTORY ${folder})
      continue()
    endif()
    cmake_path(GET folder FILENAME name)
    add_layer(story_${name} ${folder} USES ${ARG_USES})
    target_link_libraries(story INTERFACE story_${name})
  endforeach()
endfunction()

# add_program(NAME sources... USES targets...)
function(add_program name)
  cmake_parse_arguments(ARG "" "" USES ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  use_common_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_USES} pthread)
  add_dependencies(${name} layer_rule content)
endfunction()
