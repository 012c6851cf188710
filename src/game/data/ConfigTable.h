#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// A configuration table: rows keyed by their identifier, kept in file order, because callers index some
// lists by position (wheel slots, sign-in days). Offers the map operations the dictionary helpers use.
template <class T>
class ConfigTable {
 public:
  using value_type = std::pair<int, T>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  // Refuses a second row with the same key.
  std::pair<iterator, bool> emplace(int key, T row) {
    auto [it, added] = index_.emplace(key, rows_.size());
    if (!added) return {rows_.begin() + static_cast<std::ptrdiff_t>(it->second), false};
    rows_.emplace_back(key, std::move(row));
    return {rows_.end() - 1, true};
  }
  iterator find(int key) {
    auto it = index_.find(key);
    return it == index_.end() ? rows_.end() : rows_.begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  const_iterator find(int key) const {
    auto it = index_.find(key);
    return it == index_.end() ? rows_.end() : rows_.begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  const T* Find(int key) const {
    auto it = find(key);
    return it == rows_.end() ? nullptr : &it->second;
  }
  bool contains(int key) const { return index_.count(key) != 0; }
  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const T* Last() const { return rows_.empty() ? nullptr : &rows_.back().second; }
  std::vector<T> Values() const {
    std::vector<T> out;
    out.reserve(rows_.size());
    for (const auto& [k, v] : rows_) out.push_back(v);
    return out;
  }
  void clear() {
    rows_.clear();
    index_.clear();
  }

  iterator begin() { return rows_.begin(); }
  iterator end() { return rows_.end(); }
  const_iterator begin() const { return rows_.begin(); }
  const_iterator end() const { return rows_.end(); }

 private:
  std::vector<value_type> rows_;
  std::unordered_map<int, size_t> index_;
};

}  // namespace game
