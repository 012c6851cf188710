#pragma once

namespace content {

// Registers every generated resource, prefab factory and scene with the engine.
void RegisterAll();
// Loads the first scene: the loading screen.
void StartGame();

}  // namespace content
