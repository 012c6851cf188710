/*
 * Passes work between threads for the desktop library and keeps its string maps. PostToAppThread
 * queues work and wakes the worker, the worker calls the request function, and the work runs on
 * the thread that then calls DispatchAppThread. One mutex guards the queue, the callbacks, the
 * maps and the worker's flags. It is released before a callback or queued work runs, so those may
 * call back into the library.
 */
#include "game/platform/sdk/desktop/DesktopLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace qzgame_desktop {

DesktopLibrary& DesktopLibrary::Get() {
  static DesktopLibrary library;
  return library;
}

DesktopLibrary::DesktopLibrary() { worker = std::thread([this] { WorkerLoop(); }); }

DesktopLibrary::~DesktopLibrary() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  if (worker.joinable()) worker.join();
}

void DesktopLibrary::WorkerLoop() {
  std::unique_lock lock(mutex);
  for (;;) {
    // Without a request function the count is kept, and the worker sleeps until one is set.
    wake.wait(lock, [this] { return stopping || (requests > 0 && requestFunc); });
    if (stopping) return;
    // Posts that pile up share one request: three posts before the worker wakes give a single
    // call, and one dispatch drains them all.
    requests = 0;
    QzVoidFunc request = requestFunc;
    lock.unlock();
    request();
    lock.lock();
  }
}

void DesktopLibrary::SetRequestFunc(QzVoidFunc fn) {
  {
    std::lock_guard lock(mutex);
    requestFunc = fn;
    // Work still queued is announced through the newly set function.
    if (!pending.empty()) ++requests;
  }
  wake.notify_all();
}

void DesktopLibrary::SetLogFunc(QzLogFunc fn) {
  std::lock_guard lock(mutex);
  logFunc = fn;
}

void DesktopLibrary::PostToAppThread(std::function<void()> work) {
  {
    std::lock_guard lock(mutex);
    pending.push_back(std::move(work));
    ++requests;
  }
  wake.notify_all();
}

void DesktopLibrary::DispatchAppThread() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex);
    // Work posted by a running item lands in the emptied queue and waits for the next dispatch.
    batch.swap(pending);
  }
  for (auto& work : batch) work();
}

void DesktopLibrary::WriteLog(int32_t priority, const std::string& text) {
  QzLogFunc fn;
  {
    std::lock_guard lock(mutex);
    fn = logFunc;
  }
  if (fn) {
    fn(priority, text.c_str());
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

bool DesktopLibrary::IsAdReady(const std::string& position) {
  // Read at every question, so a tester can change it between runs of a tool without reloading.
  const char* ready = std::getenv("QZGAME_ADS_READY");
  if (!ready) return false;
  std::stringstream list(ready);
  for (std::string item; std::getline(list, item, ',');) {
    if (item == "*" || item == position) return true;
  }
  return false;
}

int32_t DesktopLibrary::NewMap() {
  std::lock_guard lock(mutex);
  const int32_t id = nextMap++;
  // Indexing creates the empty map, which SetMapValue needs because it ignores unknown ids.
  maps[id];
  return id;
}

void DesktopLibrary::SetMapValue(int32_t map, const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex);
  if (auto it = maps.find(map); it != maps.end()) it->second[key] = value;
}

std::string DesktopLibrary::MapText(int32_t map) {
  std::lock_guard lock(mutex);
  std::string out;
  if (auto it = maps.find(map); it != maps.end()) {
    for (const auto& [k, v] : it->second) out += (out.empty() ? "" : ", ") + k + "=" + v;
  }
  return out;
}

void DesktopLibrary::ReleaseMap(int32_t map) {
  std::lock_guard lock(mutex);
  maps.erase(map);
}

}  // namespace qzgame_desktop
