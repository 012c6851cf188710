#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveWriter.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/shell/TimerSystem.h"
#include "support/TempDir.h"
#include "support/GameTest.h"

namespace fs = std::filesystem;

// A fresh game with the shipped tables and an empty temporary data folder.
class DataTest : public testing_support::GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    engine::Resources::SetAssetsDir(NM_ASSETS_DIR);
    engine::DateTime::SetNowForTests(std::nullopt);
    engine::Log::ClearHistory();
    temp = std::make_unique<testing_support::TempDir>("nm-data");
    dir = temp->path();
    engine::Application::SetPersistentDataPath(dir);
    engine::Prefs::Reload();
  }
  void TearDown() override {
    GameTest::TearDown();
    engine::DateTime::SetNowForTests(std::nullopt);
    engine::Resources::SetAssetsDir(NM_ASSETS_DIR);
    temp.reset();
  }

  fs::path SavePath() const { return dir / "persistentInfo.json"; }
  static std::string Read(const fs::path& p) {
    engine::SaveWriter::Flush();  // the file as the frames so far left it
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void Write(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
  }
  nlohmann::ordered_json SaveJson() const { return nlohmann::ordered_json::parse(Read(SavePath())); }

  // Tables, save and daily refresh, with ball mode running.
  game::GameData& StartGame(int gameType = 1) {
    game::TimerSystem::Create();  // as the loading screen makes it before the save is read
    game::StaticData::Instance().InitInfo();
    game::GameData& data = game::GameData::Instance();
    // Captured by value, because the function outlives this call.
    data.runningGameType = [gameType] { return game::ToGameType(gameType); };
    return data;
  }
  static void SetNow(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
    engine::DateTime::SetNowForTests(engine::DateTime::FromParts(y, mo, d, h, mi, s));
  }

  std::unique_ptr<testing_support::TempDir> temp;
  fs::path dir;
};
