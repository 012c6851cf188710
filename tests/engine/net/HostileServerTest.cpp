// A loopback server that answers as a hostile one would: every reply stays within the caps and the
// time limit, and ends in an error the caller can act on.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"

using engine::HttpClient;
using engine::HttpResult;

namespace {

// As large as the body cap in the test below: one block just fits, and the first byte of the next
// one breaks the cap.
constexpr size_t kChunk = 64 * 1024;

class HostileServer {
 public:
  // Sets up all routes before the listening thread starts, so no route is added while requests are
  // served.
  HostileServer() {
    // 256 MB, chunked: no length to refuse up front.
    server_.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
        static const std::string block(kChunk, 'x');
        // The provider is called again and again with the bytes sent so far; done() closes the
        // chunked reply at 256 MB, should a client read that far.
        if (offset >= 256u * 1024 * 1024) {
          sink.done();
          return true;
        }
        // A write to a client that has hung up returns false, and passing that on ends the reply
        // instead of producing the rest.
        return sink.write(block.data(), block.size());
      });
    });
    // 200 MB with its length declared.
    server_.Get("/declared", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(200u * 1024 * 1024, "application/octet-stream",
                               [](size_t offset, size_t length, httplib::DataSink& sink) {
                                 static const std::string block(kChunk, 'y');
                                 // The last piece may be shorter than a block, and writing past
                                 // the declared length would break the reply.
                                 return sink.write(block.data(), std::min(length, block.size()));
                               });
    });
    // 64 MB of zeros, compressed by the server because the client accepts gzip: a small transfer that
    // would decompress to far more than the cap.
    httplib::detail::gzip_compressor gzip;
    // A run of one repeated character shrinks to nearly a thousandth of its size.
    const std::string zeros(64u * 1024 * 1024, '0');
    // The compressor hands out its result in pieces, hence the append; true marks this input as
    // the last, so the stream is finished properly.
    gzip.compress(zeros.data(), zeros.size(), true, [this](const char* data, size_t n) {
      bomb_.append(data, n);
      return true;
    });
    server_.Get("/bomb", [this](const httplib::Request&, httplib::Response& res) {
      // The body is already compressed, so the header is set by hand; it is what tells the client
      // to unpack.
      res.set_header("Content-Encoding", "gzip");
      res.set_content(bomb_, "application/octet-stream");
    });
    // One byte every 20 ms, for at most a minute.
    server_.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        // 3000 bytes at 20 ms each make the minute. Since every byte arrives soon after the one
        // before, a timeout on single reads would not fire; only a limit on the whole reply ends
        // this.
        if (offset >= 3000) {
          sink.done();
          return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return sink.write("1", 1);
      });
    });
    // Points at itself, so only a limit on the number of redirects ends it.
    server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    server_.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("ftp://127.0.0.1/file");
    });
    // The counterpart to the loop: a single redirect has to be followed and succeed.
    server_.Get("/hop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/small"); });
    server_.Get("/small", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("1600000000000", "text/plain");
    });
    server_.Get("/long", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(10000, 'z') + "\x1b[31m", "text/plain");
    });
    // The system picks a free port, so test runs side by side do not collide. Binding comes before
    // the thread starts, so Url knows the port.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits about 2 s at most for the server to come up, so a failed start does not hang the test
    // here.
    for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~HostileServer() {
    // stop has to come before join: the thread sits in listen_after_bind until the server is
    // stopped.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  size_t bombBytes() const { return bomb_.size(); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::string bomb_;  // 64 MB of zeros, gzip-compressed
};

// Runs frames until the reply is in, because callbacks are delivered inside Frame. An empty result
// means that no answer came within 12000 waits of 5 ms, about a minute.
std::optional<HttpResult> GetAndWait(const std::string& url, HttpClient::Limits limits) {
  std::optional<HttpResult> got;
  HttpClient::Get(url, [&](const HttpResult& r) { got = r; }, limits);
  // Bounded: far beyond any limit set here.
  for (int i = 0; i < 12000 && !got; ++i) {
    engine::World::Get().Frame(1.0f / 60.0f);
    if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return got;
}

}  // namespace

TEST(HostileServerTest, EveryReplyStaysWithinItsCapsAndTimeLimit) {
  engine::World::ResetForTests();
  // Makes this thread the main one, since it is the thread that runs the frames and receives the
  // callbacks.
  engine::MainThreadQueue::SetMainThread();
  HostileServer server;
  HttpClient::Limits limits;
  limits.maxBodyBytes = 64 * 1024;
  // Much less than the minute the slow reply would take, so that case ends by this limit and not
  // by the server finishing.
  limits.maxSeconds = 2;
  struct Case {
    const char* path;
    bool ok;
    const char* error;
  };
  const Case cases[] = {
      {"/chunked", false, "reply larger than 65536 bytes"},
      {"/declared", false, "reply larger than 65536 bytes"},
      {"/bomb", false, "reply larger than 65536 bytes"},
      {"/trickle", false, "no whole reply within 2 s"},
      {"/loop", false, "more than 3 redirects"},
      {"/to-ftp", false, "scheme is not http or https"},
      {"/hop", true, ""},
  };
  for (const Case& c : cases) {
    const auto r = GetAndWait(server.Url(c.path), limits);
    ASSERT_TRUE(r.has_value()) << c.path;
    EXPECT_EQ(r->ok, c.ok) << c.path << ": " << r->error;
    // The expected text is only a part of the message; an empty one matches anything, so the
    // successful case is not checked for its error.
    EXPECT_NE(r->error.find(c.error), std::string::npos) << c.path << ": " << r->error;
    // Holds for failed replies too: a body cut off at the cap may be kept in part, but never
    // beyond it.
    EXPECT_LE(r->body.size(), limits.maxBodyBytes) << c.path;
    if (c.ok) {
      EXPECT_EQ(r->body, "1600000000000") << c.path;
    }
  }
  // Under 128 KB travel for 64 MB of content, so the refusal above shows that the cap counts
  // unpacked bytes.
  EXPECT_LT(server.bombBytes(), limits.maxBodyBytes * 2) << "the bomb is small on the wire";
  // A worker may still be winding down after its reply was delivered, so the count gets up to 10 s
  // to reach zero.
  for (int i = 0; i < 2000 && HttpClient::InFlight() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(HttpClient::InFlight(), 0);
}

TEST(HostileServerTest, AddressesAreCheckedBeforeAnyRequest) {
  engine::World::ResetForTests();
  engine::MainThreadQueue::SetMainThread();
  struct Case {
    std::string url;
    const char* why;
  };
  // Some entries break several rules, and the text pins down which one is reported: 300 letters
  // without a dot are also too long for a label, but the host's length is named. Others sit one
  // past a limit, such as 64 for a label and 65536 for a port.
  const Case cases[] = {
      {"http://" + std::string(50000, 'a') + "/api", "longer than 8192"},
      {"http://" + std::string(300, 'a') + "/api", "host longer than 253"},
      {"http://" + std::string(64, 'a') + ".com/", "label longer than 63"},
      {"http://exa mple.com/", "character that no host name has"},
      {"http://example.com:0/", "port out of range"},
      {"http://example.com:65536/", "port out of range"},
      {"http://example.com:80a/", "port is not a number"},
      {"http://user:pw@example.com/", "user part"},
      {"http://example.com/a b", "blank or a control character"},
      {"http://example.com/\r\nX-Injected: 1", "blank or a control character"},
      {"file:///etc/passwd", "scheme is not http or https"},
      {"http:///x", "no host"},
      {"http://[::1/", "unclosed IPv6"},
      {"http://" + std::string(9000, 'b'), "longer than 8192"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(HttpClient::CheckUrl(c.url, &why)) << c.url.substr(0, 60);
    EXPECT_NE(why.find(c.why), std::string::npos) << c.url.substr(0, 60) << ": " << why;
    std::optional<HttpResult> got;
    HttpClient::Get(c.url, [&](const HttpResult& r) { got = r; });
    // Checked right after Get, before any frame: the refusal is decided on the calling thread.
    EXPECT_EQ(HttpClient::InFlight(), 0) << "no worker for a refused address";
    engine::World::Get().Frame(1.0f / 60.0f);
    // Even a refusal arrives through the callback during a frame, so callers have a single path
    // for all results.
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->ok);
    // Holds for the address of 50,000 characters as well, which would otherwise flood the log.
    EXPECT_LT(got->error.size(), 300u) << "the address is not repeated whole";
  }
  // The other side of the rules: capitals in scheme and host, an IPv6 address in brackets, a
  // fragment, and an address without a path all have to pass.
  for (const char* good : {"http://127.0.0.1:8080/api/apps/game/timestamp.action", "https://Example.COM/a?b=c#d",
                           "http://[::1]:80/x", "HTTP://localhost"}) {
    std::string why;
    EXPECT_TRUE(HttpClient::CheckUrl(good, &why)) << good << ": " << why;
  }
}

TEST(HostileServerTest, RedirectsNeverStepDownFromHttps) {
  struct Case {
    const char* from;
    std::string location;
    const char* to;  // null: refused
    const char* why;
  };
  // The target is written out whole: //b.example/y takes its scheme from the page it came from,
  // /z?q=1 keeps the host too, and the default port appears as :443. Moving up from http to https
  // is allowed. Only strings are compared, so no server is needed.
  const Case cases[] = {
      {"https://a.example/x", "http://b.example/y", nullptr, "from https to http"},
      {"https://a.example/x", "//b.example/y", "https://b.example:443/y", ""},
      {"https://a.example/x", "/z?q=1", "https://a.example:443/z?q=1", ""},
      {"http://a.example/x", "https://b.example/y", "https://b.example:443/y", ""},
      {"http://a.example/x", "http://b.example:8080/y", "http://b.example:8080/y", ""},
      {"http://a.example/x", "ftp://b.example/y", nullptr, "scheme is not http or https"},
      {"http://a.example/x", "http://" + std::string(300, 'h') + "/", nullptr, "host longer than 253"},
      {"http://a.example/x", "", nullptr, "without a Location"},
  };
  for (const Case& c : cases) {
    std::string to, why;
    // A null target stands for a refusal, so one comparison covers both outcomes.
    EXPECT_EQ(HttpClient::CheckRedirect(c.from, c.location, &to, &why), c.to != nullptr) << c.location << ": " << why;
    if (c.to) {
      EXPECT_EQ(to, c.to);
    } else {
      EXPECT_NE(why.find(c.why), std::string::npos) << c.location.substr(0, 40) << ": " << why;
    }
  }
}

TEST(HostileServerTest, RepliesAreLoggedAsEscapedExcerpts) {
  const std::string reply = std::string(300, 'r') + "\x1b[2J\nforged line";
  const std::string excerpt = engine::Log::Excerpt(reply);
  EXPECT_EQ(excerpt.substr(0, 200), std::string(200, 'r'));
  // The size is that of the whole reply before escaping: 300 letters, 4 bytes for the escape
  // sequence, 1 line break and 11 letters and blanks make 316.
  EXPECT_NE(excerpt.find("(316 bytes)"), std::string::npos) << excerpt;
  // Tab and 0x7f count as control characters, while the bytes of the Chinese character pass
  // through unchanged.
  EXPECT_EQ(engine::Log::Escape("a\x1b[31mb\nc\td\x7f 中"), "a\\x1b[31mb\\nc\\td\\x7f 中");
  // Never cut inside a character.
  const std::string chinese = std::string(199, 'a') + "中文";
  // The first Chinese character takes bytes 199 to 201, so a cut at 200 would split it; the
  // excerpt steps back to 199. The ellipsis that follows is itself 3 bytes long in UTF-8.
  EXPECT_EQ(engine::Log::Excerpt(chinese).substr(0, 199), std::string(199, 'a'));
  EXPECT_EQ(engine::Log::Excerpt(chinese).substr(199, 3), "…");
}

namespace {

// Speaks raw HTTP on a loopback port, so a reply can be as malformed or as long as a hostile server's:
// the path picks what comes back, streamed until the client hangs up.
class RawServer {
 public:
  RawServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t len = sizeof a;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    ::listen(listen_, 8);
    thread_ = std::thread([this] { Serve(); });
  }
  ~RawServer() {
    stop_ = true;
    ::shutdown(listen_, SHUT_RDWR);
    ::close(listen_);
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void Serve() {
    while (!stop_) {
      const int c = ::accept(listen_, nullptr, nullptr);
      if (c < 0) return;
      std::string request;
      char buf[1024];
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      const std::string path = request.substr(4, request.find(' ', 4) - 4);
      Answer(c, path);
      ::close(c);
    }
  }
  static bool Send(int c, const std::string& s) { return ::send(c, s.data(), s.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(s.size()); }
  static void Answer(int c, const std::string& path) {
    if (path == "/one-long-header") {
      // Up to 400 MB in one header line.
      if (!Send(c, "HTTP/1.1 200 OK\r\nX-Long: ")) return;
      const std::string block(64 * 1024, 'h');
      for (int i = 0; i < 6400 && Send(c, block);) ++i;
    } else if (path == "/a-million-headers") {
      if (!Send(c, "HTTP/1.1 200 OK\r\n")) return;
      std::string block;
      for (int i = 0; i < 1000; ++i) block += "a: b\r\n";
      for (int i = 0; i < 1000 && Send(c, block);) ++i;
    } else if (path == "/many-small-headers") {
      std::string reply = "HTTP/1.1 200 OK\r\n";
      for (int i = 0; i < 150; ++i) reply += "X-" + std::to_string(i) + ": 1\r\n";
      Send(c, reply + "Content-Length: 2\r\n\r\nok");
    } else {
      std::string reply = "HTTP/1.1 200 OK\r\n";
      for (int i = 0; i < 40; ++i) reply += "X-" + std::to_string(i) + ": " + std::string(100, 'v') + "\r\n";
      Send(c, reply + "Content-Length: 13\r\nConnection: close\r\n\r\n1600000000000");
    }
  }

  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace

TEST(HostileServerTest, HeaderBlockAndHeaderCountAreCapped) {
  engine::World::ResetForTests();
  engine::MainThreadQueue::SetMainThread();
  RawServer server;
  HttpClient::Limits limits;
  limits.maxSeconds = 20;
  const struct {
    const char* path;
    bool ok;
    const char* error;
  } cases[] = {
      {"/one-long-header", false, "reply headers larger than 65536 bytes"},
      {"/a-million-headers", false, "reply headers larger than 65536 bytes"},
      {"/many-small-headers", false, "reply with more than 100 headers"},
      {"/plain", true, ""},
  };
  for (const auto& c : cases) {
    const auto r = GetAndWait(server.Url(c.path), limits);
    ASSERT_TRUE(r.has_value()) << c.path;
    EXPECT_EQ(r->ok, c.ok) << c.path << ": " << r->error;
    EXPECT_NE(r->error.find(c.error), std::string::npos) << c.path << ": " << r->error;
    if (c.ok) {
      EXPECT_EQ(r->body, "1600000000000");
    }
  }
}
