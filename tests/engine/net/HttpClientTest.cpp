/*
 * Runs the HTTP client against a small server on the loopback address and checks what the callback
 * receives. GetAndWait starts a request and then steps the world, because replies are handed over
 * inside a frame on the main thread. For that, each test that sends requests first resets the
 * world and declares its own thread the main one. Splitting an address into origin and path is
 * checked without a server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"

using engine::HttpClient;
using engine::HttpResult;

namespace {

class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      // The length is given because the bytes contain a null, where a plain C string would end
      // after 4 of the 7.
      res.set_content(std::string("\x89PNG\0\x01\xff", 7), "image/png");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server_.Get("/query", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("a"), "text/plain");
    });
    // The port is known before the thread starts, so Url can be used as soon as the constructor
    // returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    // Ends the blocking listen call; joining first would wait forever.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// Steps frames until the callback has run; the reply must come through the main-thread queue.
std::optional<HttpResult> GetAndWait(const std::string& url) {
  std::optional<HttpResult> got;
  bool onMain = false;
  HttpClient::Get(url, [&](const HttpResult& r) {
    got = r;
    onMain = engine::MainThreadQueue::IsMainThread();
  });
  // Holds for a refused address as well, so a caller can finish its own setup after Get before the
  // callback runs.
  EXPECT_FALSE(got.has_value()) << "never answered inside Get";
  // At most 2000 waits of 5 ms, about 10 s.
  for (int i = 0; i < 2000 && !got; ++i) {
    engine::World::Get().Frame(1.0f / 60.0f);
    if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Also fails when no reply came at all, since the flag is set only in the callback.
  EXPECT_TRUE(onMain);
  return got;
}

}  // namespace

TEST(HttpClientTest, RepliesArriveOnTheMainThreadWithStatusAndBytes) {
  engine::World::ResetForTests();
  engine::MainThreadQueue::SetMainThread();
  LoopbackServer server;
  struct Case {
    std::string url;
    bool ok;
    int status;
    std::string body;
    std::string error;
  };
  // %E4%B8%AD is the UTF-8 form of 中 and has to come back decoded. A 404 keeps its status although
  // ok is false; status 0 means there was no HTTP reply at all.
  const Case cases[] = {
      {server.Url("/bytes"), true, 200, std::string("\x89PNG\0\x01\xff", 7), ""},
      {server.Url("/query?a=%E4%B8%AD"), true, 200, "中", ""},
      {server.Url("/missing"), false, 404, "", "HTTP 404"},
      {"ftp://127.0.0.1/x", false, 0, "", "not an http(s) address"},
  };
  for (const Case& c : cases) {
    const auto r = GetAndWait(c.url);
    ASSERT_TRUE(r.has_value()) << c.url;
    EXPECT_EQ(r->ok, c.ok) << c.url;
    EXPECT_EQ(r->status, c.status) << c.url;
    EXPECT_EQ(r->body, c.body) << c.url;
    EXPECT_NE(r->error.find(c.error), std::string::npos) << c.url << ": " << r->error;
  }
  EXPECT_EQ(HttpClient::InFlight(), 0);
}

TEST(HttpClientTest, RefusedConnectionIsATransportError) {
  engine::World::ResetForTests();
  engine::MainThreadQueue::SetMainThread();
  std::string url;
  {
    // Takes a free port and gives it up again at the end of the block, so the address is well
    // formed but nobody listens there.
    LoopbackServer gone;
    url = gone.Url("/bytes");
  }
  const auto r = GetAndWait(url);
  ASSERT_TRUE(r.has_value());
  EXPECT_FALSE(r->ok);
  EXPECT_EQ(r->status, 0);
  EXPECT_FALSE(r->error.empty());
}

TEST(HttpClientTest, SplitsAddresses) {
  std::string origin, path;
  // The port stays with the origin and the query with the path.
  ASSERT_TRUE(HttpClient::SplitUrl("https://example.com:8443/api/x?y=1", &origin, &path));
  EXPECT_EQ(origin, "https://example.com:8443");
  EXPECT_EQ(path, "/api/x?y=1");
  ASSERT_TRUE(HttpClient::SplitUrl("http://example.com", &origin, &path));
  // An address without a path gets a slash, so a request has something to ask for.
  EXPECT_EQ(path, "/");
  // Without a scheme, or with an empty host as in the next case, there is no origin to connect to.
  EXPECT_FALSE(HttpClient::SplitUrl("example.com/x", &origin, &path));
  EXPECT_FALSE(HttpClient::SplitUrl("http:///x", &origin, &path));
}
