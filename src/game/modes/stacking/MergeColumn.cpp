/*
 * Keeps the column as a list of cells, bottom first, and applies the merge rules to it. FindMerge
 * picks the next merge, Evaluate prices it and Apply carries it out, while Settle repeats this
 * until nothing merges. The indexes in a Merge hold only until the column changes.
 */
#include "game/modes/stacking/MergeColumn.h"

#include <algorithm>

#include "game/modes/stacking/ItemData.h"

namespace game {

ItemStatus MergeColumn::StatusFor(int num, bool special) {
  // Tested first, so a 4096 made from a special cube still becomes All.
  if (num == kTopValue) return ItemStatus::All;
  if (num == 2048 || special) return ItemStatus::One;
  return ItemStatus::Nomal;
}

int MergeColumn::NextLevel(int level) {
  ++level;
  if (level % 5 == 0) ++level;
  return level;
}

int MergeColumn::RestartLevel(int level) { return level / 5 * 5 + 1; }

int MergeColumn::InsertIndex(float c, float up, float bottomLimit, const std::vector<float>& centres) {
  if (up < bottomLimit) return -1;
  const int n = static_cast<int>(centres.size());
  for (int i = 0; i < n; ++i) {
    // Needs ascending centres. With centres 0, 100 and 200, a cube released at 120 gets index 2,
    // between the second and third.
    if (c >= centres[i] && (i == n - 1 || c < centres[i + 1])) return i + 1;
  }
  return 0;
}

void MergeColumn::Insert(int index, int num) { InsertCell(index, {num, StatusFor(num, false)}); }

void MergeColumn::InsertCell(int index, Cell c) {
  index = std::clamp(index, 0, size());
  cells_.insert(cells_.begin() + index, c);
}

// The index must be valid; unlike InsertCell, nothing clamps it here.
MergeColumn::Cell MergeColumn::RemoveAt(int index) {
  Cell c = cells_[static_cast<size_t>(index)];
  cells_.erase(cells_.begin() + index);
  return c;
}

std::optional<MergeColumn::Merge> MergeColumn::FindMerge() const {
  for (int i = 0; i + 1 < size(); ++i) {
    const int v = at(i).num;
    // A 4096 is passed over, so two of them can stand next to each other.
    if (v != at(i + 1).num || v == kTopValue) continue;
    const bool triple = i + 2 < size() && at(i + 2).num == v;
    return Merge{i, i + 1, triple ? i + 2 : -1};
  }
  return std::nullopt;
}

MergeColumn::MergeResult MergeColumn::Evaluate(const Merge& m) const {
  const int v = at(m.one).num;
  const bool triple = m.three >= 0;
  const bool special = triple || at(m.one).status == ItemStatus::One || at(m.two).status == ItemStatus::One;
  MergeResult r;
  // A triple also makes only the doubled value, but the cube turns special and the score doubles:
  // three 8s give a special 16 and 32 points.
  r.made = {2 * v, StatusFor(2 * v, special)};
  r.score = static_cast<float>((triple ? 4 : 2) * v);
  return r;
}

MergeColumn::MergeResult MergeColumn::Apply(const Merge& m) {
  const MergeResult r = Evaluate(m);
  const int count = m.three >= 0 ? 3 : 2;
  cells_.erase(cells_.begin() + m.one, cells_.begin() + m.one + count);
  InsertCell(m.one, r.made);
  return r;
}

int MergeColumn::Settle(float* scoreOut) {
  int merges = 0;
  // Ends because each merge leaves the column at least one cell shorter.
  while (std::optional<Merge> m = FindMerge()) {
    const MergeResult r = Apply(*m);
    if (scoreOut) *scoreOut += r.score;
    ++merges;
  }
  return merges;
}

void MergeColumn::MaxMin(int* maxId, int* minId) const {
  *minId = empty() ? 3 : ItemData::DataLog(at(0).num);
  // The minimum starts afresh on each call, while the maximum only rises from what the caller
  // passes in.
  for (const Cell& c : cells_) {
    const int log = ItemData::DataLog(c.num);
    *maxId = std::max(*maxId, log);
    *minId = std::min(*minId, log);
  }
}

}  // namespace game
