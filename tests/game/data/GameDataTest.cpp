#include <cmath>
#include <vector>

#include "DataFixture.h"
#include "game/shell/EventDefine.h"
#include "game/shell/EventSystem.h"
#include "support/RecordEdit.h"
#include "support/GameTest.h"

using game::GameData;
using game::PlayerInfo;

TEST_F(DataTest, FirstFiveRedPacketsHaveFixedAmounts) {
  GameData& data = StartGame();
  testing_support::EditRecord().hbTimes = 1;
  std::vector<float> got;
  for (int i = 0; i < 5; ++i) got.push_back(data.RandomHB());
  EXPECT_EQ(got, (std::vector<float>{18.88f, 10.88f, 6.66f, 3.88f, 2.88f}));
  EXPECT_EQ(data.PlayerInfo().hbTimes, 6);
  const float sixth = data.RandomHB();
  EXPECT_GE(sixth, 1.16f);
  EXPECT_LE(sixth, 1.42f);
}

TEST_F(DataTest, RedPacketBandsAtTheirBoundaries) {
  struct Case {
    double hb;
    float lo, hi;
  };
  const Case cases[] = {{0, 1.16f, 1.42f},     {64.99, 1.16f, 1.42f}, {65, 0.62f, 0.84f},   {76, 0.62f, 0.84f},
                        {76.01, 0.30f, 0.45f}, {83.5, 0.13f, 0.22f},  {90.5, 0.05f, 0.10f}, {94.99, 0.05f, 0.10f},
                        {95, 0.01f, 0.03f},    {97, 0.01f, 0.01f},    {99.49, 0.01f, 0.01f}, {99.5, 0.001f, 0.001f},
                        {-0.01, 0.001f, 0.001f}};
  GameData& data = StartGame();
  for (const Case& c : cases) {
    testing_support::EditRecord().Hb = c.hb;
    testing_support::EditRecord().hbTimes = 6;
    for (int i = 0; i < 40; ++i) {
      const float v = data.RandomHB();
      EXPECT_GE(v, c.lo) << c.hb;
      EXPECT_LE(v, c.hi) << c.hb;
      if (c.lo >= 0.01f) {
        EXPECT_NEAR(v * 100.0, std::round(v * 100.0), 1e-3) << "two decimals at Hb " << c.hb;
      }
    }
  }
}

TEST_F(DataTest, AddScorePassesExactlyOneGradeAndTellsTheRunningController) {
  struct Case {
    int gameType;
    const char* event;
    int field, bounce;
  };
  for (const Case c : {Case{1, "qqms_lv", 1, 0}, Case{5, "tgq_lv", 0, 1}, Case{6, "szms_lv", 1, 0}}) {
    testing_support::GameTest::ResetSingletons();
    GameData& data = StartGame(c.gameType);
    int field = 0, bounce = 0;
    std::vector<std::string> events;
    data.passBarrier = [&] { ++field; };
    data.bouncePassBarrier = [&] { ++bounce; };
    data.sendEvent = [&](const std::string& id, const std::string& value) { events.push_back(id + "=" + value); };
    game::ModelInfo& m = testing_support::EditMode();
    const int need = game::StaticData::Instance().GetScore(1);
    m.Exp = need - 1;
    data.AddScore(1000);
    EXPECT_EQ(m.Exp, 0);
    EXPECT_EQ(m.Grade, 2);
    EXPECT_EQ(m.Score, 1000);
    EXPECT_EQ(m.BestScore, 1000);
    EXPECT_EQ(field, c.field);
    EXPECT_EQ(bounce, c.bounce);
    EXPECT_EQ(events, std::vector<std::string>{std::string(c.event) + "=2"});
    data.AddScore(1);
    EXPECT_EQ(m.Grade, 2) << "one merge is one experience point";
    EXPECT_EQ(m.Exp, 1);
  }
}

TEST_F(DataTest, ThreeGradesInADayCountOnce) {
  GameData& data = StartGame();
  PlayerInfo& p = testing_support::EditRecord();
  p.todayLevel = 2;
  for (int grade = 0; grade < 3; ++grade) {
    testing_support::EditMode().Exp = 100000;
    data.AddScore(2);
  }
  EXPECT_EQ(p.todayLevel, 5);
  EXPECT_EQ(p.threeLevelDay, 1);
  EXPECT_EQ(SaveJson()["threeLevelDay"], 1);
}

// Operations that a screen shows save before or after their broadcast, as documented: a handler of the
// broadcast sees the file as it is at that moment.
TEST_F(DataTest, SaveAndBroadcastComeInTheDocumentedOrder) {
  struct Case {
    const char* name;
    std::function<void(GameData&)> op;
    const char* field;
    bool savedBeforeBroadcast;
  };
  const Case cases[] = {
      {"AddGold", [](GameData& d) { d.AddGold(5); }, "/Gold", true},
      {"UseGold", [](GameData& d) { d.UseGold(5); }, "/Gold", false},
      {"AddSmokeBall", [](GameData& d) { d.AddSmokeBall(2); }, "/SmokeBallCount", true},
      {"UseSmokeBall", [](GameData& d) { d.UseSmokeBall(); }, "/SmokeBallCount", false},
      {"AddScore", [](GameData& d) { d.AddScore(4); }, "/BallInfo/Score", false},
      {"CleanBestLevel", [](GameData& d) { d.CleanBestLevel(); }, "/BallInfo/BestLevel", false},
  };
  GameData& data = StartGame();
  testing_support::EditMode().BestLevel = 9;
  data.Save();
  for (const Case& c : cases) {
    const nlohmann::json::json_pointer ptr(c.field);
    const nlohmann::json before = SaveJson()[ptr];
    nlohmann::json seen;
    game::EventHandler h([&](const std::any&) { seen = SaveJson()[ptr]; });
    game::EventSystem::Register(game::EventDefine::UpdateUI, h);
    c.op(data);
    game::EventSystem::Cancel(game::EventDefine::UpdateUI, h);
    const nlohmann::json after = SaveJson()[ptr];
    EXPECT_NE(before, after) << c.name;
    EXPECT_EQ(seen, c.savedBeforeBroadcast ? after : before) << c.name;
  }
}

TEST_F(DataTest, BoughtLooksAreSavedAtOnce) {
  GameData& data = StartGame();
  data.AddBall(205);
  data.AddSkin(303);
  data.AddBounceSkin(302);
  const auto j = SaveJson();
  // A new record already owns 201 and 301, and bought looks go behind them. Bounce skins have
  // their own list, so 302 does not show up among the field skins.
  EXPECT_EQ(j["BallIDList"], nlohmann::json::parse("[201,205]"));
  EXPECT_EQ(j["SkinIDList"], nlohmann::json::parse("[301,303]"));
  EXPECT_EQ(j["BounceSkinIDList"], nlohmann::json::parse("[301,302]"));
}

TEST_F(DataTest, UnchangedSettingDoesNotWrite) {
  GameData& data = StartGame();
  // With the file gone, a write would bring it back. Music starts on and vibration off, so the
  // next two calls change nothing.
  fs::remove(SavePath());
  data.SetMusic(true);
  data.SetVibrate(false);
  EXPECT_FALSE(fs::exists(SavePath()));
  data.SetMusic(false);
  EXPECT_EQ(SaveJson()["IsMucis"], false);
}

TEST_F(DataTest, CountersFollowTheirRules) {
  GameData& data = StartGame();
  PlayerInfo& p = testing_support::EditRecord();
  p.TurntableNum = 3;
  data.AddTurntableNum(10);
  EXPECT_EQ(p.TurntableNum, 10) << "sets, does not add";
  p.SignInDay = 6;
  data.AddSignInDay();
  EXPECT_EQ(p.SignInDay, 7);
  EXPECT_FALSE(p.IsSignInRinne);
  data.AddSignInDay();
  EXPECT_EQ(p.SignInDay, 0);
  EXPECT_TRUE(p.IsSignInRinne);
  p.BounceBallCount = 1;
  data.ReduceBallCount();
  data.ReduceBallCount();
  EXPECT_EQ(p.BounceBallCount, 0);
  data.AddBallCount(1);
  EXPECT_EQ(p.BounceBallCount, 1);
  data.AddBallCount(25);
  EXPECT_EQ(p.BounceBallCount, 25);
  data.AddRedMoney(0.125);
  EXPECT_EQ(p.Hb, static_cast<double>(0.13f)) << "rounded to two decimals, half away from zero, then single precision";
  EXPECT_EQ(SaveJson()["Hb"].get<double>(), p.Hb);
}

TEST_F(DataTest, SignInCountsTheWholeDate) {
  struct Case {
    const char* signedAt;
    int y, mo, d, h;
    bool today;
  };
  const Case cases[] = {
      {"2024/3/5 10:00:00", 2024, 3, 5, 18, true},
      {"2024/3/5 10:00:00", 2024, 4, 5, 18, false},  // same day of a later month
      {"2024/3/5 10:00:00", 2025, 3, 5, 18, false},
      {"2024/3/5 10:00:00", 2024, 3, 6, 0, false},
      {"2024-03-05T10:00:00", 2024, 3, 5, 11, true},
      {"Tuesday morning", 2024, 3, 5, 11, false},  // unreadable counts as no date
      {"", 2024, 3, 5, 11, false},
  };
  GameData& data = StartGame();
  PlayerInfo& p = testing_support::EditRecord();
  for (const Case& c : cases) {
    SetNow(c.y, c.mo, c.d, c.h);
    p.SignInDate = c.signedAt;
    p.SignInDay = 7;
    p.IsDoubleGet = true;
    p.IsSignInRinne = false;
    EXPECT_EQ(data.GetIsToday(), c.today) << c.signedAt << " asked " << c.y << "/" << c.mo << "/" << c.d;
    if (!c.today && *c.signedAt) {
      EXPECT_EQ(p.SignInDay, 0) << "a finished week rolls over";
      EXPECT_TRUE(p.IsSignInRinne);
      EXPECT_FALSE(p.IsDoubleGet);
    }
  }
  // The clock went back: counts as today and the sign-in time is rewritten.
  SetNow(2024, 3, 4, 8);
  p.SignInDate = "2024/3/5 10:00:00";
  EXPECT_TRUE(data.GetIsToday());
  EXPECT_EQ(SaveJson()["SignInDate"], "2024/3/4 8:00:00");
}

TEST_F(DataTest, WheelDayAndCoolDown) {
  GameData& data = StartGame();
  PlayerInfo& p = testing_support::EditRecord();
  SetNow(2024, 3, 5, 12, 0, 0);
  EXPECT_EQ(data.GetResurgenceCD(), "00:00") << "no time yet is the earliest date";
  EXPECT_FALSE(data.GetIsTodao());
  EXPECT_EQ(SaveJson()["ResurgenceTime"], "2024/3/5 12:00:00");
  EXPECT_TRUE(data.GetIsTodao());

  SetNow(2024, 3, 5, 12, 10, 15);
  EXPECT_EQ(data.GetResurgenceCD(), "19:45");
  EXPECT_FALSE(data.IsResurgenceCD());
  SetNow(2024, 3, 5, 12, 30, 1);
  EXPECT_EQ(data.GetResurgenceCD(), "00:00");
  EXPECT_TRUE(data.IsResurgenceCD());

  p.ResurgenceTime = "garbage";
  EXPECT_EQ(data.GetResurgenceCD(), "00:00");
  EXPECT_FALSE(data.GetIsTodao());
  EXPECT_EQ(SaveJson()["ResurgenceTime"], "2024/3/5 12:30:01");
}

TEST_F(DataTest, DailyRefreshUsesTheLowerBoundOfAnEmptyRange) {
  struct Case {
    int colorBall, lo, hiExclusive;
  };
  // Lower bound colorBall + DayCaishen + 2, upper DayCaishen + 2 * colorBall, with DayCaishen 10.
  const Case cases[] = {{0, 12, 13}, {1, 13, 14}, {2, 14, 15}, {5, 17, 20}};
  SetNow(2024, 6, 1, 8);
  GameData& data = StartGame();
  PlayerInfo& p = testing_support::EditRecord();
  for (const Case& c : cases) {
    p.colorBall = c.colorBall;
    p.DayCaishen = 10;
    p.AllCaiShenNum = 40;
    p.hbTimes = 10;
    p.rankP = {{1, 2, 3}};
    p.todayLevel = 4;
    data.UpdateDividendDate();
    EXPECT_GE(p.DayCaishen, c.lo) << c.colorBall;
    EXPECT_LT(p.DayCaishen, c.hiExclusive) << c.colorBall;
    if (c.colorBall == 0) EXPECT_EQ(p.AllCaiShenNum, 50);
    else EXPECT_GT(p.AllCaiShenNum, 0);
    EXPECT_TRUE(p.rankP.empty());
    EXPECT_EQ(p.todayLevel, 0);
    EXPECT_EQ(SaveJson()["DividendData"], "2024/6/1 0:00:00");
  }
}

TEST_F(DataTest, StartOnANewDayRunsTheDailyRefreshOnce) {
  SetNow(2024, 6, 1, 8);
  StartGame();
  const std::string first = SaveJson()["DividendData"];
  testing_support::EditRecord().todayLevel = 2;
  game::GameData::Instance().Save();

  testing_support::GameTest::ResetSingletons();
  SetNow(2024, 6, 1, 22);
  StartGame();
  EXPECT_EQ(game::GameData::Instance().PlayerInfo().todayLevel, 2) << "same day: no refresh";

  testing_support::GameTest::ResetSingletons();
  SetNow(2024, 6, 2, 7);
  engine::Log::ClearHistory();
  StartGame();
  EXPECT_TRUE(engine::Log::Contains("刷新数据"));
  EXPECT_EQ(game::GameData::Instance().PlayerInfo().todayLevel, 0);
  EXPECT_NE(SaveJson()["DividendData"], first);
}
