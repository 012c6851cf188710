#pragma once

namespace game {

// Objects that reset themselves when the pool hands them out or takes them back.
class IReusable {
 public:
  virtual ~IReusable() = default;
  virtual void OnSpawn() = 0;
  virtual void OnUnspawn() = 0;
};

}  // namespace game
