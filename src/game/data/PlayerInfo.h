#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonWriter.h"
#include "game/data/ModelInfo.h"
#include "game/data/RankPeople.h"

namespace game {

// The whole persisted player record, in save-file order. Default values are the zero values a member
// left out of a file reads as; a new save's values are set by StaticData.
struct PlayerInfo {
  bool isFristJoinP = false;
  float FileVersion = 0;
  std::optional<std::string> ResurgenceTime;
  bool IsShake = false;
  bool IsMucis = false;
  int Gold = 0;
  game::ModelInfo BallInfo;
  game::ModelInfo CubeInfo;
  game::ModelInfo CubeSZInfo;
  game::ModelInfo ClassicInfo;
  game::ModelInfo BounceInfo;
  int SmokeBallCount = 0;
  int HeavyBallCount = 0;
  int RollbackPropCount = 0;
  int SelectBallID = 0;
  int SelectSkinID = 0;
  std::vector<int> BallIDList;
  std::vector<int> SkinIDList;
  int SelectBounceBallID = 0;
  int SelectBounceSkinID = 0;
  int SelectBounceBoardID = 0;
  std::vector<int> BounceBallIDList;
  std::vector<int> BounceSkinIDList;
  std::vector<int> BounceBoardIDList;
  int BounceBallCount = 0;
  int SignInDay = 0;
  bool IsSignInRinne = false;
  bool IsDoubleGet = false;
  std::optional<std::string> SignInDate;
  int playerID = 0;
  int nowMode = 0;
  bool isFristJoin = false;
  double Hb = 0;
  double redTaskHb = 0;
  std::vector<std::string> DayList;
  std::vector<bool> Day;
  int TurntableNum = 0;
  bool isRest = false;
  bool isDayFirst = false;
  std::vector<int> colorBallNum;
  int colorBall = 0;
  int lastColorBall = 0;
  float lastEarnings = 0;
  float HistoryEarnings = 0;
  float dayEarnings = 0;
  int AllCaiShenNum = 0;
  int DayCaishen = 0;
  int PlayerID = 0;
  std::optional<std::string> DividendData;
  std::vector<game::RankPeople> rankP;
  std::optional<std::string> FenHongRiQI;
  bool isZeroRest = false;
  bool isTwelveRest = false;
  bool isEighteenRest = false;
  bool FristEnterGameLoading = false;
  bool ball_modelp = false;
  bool square_modelp = false;
  bool pile_modelp = false;
  bool _2048_modelp = false;
  bool tanqiu_modelp = false;
  bool omnipotent_p = false;
  bool iron_p = false;
  bool box_p = false;
  bool extra3box_p = false;
  bool extra6box_p = false;
  bool withdrawp = false;
  bool luckyp = false;
  bool hbyp = false;
  bool daily_p = false;
  bool hby_doublep = false;
  int hbTimes = 0;
  int turnTimes = 0;
  bool isFristSign = false;
  bool tomorrow = false;
  bool colorTip = false;
  bool jumpTip = false;
  bool todayFristTurn = false;
  bool isCash = false;
  int mergeBall = 0;
  int todayLevel = 0;
  int threeLevelDay = 0;
  bool canRemind = false;
  bool canFHRed = false;

  static constexpr int kSignDays = 7;

  // Compact JSON, members in the order above, no line terminator.
  void Write(engine::JsonWriter& w) const;
  std::string ToJson() const;
  // Members left out keep their zero value; a missing list is empty, a missing mode record is
  // newRecord (the bounce record's Dividends stay null) and Day is padded to seven flags.
  // Throws engine::JsonRead::Error when the text is not a record of this shape.
  static PlayerInfo Read(const nlohmann::json& obj, const game::ModelInfo& newRecord);
  bool operator==(const PlayerInfo&) const = default;
};

}  // namespace game
