#pragma once

#include "engine/core/ChangeEpoch.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// Base of the controls: the interactable flag and the press/disabled tint of the target graphic.
class Selectable : public Component, public PointerHandler {
 public:
  enum class Transition { None, ColorTint };

  Watched<bool> interactable{true};
  Ref<Graphic> targetGraphic;  // defaults to the Graphic on the same object
  Transition transition = Transition::ColorTint;
  Color normalColor = Color::White();
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);

  // Own flag, active and enabled, and every canvas group above allows interaction.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;

  void Awake() override;
  // The tint follows the state it shows: worked out again only in a frame in which something it depends
  // on changed, so an idle control is not visited at all.
  void LateUpdateOnChange() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  void ApplyTint();

 private:
  bool pressed_ = false;
  uint64_t tintEpoch_ = 0;  // the change epoch the tint was last worked out at
};

}  // namespace engine
