#pragma once

namespace engine {
class Transform;
}

namespace content {

// The pool templates of the drop-and-merge field: the map "Changjing", the pieces "Ball", "Cube", the
// props "Ball_Joker", "Cube_Joker", "Ball_Shuffle", "Cube_Shuffle" and the merge effects
// "Effect/effect_jianshe_1" … "_4".
void RegisterFieldPrefabs();

// The field controller ("BattleManager" with its two sound sources) and the field's light and camera
// pose, under sceneRoot (or at the scene's root when null).
void BuildField(engine::Transform* sceneRoot);

}  // namespace content
