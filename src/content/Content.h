#pragma once

namespace content {

// Registers every generated resource, prefab factory and scene with the engine.
void RegisterAll();

}  // namespace content
