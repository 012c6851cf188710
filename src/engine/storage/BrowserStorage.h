#pragma once

namespace engine {

// The browser build keeps the data folder in IndexedDB: the page's start-up script mounts it and loads
// it before the game starts; Flush copies what changed back. Elsewhere these do nothing.
class BrowserStorage {
 public:
  // Starts a copy of the files to IndexedDB; a copy already running is followed by one more.
  static void Flush();
};

}  // namespace engine
