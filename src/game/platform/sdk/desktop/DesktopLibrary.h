#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/platform/sdk/NativeAbi.h"

namespace qzgame_desktop {

// The desktop stand-in for the phone's native support library. It has no ads, no ids and no promotions;
// its lines go to the game's log. Like a phone library, work it has for the main thread (answers to ad
// opens, the splash screen's end) is announced from a worker thread of its own through the app-thread
// request function, and runs when the game calls dispatchAppThread on the main thread.
class DesktopLibrary {
 public:
  static DesktopLibrary& Get();
  ~DesktopLibrary();

  void SetRequestFunc(QzVoidFunc fn);
  void SetLogFunc(QzLogFunc fn);
  // Queues work for the main thread and has the worker ask for the app thread.
  void PostToAppThread(std::function<void()> work);
  void DispatchAppThread();

  void WriteLog(int32_t priority, const std::string& text);
  // Placements listed in QZGAME_ADS_READY (comma-separated, or "*" for all) answer ready; none by default.
  bool IsAdReady(const std::string& position);

  int32_t NewMap();
  void SetMapValue(int32_t map, const std::string& key, const std::string& value);
  // The map's pairs as "key=value, …"; the map stays.
  std::string MapText(int32_t map);
  void ReleaseMap(int32_t map);

 private:
  DesktopLibrary();
  void WorkerLoop();

  std::mutex mutex;
  std::condition_variable wake;
  std::vector<std::function<void()>> pending;
  int requests = 0;
  bool stopping = false;
  QzVoidFunc requestFunc = nullptr;
  QzLogFunc logFunc = nullptr;
  std::map<int32_t, std::map<std::string, std::string>> maps;
  int32_t nextMap = 1;
  std::thread worker;
};

}  // namespace qzgame_desktop
