#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/field/FieldContent.h"
#include "content/panels/home/HomePanels.h"
#include "content/panels/hud/HudPanels.h"
#include "content/panels/redpacket/RedPacketPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/data/GameData.h"
#include "game/modes/field/BattleManager.h"
#include "game/platform/android/RecordingHost.h"
#include "game/shell/SingletonRegistry.h"
#include "game/shell/UIManager.h"
#include "support/RecordEdit.h"
#include "support/MainSceneTest.h"

// The main scene with the field, the HUD, home, settings, questions and red-packet screens built in,
// on a fresh save. With recordHost the phone's activity is the recording host from the first frame.
class ScreensTest : public testing_support::MainSceneTest {
 protected:
  void Boot(bool recordHost) {
    BootMain();
    if (recordHost) host = &game::RecordingHost::Install();
    // The home screen's first frame starts the ball mode; let the first piece arrive.
    game_->Frames(40);
  }
  void SetUp() override { Boot(true); }

  static game::BattleManager* Bm() { return game::BattleManager::Instance(); }
  // Interstitials asked for so far, by placement.
  int Interstitials(const std::string& placement) const {
    int n = 0;
    for (const auto& call : host->calls()) {
      const auto* id = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0]);
      if (call.method == "showIntAd" && id && *id == placement) ++n;
    }
    return n;
  }

  game::RecordingHost* host = nullptr;
};
