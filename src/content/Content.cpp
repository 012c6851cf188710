#include "content/Content.h"

#include "engine/resources/SceneLoader.h"

namespace content {

void RegisterAll() {}

void StartGame() { engine::SceneLoader::LoadScene("Splash"); }

}  // namespace content
