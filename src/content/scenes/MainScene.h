#pragma once

#include <functional>
#include <vector>

namespace content {

// The main scene: start-up object, cameras, light, the main canvas with its panel registry.
void BuildMainScene();
// Preparation done while the loading bar runs, one step per frame.
std::vector<std::function<void()>> MainScenePreparation();

}  // namespace content
