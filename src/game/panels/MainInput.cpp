#include "game/panels/MainInput.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MenuFocus.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/panels/AwardPanel.h"
#include "game/panels/ExitPanel.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HomePanel.h"
#include "game/shell/UIManager.h"

namespace game {

namespace {

using engine::Input;
using engine::Key;

// The screens under every dialog: they are not closed by the back key.
bool IsBaseScreen(std::string_view name) {
  return name == "HomePanel" || name == "GamePanel" || name == "BounceGamePanel" || name == "TaskInGame";
}

// The buttons that leave a dialog and the ones that accept it, by the names the screens give them.
constexpr std::string_view kBackNames[] = {"no",    "noBtn",   "noButton", "mNo",     "close",  "closeBtn",
                                           "Close", "backBtn", "back",     "exitBtn", "giveUp", "btnClose"};
constexpr std::string_view kDefaultNames[] = {"yes",  "sureBtn", "sure",      "okBtn",    "take", "getBtn",
                                              "open", "openBtn", "reviveBtn", "retryBtn", "play", "signIn"};

engine::Button* FindNamed(engine::GameObject& root, std::span<const std::string_view> names) {
  const std::vector<engine::Button*> all = engine::MenuFocus::Buttons(root);
  for (std::string_view n : names) {
    for (engine::Button* b : all) {
      if (b->gameObject().name == n) return b;
    }
  }
  return nullptr;
}

engine::Button* DefaultButton(engine::GameObject& root) {
  if (engine::Button* b = FindNamed(root, kDefaultNames)) return b;
  const std::vector<engine::Button*> all = engine::MenuFocus::Buttons(root);
  return all.size() == 1 ? all.front() : nullptr;
}

bool Shown(const BasePanel* p) {
  return p && p->IsOpen() && p->group && p->group->blocksRaycasts &&
         engine::CanvasGroup::EffectiveAlpha(p->gameObject()) > 0;
}

// The shop pages turn with ← and →.
bool TakesLeftRight(const BasePanel* p) {
  return p && (p->gameObject().name == "ShopPanel" || p->gameObject().name == "BounceShopPanel");
}

// With the main interface put away (the stacking mode has a canvas of its own), the back key is the
// way out of whatever shows on top there: the quit question would open unseen inside the hidden UI.
bool BackOnOtherCanvas(const engine::GameObject& mainUi) {
  const std::vector<engine::Canvas*> canvases = engine::Canvas::RootCanvases();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    engine::GameObject& root = (*c)->gameObject();
    if (!root.activeInHierarchy() || mainUi.transform().IsChildOf(&root.transform())) continue;
    engine::Transform& t = root.transform();
    for (int i = t.childCount() - 1; i >= 0; --i) {
      engine::GameObject& layer = t.GetChild(i)->gameObject();
      if (!layer.activeInHierarchy() || engine::CanvasGroup::EffectiveAlpha(layer) <= 0) continue;
      if (engine::Button* back = FindNamed(layer, kBackNames)) return engine::MenuFocus::Press(*back);
    }
  }
  return false;
}

}  // namespace

BasePanel* MainInput::TopDialog() {
  ExitPanel* exit = UIManager::Get<ExitPanel>();
  engine::Transform* parent = exit ? exit->transform().parent() : nullptr;
  if (!parent) return Shown(exit) ? exit : nullptr;
  for (int i = parent->childCount() - 1; i >= 0; --i) {
    engine::GameObject& go = parent->GetChild(i)->gameObject();
    if (IsBaseScreen(go.name) || !go.activeInHierarchy()) continue;
    if (auto* p = go.GetComponent<BasePanel>(); Shown(p)) return p;
  }
  return nullptr;
}

void MainInput::Update() {
  // Only these keys do anything here; most frames have none, and finding the top dialog walks the panels.
  static constexpr Key kKeys[] = {Key::Escape, Key::Start, Key::Tab,    Key::Down, Key::Right,
                                  Key::Up,     Key::Left,  Key::Return, Key::Space};
  if (std::none_of(std::begin(kKeys), std::end(kKeys), [](Key k) { return Input::GetKeyDown(k); })) return;
  ExitPanel* exit = UIManager::Get<ExitPanel>();
  BasePanel* top = TopDialog();
  if (Input::GetKeyDown(Key::Escape)) {
    if (exit && !exit->gameObject().activeInHierarchy()) {
      BackOnOtherCanvas(exit->gameObject());
    } else if (top) {
      // A dialog without a way out keeps the key: the quit question never stacks on top of it.
      if (engine::Button* back = FindNamed(top->gameObject(), kBackNames)) engine::MenuFocus::Press(*back);
    } else if (exit) {
      exit->Open();
    }
    return;
  }
  if (Input::GetKeyDown(Key::Start)) {
    if (exit && !exit->IsOpen() && exit->gameObject().activeInHierarchy()) exit->Open();
    return;
  }
  // Where the focus moves: the top dialog, else the home screen or the HUD that shows.
  engine::GameObject* screen = top ? &top->gameObject() : nullptr;
  HomePanel* home = UIManager::Get<HomePanel>();
  const bool onHome = !top && Shown(home);
  if (!screen && onHome) screen = &home->gameObject();
  if (!screen) {
    if (GamePanel* hud = UIManager::Get<GamePanel>(); Shown(hud)) screen = &hud->gameObject();
  }
  if (!screen) return;
  // In play the arrows steer the piece; a dialog or the home screen has no piece to steer.
  const bool arrows = top || onHome;
  int step = 0;
  if (Input::GetKeyDown(Key::Tab)) step = 1;
  if (arrows && (Input::GetKeyDown(Key::Down) || (!TakesLeftRight(top) && Input::GetKeyDown(Key::Right)))) step = 1;
  if (arrows && (Input::GetKeyDown(Key::Up) || (!TakesLeftRight(top) && Input::GetKeyDown(Key::Left)))) step = -1;
  if (step != 0) {
    engine::MenuFocus::Move(*screen, step);
    return;
  }
  // Space drops the piece in play, so there only Return presses a focused HUD button.
  const bool press = Input::GetKeyDown(Key::Return) || (arrows && Input::GetKeyDown(Key::Space));
  if (!press) return;
  if (engine::Button* focused = engine::MenuFocus::Focused(*screen)) {
    engine::MenuFocus::Press(*focused);
  } else if (top) {
    if (engine::Button* def = DefaultButton(top->gameObject())) engine::MenuFocus::Press(*def);
  }
}

void MainInput::MissBuy(std::string_view idText) {
  int id = 0;
  const char* end = idText.data() + idText.size();
  auto [ptr, ec] = std::from_chars(idText.data(), end, id);
  if (ec != std::errc() || ptr != end) {
    engine::Log::Warn("补单编号无法识别: " + std::string(idText));
    return;
  }
  const PropShopInfo* info = StaticData::Instance().GetPropShopInfo(id);
  if (!info) return;
  if (AwardPanel* award = UIManager::Get<AwardPanel>()) award->ShowAward(info);
  GameData::Instance().AddHeavyBall(info->HeavyBallCount);
  GameData::Instance().AddSmokeBall(info->SmokeBallCount);
}

}  // namespace game
