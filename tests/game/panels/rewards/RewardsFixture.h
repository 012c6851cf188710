#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "game/data/GameData.h"
#include "game/platform/android/RecordingHost.h"
#include "game/shell/SingletonRegistry.h"
#include "game/shell/UIManager.h"
#include "support/RecordEdit.h"
#include "support/MainSceneTest.h"

// The whole main scene on a save of the test's choosing (members left out keep their zero value), with the
// recording host in place of the phone's activity and, when asked, the clock pinned.
class RewardsTest : public testing_support::MainSceneTest {
 protected:
  void Boot(nlohmann::json save = nlohmann::json::object(), std::optional<engine::DateTime> now = std::nullopt) {
    game_.reset();
    engine::DateTime::SetNowForTests(now);
    save["FileVersion"] = 2.5;
    if (!save.contains("isFristJoin")) save["isFristJoin"] = false;
    if (!save.contains("playerID")) save["playerID"] = 4242;
    if (!save.contains("nowMode")) save["nowMode"] = 1;
    BootMain([&save](testing_support::GameHarness& h) {
      std::ofstream(h.dataDir() / "persistentInfo.json") << save.dump();
    });
    host = &game::RecordingHost::Install();
    game_->Frames(40);
  }
  void TearDown() override {
    MainSceneTest::TearDown();
    engine::DateTime::SetNowForTests(std::nullopt);
  }

  bool Clickable(const std::string& path) {
    engine::GameObject* go = game_->Find(path);
    return go && engine::UI::IsInteractable(*go) && Shown(path);
  }
  nlohmann::json Saved() const { return game_->ReadJson("persistentInfo.json"); }
  // How many times the host was asked for a rewarded video with this placement.
  int Videos(const std::string& placement) const {
    int n = 0;
    for (const auto& call : host->calls()) {
      const auto* id = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0]);
      if (call.method == "showRwAd" && id && *id == placement) ++n;
    }
    return n;
  }

  // Statistics events sent so far with this name.
  int Events(const std::string& name) const {
    int n = 0;
    for (const auto& call : host->calls()) {
      const auto* id = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0]);
      if (call.method == "umengOnEvent" && id && *id == name) ++n;
    }
    return n;
  }

  game::RecordingHost* host = nullptr;
};
