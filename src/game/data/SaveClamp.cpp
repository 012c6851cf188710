#include "game/data/SaveClamp.h"

#include <algorithm>
#include <climits>

namespace game {

namespace {

class Clamper {
 public:
  std::vector<std::string> changes;
  bool droppedPieces = false;
  const ModelInfo* bounce = nullptr;

  void Range(const std::string& name, int& v, int lo, int hi) {
    const int was = v;
    v = std::clamp(v, lo, hi);
    if (v != was) changes.push_back(name + " " + std::to_string(was) + " → " + std::to_string(v));
  }
  void AtLeast(const std::string& name, int& v, int lo) { Range(name, v, lo, INT_MAX); }
  void Look(const std::string& name, int& id, int def, const std::function<bool(int)>& known) {
    if (!known || known(id)) return;
    changes.push_back(name + " " + std::to_string(id) + " → " + std::to_string(def) + " (unknown look)");
    id = def;
  }
  void Indices(const std::string& name, std::vector<int>& list, int lo, int hi) {
    const size_t was = list.size();
    std::erase_if(list, [&](int i) { return i < lo || i > hi; });
    if (list.size() != was) changes.push_back(name + ": " + std::to_string(was - list.size()) + " entries out of range dropped");
  }
  void Mode(const std::string& name, ModelInfo& m) {
    AtLeast(name + ".Exp", m.Exp, 0);
    AtLeast(name + ".Grade", m.Grade, 0);
    // A play level's goal piece lies above it, and no piece goes past the highest level: levels beyond
    // are out of play's reach, and the goal arithmetic on them would overflow.
    Range(name + ".BestLevel", m.BestLevel, 0, SaveClamp::kMaxPieceLevel);
    Range(name + ".Level", m.Level, 0, SaveClamp::kMaxPieceLevel);
    AtLeast(name + ".Score", m.Score, 0);
    AtLeast(name + ".BestScore", m.BestScore, 0);
    AtLeast(name + ".TaskID", m.TaskID, 0);
    AtLeast(name + ".isFinshNum", m.isFinshNum, 0);
    AtLeast(name + ".key", m.key, 0);
    const size_t pieces = m.CubeDataList.size();
    // A colour ball's level is not read (bounce jokers carry 0); every other piece needs a level that has a
    // picture.
    std::erase_if(m.CubeDataList, [](const CubeInfo& c) {
      return !c.isColorBall && (c.level < 1 || c.level > SaveClamp::kMaxPieceLevel);
    });
    if (m.CubeDataList.size() != pieces) {
      changes.push_back(name + ".CubeDataList: " + std::to_string(pieces - m.CubeDataList.size()) +
                        " pieces of impossible level dropped");
    }
    Crowd(name, m.CubeDataList, &m == bounce);
  }
  // Keeps the first kMaxPieces pieces that stand apart; restoring thousands, or hundreds on one spot,
  // would stall the start in the contact solver.
  // flat: the bounce table puts every ball back at its resting height, so only x and z part them.
  void Crowd(const std::string& name, std::vector<CubeInfo>& list, bool flat) {
    // A hair under the spacing, so pieces saved exactly that far apart are not lost to rounding.
    constexpr double kMin2 = 0.999 * SaveClamp::kMinPieceSpacing * SaveClamp::kMinPieceSpacing;
    std::vector<CubeInfo> kept;
    size_t onTop = 0, over = 0;
    for (const CubeInfo& c : list) {
      if (kept.size() >= static_cast<size_t>(SaveClamp::kMaxPieces)) {
        ++over;
        continue;
      }
      const bool crowded = std::any_of(kept.begin(), kept.end(), [&](const CubeInfo& k) {
        const double dx = double(c.x) - k.x, dy = flat ? 0.0 : double(c.y) - k.y, dz = double(c.z) - k.z;
        return dx * dx + dy * dy + dz * dz < kMin2;
      });
      if (crowded) {
        ++onTop;
        continue;
      }
      kept.push_back(c);
    }
    if (onTop == 0 && over == 0) return;
    droppedPieces = true;
    std::string line = name + ".CubeDataList: " + std::to_string(list.size()) + " pieces, " +
                       std::to_string(kept.size()) + " restored";
    if (onTop > 0) line += ", " + std::to_string(onTop) + " on top of another dropped";
    if (over > 0) line += ", " + std::to_string(over) + " beyond the cap of " + std::to_string(SaveClamp::kMaxPieces) + " dropped";
    changes.push_back(line);
    list = std::move(kept);
  }
};

}  // namespace

std::vector<std::string> SaveClamp::Apply(PlayerInfo& p, const Looks& looks, bool* droppedPieces) {
  Clamper c;
  c.bounce = &p.BounceInfo;
  c.AtLeast("Gold", p.Gold, 0);
  c.Mode("BallInfo", p.BallInfo);
  c.Mode("CubeInfo", p.CubeInfo);
  c.Mode("CubeSZInfo", p.CubeSZInfo);
  c.Mode("ClassicInfo", p.ClassicInfo);
  c.Mode("BounceInfo", p.BounceInfo);
  c.AtLeast("SmokeBallCount", p.SmokeBallCount, 0);
  c.AtLeast("HeavyBallCount", p.HeavyBallCount, 0);
  c.AtLeast("RollbackPropCount", p.RollbackPropCount, 0);
  c.Look("SelectBallID", p.SelectBallID, 201, looks.ball);
  c.Look("SelectSkinID", p.SelectSkinID, 301, looks.skin);
  c.Look("SelectBounceBallID", p.SelectBounceBallID, 201, looks.bounceBall);
  c.Look("SelectBounceSkinID", p.SelectBounceSkinID, 301, looks.bounceSkin);
  c.Look("SelectBounceBoardID", p.SelectBounceBoardID, 401, looks.board);
  c.AtLeast("BounceBallCount", p.BounceBallCount, 0);
  c.Range("SignInDay", p.SignInDay, 0, 7);
  c.Range("nowMode", p.nowMode, 1, 6);
  c.AtLeast("TurntableNum", p.TurntableNum, 0);
  c.Indices("colorBallNum", p.colorBallNum, 0, 4);
  c.AtLeast("colorBall", p.colorBall, 0);
  c.AtLeast("lastColorBall", p.lastColorBall, 0);
  c.AtLeast("AllCaiShenNum", p.AllCaiShenNum, 0);
  c.AtLeast("DayCaishen", p.DayCaishen, 0);
  for (size_t i = 0; i < p.rankP.size(); ++i) {
    c.Range("rankP[" + std::to_string(i) + "].avatar", p.rankP[i].avatar, 0, 19);
    c.AtLeast("rankP[" + std::to_string(i) + "].colorNum", p.rankP[i].colorNum, 0);
  }
  c.AtLeast("hbTimes", p.hbTimes, 0);
  c.Range("turnTimes", p.turnTimes, 0, 5);
  c.AtLeast("mergeBall", p.mergeBall, 0);
  c.AtLeast("todayLevel", p.todayLevel, 0);
  c.AtLeast("threeLevelDay", p.threeLevelDay, 0);
  if (droppedPieces) *droppedPieces = c.droppedPieces;
  return c.changes;
}

}  // namespace game
