#pragma once

#include <string>

namespace qzgame {

// One cross-promotion entry offered by the library.
class IPromoteAppData {
 public:
  virtual ~IPromoteAppData() = default;
  virtual std::string getTitle() = 0;
  virtual std::string getDesc() = 0;
  virtual std::string getPosition() = 0;
  virtual std::string getIconUrl() = 0;
  virtual bool open() = 0;
};

}  // namespace qzgame
