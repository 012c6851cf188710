#include "support/GameHarness.h"

#include <fstream>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/resources/SceneLoader.h"
#include "engine/storage/SaveWriter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIEventSystem.h"
#include "game/boot/GameOptions.h"
#include "game/shell/SingletonRegistry.h"
#include "support/GameTest.h"

namespace testing_support {

GameHarness::GameHarness(unsigned seed) { Start(seed); }

GameHarness::~GameHarness() { GameTest::ResetGlobals(); }

void GameHarness::Restart(unsigned seed) { Start(seed); }

// Every global the game keeps is reset through GameTest, so fixtures never reset by hand.
void GameHarness::Start(unsigned seed) {
  GameTest::ResetGlobals();
  engine::Screen::SetSize(720, 1280);
  engine::Log::ClearHistory();
  engine::Random::Seed(seed);
  game::GameOptions options;
  options.dataDir = dataDir_.string();
  std::filesystem::path applied;
  std::string err;
  options.Apply(&applied, &err);
  content::RegisterAll();
  engine::UIEventSystem::Get();
}

void GameHarness::LoadSplash() { engine::SceneLoader::LoadScene("Splash"); }
void GameHarness::LoadMain() { engine::SceneLoader::LoadScene("Main"); }

void GameHarness::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine::Input::BeginFrame();
    engine::World::Get().Frame(1.0f / 60.0f);
  }
}

void GameHarness::Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

engine::GameObject* GameHarness::Find(const std::string& path) const { return engine::GameObject::FindPath(path); }

std::string GameHarness::TextAt(const std::string& path) const {
  engine::GameObject* go = Find(path);
  auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
  return t ? t->text : "<none>";
}

bool GameHarness::Shown(const std::string& path) const {
  engine::GameObject* go = Find(path);
  return go && go->activeInHierarchy() && engine::UI::EffectiveAlpha(*go) > 0;
}

bool GameHarness::Click(const std::string& path, std::string* error) {
  engine::GameObject* go = Find(path);
  if (!go) {
    if (error) *error = "no object at " + path;
    return false;
  }
  const bool ok = engine::UIEventSystem::Click(*go, error);
  // One frame runs after a refused click too, but none when the path finds nothing.
  Frames(1);
  return ok;
}

nlohmann::json GameHarness::ReadJson(const std::string& fileInDataDir) const {
  engine::SaveWriter::Flush();
  std::ifstream in(dataDir_ / fileInDataDir);
  if (!in) return nlohmann::json();
  return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace testing_support
