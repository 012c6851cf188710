#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Observable.h"

namespace game {

// A running copy of the server's clock, independent of the device clock: asked for once at load, then
// advanced by every fixed step. Nothing but this clock's own users read it; the game's date logic uses
// the device clock.
class GameClock : public engine::Component {
 public:
  static constexpr const char* TimeStampPath = "/api/apps/game/timestamp.action";
  // Time stamps outside [1 ms, year 10000) are refused as not a clock.
  static constexpr double MaxTimeStampMs = 253402300800000.0;

  static inline std::optional<engine::DateTime> mServerTime;
  static inline int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
  // Both false at start; exactly one becomes true when the request ends.
  static inline engine::Observable<bool> ServerTimeSuccess{false};
  static inline engine::Observable<bool> ServerTimeFaild{false};

  // The time-stamp host, e.g. "http://time.example.com:8080" (--time-endpoint). When none is set, the
  // setting "TimeEndpoint" is used; with neither, the request fails at once.
  static void SetEndpoint(std::string url);
  static std::string Endpoint();

  // Creates the persistent "GameClock" object and asks for the time stamp.
  static void Init();
  static void CheckServerTime();
  static void GetServerTime(std::function<void(const std::string& text, bool ok)> callback);
  // The answer of the time-stamp request.
  static void OnServerTime(const std::string& text, bool ok);

  // The clock's date-time; the device's until a server time is known.
  static engine::DateTime GetGameTime();
  static void InitGameTime();
  // Adds ms milliseconds to the seven fields, carrying by the real length of each month.
  static void Advance(int ms);

  void FixedUpdate() override;

  // Back to the state before the request (tests, through the single-instance registry).
  static void ResetState();
};

}  // namespace game
