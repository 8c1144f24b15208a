#include "platform/desktop/curl_http.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace platform {
namespace {

using engine::HttpResult;

class CurlTransfer : public engine::HttpTransfer {
 public:
  CurlTransfer(std::string url, double timeoutSeconds)
      : url(std::move(url)), timeoutSeconds(timeoutSeconds), thread([this](std::stop_token stop) {
          result = Fetch(stop);
          isOver = true;
        }) {}

  std::optional<HttpResult> Poll() override { return isOver ? std::optional(result) : std::nullopt; }

 private:
  /// Refusing the body ends the transfer as soon as the status is known.
  static size_t RefuseBody(char*, size_t, size_t, void*) { return 0; }

  void Configure(CURL* easy) const {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "dalvo");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &RefuseBody);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Or cancelling would wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  }

  HttpResult Fetch(std::stop_token stop) const {
    // Here and not at start-up, where the first picture would wait for it.
    static std::once_flag started;
    std::call_once(started, curl_global_init, CURL_GLOBAL_DEFAULT);

    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    if (!multi || !easy) return {0, curl_easy_strerror(CURLE_FAILED_INIT)};
    Configure(easy.get());
    curl_multi_add_handle(multi.get(), easy.get());

    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
      curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }

    const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
    const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi.get(), easy.get());
    if (code != CURLE_OK && code != CURLE_WRITE_ERROR) return {0, curl_easy_strerror(code)};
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
