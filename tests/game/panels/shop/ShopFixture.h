#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/SaveWriter.h"
#include "engine/ui/UI.h"
#include "game/data/GameData.h"
#include "game/modes/field/BattleManager.h"
#include "game/panels/ShopPanel.h"
#include "game/panels/ShopScrollRect.h"
#include "game/shell/SingletonRegistry.h"
#include "game/shell/UIManager.h"
#include "support/GameHarness.h"

// The main scene with ball mode running under the HUD, as a player meets the shop.
class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override { Boot(); }
  void TearDown() override { game_.reset(); }

  // A fresh game; with a save, that save is the player's file before the game starts.
  void Boot(const std::string& saveText = {}) {
    game_.reset();
    engine::World::ResetForTests();
    game::SingletonRegistry::ResetAll();
    game_ = std::make_unique<testing_support::GameHarness>();
    if (!saveText.empty()) {
      std::filesystem::create_directories(game_->dataDir());
      std::ofstream(game_->dataDir() / "persistentInfo.json", std::ios::binary) << saveText;
    }
    game_->LoadMain();
    for (int i = 0; i < 300 && !game_->Find("UIRoot"); ++i) game_->Frames(1);
    // The home screen starts ball mode on its first frame; let the field settle under the HUD.
    game_->Seconds(1);
    shop = game::UIManager::Instance()->ShopPanel;
    ASSERT_NE(shop, nullptr);
  }

  game::PlayerInfo& Player() { return game::GameData::Instance().PlayerInfo(); }
  testing_support::GameHarness& game() { return *game_; }
  std::string TextAt(const std::string& path) { return game_->TextAt(path); }
  bool Shown(const std::string& path) { return game_->Shown(path); }
  void Click(const std::string& path) {
    std::string error;
    ASSERT_TRUE(game_->Click(path, &error)) << path << ": " << error;
  }
  bool Interactable(const std::string& path) {
    engine::GameObject* go = game_->Find(path);
    return go && engine::UI::IsInteractable(*go);
  }
  std::filesystem::path SavePath() const { return game_->dataDir() / "persistentInfo.json"; }
  std::string SaveText() const {
    engine::SaveWriter::Flush();
    std::ifstream in(SavePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Every save replaces the file by a new one: a changed inode tells a write happened.
  ino_t SaveInode() const {
    engine::SaveWriter::Flush();
    struct stat st {};
    return ::stat(SavePath().c_str(), &st) == 0 ? st.st_ino : 0;
  }
  // Opens the shop on a page (0 balls, 1 skins) and lets the view ease there.
  void OpenOn(int page) {
    shop->Show();
    shop->scrollRect->MoveToPage(page);
    game_->Seconds(1.5f);
  }

  game::ShopPanel* shop = nullptr;

 private:
  std::unique_ptr<testing_support::GameHarness> game_;
};
