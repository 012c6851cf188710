#include "game/modes/bounce/NumItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/modes/bounce/Ball.h"
#include "game/modes/bounce/BounceBattleManager.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/UIManager.h"

namespace game {

void NumItem::Awake() {
  texts = gameObject().GetComponentsInChildren<engine::Text>(true);
  if (!numText && !texts.empty()) numText = texts.back();
  for (engine::Text* t : texts) t->SetEnabled(false);
}

float NumItem::LabelScale(float ballScale, float ballHeight, int textLength, bool isGoal) {
  float d;
  if (isGoal) {
    d = 0.1f - 0.075f * static_cast<float>(textLength);
  } else {
    d = textLength < 3 ? 0.1f : 0.1f - 0.075f * static_cast<float>(textLength - 3);
  }
  return 0.6f + 0.1f * ballScale + 0.05f * ballHeight + d;
}

void NumItem::Init(Ball* b) {
  if (!b) return;
  ball = engine::Ref<Ball>(b);
  ballLife = b->generation();
  target = &b->transform();
  UpdateNum(b->levelNum);
  for (engine::Text* t : texts) t->SetEnabled(true);
  engine::Ref<NumItem> self(this);
  b->SetRecycleAction([self] {
    if (NumItem* n = self.Get()) n->Recycle();
  });
  b->SetUpgradeAction([self](int level) {
    if (NumItem* n = self.Get()) n->UpdateNum(level);
  });
  LateUpdate();
}

void NumItem::UpdateNum(int level) {
  const std::string text = BounceBattleManager::GetNum(level);
  for (engine::Text* t : texts) t->text = text;
}

void NumItem::LateUpdate() {
  Ball* b = ball.Get();
  if (!b || b->generation() != ballLife || !b->gameObject().activeInHierarchy()) return;
  const engine::Vec3 p = b->transform().position();
  transform().SetLocalPosition(UIManager::Instance()->WorldToUGUI(p));
  const int length = numText ? static_cast<int>(numText->text.size()) : 0;
  const bool goal = BounceBattleManager::HasInstance() && BounceBattleManager::Instance()->terminusBall.Get() == b;
  transform().SetLocalScale(engine::Vec3(LabelScale(b->transform().localScale().x, p.y, length, goal)));
}

void NumItem::Recycle() {
  ball.Reset();
  target = nullptr;
  for (engine::Text* t : texts) t->SetEnabled(false);
  ObjectPool::Instance()->Unspawn(&gameObject());
}

}  // namespace game
