// The server time-stamp body: any bytes as the reply. A usable stamp sets the game clock to a real date,
// anything else leaves it unset.
#include "FuzzInput.h"
#include "engine/core/Log.h"
#include "game/boot/GameClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetConsole(false), true);
  (void)quiet;
  engine::Log::ClearHistory();
  game::GameClock::ResetState();
  game::GameClock::OnServerTime(fuzz::Text(data, size), true);
  if (game::GameClock::ServerTimeSuccess.Get() == game::GameClock::ServerTimeFaild.Get()) {
    fuzz::Fail("a reply must end in exactly one of success and failure");
  }
  if (game::GameClock::ServerTimeSuccess.Get() && (game::GameClock::year < 1970 || game::GameClock::year > 9999)) {
    fuzz::Fail("clock set to year " + std::to_string(game::GameClock::year));
  }
  return 0;
}
