#include "game/panels/treasure/TreasurePage.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Lang.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITweens.h"
#include "game/data/GameData.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HBPanel.h"
#include "game/panels/SetShown.h"
#include "game/panels/UpgradePanel.h"
#include "game/platform/android/AdControl.h"
#include "game/platform/android/Statistics.h"
#include "game/shell/ADPanel.h"
#include "game/shell/TimerSystem.h"
#include "game/shell/UIManager.h"
#include "game/shell/UiSounds.h"

namespace game {

namespace {

// Fully transparent, or not in the scene at all.
bool Hidden(const BasePanel* p) { return !p || !p->group || p->group->alpha == 0.0f; }


// A null parent or an index outside the children gives null, so lookups can be chained without a
// check at each step.
engine::GameObject* Child(engine::Transform* t, int i) {
  if (!t || i < 0 || i >= t->childCount()) return nullptr;
  return &t->GetChild(i)->gameObject();
}

// The chest's face "BoxImg": 0 and 1 the closed look, 2 the prize picture, 3 the prize label.
engine::Transform* FaceOf(engine::GameObject* chest) { return chest ? chest->transform().Find("BoxImg") : nullptr; }

// Used for the preview before the chests close and again by Pay when a prize is revealed.
void SetPrizeLook(engine::Transform* face) {
  SetShown(Child(face, 0), false);
  SetShown(Child(face, 1), false);
  SetShown(Child(face, 2), true);
  SetShown(Child(face, 3), true);
}

void SetInteractable(engine::GameObject* go, bool on) {
  if (!go) return;
  if (auto* b = go->GetComponent<engine::Button>()) b->interactable = on;
}

}  // namespace

// Nine values with repeats as weights: on the first draw a red packet has 4 chances in 9, a prop 2
// in 9, and a dividend ball (100 or 250) 3 in 9.
std::vector<int> TreasurePage::PrizeBag() { return {50, 50, 50, 50, 100, 100, 250, 500, 500}; }

// Draws without putting back, so each draw shifts the odds of the next. The upper bound of Range
// is exclusive: with nine values the index runs from 0 to 8.
int TreasurePage::Draw(std::vector<int>& bag) {
  const int i = engine::Random::Range(0, static_cast<int>(bag.size()));
  const int v = bag[static_cast<size_t>(i)];
  bag.erase(bag.begin() + i);
  return v;
}

void TreasurePage::Start() {
  coinNum = PrizeBag();
  for (int i = 0; i < kChests; ++i) {
    engine::GameObject* chest = Child(chests, kFirstChest + i);
    if (!chest) continue;
    // The listener captures the child index (3, 4 or 5), not the loop counter, because OpenChest
    // and nowBoxIndex both work with child indices.
    if (auto* b = chest->GetComponent<engine::Button>())
      b->onClick.AddListener([this, id = kFirstChest + i] { OpenChest(id); });
  }
  if (getKeyButton) getKeyButton->onClick.AddListener([this] { GetKey(); });
  if (doubleBtn) doubleBtn->onClick.AddListener([this] { Double(); });
  if (exitBtn) exitBtn->onClick.AddListener([this] { Close(); });
  if (openBtn) openBtn->onClick.AddListener([this] { OpenFirstClosed(); });
}

void TreasurePage::Show() {
  if (!Hidden(UIManager::Get<UpgradePanel>()) || !Hidden(UIManager::Get<HBPanel>()) || IsOpen()) {
    return;
  }
  BasePanel::Show();
  Statistics::SendFirstAndEvery("box_p", "box_u");
  getHB = 0;
  SetShown(getKeyButton, false);
  ifAD = false;
  chooseNum = 0;
  Initialise();
}

void TreasurePage::Initialise() {
  // Each visit gets its own number, which the delayed exit button below compares before it acts.
  const int myVisit = ++visit_;
  colorNum = -1;
  wanNnum = zhongNum = 0;
  SetShown(openBtn, true);
  SetInteractable(openBtn ? &openBtn->gameObject() : nullptr, false);
  // These are the child indices from kFirstChest on; the list has to change together with
  // kFirstChest and kChests.
  nowBoxIndex = {3, 4, 5};
  if (openBtn) SetShown(Child(&openBtn->transform(), 0), true);

  for (int i = 0; i < kChests; ++i) {
    if (engine::Transform* face = FaceOf(Child(chests, kFirstChest + i))) {
      if (engine::Transform* hb = face->Find("hb")) {
        if (auto* img = hb->gameObject().GetComponent<engine::Image>(); img && !prop.empty()) img->sprite = prop[0];
      }
    }
  }
  SetShown(mask, true);
  hbNumOne = hbNumTwo = 0;
  getCoin = 0;
  getHBCoin = 0;
  getHB = 0;
  // A full bag is needed at the start of each visit, because OpenChest recognises the last chest
  // by how many values are left.
  coinNum = PrizeBag();

  SetKeyToOne();
  for (engine::Toggle* t : open) {
    SetShown(t, true);
    if (t) t->SetIsOn(true);
  }

  SetShown(exitBtn, false);
  // The exit button appears two seconds into the visit. If the player leaves earlier and comes
  // back, visit_ has moved on and the old timer does nothing to the new visit.
  TimerSystem::Instance()->AddTimeTask(
      [self = engine::Ref<TreasurePage>(this), myVisit] {
        if (self && self->visit_ == myVisit) SetShown(self->exitBtn, true);
      },
      2, 1, false, PETimeUnit::Second);
  SetShown(doubleBtn, false);

  // The preview draws from a bag of its own, so coinNum stays full and nothing drawn here decides
  // what a chest pays.
  std::vector<int> preview = PrizeBag();
  int props = 0;
  for (int i = 0; i < kChests; ++i) {
    engine::GameObject* chest = Child(chests, kFirstChest + i);
    if (!chest) continue;
    // The chest stays locked until its hop starts; the OnStart callback below unlocks it, hides
    // the prize face and lifts the mask.
    SetInteractable(chest, false);
    engine::Transform* face = FaceOf(chest);
    SetShown(face, true);
    if (Draw(preview) == kProp) {
      ++props;
      if (props == 1) hbNumOne = GameData::Instance().RandomHB();
      if (props == 2) hbNumTwo = GameData::Instance().RandomHB();
    }
    SetPrizeLook(face);
    if (face) {
      if (engine::GameObject* label = Child(face, 3)) {
        if (auto* t = label->GetComponent<engine::Text>()) t->text.clear();
      }
    }
    auto* rt = chest->GetComponent<engine::RectTransform>();
    if (!rt) continue;
    // A hop left over from an earlier visit would fight the new one over the position, so it is
    // stopped before the chest returns to its resting place.
    engine::Tweens::Kill(chest);
    rt->SetAnchoredPosition({0, 0});
    // Two loops in Yoyo mode take the chest 175 units up in half a second and back down in another
    // half, so it ends where it began. The open button is enabled only when a hop completes.
    engine::UITweens::AnchorPos(*rt, {0, 175}, 0.5f)
        ->SetDelay(1)
        ->SetLoops(2, engine::LoopType::Yoyo)
        ->OnStart([self = engine::Ref<TreasurePage>(this), c = engine::Ref<engine::GameObject>(chest),
                   face = engine::Ref<engine::GameObject>(face ? &face->gameObject() : nullptr)] {
          if (!self || !c) return;
          SetInteractable(c.Get(), true);
          if (face) SetShown(face.Get(), false);
          SetShown(self->mask, false);
        })
        ->OnComplete([self = engine::Ref<TreasurePage>(this)] {
          if (self && self->openBtn) self->openBtn->interactable = true;
        });
  }
  RefreshVideoMarks();
}

int TreasurePage::Key() const {
  const ModelInfo* m = GameData::Instance().ModelInfo();
  return m ? m->key : 0;
}

void TreasurePage::SetKeyToOne() {
  if (const ModelInfo* m = GameData::Instance().ModelInfo()) {
    GameData::Instance().AddKey(1 - m->key);
  } else {
    engine::Log::Warn("宝箱: 没有进行中的模式, 无法设置钥匙");
  }
}

// The list starts in ascending order and erasing keeps that order, so the button opens the closed
// chest with the lowest index.
void TreasurePage::OpenFirstClosed() {
  if (!nowBoxIndex.empty()) OpenChest(nowBoxIndex.front());
}

void TreasurePage::OpenChest(int id) {
  auto closed = std::find(nowBoxIndex.begin(), nowBoxIndex.end(), id);
  // A chest opens once a visit, whatever taps or videos arrive late.
  if (closed == nowBoxIndex.end()) return;
  if (Key() <= 0) {
    AdControl::Instance().ShowRwAd(
        "key_video",
        [self = engine::Ref<TreasurePage>(this), id] {
          if (!self || !self->IsOpen()) return;
          self->ifAD = true;
          self->SetKeyToOne();
          for (engine::Toggle* t : self->open) {
            if (t) t->SetIsOn(true);
          }
          // Without a mode record there is no key to hold, and asking again would loop.
          if (self->Key() > 0) self->OpenChest(id);
        },
        nullptr, ADPanel::ShowAdUnavailable);
    return;
  }
  nowBoxIndex.erase(closed);
  if (nowBoxIndex.size() != 3 && openBtn) SetShown(Child(&openBtn->transform(), 0), false);

  engine::GameObject* chest = Child(chests, id);
  engine::Transform* face = FaceOf(chest);
  SetShown(face, true);
  // The lid bursts open: the prize face pops out of the chest.
  UiSounds::Play(UiSounds::kChest);
  if (face) {
    face->SetLocalScale({0.3f, 0.3f, 1});
    engine::Tweens::Scale(*face, 1.0f, 0.35f)->SetEase(engine::Ease::OutBack);
  }
  SetInteractable(chest, false);
  GameData::Instance().ReduceeKey(1);
  const int key = Key();
  if (key > 0) {
    if (key < static_cast<int>(open.size()) && open[static_cast<size_t>(key)])
      open[static_cast<size_t>(key)]->SetIsOn(false);
    SetShown(getKeyButton, false);
  } else {
    // Without a key the next chest costs a video: the display goes dark and the video offer appears.
    for (engine::Toggle* t : open) {
      if (t) t->SetIsOn(false);
    }
    SetShown(getKeyButton, !nowBoxIndex.empty());
  }

  const int value = Draw(coinNum);
  if (coinNum.size() == PrizeBag().size() - kChests) {
    SetShown(doubleBtn, true);
    SetShown(openBtn, false);
    SetShown(getKeyButton, false);
    for (engine::Toggle* t : open) SetShown(t, false);
  }
  Pay(id, value);
  RefreshVideoMarks();
}

void TreasurePage::Pay(int id, int value) {
  engine::Transform* face = FaceOf(Child(chests, id));
  SetPrizeLook(face);
  engine::GameObject* picGo = Child(face, 2);
  engine::GameObject* labelGo = Child(face, 3);
  auto* pic = picGo ? picGo->GetComponent<engine::Image>() : nullptr;
  auto* label = labelGo ? labelGo->GetComponent<engine::Text>() : nullptr;
  auto setPicture = [&](const std::vector<engine::Sprite*>& list, int i) {
    if (pic && i >= 0 && i < static_cast<int>(list.size())) pic->sprite = list[static_cast<size_t>(i)];
  };
  GameData& data = GameData::Instance();
  if (value == kRedPacket) {
    const float amount = static_cast<float>(engine::Format::RoundTo(data.RandomHB() * 0.5, 2));
    setPicture(prop, 0);
    if (label) label->text = engine::Format::Fixed(amount, 2) + engine::Tr("unit.yuan");
    getHB += amount;
    data.AddRedMoney(amount);
  } else if (value == kProp) {
    const int which = engine::Random::Range(1, 3);
    setPicture(prop, which);
    if (which == 1) {
      ++wanNnum;
      data.AddSmokeBall(1);
      if (label) label->text = engine::Tr("item.joker");
    } else {
      ++zhongNum;
      data.AddHeavyBall(1);
      if (label) label->text = engine::Tr("item.jump_ball");
    }
  } else {
    colorNum = data.RandColor();
    setPicture(colorBall, colorNum);
    if (label) label->text = engine::Tr("item.dividend_ball");
  }
  Fly(picGo);
}

// A copy of the prize rises from the chest and fades out on its way to the top of the screen.
void TreasurePage::Fly(engine::GameObject* picture) {
  if (!picture) return;
  engine::GameObject* copy = engine::GameObject::Instantiate(*picture, &transform());
  copy->SetActive(true);
  // The copy hangs under the page instead of the chest face, so its world position is set to match
  // the original before the flight starts.
  copy->transform().SetPosition(picture->transform().position());
  if (auto* img = copy->GetComponent<engine::Image>()) {
    // The flying copy must not catch taps meant for the chests and buttons beneath it.
    img->raycastTarget = false;
    engine::UITweens::Fade(*img, 0.0f, 0.9f)->SetDelay(0.3f);
  }
  const engine::Vec3 start = copy->transform().localPosition();
  // The fade waits 0.3 seconds and lasts 0.9, so it ends together with this 1.2 second move, and
  // the copy is destroyed once it can no longer be seen.
  engine::Tweens::LocalMove(copy->transform(), {250, 560, start.z}, 1.2f)
      ->OnComplete([ref = engine::Ref<engine::GameObject>(copy)] {
        if (ref) engine::GameObject::Destroy(ref.Get());
      });
}

// Must run after each change to the key count or to nowBoxIndex, since the marks are derived from
// both.
void TreasurePage::RefreshVideoMarks() {
  const bool needVideo = Key() <= 0;
  if (openBtn) SetShown(Child(&openBtn->transform(), 1), needVideo);
  for (int i = 0; i < kChests; ++i) {
    engine::GameObject* chest = Child(chests, kFirstChest + i);
    if (!chest) continue;
    const bool closed = std::find(nowBoxIndex.begin(), nowBoxIndex.end(), kFirstChest + i) != nowBoxIndex.end();
    if (engine::Transform* mark = chest->transform().Find("video")) SetShown(mark, closed && needVideo);
  }
}

void TreasurePage::GetKey() {
  AdControl::Instance().ShowRwAd(
      "key_video",
      [self = engine::Ref<TreasurePage>(this)] {
        if (!self || !self->IsOpen()) return;
        self->SetKeyToOne();
        self->ifAD = true;
        for (engine::Toggle* t : self->open) {
          if (t) t->SetIsOn(true);
        }
        SetShown(self->getKeyButton, false);
        self->RefreshVideoMarks();
      },
      nullptr, ADPanel::ShowAdUnavailable);
}

void TreasurePage::Double() {
  engine::Log::Info("ADDouble");
  AdControl::Instance().ShowRwAd(
      "box_fb_video",
      [self = engine::Ref<TreasurePage>(this)] {
        // A late reply after the page was left pays nothing twice.
        if (!self || !self->IsOpen()) return;
        engine::Log::Info("wanNnumwanNnumwanNnumwanNnum" + std::to_string(self->wanNnum));
        GameData& data = GameData::Instance();
        if (self->wanNnum > 0) data.AddSmokeBall(1);
        if (self->zhongNum > 0) data.AddHeavyBall(1);
        data.AddRedMoney(self->getHB);
        self->Close();
      },
      nullptr, ADPanel::ShowAdUnavailable);
}

void TreasurePage::Close() {
  BasePanel::Close();
  ++visit_;
  if (GamePanel* hud = UIManager::Get<GamePanel>()) hud->UpdateUI();
  engine::Log::Info("Close");
}

}  // namespace game
