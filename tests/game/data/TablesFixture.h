#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "DataFixture.h"
#include "engine/resources/Resources.h"

// A copy of the shipped tables in a temporary assets folder, so a test can break one of them.
class TablesTest : public DataTest {
 public:
  void SetUp() override {
    DataTest::SetUp();
    assets = dir / "assets";
    fs::create_directories(assets / "config");
    for (const auto& e : fs::directory_iterator(fs::path(NM_ASSETS_DIR) / "config")) {
      fs::copy_file(e.path(), assets / "config" / e.path().filename());
    }
    engine::Resources::SetAssetsDir(assets);
  }
  fs::path Table(const std::string& name) const { return assets / "config" / (name + ".json"); }
  void Edit(const std::string& name, const std::function<void(nlohmann::ordered_json&)>& change) {
    auto j = nlohmann::ordered_json::parse(Read(Table(name)));
    change(j);
    Write(Table(name), j.dump(1));
  }
  fs::path assets;
};
