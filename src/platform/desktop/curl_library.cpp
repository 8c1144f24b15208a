/*
 * Loads libcurl at run time and hands out a table of its functions. The first call of `Get` or
 * `Problem` runs `Open` through the static in `Library`, and later calls share that one outcome,
 * even a failure. Either the table is complete and the library has been started, or there is no
 * table and the problem says why.
 */
#include "platform/desktop/curl_library.h"

#include <dlfcn.h>

#include <optional>

namespace platform {
namespace {

/// The name under which every distribution installs the library's current interface.
constexpr const char* kFile = "libcurl.so.4";

struct Opened {
  std::optional<CurlLibrary> library;
  std::string problem;
};

// The function type is deduced from the variable to be filled, so the cast follows curl's own
// header. A missing name leaves null and is reported, unless an earlier problem is already noted.
template <typename Function>
bool Find(void* handle, const char* name, Function& function, std::string& problem) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (!function && problem.empty()) problem = std::string(kFile) + " has no " + name;
  return function != nullptr;
}

Opened Open() {
  Opened opened;
  // `RTLD_NOW` resolves the library's functions here, so one that cannot be resolved fails the
  // opening and not some later call. `RTLD_LOCAL` keeps its names from serving libraries that are
  // loaded afterwards.
  void* handle = dlopen(kFile, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    opened.problem = why ? why : std::string(kFile) + " cannot be opened";
    return opened;
  }

  CurlLibrary curl{};
  std::string& problem = opened.problem;
  decltype(&curl_global_init) global_init = nullptr;
  // The chain ends at the first name that is missing, and that is the one the player reads about.
  const bool isWhole = Find(handle, "curl_global_init", global_init, problem) &&
                       Find(handle, "curl_easy_init", curl.easy_init, problem) &&
                       Find(handle, "curl_easy_cleanup", curl.easy_cleanup, problem) &&
                       Find(handle, "curl_easy_setopt", curl.easy_setopt, problem) &&
                       Find(handle, "curl_easy_getinfo", curl.easy_getinfo, problem) &&
                       Find(handle, "curl_easy_strerror", curl.easy_strerror, problem) &&
                       Find(handle, "curl_multi_init", curl.multi_init, problem) &&
                       Find(handle, "curl_multi_cleanup", curl.multi_cleanup, problem) &&
                       Find(handle, "curl_multi_add_handle", curl.multi_add_handle, problem) &&
                       Find(handle, "curl_multi_remove_handle", curl.multi_remove_handle, problem) &&
                       Find(handle, "curl_multi_perform", curl.multi_perform, problem) &&
                       Find(handle, "curl_multi_poll", curl.multi_poll, problem) &&
                       Find(handle, "curl_multi_wakeup", curl.multi_wakeup, problem) &&
                       Find(handle, "curl_multi_info_read", curl.multi_info_read, problem);
  if (!isWhole) return opened;
  // libcurl has to be started before its other functions are used, so the table is stored only
  // after this succeeds.
  if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    problem = std::string(kFile) + " does not start";
    return opened;
  }
  opened.library = curl;
  return opened;
}

const Opened& Library() {
  // C++ initialises a local static once, and a second thread that arrives while `Open` runs waits
  // for it to finish.
  static const Opened opened = Open();
  return opened;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  const Opened& opened = Library();
  return opened.library ? &*opened.library : nullptr;
}

const std::string& CurlLibrary::Problem() { return Library().problem; }

}  // namespace platform
