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
#include "support/RecordEdit.h"
#include "support/MainSceneTest.h"

// The main scene with ball mode running under the HUD, as a player meets the shop.
class ShopTest : public testing_support::MainSceneTest {
 protected:
  void SetUp() override { Boot(); }

  // A fresh game; with a save, that save is the player's file before the game starts.
  void Boot(const std::string& saveText = {}) {
    BootMain([&saveText](testing_support::GameHarness& h) {
      if (saveText.empty()) return;
      std::filesystem::create_directories(h.dataDir());
      std::ofstream(h.dataDir() / "persistentInfo.json", std::ios::binary) << saveText;
    });
    // The home screen starts ball mode on its first frame; let the field settle under the HUD.
    game_->Seconds(1);
    shop = game::UIManager::Get<game::ShopPanel>();
    ASSERT_NE(shop, nullptr);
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
};
