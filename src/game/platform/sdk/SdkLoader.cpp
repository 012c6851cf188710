/*
 * Brings the native library up in a fixed order: dispatcher, request callback, the library's own
 * init, then QzCrash. The callback is set before the library starts, so work announced during
 * start-up can already reach the dispatcher. Entry points whose lookup gives null are skipped.
 */
#include "game/platform/sdk/SdkLoader.h"

#include "game/platform/sdk/NativeAbi.h"
#include "game/platform/sdk/NativeLibrary.h"
#include "game/platform/sdk/QzCrash.h"
#include "game/platform/sdk/QzThread.h"

namespace qzgame {

void SdkLoader::RequestAppThread() {
  QzThread::post([] {
    if (auto* dispatch = NativeLibrary::Get<void()>("Qzgame_SdkLoader_dispatchAppThread")) dispatch();
  });
}

void SdkLoader::init() {
  QzThread::init();
  if (auto* setRequest = NativeLibrary::Get<void(QzVoidFunc)>("Qzgame_SdkLoader_setRequestAppThreadFunc")) {
    setRequest(&SdkLoader::RequestAppThread);
  }
  if (auto* start = NativeLibrary::Get<void()>("Qzgame_SdkLoader_init")) start();
  QzCrash::init();
}

void SdkLoader::addSearchPath(const std::string& path) {
  if (auto* add = NativeLibrary::Get<void(const char*)>("Qzgame_SdkLoader_addSearchPath")) add(path.c_str());
}

}  // namespace qzgame
