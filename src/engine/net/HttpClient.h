#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/net/HttpResult.h"

namespace engine {

// Asynchronous HTTP(S) GET. The request runs on its own worker thread; the reply is posted to the main
// thread queue, so the callback runs at the start of a later frame, never on the worker.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  // What one request may cost. A reply beyond them is an error, never a partial success.
  struct Limits {
    size_t maxBodyBytes = 64 * 1024;  // after decompression: a gzip bomb stops at the cap
    int maxRedirects = 3;             // never from https to http
    double maxSeconds = 30;           // the whole request, a slow trickle included
    size_t maxHeaderBytes = 64 * 1024;  // status line and headers together, read no further
    size_t maxHeaders = 100;
  };

  // url: http://host[:port]/path?query or https://…; an unusable address fails at once (on the main
  // thread, still through the queue, so callers see one order of events) without any request.
  static void Get(const std::string& url, Callback onMainThread) { Get(url, std::move(onMainThread), Limits{}); }
  // onWorker, when set, runs on the worker with the result before it is posted: for work on the body
  // that must not hold up a frame (decoding a picture). The request counts as in flight until then.
  static void Get(const std::string& url, Callback onMainThread, Limits limits,
                  std::function<void(const HttpResult&)> onWorker = nullptr);

  // Requests started and not yet delivered to the queue.
  static int InFlight();

  // Splits an address into "scheme://host:port" and "/path?query"; false when CheckUrl refuses it.
  static bool SplitUrl(const std::string& url, std::string* origin, std::string* path);
  // Scheme http or https, a host of at most 253 letters, digits, '-', '.', '_' (or a bracketed IPv6
  // address), a port from 1 to 65535, no user part, and a path without blanks or control characters.
  // False with the reason otherwise.
  static bool CheckUrl(const std::string& url, std::string* why);
  // Where a redirect from `from` with this Location header leads (absolute, scheme-relative or a path);
  // false for an address CheckUrl refuses and for any step down from https to http.
  static bool CheckRedirect(const std::string& from, const std::string& location, std::string* to, std::string* why);
};

}  // namespace engine
