#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Takes the save's disk writes off the main thread. A record changed any number of times in a frame is
// written once: the frame marks it, the end of the frame takes one snapshot, and a writer thread writes
// the newest snapshot of each file atomically (AtomicFile), dropping any older one it had not begun.
// A kill at any instant leaves the old file or a whole new one.
class SaveWriter {
 public:
  // Turns a snapshot into the file's bytes; runs on the writer thread, so it owns what it reads.
  using Bytes = std::function<std::string()>;
  // Runs on the main thread at the end of the frame: copies what the record holds now. An empty result
  // writes nothing.
  using Snapshot = std::function<Bytes()>;
  // Runs on the main thread with the reason when a write failed (the old file is left as it was).
  using Failed = std::function<void(const std::string& error)>;

  // The file at path has changed. Inside a frame the snapshot is taken once at the frame's end (the last
  // one given wins); outside any frame (loading, tools) there is no end to wait for, so it is written now.
  static void MarkDirty(const std::filesystem::path& path, Snapshot snapshot, Failed failed = nullptr);
  // The world's frame brackets: marks made in between are written once, after EndFrame.
  static void BeginFrame();
  // Snapshots every marked record and hands it to the writer, then reports the writer's failures.
  static void EndFrame();
  // EndFrame, then waits until every handed write is on disk: on quit, and before reading a file back.
  static void Flush();

  // Files the writer has replaced since start, for measuring.
  static uint64_t WritesDone();
};

}  // namespace engine
