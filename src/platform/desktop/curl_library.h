#pragma once

#include <curl/curl.h>

#include <string>

namespace platform {

/// The web library, opened on first use and never closed. It brings some thirty libraries of its own, which would
/// otherwise be loaded before the program starts and hold up the first picture by a good fraction of its time.
struct CurlLibrary {
  /// Null when the library cannot be opened; `Problem` then says why. Safe on any thread.
  static const CurlLibrary* Get();
  static const std::string& Problem();

  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_wakeup) multi_wakeup;
  decltype(&curl_multi_info_read) multi_info_read;
};

}  // namespace platform
