#include "content/Content.h"

#include "engine/core/Log.h"
#include "engine/storage/Application.h"

#include "content/art/RegisterArt.h"
#include "content/classic/ClassicContent.h"
#include "content/field/FieldContent.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/SplashScene.h"
#include "content/sound/Sounds.h"
#include "content/stacking/StackingContent.h"
#include "engine/app/AppLoop.h"
#include "engine/app/sdl/SdlWindow.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/SceneLoader.h"
#include "engine/ui/UIEventSystem.h"
#include "game/boot/GameClock.h"
#include "game/platform/wechat/WeChat_AndroidHelps.h"

namespace content {

void RegisterAll() {
  engine::SdlWindow::InstallAsBackend();
  RegisterArt();
  RegisterSounds();
  RegisterFieldPrefabs();
  RegisterClassicPrefabs();
  RegisterStackingPrefabs();
  engine::SceneLoader::RegisterScene("Splash", {{}, BuildSplashScene});
  // MainScenePreparation() is evaluated here, at registration, while BuildMainScene is only handed
  // over to be called later. "Splash" gets an empty preparation.
  engine::SceneLoader::RegisterScene("Main", {MainScenePreparation(), BuildMainScene});
}

void StartGame() {
  engine::Log::Info("numbermerge: save and settings in " + engine::Application::persistentDataPath().string());
  // Nothing sounds on the first frame; opening the mixer and the device waits until it is shown.
  engine::AppLoop::AfterFirstFrame([] { engine::AudioSystem::Get().Init(!engine::AppLoop::IsHeadless()); });
  engine::UIEventSystem::Get();  // pointer routing to the UI from the first frame
  // The start-up hooks that run before the first scene.
  game::GameClock::Init();
  game::WeChat_AndroidHelps::AutoInit();
  engine::SceneLoader::LoadScene("Splash");
}

}  // namespace content
