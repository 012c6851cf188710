// What the phone's host sends back: the first byte picks the reply (login, coins, withdrawal, server
// parameters, MissBuy), the rest is its text. Each is handled or logged; nothing throws or crashes.
#include <unistd.h>

#include <filesystem>

#include "FuzzInput.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Application.h"
#include "game/data/StaticData.h"
#include "game/panels/MainInput.h"
#include "game/platform/android/RecordingHost.h"
#include "game/platform/wechat/WeChatContral.h"
#include "game/shell/TimerSystem.h"
#include "engine/resources/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  static game::RecordingHost* host = [] {
    const fs::path dir = fs::temp_directory_path() / ("nm-fuzz-host-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir);
    engine::Resources::SetAssetsDir(fs::path(NM_SOURCE_DIR) / "assets");
    engine::Log::SetConsole(false);
    // The scene would make it; loading and the replies schedule their follow-ups on it.
    game::TimerSystem::Create();
    game::StaticData::Instance().InitInfo();
    return &game::RecordingHost::Install();
  }();
  if (size == 0) return 0;
  engine::Log::ClearHistory();
  host->Clear();
  const std::string text = fuzz::Text(data + 1, size - 1);
  game::WeChatContral& wx = game::WeChatContral::Instance();
  switch (data[0] % 6) {
    case 0: wx.Login(nullptr); host->WeChatSucceed(text); break;
    case 1: wx.PushCoins(1, "HB1", 0.5f, nullptr); host->WeChatSucceed(text); break;
    case 2: wx.Withdraw("key", nullptr); host->WeChatSucceed(text); break;
    case 3: wx.Withdraw("key", nullptr); host->WeChatFail(text); break;
    case 4: host->AnswerExtraParams(text); break;
    default: game::MainInput::MissBuy(text); break;
  }
  engine::World::Get().Frame(1.0f / 60.0f);
  return 0;
}
