#pragma once

#include <string>

namespace engine {

// The end of one HTTP request. ok: a reply with a status below 400 arrived; body is bytes as received.
struct HttpResult {
  bool ok = false;
  int status = 0;  // 0 when no reply arrived
  std::string body;
  std::string error;  // transport error or "HTTP <status>"
};

}  // namespace engine
