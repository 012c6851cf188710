#include "game/modes/stacking/views/TreasureChest.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/modes/stacking/ItemData.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/MergePlayerData.h"
#include "game/shell/SetShown.h"
#include "game/shell/UiSounds.h"

namespace game {

using engine::Vec3;

namespace {

constexpr int kChests = 9;

// Walks depth first, with a parent ahead of its children. Child returns the first match, so of two
// objects with the same name the earlier in this order wins.
void Collect(engine::Transform& t, std::vector<engine::GameObject*>& out) {
  for (engine::Transform* ch : t.children()) {
    out.push_back(&ch->gameObject());
    Collect(*ch, out);
  }
}

}  // namespace

engine::GameObject* TreasureChest::Child(const std::string& name) const {
  for (engine::GameObject* go : children) {
    if (go->name == name) return go;
  }
  return nullptr;
}

engine::GameObject* TreasureChest::ChestChild(int chest, const std::string& name) const {
  engine::GameObject* c = Child("Chest" + std::to_string(chest));
  if (!c) return nullptr;
  engine::Transform* t = c->transform().Find(name);
  return t ? &t->gameObject() : nullptr;
}

void TreasureChest::OnPopups(const std::string& UI_type) {
  children.clear();
  Collect(transform(), children);
  MergeMainGame* g = MergeMainGame::mThis;
  const int level = g && g->mMergePlayerData ? g->mMergePlayerData->Level() : 1;
  wins.assign(kChests, 0);
  // Prizes are fixed for the whole visit here, so the sums shown on the chests are the sums paid.
  for (int k = 0; k < kChests; ++k) wins[static_cast<size_t>(k)] = ItemData::GetKeyBox(level, k);
  engine::GameObject* room = Child(UI_type);
  if (!room) room = treasureChest;
  if (room) {
    room->SetActive(true);
    // Stops an earlier pop animation before the scale is set back to 0.6.
    engine::Tweens::Kill(room);
    room->transform().SetLocalScale(Vec3(0.6f));
    engine::Tweens::Scale(room->transform(), 1.0f, 0.4f)->SetEase(engine::Ease::OutBack);
  }
  if (engine::GameObject* no = Child("NoButton")) {
    no->SetActive(false);
    Invoke([no] { no->SetActive(true); }, 3.0f);
  }
  InitChests(wins);
}

void TreasureChest::InitChests(const std::vector<double>& prizes) {
  // Drawn anew for each visit; the reveal compares the chest's number with it.
  isSpecial = engine::Random::Range(1, kChests);
  for (int i = 1; i <= kChests; ++i) {
    if (i == isSpecial) {
      SetShown(ChestChild(i, "Special"), true);
      continue;
    }
    SetShown(ChestChild(i, "Coin"), true);
    if (engine::GameObject* t = ChestChild(i, "CoinText")) {
      t->SetActive(true);
      if (auto* text = t->GetComponent<engine::Text>()) {
        // Chests count from 1 and prizes from 0, so Chest4 shows prizes[3]. at() throws if the
        // list is too short.
        text->text = "+" + ItemData::ScoreToString(prizes.at(static_cast<size_t>(i - 1)));
      }
    }
  }
}

void TreasureChest::OnChestOpen() {
  if (keys <= 0) return;
  Keys(keys);
  --keys;
  if (chests.empty()) {
    for (int i = 1; i <= kChests; ++i) {
      engine::GameObject* c = Child("Chest" + std::to_string(i));
      if (c && c->activeInHierarchy()) chests.push_back(c);
    }
  }
  if (chests.empty()) return;
  engine::Log::Info("chests.Count" + std::to_string(chests.size()));
  const int pick = engine::Random::Range(0, static_cast<int>(chests.size()));
  engine::Log::Info("tempRandom" + std::to_string(pick));
  engine::GameObject* chest = chests[static_cast<size_t>(pick)];
  chests.erase(chests.begin() + pick);
  engine::Transform* box = chest->transform().Find("Box");
  if (box) {
    engine::Tweens::Kill(&box->gameObject());
    box->SetLocalEulerAngles({0, 0, 0});
    engine::Tweens::Rotate(*box, Vec3(0, 0, 8), 0.1f)->SetLoops(20, engine::LoopType::Yoyo);
  }
  Invoke([this, chest, box] {
    if (box) {
      engine::Tweens::Kill(&box->gameObject());
      box->gameObject().SetActive(false);
    }
    const int number = std::stoi(chest->name.substr(chest->name.rfind('t') + 1));
    SetShown(ChestChild(number, "effect_baoxiangjinbi"), true);
    UiSounds::Play(UiSounds::kChest);
    SetShown(ChestChild(number, "CoinBox"), true);
    if (number == isSpecial) return;
    const double coin = number >= 1 && number <= static_cast<int>(wins.size()) ? wins[static_cast<size_t>(number - 1)] : 0;
    engine::Log::Info("coin:" + ItemData::ScoreToString(coin));
    if (MergeMainGame* g = MergeMainGame::mThis) g->AddCoin(static_cast<float>(coin));
  }, 2.0f);
}

void TreasureChest::Keys(int key) {
  SetShown(Child("NoKey_" + std::to_string(key)), true);
  SetShown(Child("Key_" + std::to_string(key)), false);
  // Key 1 is the last one, so the opening prompt gives way to the offer of more keys.
  if (key != 1) return;
  SetShown(Child("Open"), false);
  SetShown(Child("GetKey"), true);
  if (chests.empty()) SetShown(Child("GetKeyButton"), false);
}

void TreasureChest::OnAds() {
  keys = 3;
  SetShown(Child("Open"), true);
  SetShown(Child("GetKey"), false);
  for (int k = 1; k <= 3; ++k) {
    SetShown(Child("Key_" + std::to_string(k)), true);
    SetShown(Child("NoKey_" + std::to_string(k)), false);
  }
}

void TreasureChest::OnReverseClose(const std::string& UI_type) {
  engine::GameObject* room = Child(UI_type);
  if (!room) room = treasureChest;
  StopAllRoutines();
  // Cancels pending reveals and the delayed NoButton, so that none of them runs after the lists
  // below are cleared.
  CancelInvoke();
  if (room) {
    engine::Tweens::Kill(room);
    room->SetActive(false);
  }
  chests.clear();
  wins.clear();
  for (int i = 1; i <= kChests; ++i) {
    for (const char* n : {"Special", "Coin", "CoinText", "CoinBox", "effect_baoxiangjinbi"}) SetShown(ChestChild(i, n), false);
    // A reveal hides the box and the shake may leave it tilted, so both are undone here.
    if (engine::GameObject* box = ChestChild(i, "Box")) {
      engine::Tweens::Kill(box);
      box->transform().SetLocalEulerAngles({0, 0, 0});
      box->SetActive(true);
    }
  }
  SetShown(Child("Open"), true);
  SetShown(Child("GetKeyButton"), true);
  SetShown(Child("GetKey"), false);
  OnAds();
}

}  // namespace game
