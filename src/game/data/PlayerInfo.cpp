/*
 * Turns the whole player record into JSON text and back. ToJson runs Write on a fresh writer, and
 * Write hands each mode record and each rankP entry to its own Write. Read does the reverse by
 * member name, filling a local record and returning it only when every part has been read. Beyond
 * copying, it repairs two things: a mode record the save lacks is replaced by a copy of the
 * caller's new record, and a short Day list is padded. A field added to the save needs a line in
 * both Write and Read under the same name.
 */
#include "game/data/PlayerInfo.h"

#include "engine/storage/JsonRead.h"

namespace game {

// Emits one complete object and changes nothing in the record. The order of the calls is the order
// of members in the text; Read looks members up by name, so loading does not depend on it.
void PlayerInfo::Write(engine::JsonWriter& w) const {
  w.BeginObject();
  w.Field("isFristJoinP", isFristJoinP);
  w.Field("FileVersion", FileVersion);
  w.Field("ResurgenceTime", ResurgenceTime);
  w.Field("IsShake", IsShake);
  w.Field("IsMucis", IsMucis);
  w.Field("Gold", Gold);
  // A nested record takes two calls: Key puts the name, then the record's Write opens and closes
  // its own object as the value. Separating them or leaving one out would break the pairing of
  // names and values.
  w.Key("BallInfo");
  BallInfo.Write(w);
  // Inside this class CubeInfo is the member holding a mode's progress, a ModelInfo, and not the
  // struct of the same name that describes one cube in CubeDataList.
  w.Key("CubeInfo");
  CubeInfo.Write(w);
  w.Key("CubeSZInfo");
  CubeSZInfo.Write(w);
  w.Key("ClassicInfo");
  ClassicInfo.Write(w);
  w.Key("BounceInfo");
  BounceInfo.Write(w);
  w.Field("SmokeBallCount", SmokeBallCount);
  w.Field("HeavyBallCount", HeavyBallCount);
  w.Field("RollbackPropCount", RollbackPropCount);
  w.Field("SelectBallID", SelectBallID);
  w.Field("SelectSkinID", SelectSkinID);
  w.Field("BallIDList", BallIDList);
  w.Field("SkinIDList", SkinIDList);
  w.Field("SelectBounceBallID", SelectBounceBallID);
  w.Field("SelectBounceSkinID", SelectBounceSkinID);
  w.Field("SelectBounceBoardID", SelectBounceBoardID);
  w.Field("BounceBallIDList", BounceBallIDList);
  w.Field("BounceSkinIDList", BounceSkinIDList);
  w.Field("BounceBoardIDList", BounceBoardIDList);
  w.Field("BounceBallCount", BounceBallCount);
  w.Field("SignInDay", SignInDay);
  w.Field("IsSignInRinne", IsSignInRinne);
  w.Field("IsDoubleGet", IsDoubleGet);
  w.Field("SignInDate", SignInDate);
  // Distinct from PlayerID, written further down. The two names differ only in the case of the
  // first letter, so both must keep their exact spelling here and in Read.
  w.Field("playerID", playerID);
  w.Field("nowMode", nowMode);
  w.Field("isFristJoin", isFristJoin);
  w.Field("Hb", Hb);
  w.Field("redTaskHb", redTaskHb);
  w.Field("DayList", DayList);
  w.Field("Day", Day);
  w.Field("TurntableNum", TurntableNum);
  w.Field("isRest", isRest);
  w.Field("isDayFirst", isDayFirst);
  w.Field("colorBallNum", colorBallNum);
  w.Field("colorBall", colorBall);
  w.Field("lastColorBall", lastColorBall);
  w.Field("lastEarnings", lastEarnings);
  w.Field("HistoryEarnings", HistoryEarnings);
  w.Field("dayEarnings", dayEarnings);
  w.Field("AllCaiShenNum", AllCaiShenNum);
  w.Field("DayCaishen", DayCaishen);
  w.Field("PlayerID", PlayerID);
  w.Field("DividendData", DividendData);
  // Entries are written in list order, which Read keeps by appending them one after another. An
  // empty list still writes the member, as an empty array.
  w.Key("rankP");
  w.BeginArray();
  for (const RankPeople& r : rankP) r.Write(w);
  w.EndArray();
  w.Field("FenHongRiQI", FenHongRiQI);
  w.Field("isZeroRest", isZeroRest);
  w.Field("isTwelveRest", isTwelveRest);
  w.Field("isEighteenRest", isEighteenRest);
  w.Field("FristEnterGameLoading", FristEnterGameLoading);
  w.Field("ball_modelp", ball_modelp);
  w.Field("square_modelp", square_modelp);
  w.Field("pile_modelp", pile_modelp);
  w.Field("_2048_modelp", _2048_modelp);
  w.Field("tanqiu_modelp", tanqiu_modelp);
  w.Field("omnipotent_p", omnipotent_p);
  w.Field("iron_p", iron_p);
  w.Field("box_p", box_p);
  w.Field("extra3box_p", extra3box_p);
  w.Field("extra6box_p", extra6box_p);
  w.Field("withdrawp", withdrawp);
  w.Field("luckyp", luckyp);
  w.Field("hbyp", hbyp);
  w.Field("daily_p", daily_p);
  w.Field("hby_doublep", hby_doublep);
  w.Field("hbTimes", hbTimes);
  w.Field("turnTimes", turnTimes);
  w.Field("isFristSign", isFristSign);
  w.Field("tomorrow", tomorrow);
  w.Field("colorTip", colorTip);
  w.Field("jumpTip", jumpTip);
  w.Field("todayFristTurn", todayFristTurn);
  w.Field("isCash", isCash);
  w.Field("mergeBall", mergeBall);
  w.Field("todayLevel", todayLevel);
  w.Field("threeLevelDay", threeLevelDay);
  w.Field("canRemind", canRemind);
  w.Field("canFHRed", canFHRed);
  w.EndObject();
}

// Each call uses its own writer, so the result holds exactly one record and nothing carries over
// from an earlier save. Take hands over the finished text, so it has to come after Write.
std::string PlayerInfo::ToJson() const {
  engine::JsonWriter w;
  w.Reserve(4096);
  Write(w);
  return w.Take();
}

// The record is built in a local, so when a member of the wrong kind makes a reader throw, the
// caller gets the exception and never a half-filled record. newRecord is only copied from, which
// lets the same one stand in for several missing modes.
PlayerInfo PlayerInfo::Read(const nlohmann::json& obj, const game::ModelInfo& newRecord) {
  using engine::JsonRead;
  if (!obj.is_object()) throw JsonRead::Error("the save is not a JSON object");
  PlayerInfo p;
  // Loads one mode record or substitutes for it. The choice is made for the record as a whole: a
  // save with no BallInfo gets newRecord, with Grade 1 if it came from ModelInfo::New, whereas a
  // BallInfo holding only Score 50 is read as it stands and has Grade 0 and Level 0.
  auto mode = [&](const char* name, game::ModelInfo& out, bool bounce) {
    if (const nlohmann::json* m = JsonRead::Object(obj, name)) {
      out = ModelInfo::Read(*m);
    } else {
      out = newRecord;
      // The bounce record carries no Dividends, but newRecord may, so they are dropped from the
      // copy. This must follow the assignment, which would otherwise bring them back. A bounce
      // record found in the save is not touched here.
      if (bounce) out.Dividends.reset();
    }
  };
  JsonRead::Member(obj, "isFristJoinP", p.isFristJoinP);
  JsonRead::Member(obj, "FileVersion", p.FileVersion);
  JsonRead::Member(obj, "ResurgenceTime", p.ResurgenceTime);
  JsonRead::Member(obj, "IsShake", p.IsShake);
  JsonRead::Member(obj, "IsMucis", p.IsMucis);
  JsonRead::Member(obj, "Gold", p.Gold);
  // Five records serve the modes; GameType::Stacking has none among them. Only BounceInfo passes
  // true, since it alone must lose the Dividends of the substitute.
  mode("BallInfo", p.BallInfo, false);
  mode("CubeInfo", p.CubeInfo, false);
  mode("CubeSZInfo", p.CubeSZInfo, false);
  mode("ClassicInfo", p.ClassicInfo, false);
  mode("BounceInfo", p.BounceInfo, true);
  JsonRead::Member(obj, "SmokeBallCount", p.SmokeBallCount);
  JsonRead::Member(obj, "HeavyBallCount", p.HeavyBallCount);
  JsonRead::Member(obj, "RollbackPropCount", p.RollbackPropCount);
  JsonRead::Member(obj, "SelectBallID", p.SelectBallID);
  JsonRead::Member(obj, "SelectSkinID", p.SelectSkinID);
  JsonRead::Member(obj, "BallIDList", p.BallIDList);
  JsonRead::Member(obj, "SkinIDList", p.SkinIDList);
  JsonRead::Member(obj, "SelectBounceBallID", p.SelectBounceBallID);
  JsonRead::Member(obj, "SelectBounceSkinID", p.SelectBounceSkinID);
  JsonRead::Member(obj, "SelectBounceBoardID", p.SelectBounceBoardID);
  JsonRead::Member(obj, "BounceBallIDList", p.BounceBallIDList);
  JsonRead::Member(obj, "BounceSkinIDList", p.BounceSkinIDList);
  JsonRead::Member(obj, "BounceBoardIDList", p.BounceBoardIDList);
  JsonRead::Member(obj, "BounceBallCount", p.BounceBallCount);
  JsonRead::Member(obj, "SignInDay", p.SignInDay);
  JsonRead::Member(obj, "IsSignInRinne", p.IsSignInRinne);
  JsonRead::Member(obj, "IsDoubleGet", p.IsDoubleGet);
  JsonRead::Member(obj, "SignInDate", p.SignInDate);
  JsonRead::Member(obj, "playerID", p.playerID);
  JsonRead::Member(obj, "nowMode", p.nowMode);
  JsonRead::Member(obj, "isFristJoin", p.isFristJoin);
  JsonRead::Member(obj, "Hb", p.Hb);
  JsonRead::Member(obj, "redTaskHb", p.redTaskHb);
  JsonRead::Member(obj, "DayList", p.DayList);
  JsonRead::Member(obj, "Day", p.Day);
  JsonRead::Member(obj, "TurntableNum", p.TurntableNum);
  JsonRead::Member(obj, "isRest", p.isRest);
  JsonRead::Member(obj, "isDayFirst", p.isDayFirst);
  JsonRead::Member(obj, "colorBallNum", p.colorBallNum);
  JsonRead::Member(obj, "colorBall", p.colorBall);
  JsonRead::Member(obj, "lastColorBall", p.lastColorBall);
  JsonRead::Member(obj, "lastEarnings", p.lastEarnings);
  JsonRead::Member(obj, "HistoryEarnings", p.HistoryEarnings);
  JsonRead::Member(obj, "dayEarnings", p.dayEarnings);
  JsonRead::Member(obj, "AllCaiShenNum", p.AllCaiShenNum);
  JsonRead::Member(obj, "DayCaishen", p.DayCaishen);
  JsonRead::Member(obj, "PlayerID", p.PlayerID);
  JsonRead::Member(obj, "DividendData", p.DividendData);
  // A save without this list skips the loop. One bad entry throws out of Read and so rejects the
  // whole save, not just that entry.
  if (const nlohmann::json* list = JsonRead::Array(obj, "rankP")) {
    for (const nlohmann::json& r : *list) p.rankP.push_back(RankPeople::Read(r));
  }
  JsonRead::Member(obj, "FenHongRiQI", p.FenHongRiQI);
  JsonRead::Member(obj, "isZeroRest", p.isZeroRest);
  JsonRead::Member(obj, "isTwelveRest", p.isTwelveRest);
  JsonRead::Member(obj, "isEighteenRest", p.isEighteenRest);
  JsonRead::Member(obj, "FristEnterGameLoading", p.FristEnterGameLoading);
  JsonRead::Member(obj, "ball_modelp", p.ball_modelp);
  JsonRead::Member(obj, "square_modelp", p.square_modelp);
  JsonRead::Member(obj, "pile_modelp", p.pile_modelp);
  JsonRead::Member(obj, "_2048_modelp", p._2048_modelp);
  JsonRead::Member(obj, "tanqiu_modelp", p.tanqiu_modelp);
  JsonRead::Member(obj, "omnipotent_p", p.omnipotent_p);
  JsonRead::Member(obj, "iron_p", p.iron_p);
  JsonRead::Member(obj, "box_p", p.box_p);
  JsonRead::Member(obj, "extra3box_p", p.extra3box_p);
  JsonRead::Member(obj, "extra6box_p", p.extra6box_p);
  JsonRead::Member(obj, "withdrawp", p.withdrawp);
  JsonRead::Member(obj, "luckyp", p.luckyp);
  JsonRead::Member(obj, "hbyp", p.hbyp);
  JsonRead::Member(obj, "daily_p", p.daily_p);
  JsonRead::Member(obj, "hby_doublep", p.hby_doublep);
  JsonRead::Member(obj, "hbTimes", p.hbTimes);
  JsonRead::Member(obj, "turnTimes", p.turnTimes);
  JsonRead::Member(obj, "isFristSign", p.isFristSign);
  JsonRead::Member(obj, "tomorrow", p.tomorrow);
  JsonRead::Member(obj, "colorTip", p.colorTip);
  JsonRead::Member(obj, "jumpTip", p.jumpTip);
  JsonRead::Member(obj, "todayFristTurn", p.todayFristTurn);
  JsonRead::Member(obj, "isCash", p.isCash);
  JsonRead::Member(obj, "mergeBall", p.mergeBall);
  JsonRead::Member(obj, "todayLevel", p.todayLevel);
  JsonRead::Member(obj, "threeLevelDay", p.threeLevelDay);
  JsonRead::Member(obj, "canRemind", p.canRemind);
  JsonRead::Member(obj, "canFHRed", p.canFHRed);
  // Brings Day up to at least kSignDays entries, so code indexing below that count stays in range.
  // Existing entries keep their values and places: a list two short gains two false entries at the
  // end, and an empty one becomes all false. A longer list is left uncut. It has to run after Day
  // is read, as the saved list could otherwise replace the padded one.
  if (p.Day.size() < kSignDays) p.Day.resize(kSignDays, false);
  return p;
}

}  // namespace game
