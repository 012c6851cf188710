#pragma once

namespace engine {

class GameObject;

// An engine service stepped by the world at its place in the frame (physics, tweens, UI events, drawing).
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void AfterInput() {}                          // pointer routing to the UI
  virtual void PhysicsStep(float fixedDt) {}            // after FixedUpdate, once per fixed step
  virtual void AdvanceTweens(float dt, float realDt) {}  // with the delayed calls
  virtual void Render() {}
  virtual void BeforeSceneSwitch() {}
  virtual void Reset() {}                               // the world is being emptied
};

}  // namespace engine
