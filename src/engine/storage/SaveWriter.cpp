#include "engine/storage/SaveWriter.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/AtomicFile.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define NM_SAVE_WRITER_INLINE 1  // a page without threads writes at the frame's end instead
#else
#include <pthread.h>
#endif

namespace engine {

namespace {

struct Job {
  SaveWriter::Bytes bytes;
  SaveWriter::Failed failed;
};

// Shared with the writer thread, always under `lock`.
struct Shared {
  std::mutex lock;
  std::condition_variable wake, idle;
  std::map<std::filesystem::path, Job> queued;  // handed, not begun: a newer snapshot replaces an older one
  bool busy = false;
  bool stop = false;
  std::vector<std::pair<SaveWriter::Failed, std::string>> failures;
  std::thread thread;
};

std::atomic<uint64_t> gWrites{0};

// A forked child has no writer thread and may hold a copy of a locked mutex: it starts afresh (the
// parent's copy is left, never touched again).
Shared* gShared = nullptr;

// The main thread's own: marks of the running frame, in the order first made.
struct Dirty {
  std::filesystem::path path;
  SaveWriter::Snapshot snapshot;
  SaveWriter::Failed failed;
};
std::vector<Dirty> gDirty;
int gFrameDepth = 0;

bool WriteNow(const std::filesystem::path& path, const SaveWriter::Bytes& bytes, std::string* error) {
  if (!AtomicFile::Write(path, bytes(), error)) return false;
  gWrites.fetch_add(1, std::memory_order_relaxed);
  return true;
}

#if !defined(NM_SAVE_WRITER_INLINE)
void WriterLoop(Shared* s) {
  std::unique_lock<std::mutex> l(s->lock);
  for (;;) {
    s->wake.wait(l, [s] { return s->stop || !s->queued.empty(); });
    if (s->queued.empty()) return;  // stopping, nothing left
    auto node = s->queued.extract(s->queued.begin());
    s->busy = true;
    l.unlock();
    std::string error;
    const bool ok = WriteNow(node.key(), node.mapped().bytes, &error);
    l.lock();
    s->busy = false;
    if (!ok) s->failures.emplace_back(std::move(node.mapped().failed), std::move(error));
    if (s->queued.empty()) s->idle.notify_all();
  }
}

void StopAtExit() {
  Shared* s = gShared;
  if (!s || !s->thread.joinable()) return;
  {
    std::lock_guard<std::mutex> g(s->lock);
    s->stop = true;  // what was handed is still written: the loop ends only when the queue is empty
  }
  s->wake.notify_all();
  s->thread.join();
}

void AfterFork() { gShared = nullptr; }

Shared& Writer() {
  if (!gShared) {
    static bool hooked = [] {
      ::pthread_atfork(nullptr, nullptr, AfterFork);
      std::atexit(StopAtExit);
      return true;
    }();
    (void)hooked;
    gShared = new Shared;  // lives to the end of the process: the thread may outlast static destructors
    gShared->thread = std::thread(WriterLoop, gShared);
  }
  return *gShared;
}

#endif

void Report(std::vector<std::pair<SaveWriter::Failed, std::string>> failures) {
  for (auto& [failed, error] : failures) {
    if (failed) failed(error);
  }
}

std::vector<std::pair<SaveWriter::Failed, std::string>> TakeFailures() {
  if (!gShared) return {};
  std::lock_guard<std::mutex> g(gShared->lock);
  return std::exchange(gShared->failures, {});
}

void WaitIdle() {
  if (!gShared) return;
  Shared& s = *gShared;
  std::unique_lock<std::mutex> l(s.lock);
  s.idle.wait(l, [&s] { return s.queued.empty() && !s.busy; });
}

}  // namespace

void SaveWriter::MarkDirty(const std::filesystem::path& path, Snapshot snapshot, Failed failed) {
  if (gFrameDepth == 0) {
    // Any older write of the same file must land first, or it would overwrite this one.
    WaitIdle();
    Report(TakeFailures());
    Bytes bytes = snapshot ? snapshot() : Bytes{};
    std::string error;
    if (bytes && !WriteNow(path, bytes, &error) && failed) failed(error);
    return;
  }
  for (Dirty& d : gDirty) {
    if (d.path == path) {
      d.snapshot = std::move(snapshot);
      d.failed = std::move(failed);
      return;
    }
  }
  gDirty.push_back({path, std::move(snapshot), std::move(failed)});
}

void SaveWriter::BeginFrame() { ++gFrameDepth; }

void SaveWriter::EndFrame() {
  if (gFrameDepth > 0) --gFrameDepth;
  if (gFrameDepth > 0) return;
  std::vector<Dirty> dirty = std::exchange(gDirty, {});
#if defined(NM_SAVE_WRITER_INLINE)
  for (Dirty& d : dirty) {
    Bytes bytes = d.snapshot ? d.snapshot() : Bytes{};
    std::string error;
    if (bytes && !WriteNow(d.path, bytes, &error) && d.failed) d.failed(error);
  }
#else
  if (!dirty.empty()) {
    std::vector<std::pair<std::filesystem::path, Job>> jobs;
    jobs.reserve(dirty.size());
    for (Dirty& d : dirty) {
      Bytes bytes = d.snapshot ? d.snapshot() : Bytes{};
      if (bytes) jobs.emplace_back(std::move(d.path), Job{std::move(bytes), std::move(d.failed)});
    }
    if (!jobs.empty()) {
      Shared& s = Writer();
      {
        std::lock_guard<std::mutex> g(s.lock);
        for (auto& [path, job] : jobs) s.queued.insert_or_assign(std::move(path), std::move(job));
      }
      s.wake.notify_one();
    }
  }
  Report(TakeFailures());
#endif
}

void SaveWriter::Flush() {
  const int depth = gFrameDepth;
  gFrameDepth = 1;
  EndFrame();
  WaitIdle();
  Report(TakeFailures());
  gFrameDepth = depth;
}

uint64_t SaveWriter::WritesDone() { return gWrites.load(std::memory_order_relaxed); }

}  // namespace engine
