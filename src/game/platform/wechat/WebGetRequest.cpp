#include "game/platform/wechat/WebGetRequest.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"

namespace game {

namespace {
engine::Ref<WebGetRequest>& RegisteredRequest() {
  static engine::Ref<WebGetRequest> r;
  return r;
}
}  // namespace

WebGetRequest* WebGetRequest::Instance() { return RegisteredRequest().Get(); }

void WebGetRequest::Awake() { RegisteredRequest() = engine::Ref<WebGetRequest>(this); }

void WebGetRequest::GetWWW(const std::string& url, Callback callback) {
  // The time stamp and the server parameters are a few bytes; nothing they send needs more.
  engine::HttpClient::Limits limits;
  limits.maxBodyBytes = kMaxReplyBytes;
  engine::HttpClient::Get(url, [self = engine::Ref<WebGetRequest>(this), cb = std::move(callback)](
                                   const engine::HttpResult& r) {
    // A reply for a component that is gone has nobody to tell.
    if (!self) return;
    if (!r.ok) {
      engine::Log::Error(r.error);
      if (cb) cb(r.error, false);
      return;
    }
    engine::Log::Info(engine::Log::Excerpt(r.body));
    if (cb) cb(r.body, true);
  }, limits);
}

}  // namespace game
