// A reply as any server may send it, status line, header block and body, over a real loopback
// connection to the game's HTTP client: it ends in a body within the cap or in an error with its
// reason, never a crash, a hang or memory beyond the caps.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "FuzzInput.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpClient.h"

namespace {

// Answers every connection with the current input, then closes it.
class ReplyServer {
 public:
  ReplyServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    ::listen(listen_, 16);
    std::thread([this] { Serve(); }).detach();
  }
  void Set(std::string r) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(r);
  }
  int port = 0;

 private:
  void Serve() {
    for (;;) {
      const int c = ::accept(listen_, nullptr, nullptr);
      if (c < 0) continue;
      std::string request;
      char buf[2048];
      while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        const ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      std::string reply;
      {
        std::lock_guard lock(mutex_);
        reply = reply_;
      }
      for (size_t sent = 0; sent < reply.size();) {
        const ssize_t n = ::send(c, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      ::shutdown(c, SHUT_WR);
      ::close(c);
    }
  }
  int listen_ = -1;
  std::mutex mutex_;
  std::string reply_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ReplyServer* server = [] {
    engine::Log::SetConsole(false);
    engine::MainThreadQueue::SetMainThread();
    return new ReplyServer();
  }();
  engine::Log::ClearHistory();
  server->Set(fuzz::Text(data, size));
  engine::HttpClient::Limits limits;
  limits.maxBodyBytes = 4096;
  limits.maxHeaderBytes = 2048;
  limits.maxHeaders = 20;
  limits.maxSeconds = 5;
  limits.maxRedirects = 0;  // a Location leads back here or nowhere; one hop is enough to check
  std::optional<engine::HttpResult> got;
  engine::HttpClient::Get("http://127.0.0.1:" + std::to_string(server->port) + "/r",
                          [&](const engine::HttpResult& r) { got = r; }, limits);
  for (int i = 0; i < 20000 && !got; ++i) {
    engine::MainThreadQueue::Drain();
    if (!got) std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  if (!got) fuzz::Fail("no answer within the time limit");
  if (got->body.size() > limits.maxBodyBytes) fuzz::Fail("a body beyond its cap");
  if (!got->ok && got->error.empty()) fuzz::Fail("a failure without its reason");
  if (got->ok && !got->error.empty()) fuzz::Fail("a success with an error");
  return 0;
}
