#include "game/shell/ModeNotice.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace game {

void ModeNotice::Pop(engine::Transform* notice, const std::string& line) {
  if (!notice) return;
  if (auto* text = notice->gameObject().GetComponentInChildren<engine::Text>(true)) text->text = line;
  notice->gameObject().SetActive(true);
  engine::Tweens::Kill(&notice->gameObject());
  notice->SetLocalScale({0, 0, 0});
  auto seq = engine::Tweens::NewSequence();
  seq->Append(engine::Tweens::Scale(*notice, engine::Vec3(1, 1, 1), 0.3f));
  seq->AppendInterval(2.5f);
  seq->Append(engine::Tweens::Scale(*notice, engine::Vec3(0, 0, 0), 0.3f));
  seq->SetTarget(&notice->gameObject());
}

}  // namespace game
