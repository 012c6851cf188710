#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Planks;

// A part of a lock gate (a door half), knowing its gate.
class PlanksItem : public engine::Component {
 public:

  engine::PartRef<Planks> planks;

  void Init(Planks* owner) { planks = engine::PartRef<Planks>(owner); }
};

}  // namespace game
