#include "engine/net/HttpClient.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/fetch.h>
#else
#include <httplib.h>
#include <openssl/ssl.h>
#include <poll.h>
#endif

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <memory>
#include <cstring>
#include <charconv>
#include <optional>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/core/MainThreadQueue.h"

namespace engine {

namespace {

std::atomic<int> gInFlight{0};

constexpr size_t kMaxHostLength = 253;
constexpr size_t kMaxUrlLength = 8192;

struct Url {
  std::string scheme, host, path;
  int port = 0;
  // The port is always written out, even when it is the scheme's default.
  std::string Origin() const { return scheme + "://" + host + ":" + std::to_string(port); }
};

// Returns false so that a check can record its reason and fail in one statement; a null why drops
// the reason.
bool Refuse(std::string* why, const std::string& text) {
  if (why) *why = text;
  return false;
}

bool IsHostChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

// Fills out only after the last check, so a refused address leaves it untouched. For example,
// scheme HTTPS, authority h:8080 and the rest "?q#f" give scheme "https", host "h", port 8080 and
// path "/?q".
bool ParseUrl(const std::string& url, Url* out, std::string* why) {
  if (url.size() > kMaxUrlLength) return Refuse(why, "address longer than " + std::to_string(kMaxUrlLength) + " characters");
  const auto sep = url.find("://");
  if (sep == std::string::npos) return Refuse(why, "not an http(s) address");
  std::string scheme = url.substr(0, sep);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https") return Refuse(why, "scheme is not http or https");
  const size_t start = sep + 3;
  // The authority ends at the first of these, so an '@' or ':' in the path or query is not
  // mistaken for a user part or a port.
  size_t end = url.find_first_of("/?#", start);
  if (end == std::string::npos) end = url.size();
  const std::string authority = url.substr(start, end - start);
  // What stands before an '@' looks like a host but is not one: in "a@b" the host is b.
  if (authority.find('@') != std::string::npos) return Refuse(why, "an address with a user part");
  std::string host;
  std::string portText;
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string::npos) return Refuse(why, "unclosed IPv6 address");
    // The brackets stay in host, so that Origin can append ":port" without mixing it up with the
    // address's own colons.
    host = authority.substr(0, close + 1);
    if (host.size() > 48) return Refuse(why, "IPv6 address too long");
    for (size_t i = 1; i + 1 < host.size(); ++i) {
      const char c = host[i];
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return Refuse(why, "bad IPv6 address");
    }
    // The shortest form accepted has four characters, "[::]". Only the length and the character
    // set are checked here, not the grouping.
    if (host.size() < 4) return Refuse(why, "bad IPv6 address");
    const std::string rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return Refuse(why, "bad text after the IPv6 address");
      portText = rest.substr(1);
      if (portText.empty()) return Refuse(why, "empty port");
    }
  } else {
    // Splits at the first colon; without one, substr up to npos takes the whole authority. In
    // "h:1:2" the port text becomes "1:2", which the digit check below refuses.
    const size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string::npos) {
      portText = authority.substr(colon + 1);
      if (portText.empty()) return Refuse(why, "empty port");
    }
    if (host.empty()) return Refuse(why, "no host");
    if (host.size() > kMaxHostLength) return Refuse(why, "host longer than " + std::to_string(kMaxHostLength) + " characters");
    for (char c : host) {
      if (!IsHostChar(c)) return Refuse(why, "host has a character that no host name has");
    }
    // Labels of 1 to 63 characters.
    size_t label = 0;
    // Runs one step past the end so that the last label is measured too. An empty label is allowed
    // only there, which admits a trailing dot: "a.b." passes while ".a" and "a..b" do not.
    for (size_t i = 0; i <= host.size(); ++i) {
      if (i == host.size() || host[i] == '.') {
        if (label == 0 && i != host.size()) return Refuse(why, "host has an empty label");
        if (label > 63) return Refuse(why, "host has a label longer than 63 characters");
        label = 0;
      } else {
        ++label;
      }
    }
  }
  int port = scheme == "https" ? 443 : 80;
  if (!portText.empty()) {
    // Five digits reach 99999 at most, so the sum below cannot overflow before the range check.
    // Leading zeros count towards the five.
    if (portText.size() > 5) return Refuse(why, "port out of range");
    port = 0;
    for (char c : portText) {
      if (c < '0' || c > '9') return Refuse(why, "port is not a number");
      port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return Refuse(why, "port out of range");
  }
  // "?q" alone still asks for "/?q"; a fragment is never sent.
  std::string_view rest = std::string_view(url).substr(end);
  rest = rest.substr(0, rest.find('#'));
  std::string path = rest.empty() || rest.front() != '/' ? "/" : "";
  path.append(rest);
  for (char c : path) {
    const auto u = static_cast<unsigned char>(c);
    // Carriage return and line feed fall in this range; in a path they would end the request line
    // early. Bytes from 0x80 up are let through.
    if (u <= 0x20 || u == 0x7f) return Refuse(why, "path has a blank or a control character");
  }
  out->scheme = std::move(scheme);
  out->host = std::move(host);
  out->port = port;
  out->path = std::move(path);
  return true;
}

// The redirect target of a 3xx reply, relative to the address it came from.
bool Redirected(const Url& from, const std::string& location, Url* to, std::string* why) {
  if (location.empty()) return Refuse(why, "redirect without a Location");
  if (location.find("://") != std::string::npos) {
    if (!ParseUrl(location, to, why)) return false;
  } else if (location.rfind("//", 0) == 0) {
    // Has to be tested before the plain path, because "//h/p" also starts with a slash and would
    // otherwise be read as a path on the old host.
    if (!ParseUrl(from.scheme + ":" + location, to, why)) return false;
  } else {
    std::string path = location.front() == '/' ? location : "/" + location;
    if (!ParseUrl(from.scheme + "://" + (from.host) + ":" + std::to_string(from.port) + path, to, why)) return false;
  }
  // ParseUrl has lower-cased both schemes, so a plain comparison is enough.
  if (from.scheme == "https" && to->scheme == "http") return Refuse(why, "redirect from https to http refused");
  return true;
}

#if defined(__EMSCRIPTEN__)
// The browser's own fetch: it follows redirects itself and refuses mixed content, so the limits left
// to us are the size and the time.
struct BrowserFetch {
  HttpClient::Limits limits;
  HttpClient::Callback onMainThread;
  std::function<void(const HttpResult&)> onWorker;
  bool tooLarge = false;
};

// Both the success and the error handler end here, and this is where the job is deleted. The job
// pointer is read before the close, which releases the fetch; anything needed from the fetch must
// already be in r.
void Deliver(emscripten_fetch_t* fetch, HttpResult r) {
  auto* job = static_cast<BrowserFetch*>(fetch->userData);
  emscripten_fetch_close(fetch);
  if (job->onWorker) job->onWorker(r);
  MainThreadQueue::Post([cb = std::move(job->onMainThread), r = std::move(r)] {
    if (cb) cb(r);
  });
  delete job;
  --gInFlight;
}

void StartBrowserFetch(const std::string& url, HttpClient::Limits limits, HttpClient::Callback onMainThread,
                       std::function<void(const HttpResult&)> onWorker) {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(limits.maxSeconds * 1000);
  attr.userData = new BrowserFetch{limits, std::move(onMainThread), std::move(onWorker)};
  attr.onsuccess = [](emscripten_fetch_t* f) {
    const auto* job = static_cast<BrowserFetch*>(f->userData);
    HttpResult r;
    r.status = f->status;
    if (f->numBytes > job->limits.maxBodyBytes) {
      r.error = "reply larger than " + std::to_string(job->limits.maxBodyBytes) + " bytes";
    } else {
      r.ok = r.status >= 200 && r.status < 400;
      if (r.ok) {
        r.body.assign(f->data, static_cast<size_t>(f->numBytes));
      } else {
        r.error = "HTTP " + std::to_string(r.status);
      }
    }
    Deliver(f, std::move(r));
  };
  attr.onerror = [](emscripten_fetch_t* f) {
    const auto* job = static_cast<BrowserFetch*>(f->userData);
    HttpResult r;
    r.status = f->status;
    if (job->tooLarge) {
      r.error = "reply larger than " + std::to_string(job->limits.maxBodyBytes) + " bytes";
    } else if (f->status == 0) {
      r.error = "no reply (" + std::string(f->statusText) + ")";
    } else {
      r.error = "HTTP " + std::to_string(f->status);
    }
    Deliver(f, std::move(r));
  };
  // A declared or growing body beyond the cap stops the download.
  attr.onprogress = [](emscripten_fetch_t* f) {
    auto* job = static_cast<BrowserFetch*>(f->userData);
    const auto cap = static_cast<unsigned long long>(job->limits.maxBodyBytes);
    if (f->totalBytes > cap || f->dataOffset + f->numBytes > cap) job->tooLarge = true;
  };
  emscripten_fetch(&attr, url.c_str());
}

#else
// What the status line and headers of one reply have used so far; the library reads them whole before
// anything sees them, so the bound is kept where the bytes come in.
struct HeaderBudget {
  size_t cap = 0;
  size_t used = 0;
  bool done = false;      // the headers are in: the body has its own cap
  bool exceeded = false;
};

// Hands the library at most the budget's bytes until the headers are in.
class CappedStream : public httplib::Stream {
 public:
  CappedStream(httplib::Stream& inner, HeaderBudget& budget) : inner_(inner), budget_(budget) {}
  bool is_readable() const override { return inner_.is_readable(); }
  bool is_writable() const override { return inner_.is_writable(); }
  ssize_t read(char* ptr, size_t size) override {
    if (budget_.done) return inner_.read(ptr, size);
    if (budget_.used >= budget_.cap) {
      budget_.exceeded = true;
      return -1;
    }
    const ssize_t n = inner_.read(ptr, std::min(size, budget_.cap - budget_.used));
    if (n > 0) budget_.used += static_cast<size_t>(n);
    return n;
  }
  ssize_t write(const char* ptr, size_t size) override { return inner_.write(ptr, size); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { inner_.get_remote_ip_and_port(ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { inner_.get_local_ip_and_port(ip, port); }
  socket_t socket() const override { return inner_.socket(); }

 private:
  httplib::Stream& inner_;
  HeaderBudget& budget_;
};

bool WaitFor(socket_t sock, short events, time_t sec, time_t usec) {
  pollfd p{sock, events, 0};
  const auto ms = static_cast<int>(sec * 1000 + usec / 1000);
  for (;;) {
    const int r = ::poll(&p, 1, ms);
    if (r < 0 && errno == EINTR) continue;
    return r > 0;
  }
}

// The TLS side of the same stream, over the connection the library has set up and verified.
class TlsStream : public httplib::Stream {
 public:
  TlsStream(SSL* ssl, socket_t sock, time_t rs, time_t ru, time_t ws, time_t wu)
      : ssl_(ssl), sock_(sock), rs_(rs), ru_(ru), ws_(ws), wu_(wu) {}
  bool is_readable() const override { return SSL_pending(ssl_) > 0 || WaitFor(sock_, POLLIN, rs_, ru_); }
  bool is_writable() const override { return WaitFor(sock_, POLLOUT, ws_, wu_); }
  ssize_t read(char* ptr, size_t size) override {
    const int n = static_cast<int>(std::min<size_t>(size, INT_MAX));
    for (int tries = 0; tries < 1000; ++tries) {
      if (!is_readable()) return -1;
      const int r = SSL_read(ssl_, ptr, n);
      if (r > 0) return r;
      const int e = SSL_get_error(ssl_, r);
      if (e == SSL_ERROR_ZERO_RETURN) return 0;
      if (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE) return -1;
    }
    return -1;
  }
  ssize_t write(const char* ptr, size_t size) override {
    const int n = static_cast<int>(std::min<size_t>(size, INT_MAX));
    for (int tries = 0; tries < 1000; ++tries) {
      if (!is_writable()) return -1;
      const int r = SSL_write(ssl_, ptr, n);
      if (r > 0) return r;
      const int e = SSL_get_error(ssl_, r);
      if (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE) return -1;
    }
    return -1;
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip.clear();
    port = 0;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip.clear();
    port = 0;
  }
  socket_t socket() const override { return sock_; }

 private:
  SSL* ssl_;
  socket_t sock_;
  time_t rs_, ru_, ws_, wu_;
};

class CappedClient : public httplib::ClientImpl {
 public:
  CappedClient(const std::string& host, int port, HeaderBudget& budget) : ClientImpl(host, port), budget_(budget) {}

 private:
  bool process_socket(const Socket& socket, std::function<bool(httplib::Stream&)> callback) override {
    return httplib::detail::process_client_socket(socket.sock, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_,
                                                  write_timeout_usec_, [&](httplib::Stream& strm) {
                                                    CappedStream capped(strm, budget_);
                                                    return callback(capped);
                                                  });
  }
  HeaderBudget& budget_;
};

class CappedTlsClient : public httplib::SSLClient {
 public:
  CappedTlsClient(const std::string& host, int port, HeaderBudget& budget) : SSLClient(host, port), budget_(budget) {}

 private:
  bool process_socket(const Socket& socket, std::function<bool(httplib::Stream&)> callback) override {
    if (!socket.ssl) return false;
    TlsStream tls(socket.ssl, socket.sock, read_timeout_sec_, read_timeout_usec_, write_timeout_sec_, write_timeout_usec_);
    CappedStream capped(tls, budget_);
    return callback(capped);
  }
  HeaderBudget& budget_;
};

std::unique_ptr<httplib::ClientImpl> MakeClient(const Url& url, HeaderBudget& budget) {
  // The library takes an IPv6 host without its brackets.
  std::string host = url.host;
  if (host.size() > 2 && host.front() == '[') host = host.substr(1, host.size() - 2);
  if (url.scheme == "https") return std::make_unique<CappedTlsClient>(host, url.port, budget);
  return std::make_unique<CappedClient>(host, url.port, budget);
}

// A peer that accepts and then says nothing is let go after this long, even when the whole request
// would still have time.
constexpr int kConnectTimeoutSeconds = 15;
constexpr int kReadTimeoutSeconds = 30;

// Stops a client that has run out of time, from its own thread, whatever the client is waiting for.
class Watchdog {
 public:
  Watchdog(httplib::ClientImpl& client, double seconds) : client_(client) {
    thread_ = std::thread([this, seconds] {
      std::unique_lock lock(mutex_);
      if (!cv_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return done_; })) {
        fired_ = true;
        client_.stop();
      }
    });
  }
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  bool fired() {
    std::lock_guard lock(mutex_);
    return fired_;
  }

 private:
  httplib::ClientImpl& client_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
  bool fired_ = false;
  // Started in the constructor body, after the mutex, the condition variable and the flags it uses
  // exist.
  std::thread thread_;
};

HttpResult Fetch(Url url, const HttpClient::Limits& limits) {
  HttpResult r;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limits.maxSeconds);
  try {
    for (int hop = 0;; ++hop) {
      const double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
      if (left <= 0) {
        r.error = "no reply within " + std::to_string(static_cast<int>(limits.maxSeconds)) + " s";
        return r;
      }
      HeaderBudget budget;
      budget.cap = limits.maxHeaderBytes;
      std::unique_ptr<httplib::ClientImpl> made = MakeClient(url, budget);
      httplib::ClientImpl& client = *made;
      client.set_connection_timeout(kConnectTimeoutSeconds, 0);
      client.set_read_timeout(kReadTimeoutSeconds, 0);
      client.set_follow_location(false);
      std::string body;
      bool tooLarge = false, tooManyHeaders = false;
      int status = 0;
      std::string location;
      std::optional<httplib::Result> res;
      bool timedOut = false;
      {
        Watchdog watchdog(client, left);
        res.emplace(client.Get(
            url.path.c_str(),
            [&](const httplib::Response& head) {
              budget.done = true;
              status = head.status;
              if (head.headers.size() > limits.maxHeaders) {
                tooManyHeaders = true;
                return false;
              }
              location = head.get_header_value("Location");
              // A declared length beyond the cap is refused before a byte of it is read.
              const std::string length = head.get_header_value("Content-Length");
              unsigned long long declared = 0;
              const auto parsed = std::from_chars(length.data(), length.data() + length.size(), declared);
              if (!length.empty() && (parsed.ec != std::errc() || declared > limits.maxBodyBytes) &&
                  !(head.status >= 300 && head.status < 400)) {
                tooLarge = true;
                return false;
              }
              return true;
            },
            [&](const char* data, size_t n) {
              if (body.size() + n > limits.maxBodyBytes) {
                tooLarge = true;
                return false;
              }
              body.append(data, n);
              return true;
            }));
        timedOut = watchdog.fired();
      }
      if (budget.exceeded) {
        r.error = "reply headers larger than " + std::to_string(limits.maxHeaderBytes) + " bytes";
        return r;
      }
      if (tooManyHeaders) {
        r.status = status;
        r.error = "reply with more than " + std::to_string(limits.maxHeaders) + " headers";
        return r;
      }
      if (tooLarge) {
        r.status = status;
        r.error = "reply larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
        return r;
      }
      if (timedOut) {
        r.status = status;
        r.error = "no whole reply within " + std::to_string(static_cast<int>(limits.maxSeconds)) + " s";
        return r;
      }
      if (!*res) {
        r.error = httplib::to_string(res->error());
        return r;
      }
      r.status = (*res)->status;
      if (r.status >= 300 && r.status < 400 && r.status != 304) {
        if (hop >= limits.maxRedirects) {
          r.error = "more than " + std::to_string(limits.maxRedirects) + " redirects";
          return r;
        }
        Url next;
        std::string why;
        if (!Redirected(url, location, &next, &why)) {
          r.error = why;
          return r;
        }
        url = std::move(next);
        continue;
      }
      r.body = std::move(body);
      r.ok = r.status < 400;
      if (!r.ok) r.error = "HTTP " + std::to_string(r.status);
      return r;
    }
  } catch (const std::exception& e) {
    r.ok = false;
    r.body.clear();
    r.error = e.what();
  }
  return r;
}

#endif

}  // namespace

bool HttpClient::CheckUrl(const std::string& url, std::string* why) {
  Url parsed;
  return ParseUrl(url, &parsed, why);
}

// Writes to only on success, with the port spelled out, such as ":443" for an https target that
// named none.
bool HttpClient::CheckRedirect(const std::string& from, const std::string& location, std::string* to,
                               std::string* why) {
  Url origin, next;
  if (!ParseUrl(from, &origin, why) || !Redirected(origin, location, &next, why)) return false;
  *to = next.Origin() + next.path;
  return true;
}

bool HttpClient::SplitUrl(const std::string& url, std::string* origin, std::string* path) {
  Url parsed;
  if (!ParseUrl(url, &parsed, nullptr)) return false;
  const auto sep = url.find("://");
  // The origin as written (no default port added), which is what callers log and compare.
  const size_t start = sep + 3;
  // The same delimiters as in ParseUrl, so the piece cut out here is the authority that was just
  // checked.
  size_t end = url.find_first_of("/?#", start);
  if (end == std::string::npos) end = url.size();
  *origin = parsed.scheme + "://" + url.substr(start, end - start);
  *path = parsed.path;
  return true;
}

// Returns without waiting for a reply. For a refused address only onMainThread is queued: onWorker
// is not called and the in-flight count does not change.
void HttpClient::Get(const std::string& url, Callback onMainThread, Limits limits,
                     std::function<void(const HttpResult&)> onWorker) {
  Url parsed;
  std::string why;
  if (!ParseUrl(url, &parsed, &why)) {
    HttpResult r;
    // The address itself may be the hostile part: only its start is repeated.
    r.error = "not an http(s) address to use (" + why + "): " + url.substr(0, 80) + (url.size() > 80 ? "…" : "");
    MainThreadQueue::Post([cb = std::move(onMainThread), r] {
      if (cb) cb(r);
    });
    return;
  }
  // Raised before the work starts, so InFlight already includes the request when Get returns.
  ++gInFlight;
#if defined(__EMSCRIPTEN__)
  StartBrowserFetch(url, limits, std::move(onMainThread), std::move(onWorker));
#else
  // The detached thread outlives this call, so it owns all it uses by value; mutable lets it move
  // those captures on.
  std::thread([parsed = std::move(parsed), limits, cb = std::move(onMainThread), work = std::move(onWorker)]() mutable {
    HttpResult r = Fetch(std::move(parsed), limits);
    if (work) work(r);
    MainThreadQueue::Post([cb = std::move(cb), r = std::move(r)] {
      if (cb) cb(r);
    });
    // Lowered after the post: a count of zero means the results are queued, not that their
    // callbacks have run.
    --gInFlight;
  }).detach();
#endif
}

int HttpClient::InFlight() { return gInFlight.load(); }

}  // namespace engine
