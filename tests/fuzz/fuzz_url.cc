// The address check that every HTTP request passes first: a URL it accepts splits into an origin and a
// path that hold no blank or control character and a host of sane length.
#include "FuzzInput.h"
#include "engine/net/HttpClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string url = fuzz::Text(data, size);
  std::string why;
  const bool ok = engine::HttpClient::CheckUrl(url, &why);
  std::string origin, path;
  const bool split = engine::HttpClient::SplitUrl(url, &origin, &path);
  if (ok != split) fuzz::Fail("check and split disagree on " + url);
  if (!ok) {
    if (why.empty()) fuzz::Fail("refused without a reason: " + url);
    return 0;
  }
  if (origin.size() > 8 + 253 + 6 + 2 || path.empty() || path.front() != '/') fuzz::Fail("bad split of " + url);
  for (char c : origin + path) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) fuzz::Fail("control character passed in " + url);
  }
  return 0;
}
