#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The classic tile "ClassicCube" and the merge effect "Explode", for the object pool.
void RegisterClassicPrefabs();
// The classic controller (disabled until the play field hands over mode 4) with its 16 cell markers,
// and the board backdrop (frame and cells, hidden until classic mode). Returns the backdrop, which is
// the play field's `classicBg`.
engine::GameObject* BuildClassic();
// Wires the HUD's "GamePanel/undoBtn" to the one-step undo; it shows only while classic mode runs.
void WireClassicHud();

}  // namespace content
