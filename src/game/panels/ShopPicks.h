#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

// What the shops and the gift box pick from: the looks not yet owned, one of them drawn at random, and
// the tiles of a shop page.
class ShopPicks {
 public:
  static bool Owns(const std::vector<int>& owned, int id) {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
  }

  template <class Row>
  static std::vector<int> NotOwned(const std::vector<Row>& rows, const std::vector<int>& owned) {
    std::vector<int> out;
    for (const Row& r : rows) {
      if (!Owns(owned, r.ID)) out.push_back(r.ID);
    }
    return out;
  }

  // One of ids at random; -1 when there is none.
  static int Draw(const std::vector<int>& ids) {
    if (ids.empty()) return -1;
    return ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
  }

  // The tiles of class Tile under a page holder, in sibling order.
  template <class Tile>
  static std::vector<Tile*> TilesUnder(engine::Transform* holder) {
    std::vector<Tile*> tiles;
    if (!holder) return tiles;
    for (int i = 0; i < holder->childCount(); ++i) {
      if (Tile* t = holder->GetChild(i)->gameObject().GetComponent<Tile>()) tiles.push_back(t);
    }
    return tiles;
  }
};

}  // namespace game
