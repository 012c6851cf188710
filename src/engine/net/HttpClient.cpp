#include "engine/net/HttpClient.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/core/MainThreadQueue.h"

namespace engine {

namespace {

std::atomic<int> gInFlight{0};

// The request itself has no time-out of its own; these transport limits only keep a worker from waiting
// for ever on a peer that never answers.
constexpr int kConnectTimeoutSeconds = 15;
constexpr int kReadTimeoutSeconds = 30;

HttpResult Fetch(const std::string& origin, const std::string& path) {
  HttpResult r;
  try {
    httplib::Client client(origin);
    client.set_connection_timeout(kConnectTimeoutSeconds, 0);
    client.set_read_timeout(kReadTimeoutSeconds, 0);
    client.set_follow_location(true);
    httplib::Result res = client.Get(path.c_str());
    if (!res) {
      r.error = httplib::to_string(res.error());
      return r;
    }
    r.status = res->status;
    r.body = std::move(res->body);
    r.ok = res->status < 400;
    if (!r.ok) r.error = "HTTP " + std::to_string(res->status);
  } catch (const std::exception& e) {
    r.error = e.what();
  }
  return r;
}

}  // namespace

bool HttpClient::SplitUrl(const std::string& url, std::string* origin, std::string* path) {
  const auto scheme = url.find("://");
  if (scheme == std::string::npos) return false;
  const std::string s = url.substr(0, scheme);
  if (s != "http" && s != "https") return false;
  const auto slash = url.find('/', scheme + 3);
  const std::string host = url.substr(scheme + 3, slash == std::string::npos ? std::string::npos : slash - scheme - 3);
  if (host.empty()) return false;
  *origin = s + "://" + host;
  *path = slash == std::string::npos ? "/" : url.substr(slash);
  return true;
}

void HttpClient::Get(const std::string& url, Callback onMainThread) {
  std::string origin, path;
  if (!SplitUrl(url, &origin, &path)) {
    HttpResult r;
    r.error = "not an http(s) address: " + url;
    MainThreadQueue::Post([cb = std::move(onMainThread), r] {
      if (cb) cb(r);
    });
    return;
  }
  ++gInFlight;
  std::thread([origin, path, cb = std::move(onMainThread)]() mutable {
    HttpResult r = Fetch(origin, path);
    MainThreadQueue::Post([cb = std::move(cb), r = std::move(r)] {
      if (cb) cb(r);
    });
    --gInFlight;
  }).detach();
}

int HttpClient::InFlight() { return gInFlight.load(); }

}  // namespace engine
