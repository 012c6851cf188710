#pragma once

#include "game/data/GameData.h"
#include "game/data/ModelInfo.h"
#include "game/data/PlayerInfo.h"
#include "game/data/StaticData.h"

namespace testing_support {

// A test arranges the player record before it plays; the game itself changes it only through GameData's
// operations, which hand out no mutable record.
inline game::PlayerInfo& EditRecord() {
  game::GameData::Instance().PlayerInfo();  // loads it as the game would
  return *game::StaticData::Instance().GetPlayerInfo();
}

// The running mode's record, to arrange; the test must have a mode running.
inline game::ModelInfo& EditMode() {
  game::PlayerInfo& p = EditRecord();
  switch (game::GameData::Instance().RunningMode()) {
    case game::GameType::Cube: return p.CubeInfo;
    case game::GameType::CubeSZ: return p.CubeSZInfo;
    case game::GameType::Classic: return p.ClassicInfo;
    case game::GameType::Bounce: return p.BounceInfo;
    default: return p.BallInfo;
  }
}

}  // namespace testing_support
