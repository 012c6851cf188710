#include "game/boot/GameClock.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "game/platform/wechat/WebGetRequest.h"
#include "game/shell/SingletonRegistry.h"
#include "game/shell/TimeExtension.h"
#include "game/shell/TryParseExtension.h"

namespace game {

using engine::Log;

namespace {

// A function-local static is built on first use, so it is ready whatever order the static
// initialisers run in.
std::string& EndpointSetting() {
  static std::string url;
  return url;
}

const bool kClockRegistered = (SingletonRegistry::Add([] { GameClock::ResetState(); }), true);

// A time stamp is decimal milliseconds, nothing else: "1600000000000" (quotes already removed).
std::optional<double> TimeStampMs(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  size_t end = text.find_last_not_of(" \t\r\n");
  // Blank text stops here, because front() and back() below need at least one character.
  if (begin == std::string::npos) return std::nullopt;
  const std::string digits = text.substr(begin, end - begin + 1);
  int dots = 0;
  for (char c : digits) {
    if (c == '.') ++dots;
    else if (c < '0' || c > '9') return std::nullopt;
  }
  // One dot is allowed, with digits on both sides: "1600000000000.5" passes this test, ".5" and
  // "5." do not.
  if (dots > 1 || digits.front() == '.' || digits.back() == '.') return std::nullopt;
  double ms = 0;
  if (!TryParseExtension::ParseDouble(digits, &ms)) return std::nullopt;
  if (ms < 1 || ms >= GameClock::MaxTimeStampMs) return std::nullopt;
  return ms;
}

// Looks the object up by name first, so repeated calls share one object; a new one is kept across
// scene loads.
engine::GameObject* PersistentObject(const char* name) {
  engine::World& w = engine::World::Get();
  engine::GameObject* go = engine::GameObject::Find(name);
  if (!go) {
    go = engine::GameObject::Create(name);
    w.DontDestroyOnLoad(go);
  }
  return go;
}

}  // namespace

void GameClock::SetEndpoint(std::string url) { EndpointSetting() = std::move(url); }

std::string GameClock::Endpoint() {
  if (!EndpointSetting().empty()) return EndpointSetting();
  return engine::Prefs::GetString("TimeEndpoint");
}

void GameClock::ResetState() {
  (void)kClockRegistered;
  mServerTime.reset();
  year = month = day = hour = minute = second = millisecond = 0;
  ServerTimeSuccess.Reset(false);
  ServerTimeFaild.Reset(false);
  EndpointSetting().clear();
}

void GameClock::Init() {
  engine::GameObject* go = PersistentObject("GameClock");
  // A second component would advance the shared fields twice per fixed step. Calling Init again
  // still sends a new request.
  if (!go->GetComponent<GameClock>()) go->AddComponent<GameClock>();
  CheckServerTime();
}

void GameClock::CheckServerTime() { GetServerTime(&GameClock::OnServerTime); }

void GameClock::GetServerTime(std::function<void(const std::string& text, bool ok)> callback) {
  std::string host = Endpoint();
  if (host.empty()) {
    // Normal on the desktop: the clock is trusted.
    Log::Info("no time-stamp endpoint is set");
    if (callback) callback("", false);
    return;
  }
  while (!host.empty() && host.back() == '/') host.pop_back();
  if (host.find("://") == std::string::npos) host = "http://" + host;
  WebGetRequest* request = WebGetRequest::Instance();
  if (!request) {
    engine::GameObject* go = PersistentObject("WebGetRequest");
    request = go->GetComponent<WebGetRequest>();
    if (!request) request = go->AddComponent<WebGetRequest>();
  }
  request->GetWWW(host + TimeStampPath, std::move(callback));
}

void GameClock::OnServerTime(const std::string& text, bool ok) {
  if (!ok || text.empty()) {
    // A failed request is logged where it fails; an empty answer is said here.
    if (ok) Log::Warn("time stamp reply is empty");
    ServerTimeFaild.Set(true);
    return;
  }
  Log::Info("当前时间戳: " + Log::Excerpt(text));
  const std::string cleaned = TryParseExtension::AutoCheckString(text);
  const std::optional<double> ms = TimeStampMs(cleaned);
  std::optional<engine::DateTime> time;
  if (ms) time = TimeExtension::ConvertIntDateTime_millisecond(*ms);
  if (!time) {
    // An HTML page or an error text is not a clock; the game clock stays unset rather than at 1970.
    Log::Warn("time stamp not usable: " + Log::Excerpt(cleaned));
    ServerTimeFaild.Set(true);
    return;
  }
  mServerTime = time;
  Log::Warn(mServerTime->ToGeneral());
  InitGameTime();
  ServerTimeSuccess.Set(true);
}

engine::DateTime GameClock::GetGameTime() {
  if (auto t = engine::DateTime::FromParts(year, month, day, hour, minute, second, millisecond)) return *t;
  return engine::DateTime::Now();
}

void GameClock::InitGameTime() {
  if (!mServerTime) return;
  year = mServerTime->Year();
  month = mServerTime->Month();
  day = mServerTime->Day();
  hour = mServerTime->Hour();
  minute = mServerTime->Minute();
  second = mServerTime->Second();
  millisecond = mServerTime->Millisecond();
}

// Settles the smallest field first, since each carry feeds the next test. With ms = 20, 31
// December 23:59:59.990 reaches 1010 ms and carries through to 1 January 00:00:00.010 of the next
// year. The day carry goes to the 1st of the following month, which suits steps shorter than a
// day.
void GameClock::Advance(int ms) {
  millisecond += ms;
  while (millisecond >= 1000) {
    millisecond -= 1000;
    second += 1;
  }
  while (second >= 60) {
    second -= 60;
    minute += 1;
  }
  while (minute >= 60) {
    minute -= 60;
    hour += 1;
  }
  while (hour >= 24) {
    hour -= 24;
    day += 1;
  }
  const int days = engine::DateTime::DaysInMonth(year, month);
  if (days > 0 && day > days) {
    day = 1;
    month += 1;
  }
  if (month > 12) {
    month = 1;
    year += 1;
  }
}

void GameClock::FixedUpdate() {
  if (!ServerTimeSuccess.Get()) return;
  const float scale = engine::Time::timeScale();
  const int whole = static_cast<int>(scale);
  // A faster game runs more fixed steps per real second, so each one adds less: 20 ms at scale 1,
  // 10 ms at 2. The scale is cut to a whole number first, so 2.5 also gives 10. Below 1, a 0.02 s
  // step at scale 0.5 adds 40 ms; at 0 the clock stands still.
  if (whole > 0) {
    Advance(20 / whole);
  } else if (scale > 0) {
    // Below a scale of 1 a fixed step takes longer than 20 ms of real time: add that real time.
    Advance(static_cast<int>(std::lround(engine::Time::fixedDeltaTime * 1000.0f / scale)));
  }
}

}  // namespace game
