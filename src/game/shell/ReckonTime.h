#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

// Counts the seconds played on the game clock's calendar day, in the stored settings under
// "<yyyy-MM-dd>ReckonTime_Seconds".
class ReckonTime : public engine::Component {
 public:
  static inline int mSeconds = 0;
  bool RuningTime = true;

  static std::string KeyOf(const std::string& today) { return today + "ReckonTime_Seconds"; }

  void Start() override;

 private:
  engine::Routine Count();

  std::string key;
  int n = 0;
};

}  // namespace game
