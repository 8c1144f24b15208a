/*
 * Tests the HTTP client against a real socket on the local machine, with the test itself acting as
 * the server. The constructor only binds a port, so connections are refused until a test calls
 * listen. After that a test starts a transfer, takes the request, answers it, and polls for the
 * outcome. The transfer has to progress without help from the test's thread, which blocks while it
 * waits for a request.
 */
#include "platform/desktop/curl_http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <thread>

namespace platform {
namespace {

/// A web site on loopback that the test plays by hand.
class CurlHttpTest : public testing::Test {
 protected:
  CurlHttpTest() {
    // Keeps a proxy set in the environment from catching requests meant for this socket.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at 0, so the system picks a free one, and getsockname reads it back for the
    // URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(site, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(site, reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }
  ~CurlHttpTest() override {
    close(visitor);
    close(site);
  }

  /// Waits for a request, and returns its first line.
  std::string TakeRequest() {
    // Drops the previous connection first; at the start visitor is -1 and close merely fails. Then
    // accept blocks until a client connects. A failed read gives -1, which is raised to 0 so that
    // the text is just empty.
    close(visitor);
    visitor = accept(site, nullptr, nullptr);
    std::array<char, 4096> block{};
    const std::string request(block.data(), std::max<ssize_t>(0, read(visitor, block.data(), block.size())));
    return request.substr(0, request.find('\r'));
  }
  void Answer(const std::string& head) const {
    // Announcing the close makes the client open a new connection for its next request, which the
    // next TakeRequest needs for its accept. The head may carry further header lines after the
    // status.
    const std::string answer = "HTTP/1.1 " + head + "\r\nConnection: close\r\nContent-Length: 2\r\n\r\nhi";
    // Without MSG_NOSIGNAL, a client that has already hung up would end the test process with
    // SIGPIPE.
    send(visitor, answer.data(), answer.size(), MSG_NOSIGNAL);
  }
  static engine::HttpResult Outcome(const std::unique_ptr<engine::HttpTransfer>& transfer) {
    while (!transfer->Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Polls once more after the loop, so a finished transfer must keep giving its result.
    return *transfer->Poll();
  }

  CurlHttp http;
  std::string url;
  const int site = socket(AF_INET, SOCK_STREAM, 0);
  int visitor = -1;
};

TEST_F(CurlHttpTest, FollowsARedirectAndGivesTheLastStatus) {
  listen(site, 1);
  const auto transfer = http.Get(url + "/old", 60);
  EXPECT_EQ(TakeRequest(), "GET /old HTTP/1.1");
  EXPECT_FALSE(transfer->Poll());
  Answer("302 Found\r\nLocation: /new");
  EXPECT_EQ(TakeRequest(), "GET /new HTTP/1.1");
  Answer("404 Not Found");
  // A 404 is a completed exchange: it gives a status and no error text.
  EXPECT_EQ(Outcome(transfer).status, 404);
  EXPECT_EQ(Outcome(transfer).error, "");
}

TEST_F(CurlHttpTest, ReportsRefusalSilenceAndWhatIsNoWebAddress) {
  // Nobody listens yet, so the system refuses the connection, long before the 60 s limit.
  EXPECT_NE(Outcome(http.Get(url, 60)).error, "");
  EXPECT_NE(Outcome(http.Get("file:///dev/null", 60)).error, "");
  listen(site, 1);
  // Listening without accepting lets the connection form but brings no answer, so the 0.05 s limit
  // has to end it.
  EXPECT_NE(Outcome(http.Get(url, 0.05)).error, "");
}

TEST_F(CurlHttpTest, CancellingHangsUpOnASilentSite) {
  listen(site, 1);
  // The limit is so long that the hang-up below can only come from the reset.
  auto transfer = http.Get(url, 100'000);
  TakeRequest();
  transfer.reset();
  char byte = 0;
  // A read of 0 means the other side closed the connection in order; if it stayed open, this would
  // block.
  EXPECT_EQ(read(visitor, &byte, 1), 0);
}

}  // namespace
}  // namespace platform
