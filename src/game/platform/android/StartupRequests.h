#pragma once

namespace game {

// What the main scene asks of the host at its first frame: the simulated interstitial on the very
// first launch (or the splash ad on later ones), the banner, then the WeChat account and its coins.
class StartupRequests {
 public:
  static void Run();
};

}  // namespace game
