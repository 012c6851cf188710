/*
 * Fires callbacks once a clock or the frame counter reaches a task's due value. Adding puts the
 * task in a pending list and its identifier in tidList; Update moves pending tasks to the active
 * list, fires the due ones and last of all releases the identifiers of those that finished. Time
 * and frame tasks draw on one identifier sequence. Delete and Replace search the active list and
 * then the pending one, so they also work on a task that no Update has seen yet.
 */
#include "game/shell/TimerSystem.h"

#include <algorithm>
#include <exception>
#include <type_traits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

using engine::Log;

// Gives milliseconds, the unit in which time tasks keep both period and due time: 0.5 with Second
// becomes 500.
float TimerSystem::TimeUnitConvert(float delay, PETimeUnit timeUnit) {
  switch (timeUnit) {
    case PETimeUnit::Second: return delay * 1000.0f;
    case PETimeUnit::Minute: return delay * 60000.0f;
    case PETimeUnit::Hour: return delay * 3600000.0f;
    case PETimeUnit::Day: return delay * 86400000.0f;
    case PETimeUnit::Millisecond: break;
  }
  return delay;
}

float TimerSystem::NowMs(bool isRealtime) {
  return static_cast<float>((isRealtime ? engine::Time::realtimeAsDouble() : engine::Time::timeAsDouble()) * 1000.0);
}

// Numbers still in tidList are stepped over, so after the wrap from 2147483646 to 0 a long-lived
// task keeps its identifier to itself. A fresh system hands out 1 first.
int TimerSystem::GetTid() {
  std::lock_guard lock(obj);
  while (true) {
    tid = tid == 2147483646 ? 0 : tid + 1;
    if (std::find(tidList.begin(), tidList.end(), tid) == tidList.end()) return tid;
  }
}

int TimerSystem::AddTimeTask(std::function<void()> callback, float delay, int count, bool isRealtime,
                             PETimeUnit timeUnit) {
  const float ms = TimeUnitConvert(delay, timeUnit);
  const int id = GetTid();
  tempTaskTimeList.push_back({id, ms + NowMs(isRealtime), ms, std::move(callback), count, isRealtime});
  tidList.push_back(id);
  return id;
}

// The unit is ignored and delay counts frames: added at frame 100 with delay 3, the task is due
// from frame 103.
int TimerSystem::AddFrameTask(std::function<void()> callback, int delay, int count, PETimeUnit) {
  const int id = GetTid();
  tempTaskFrameList.push_back({id, engine::Time::frameCount() + delay, delay, std::move(callback), count});
  tidList.push_back(id);
  return id;
}

// The identifier stays the same, but the delay starts again from now and the count is set anew.
bool TimerSystem::ReplaceTimeTask(int id, std::function<void()> callback, float delay, int count, bool isRealtime,
                                  PETimeUnit timeUnit) {
  const float ms = TimeUnitConvert(delay, timeUnit);
  PETimeTask task{id, ms + NowMs(isRealtime), ms, std::move(callback), count, isRealtime};
  for (auto* list : {&taskTimeList, &tempTaskTimeList}) {
    for (auto& t : *list) {
      if (t.id == id) {
        t = std::move(task);
        return true;
      }
    }
  }
  Log::Info("替换计时任务" + std::to_string(id) + "失败，找不到这个ID的计时任务");
  return false;
}

bool TimerSystem::ReplaceFrameTask(int id, std::function<void()> callback, int delay, int count, PETimeUnit) {
  PEFrameTask task{id, engine::Time::frameCount() + delay, delay, std::move(callback), count};
  for (auto* list : {&taskFrameList, &tempTaskFrameList}) {
    for (auto& t : *list) {
      if (t.id == id) {
        t = std::move(task);
        return true;
      }
    }
  }
  return false;
}

template <class List>
static bool RemoveById(List& list, int id) {
  auto it = std::find_if(list.begin(), list.end(), [id](const auto& t) { return t.id == id; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

bool TimerSystem::DeleteTimeTask(int id) {
  if (!RemoveById(taskTimeList, id) && !RemoveById(tempTaskTimeList, id)) return false;
  std::erase(tidList, id);
  return true;
}

bool TimerSystem::DeleteFrameTask(int id) {
  if (!RemoveById(taskFrameList, id) && !RemoveById(tempTaskFrameList, id)) {
    Log::Info("删除计帧任务" + std::to_string(id) + "失败，找不到这个ID的计帧任务");
    return false;
  }
  std::erase(tidList, id);
  return true;
}

// Runs the callback and reports whether the task is finished.
template <class Task>
bool TimerSystem::CallCallBack(Task& task) {
  // A task without a callback ends here whatever its count, rather than logging again each period.
  if (!task.callBack) {
    Log::Info("定时任务的回调为空");
    return true;
  }
  // An exception is logged and goes no further, so the remaining tasks still run; the failed call
  // counts as one of the task's runs.
  try {
    auto cb = task.callBack;  // the callback may replace or delete its own task
    cb();
  } catch (const std::exception& e) {
    Log::Error(std::string("调用定时任务回调出错...:") + e.what());
  } catch (...) {
    Log::Error("调用定时任务回调出错...:");
  }
  // A count of 3 goes to 2, then 1, and the third run ends the task. Zero or a negative count
  // never reaches 1, so such a task repeats until it is deleted.
  if (task.count == 1) return true;
  if (task.count > 1) --task.count;
  if constexpr (std::is_same_v<Task, PETimeTask>) {
    // The next due time builds on the previous one, not on now, so lateness does not add up: due
    // at 1000 with period 200 and fired at 1030, the task is next due at 1200.
    task.destTime += task.dest;
  } else {
    task.destFrame += task.dest;
  }
  return false;
}

// Fires every due task of one list; finished ones free their identifiers at the end of the frame.
template <class Task, class IsDue>
static void RunList(std::vector<Task>& pending, std::vector<Task>& active, std::vector<int>& finishedIds,
                    IsDue isDue, bool (*call)(Task&)) {
  // Tasks added by a callback wait in the pending list until the next frame.
  for (auto& t : pending) active.push_back(std::move(t));
  pending.clear();
  for (size_t i = 0; i < active.size();) {
    if (!isDue(active[i])) {
      ++i;
      continue;
    }
    Task fired = active[i];  // the callback may add, replace or delete tasks
    const Task before = fired;
    const bool finished = call(fired);
    // The callback may have erased entries and shifted the rest, so the old index cannot be relied
    // on; the task is found again by identifier.
    auto it = std::find_if(active.begin(), active.end(), [&](const Task& t) { return t.id == before.id; });
    if (it == active.end()) continue;  // deleted by its own callback
    const size_t at = static_cast<size_t>(it - active.begin());
    if (finished) {
      finishedIds.push_back(before.id);
      active.erase(it);
      i = at;
      continue;
    }
    // A task replaced from inside its callback keeps the new schedule.
    const bool replaced = it->count != before.count || it->dest != before.dest || [&] {
      if constexpr (std::is_same_v<Task, PETimeTask>) return it->destTime != before.destTime;
      else return it->destFrame != before.destFrame;
    }();
    // Only here do the lowered count and the next due time reach the list, since the call worked
    // on a copy.
    if (!replaced) *it = std::move(fired);
    // Moving on after one run means a repeating task fires at most once per Update, even when it
    // is several periods late.
    i = at + 1;
  }
}

void TimerSystem::Update() {
  // Time tasks go first, so a frame task added by one of their callbacks is already taken up by
  // the second walk below.
  RunList<PETimeTask>(tempTaskTimeList, taskTimeList, tempTidList,
                      [](const PETimeTask& t) { return NowMs(t.isRealtime) >= t.destTime; },
                      &TimerSystem::CallCallBack<PETimeTask>);
  RunList<PEFrameTask>(tempTaskFrameList, taskFrameList, tempTidList,
                       [](const PEFrameTask& t) { return engine::Time::frameCount() >= t.destFrame; },
                       &TimerSystem::CallCallBack<PEFrameTask>);
  // Identifiers are released only after both walks, so no callback of this frame can be given the
  // number of a task that has just finished.
  if (!tempTidList.empty()) {
    for (int id : tempTidList) std::erase(tidList, id);
    tempTidList.clear();
  }
}

}  // namespace game
