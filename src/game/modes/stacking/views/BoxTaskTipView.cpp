/*
 * Shows the current chest task in one of two states, chosen by comparing the completed count with
 * the number of times the task requires. It reads the player record through the running controller
 * and changes nothing there, so it has to be called again after the task or its progress changes.
 */
#include "game/modes/stacking/views/BoxTaskTipView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/modes/stacking/ItemData.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/MergePlayerData.h"
#include "game/modes/stacking/views/ViewAnimator.h"

namespace game {

void BoxTaskTipView::RefreshView() {
  MergeMainGame* g = MergeMainGame::mThis;
  if (!g || !g->mMergePlayerData) return;
  const MergePlayerData& d = *g->mMergePlayerData;
  const int times = ItemData::GetTaskTime(d.Taskid());
  if (d.Taskcomplect() < times) {
    if (mAnimator) mAnimator->Play("Chest_Closed");
    // Leaves out the merge now being worked on: with 3 required and 1 done it gives 1, and 0 means
    // the next one finishes the task.
    const int remaining = times - d.Taskcomplect() - 1;
    engine::Log::Info("times:" + std::to_string(remaining) + " " + std::to_string(1));
    if (m_numMaterial) {
      m_numMaterial->gameObject().SetActive(true);
      if (!m_numTexture.empty()) {
        m_numMaterial->sprite = m_numTexture[static_cast<size_t>(std::clamp(remaining, 0, static_cast<int>(m_numTexture.size()) - 1))];
      }
    }
    if (m_xnumMaterial && !m_xnumTexture.empty()) {
      // The pictures repeat every five tasks, so task 7 shows picture 2.
      m_xnumMaterial->sprite = m_xnumTexture[static_cast<size_t>(d.Taskid() % 5) % m_xnumTexture.size()];
    }
    if (m_woodbg) m_woodbg->color = engine::Color(231 / 255.0f, 106 / 255.0f, 226 / 255.0f, 1);
  } else {
    if (mAnimator) mAnimator->Play("Chest_Opening");
    if (m_numMaterial) m_numMaterial->gameObject().SetActive(false);
    if (m_xnumMaterial) m_xnumMaterial->sprite = m_canReceiveTexture;
    if (m_woodbg) m_woodbg->color = engine::Color(34 / 255.0f, 154 / 255.0f, 0, 1);
  }
}

}  // namespace game
