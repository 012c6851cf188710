/*
 * Binds a promotion entry to its library id, which is const, so an object cannot be pointed at
 * another entry later.
 */
#pragma once

#include "game/platform/sdk/IPromoteAppData.h"

namespace qzgame {

class PromoteAppData : public IPromoteAppData {
 public:
  explicit PromoteAppData(int id) : id(id) {}
  std::string getTitle() override;
  std::string getDesc() override;
  std::string getPosition() override;
  std::string getIconUrl() override;
  bool open() override;

  const int id;

 private:
  std::string Read(const char* entryPoint) const;
};

}  // namespace qzgame
