/*
 * Fetches the HTTP status of a URL, without its body, on a thread that belongs to the transfer.
 * The constructor starts the thread, `Fetch` drives one easy handle through a multi handle until
 * it ends or a stop is asked for, and `Poll` hands out the result once it is there. Destroying the
 * transfer asks the thread to stop, which wakes its wait, and then joins it.
 */
#include "platform/desktop/curl_http.h"

#include <atomic>
#include <thread>

#include "platform/desktop/curl_library.h"

namespace platform {
namespace {

using engine::HttpResult;

class CurlTransfer : public engine::HttpTransfer {
 public:
  CurlTransfer(std::string url, double timeoutSeconds)
      : url(std::move(url)), timeoutSeconds(timeoutSeconds), thread([this](std::stop_token stop) {
          // The result must be complete before the atomic flag is set: a `Poll` that sees true may
          // then copy it without a lock.
          result = Fetch(stop);
          isOver = true;
        }) {}

  std::optional<HttpResult> Poll() override { return isOver ? std::optional(result) : std::nullopt; }

 private:
  /// Refusing the body ends the transfer as soon as the status is known.
  static size_t RefuseBody(char*, size_t, size_t, void*) { return 0; }

  void Configure(const CurlLibrary& curl, CURL* easy) const {
    curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl.easy_setopt(easy, CURLOPT_USERAGENT, "dalvo");
    // Seconds become whole milliseconds, 2.5 giving 2500. The floor of 1 matters because libcurl
    // takes 0 as no limit at all, and 0.0004 s would be cut to 0.
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &RefuseBody);
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Or cancelling would wait for a name look-up that hangs.
    curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  }

  HttpResult Fetch(std::stop_token stop) const {
    // Opened here, on the transfer's own thread, and not at start-up, where the first picture would wait for it.
    const CurlLibrary* const library = CurlLibrary::Get();
    if (!library) return {0, CurlLibrary::Problem()};
    const CurlLibrary& curl = *library;

    const std::unique_ptr<CURLM, decltype(curl.multi_cleanup)> multi(curl.multi_init(), curl.multi_cleanup);
    const std::unique_ptr<CURL, decltype(curl.easy_cleanup)> easy(curl.easy_init(), curl.easy_cleanup);
    if (!multi || !easy) return {0, curl.easy_strerror(CURLE_FAILED_INIT)};
    Configure(curl, easy.get());
    curl.multi_add_handle(multi.get(), easy.get());

    // `curl_multi_wakeup` may be called from another thread, so a stop ends the wait of up to 1000
    // ms below at once. Declared after the handles, the callback is gone before they are freed.
    const std::stop_callback wake(stop, [&] { curl.multi_wakeup(multi.get()); });
    int count = 0;
    while (!stop.stop_requested() && curl.multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
      curl.multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }

    const CURLMsg* message = curl.multi_info_read(multi.get(), &count);
    // No message means that the loop ended before the transfer did, through a stop or a failed
    // `multi_perform`.
    const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    long status = 0;
    curl.easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl.multi_remove_handle(multi.get(), easy.get());
    // A refused body makes libcurl report a write error, which therefore counts as success: a 404
    // that comes with a page returns status 404. A reply without a body ends in `CURLE_OK`.
    if (code != CURLE_OK && code != CURLE_WRITE_ERROR) return {0, curl.easy_strerror(code)};
    return {static_cast<int>(status)};
  }

  const std::string url;
  const double timeoutSeconds;
  HttpResult result;
  std::atomic<bool> isOver = false;
  std::jthread thread;  ///< Last, so that it is stopped before the rest goes.
};

}  // namespace

std::unique_ptr<engine::HttpTransfer> CurlHttp::Get(const std::string& url, double timeoutSeconds) {
  return std::make_unique<CurlTransfer>(url, timeoutSeconds);
}

}  // namespace platform
