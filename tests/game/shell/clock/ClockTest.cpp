#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Observable.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Application.h"
#include "engine/storage/Prefs.h"
#include "game/boot/GameClock.h"
#include "game/shell/DictionaryExtension.h"
#include "game/shell/ReckonTime.h"
#include "game/shell/StringExtension.h"
#include "game/shell/TimeExtension.h"
#include "game/shell/TryParseExtension.h"
#include "support/TempDir.h"
#include "support/GameTest.h"

using engine::DateTime;
using game::GameClock;
namespace fs = std::filesystem;

namespace {

// A loopback time server answering the time-stamp path with a fixed status and body.
class TimeServer {
 public:
  // Binding comes before the thread starts, so port_ is final before Url can be called. The wait
  // for is_running means a client may connect as soon as the constructor returns.
  TimeServer(int status, std::string body) {
    server_.Get(GameClock::TimeStampPath, [status, body](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Stopping first makes listen_after_bind return, which lets the join finish. Destroying a
  // std::thread that is still joinable would end the process.
  ~TimeServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

class ClockTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Log::ClearHistory();
    // A zone with no daylight saving and an offset of +8 at the epoch as now.
    setenv("TZ", "CST-8", 1);
    tzset();
    temp_ = std::make_unique<testing_support::TempDir>("nm-clock");
    dir_ = temp_->path();
    engine::Application::SetPersistentDataPath(dir_);
    engine::Prefs::Reload();
  }
  void TearDown() override {
    GameTest::TearDown();
    DateTime::SetNowForTests(std::nullopt);
    temp_.reset();
  }
  // Steps frames until the request has ended one way or the other.
  static void RunUntilAnswered() {
    for (int i = 0; i < 2000 && !GameClock::ServerTimeSuccess.Get() && !GameClock::ServerTimeFaild.Get(); ++i) {
      engine::World::Get().Frame(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  std::unique_ptr<testing_support::TempDir> temp_;
  fs::path dir_;
};

}  // namespace

TEST_F(ClockTest, TimeStampWithOrWithoutQuotesSetsTheClock) {
  for (const char* body : {"1600000000000", "\"1600000000000\"", "1600000000000\n"}) {
    // The framework has already run SetUp once; this call replaces that state and its temporary
    // folder, so each body starts with cleared flags.
    SetUp();
    TimeServer server(200, body);
    GameClock::SetEndpoint(server.Url());
    int successes = 0;
    // Adds 1 for true and 0 for false, so a reset of the flag would not be counted as a success.
    GameClock::ServerTimeSuccess.Subscribe([&](const bool& v) { successes += v; });
    GameClock::Init();
    EXPECT_FALSE(GameClock::ServerTimeSuccess.Get()) << "the reply arrives on a later frame";
    RunUntilAnswered();
    ASSERT_TRUE(GameClock::ServerTimeSuccess.Get()) << body;
    EXPECT_FALSE(GameClock::ServerTimeFaild.Get());
    EXPECT_EQ(successes, 1);
    // 2020-09-13 12:26:40 UTC is 20:26:40 at +8.
    EXPECT_EQ(GameClock::GetGameTime().Format("yyyy-MM-dd HH:mm:ss"), "2020-09-13 20:26:40") << body;
    EXPECT_EQ(game::TimeExtension::GetToday(), "2020-09-13");
    EXPECT_TRUE(engine::Log::Contains("当前时间戳: "));
    EXPECT_NE(engine::GameObject::Find("GameClock"), nullptr);
    TearDown();
  }
  // The framework runs TearDown after the body, so the loop's last TearDown is followed by a new
  // set-up for it to take down.
  SetUp();
}

TEST_F(ClockTest, UnusableAnswersOnlySetTheFailureFlag) {
  struct Case {
    const char* name;
    int status;
    const char* body;
    bool refused;
  };
  // Each row isolates one reason to refuse. The 404 carries a usable body, so only its status can
  // fail it; 1.6e12 equals a good stamp but is not plain digits; 253402300800000 ms is the first
  // instant of year 10000 in UTC.
  const Case cases[] = {
      {"404", 404, "1600000000000", false},
      {"html", 200, "<html>busy</html>", false},
      {"negative", 200, "-5", false},
      {"exponent", 200, "1.6e12", false},
      {"beyond year 9999", 200, "253402300800000", false},
      {"empty", 200, "", false},
      {"refused", 200, "", true},
  };
  for (const Case& c : cases) {
    SetUp();
    std::string url;
    {
      auto server = std::make_unique<TimeServer>(c.status, c.body);
      // Copied out while the server exists, because the refused case destroys it before the
      // address is used.
      url = server->Url();
      if (c.refused) server.reset();  // nobody listens on that port any more
      GameClock::SetEndpoint(url);
      GameClock::Init();
      RunUntilAnswered();
    }
    EXPECT_TRUE(GameClock::ServerTimeFaild.Get()) << c.name;
    EXPECT_FALSE(GameClock::ServerTimeSuccess.Get()) << c.name;
    // A zero year shows that the refused answer never reached the clock's own date fields.
    EXPECT_EQ(GameClock::year, 0) << c.name;
    EXPECT_EQ(GameClock::GetGameTime().Year(), DateTime::Now().Year()) << "the device date stands in";
    TearDown();
  }
  SetUp();
}

TEST_F(ClockTest, AnEmptyAnswerIsSaid) {
  TimeServer server(200, "");
  GameClock::SetEndpoint(server.Url());
  GameClock::Init();
  RunUntilAnswered();
  EXPECT_TRUE(GameClock::ServerTimeFaild.Get());
  EXPECT_TRUE(engine::Log::Contains("time stamp reply is empty"));
}

// No frame is stepped before the first two checks, so Init itself must set the failure flag when
// there is no address to ask.
TEST_F(ClockTest, NoEndpointFailsAtOnce) {
  GameClock::Init();
  EXPECT_TRUE(GameClock::ServerTimeFaild.Get());
  EXPECT_FALSE(GameClock::ServerTimeSuccess.Get());
  // A setting names the host when the command line did not.
  SetUp();
  TimeServer server(200, "1600000000000");
  // The extra slash checks that joining address and path still reaches the handler registered at
  // TimeStampPath.
  engine::Prefs::SetString("TimeEndpoint", server.Url() + "/");
  GameClock::Init();
  RunUntilAnswered();
  EXPECT_TRUE(GameClock::ServerTimeSuccess.Get());
}

TEST_F(ClockTest, TickCarriesByTheRealLengthOfMonths) {
  struct Case {
    int y, mo, d;
    const char* next;
  };
  // Covers the ends of 30-day and 31-day months, a 30 January that must not roll over, February in
  // common and leap years, and the year's end.
  const Case cases[] = {{2021, 4, 30, "2021-05-01"}, {2021, 1, 30, "2021-01-31"}, {2021, 1, 31, "2021-02-01"},
                        {2021, 2, 28, "2021-03-01"}, {2024, 2, 28, "2024-02-29"}, {2024, 12, 31, "2025-01-01"}};
  for (const Case& c : cases) {
    // Starts 10 ms before midnight, so advancing by 20 ms must carry through every field and land
    // 10 ms into the next day. InitGameTime follows the assignment because it starts the clock
    // from mServerTime.
    GameClock::mServerTime = DateTime::FromParts(c.y, c.mo, c.d, 23, 59, 59, 990);
    GameClock::InitGameTime();
    GameClock::Advance(20);
    EXPECT_EQ(GameClock::GetGameTime().Format("yyyy-MM-dd HH:mm:ss.fff"), std::string(c.next) + " 00:00:00.010");
  }
}

TEST_F(ClockTest, FixedStepsAdvanceTheClockAtAnyTimeScale) {
  GameClock::mServerTime = DateTime::FromParts(2021, 6, 1, 10, 0, 0, 0);
  GameClock::InitGameTime();
  // Stands in for an answered request, since this test contacts no server.
  GameClock::ServerTimeSuccess.Set(true);
  engine::GameObject::Create("GameClock")->AddComponent<GameClock>();
  struct Case {
    float scale;
    int msPerStep;
  };
  // Steps per real second times milliseconds per step stays at 1000: 50 × 20, 100 × 10 and 25 ×
  // 40. Scale 0 runs no steps, so the clock stands still.
  for (const Case c : {Case{1, 20}, Case{2, 10}, Case{0.5f, 40}, Case{0, 0}}) {
    engine::Time::SetTimeScale(c.scale);
    // Leaving out the minutes works because the clock starts at 10:00:00 and the cases together
    // add only about three seconds.
    const int before = GameClock::second * 1000 + GameClock::millisecond;
    // One real second: 50 steps at scale 1, 100 at 2, 25 at 0.5, none at 0.
    for (int i = 0; i < 60; ++i) engine::World::Get().Frame(1.0f / 60.0f);
    const int after = GameClock::second * 1000 + GameClock::millisecond;
    // The margin of 60 ms exceeds the longest step, 40 ms, so one step falling on either side of
    // the measured second is accepted.
    EXPECT_NEAR(after - before, c.scale == 0 ? 0 : 1000, 60) << "scale " << c.scale;
    (void)c.msPerStep;
  }
}

TEST_F(ClockTest, ReckonTimeCountsSecondsOfTheDayInSettings) {
  DateTime::SetNowForTests(DateTime::FromParts(2024, 7, 9, 10));
  const std::string key = game::ReckonTime::KeyOf("2024-07-09");
  EXPECT_EQ(key, "2024-07-09ReckonTime_Seconds");
  // Stored before the component exists, so the count has to resume from 100 instead of starting at
  // zero.
  engine::Prefs::SetInt(key, 100);
  auto* reckon = engine::GameObject::Create("reckon")->AddComponent<game::ReckonTime>();
  // Runs 182 frames, just over three seconds, so rounding in the summed frame times cannot hide
  // the third second: 100 + 3 = 103.
  for (int i = 0; i < 60 * 3 + 2; ++i) engine::World::Get().Frame(1.0f / 60.0f);
  EXPECT_EQ(game::ReckonTime::mSeconds, 103);
  // The next 120 frames would bring the count to 105 if clearing this flag did not stop it.
  reckon->RuningTime = false;
  for (int i = 0; i < 120; ++i) engine::World::Get().Frame(1.0f / 60.0f);
  engine::Prefs::Reload();
  EXPECT_EQ(engine::Prefs::GetInt(key), 103) << "written through to the file";
}

TEST(DateTimeTest, GeneralFormReadsBackAndParseNeverThrows) {
  // FromParts returns an optional, so the dereference relies on these dates being valid. They
  // include both ends of the year range, 1 and 9999.
  for (const auto& t : {*DateTime::FromParts(2024, 5, 3), *DateTime::FromParts(1, 1, 1),
                        *DateTime::FromParts(9999, 12, 31, 23, 59, 59), *DateTime::FromParts(2024, 12, 25, 7, 5, 9)}) {
    const auto back = DateTime::ParseGeneral(t.ToGeneral());
    ASSERT_TRUE(back.has_value()) << t.ToGeneral();
    EXPECT_EQ(*back, t);
  }
  EXPECT_EQ(DateTime::FromParts(2024, 5, 3)->ToGeneral(), "2024/5/3 0:00:00");
  struct Case {
    const char* text;
    const char* want;  // nullptr: unreadable
  };
  // Slashed dates that end in the year are read month first, so 05/03/2024 is 3 May. Among the
  // refused rows are 29 February in a common year, month 13, hour 24, year 0 and a year too long
  // for an integer.
  const Case cases[] = {
      {"2024/5/3 14:05:09", "2024-05-03 14:05:09"}, {"2024-05-03T14:05:09.250", "2024-05-03 14:05:09"},
      {"2024-05-03 14:05", "2024-05-03 14:05:00"},  {"05/03/2024 14:05:09", "2024-05-03 14:05:09"},
      {"2024/5/3", "2024-05-03 00:00:00"},          {" 2024/5/3 1:02:03 ", "2024-05-03 01:02:03"},
      {"2023/2/29 0:00:00", nullptr},               {"2024/13/1 0:00:00", nullptr},
      {"2024/5/3 24:00:00", nullptr},               {"", nullptr},
      {"2024年5月3日", nullptr},                    {"99999999999999999999/1/1", nullptr},
      {"2024/5/3 下午 2:05:09", nullptr},           {"0000/1/1 0:00:00", nullptr},
  };
  for (const Case& c : cases) {
    const auto got = DateTime::ParseGeneral(c.text);
    if (!c.want) {
      EXPECT_FALSE(got.has_value()) << c.text;
    } else {
      ASSERT_TRUE(got.has_value()) << c.text;
      EXPECT_EQ(got->Format("yyyy-MM-dd HH:mm:ss"), c.want);
    }
  }
  EXPECT_FALSE(DateTime::LocalFromUnixMs(1e300).has_value());
  // 2024 is a leap year, so 29 February lies between the two dates and makes the gap two days.
  EXPECT_DOUBLE_EQ(DateTime::FromParts(2024, 3, 1)->SecondsSince(*DateTime::FromParts(2024, 2, 28)), 2 * 86400.0);
}

TEST(HelpersTest, ParsingAndDictionaries) {
  engine::World::ResetForTests();
  using game::TryParseExtension;
  EXPECT_EQ(TryParseExtension::TryParseDouble("12.5"), 12.5);
  EXPECT_EQ(TryParseExtension::TryParseDouble("\"12\""), 0) << "no cleaning for doubles";
  EXPECT_EQ(TryParseExtension::TryParseFloat("\"12\""), 12.0f);
  EXPECT_TRUE(engine::Log::Contains("纠正成功,多余字符:\""));
  struct IntCase {
    const char* text;
    int want;
  };
  // Failure is reported as 0, the same value a real zero would give. 2147483648 is one above the
  // largest 32-bit int, and 12.0 is refused instead of being cut to 12.
  for (const IntCase c : {IntCase{"42", 42}, IntCase{" -7 ", -7}, IntCase{"+3", 3}, IntCase{"12.0", 0},
                          IntCase{"2147483648", 0}, IntCase{"abc", 0}, IntCase{"", 0}, IntCase{"1 2", 0}}) {
    EXPECT_EQ(TryParseExtension::TryParseInt(c.text), c.want) << c.text;
  }
  // Many number parsers accept nan and turn 1e400 into infinity; here both must give 0, so no
  // non-finite value reaches the caller.
  EXPECT_EQ(TryParseExtension::TryParseDouble("nan"), 0);
  EXPECT_EQ(TryParseExtension::TryParseDouble("1e400"), 0);
  EXPECT_TRUE(game::StringExtension::IsNullOrEmpty(std::optional<std::string>()));
  EXPECT_FALSE(game::StringExtension::IsNullOrEmpty("a"));

  std::map<std::string, int> dict;
  game::DictionaryExtension::AddData(dict, std::string("a"), 1);
  // Adding an existing key replaces its value, so the dictionary keeps one entry, now holding 2.
  game::DictionaryExtension::AddData(dict, std::string("a"), 2);
  EXPECT_EQ(dict.size(), 1u);
  EXPECT_EQ(game::DictionaryExtension::TryGet(dict, std::string("a")), 2);
  EXPECT_EQ(game::DictionaryExtension::TryGet(dict, std::string("b")), 0);
  EXPECT_EQ(game::DictionaryExtension::GetValueList(dict), std::vector<int>{2});
}

// The repeated "a" is not announced because the value did not change, and "c" comes after
// Unsubscribe, so it is stored but not heard.
TEST(ObservableTest, OnlyChangesNotify) {
  engine::Observable<std::string> name;
  std::vector<std::string> heard;
  const int id = name.Subscribe([&](const std::string& v) { heard.push_back(v); });
  name.Set("a");
  name.Set("a");
  name.Set("b");
  name.Unsubscribe(id);
  name.Set("c");
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(name.Get(), "c");
}
