#pragma once

#include <functional>
#include <string>

#include "engine/net/HttpResult.h"

namespace engine {

// Asynchronous HTTP(S) GET. The request runs on its own worker thread; the reply is posted to the main
// thread queue, so the callback runs at the start of a later frame, never on the worker.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  // url: http://host[:port]/path?query or https://…; an unusable address fails at once (on the main
  // thread, still through the queue, so callers see one order of events).
  static void Get(const std::string& url, Callback onMainThread);

  // Requests started and not yet delivered to the queue.
  static int InFlight();

  // Splits an address into "scheme://host:port" and "/path?query"; false when it is not http(s).
  static bool SplitUrl(const std::string& url, std::string* origin, std::string* path);
};

}  // namespace engine
