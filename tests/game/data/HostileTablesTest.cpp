// Tables a careless hand or a broken packer would ship: start-up stops naming the table, the row and the
// member, never with a crash and never with a game that plays nonsense.
#include <functional>

#include "DataFixture.h"
#include "TablesFixture.h"
#include "game/data/ConfigError.h"

using game::ConfigError;
using game::StaticData;

namespace {

class HostileTablesTest : public TablesTest {
 public:
  // The ConfigError of starting up, or a failure when the game started.
  static std::optional<ConfigError> StartUp(const std::string& what) {
    try {
      StaticData::Instance().InitInfo();
    } catch (const ConfigError& e) {
      return e;
    }
    ADD_FAILURE() << what << ": started";
    return std::nullopt;
  }
};

const char* const kTables[] = {"LevelInfo", "PropShopInfo", "BallInfo", "SkinInfo", "BounceBallInfo", "BounceSkinInfo",
                               "BoardInfo", "DialInfo", "SignInInfo", "BounceLevelInfo", "HBData"};

}  // namespace

// A number no double holds, in any member of any table, in the mantissa forms a hand would write.
TEST_F(HostileTablesTest, NumberBeyondDoubleNamesTableRowAndMember) {
  const char* const forms[] = {"1e400", "-1e400", "1E+400", "0.5e999"};
  int members = 0;
  for (const char* table : kTables) {
    const auto shipped = nlohmann::ordered_json::parse(Read(fs::path(NM_ASSETS_DIR) / "config" / (std::string(table) + ".json")));
    ASSERT_TRUE(shipped.is_array() && !shipped.empty()) << table;
    const size_t row = std::min<size_t>(2, shipped.size() - 1);
    for (const auto& [member, value] : shipped[row].items()) {
      const std::string form = forms[members++ % std::size(forms)];
      SetUp();
      auto j = shipped;
      j[row][member] = "@@number@@";
      std::string text = j.dump(1);
      text.replace(text.find("\"@@number@@\""), 12, form);
      Write(Table(table), text);
      const std::string what = std::string(table) + " row " + std::to_string(row + 1) + " " + member + " = " + form;
      if (auto e = StartUp(what)) {
        EXPECT_EQ(e->table, table) << what;
        EXPECT_EQ(e->row, static_cast<int>(row) + 1) << what << ": " << e->what();
        EXPECT_NE(e->problem.find("\"" + member + "\" is a number out of range"), std::string::npos) << e->what();
      }
      TearDown();
    }
  }
  EXPECT_GE(members, 40) << "every member of every table was tried";
  SetUp();
}

TEST_F(HostileTablesTest, WhatPlayCannotUseIsRefusedNamingTableRowAndMember) {
  struct Case {
    const char* table;
    std::function<void(nlohmann::ordered_json&)> change;
    int row;
    const char* problem;
  };
  const Case cases[] = {
      {"DialInfo", [](auto& j) { j[0]["ID"] = 0; }, 1, "\"ID\" is not an identifier (1 or more): 0"},
      {"SignInInfo", [](auto& j) { j[3]["ID"] = -4; }, 4, "\"ID\" is not an identifier"},
      {"HBData", [](auto& j) { j[1]["HBLevel"] = -3; }, 2, "\"HBLevel\" is not an identifier"},
      {"BounceLevelInfo", [](auto& j) { j[4]["ID"] = 0; }, 5, "\"ID\" is not an identifier"},
      {"BallInfo", [](auto& j) { j[1]["ID"] = -202; }, 2, "\"ID\" is not an identifier"},
      {"BounceLevelInfo", [](auto& j) { j = nlohmann::ordered_json::array(); }, 0, "has no rows"},
      {"BounceLevelInfo", [](auto& j) { j[0]["Parameter1"] = 1.8e19; }, 1, "\"Parameter1\" is not a whole number"},
      {"BounceLevelInfo", [](auto& j) { j[2]["Parameter1"] = 2.5; }, 3, "\"Parameter1\" is not a whole number"},
      {"BounceLevelInfo", [](auto& j) { j[1]["balllevel"] = 0.5; }, 2, "\"balllevel\" is not a whole number"},
      {"BounceLevelInfo", [](auto& j) { j[1]["balllevel"] = 300; }, 2, "\"balllevel\" is not a whole number from 0 to 212"},
      {"PropShopInfo", [](auto& j) { j[0]["Price"] = "free"; }, 1, "\"Price\" \"free\" is not an amount in yuan"},
      {"PropShopInfo", [](auto& j) { j[3]["Price"] = ""; }, 4, "\"Price\" \"\" is not an amount"},
      {"PropShopInfo", [](auto& j) { j[1]["Price"] = "-6"; }, 2, "\"Price\" \"-6\" is not an amount"},
      {"PropShopInfo", [](auto& j) { j[1]["Price"] = "1e3"; }, 2, "\"Price\" \"1e3\" is not an amount"},
      {"PropShopInfo", [](auto& j) { j[1]["Price"] = "6.001"; }, 2, "\"Price\" \"6.001\" is not an amount"},
      {"PropShopInfo", [](auto& j) { j[1]["Price"] = "6 <script>"; }, 2, "is not an amount"},
  };
  for (const Case& c : cases) {
    SetUp();
    auto j = nlohmann::ordered_json::parse(Read(Table(c.table)));
    c.change(j);
    Write(Table(c.table), j.dump(1));
    if (auto e = StartUp(std::string(c.table) + " " + c.problem)) {
      EXPECT_EQ(e->table, c.table) << e->what();
      EXPECT_EQ(e->row, c.row) << e->what();
      EXPECT_NE(e->problem.find(c.problem), std::string::npos) << e->what();
    }
    EXPECT_FALSE(fs::exists(SavePath())) << c.problem;
    TearDown();
  }
  SetUp();
}

TEST_F(HostileTablesTest, PricesAndWholeNumbersPlayCanUseStillLoad) {
  auto j = nlohmann::ordered_json::parse(Read(Table("PropShopInfo")));
  j[0]["Price"] = "6.00";
  j[1]["Price"] = "0.5";
  Write(Table("PropShopInfo"), j.dump(1));
  auto b = nlohmann::ordered_json::parse(Read(Table("BounceLevelInfo")));
  b[0]["Parameter1"] = 5.0;
  b[1]["balllevel"] = 4.0;
  Write(Table("BounceLevelInfo"), b.dump(1));
  EXPECT_NO_THROW(StaticData::Instance().LoadInfo());
  EXPECT_EQ(StaticData::Instance().GetPropShopInfo(1)->Price, "6.00");
}
