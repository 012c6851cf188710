/*
 * Hands out an identifier for each scheduled callback, by which it can later be replaced or
 * deleted. Time and frame tasks live in separate lists, so an identifier must go back to the
 * methods of its own kind. New tasks wait in the temp lists until Update takes them over, which
 * keeps a callback that adds a task from changing the list being walked.
 */
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "game/shell/MonoSingleton.h"
#include "game/shell/PEFrameTask.h"
#include "game/shell/PETimeTask.h"
#include "game/shell/PETimeUnit.h"

namespace game {

// Delayed and repeating callbacks on the main thread, measured in game time, real time or frames.
class TimerSystem : public MonoSingleton<TimerSystem> {
 public:
  // A count of 1 runs once and a larger one that many times; zero or less repeats until deleted.
  int AddTimeTask(std::function<void()> callback, float delay, int count = 1, bool isRealtime = false,
                  PETimeUnit timeUnit = PETimeUnit::Millisecond);
  int AddFrameTask(std::function<void()> callback, int delay, int count = 1,
                   PETimeUnit timeUnit = PETimeUnit::Millisecond);
  bool ReplaceTimeTask(int tid, std::function<void()> callback, float delay, int count = 1, bool isRealtime = false,
                       PETimeUnit timeUnit = PETimeUnit::Millisecond);
  bool ReplaceFrameTask(int tid, std::function<void()> callback, int delay, int count = 1,
                        PETimeUnit timeUnit = PETimeUnit::Millisecond);
  bool DeleteTimeTask(int tid);
  bool DeleteFrameTask(int tid);
  static float TimeUnitConvert(float delay, PETimeUnit timeUnit);

  void Update() override;

  // For tests: start identifiers just below the wrap point.
  void SetLastIdForTests(int id) { tid = id; }
  const std::vector<int>& IdsInUse() const { return tidList; }

 // Used by the per-frame walk.
  template <class Task>
  static bool CallCallBack(Task& task);
  static float NowMs(bool isRealtime);

 private:
  int GetTid();

  // Held only while GetTid picks a number; the lists themselves rely on calls coming from one
  // thread.
  static inline std::mutex obj;
  int tid = 0;
  // Identifiers of both task kinds, pending and active alike.
  std::vector<int> tidList;
  // Identifiers of tasks that ended during the current Update, waiting to leave tidList.
  std::vector<int> tempTidList;
  std::vector<PETimeTask> taskTimeList;
  std::vector<PETimeTask> tempTaskTimeList;
  std::vector<PEFrameTask> taskFrameList;
  std::vector<PEFrameTask> tempTaskFrameList;
};

}  // namespace game
