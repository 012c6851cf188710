#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/AppFocus.h"

namespace engine {

class GameObject;

// Plays a scenario script, one step per frame: the game's end-to-end test language.
class ScenarioRunner {
 public:
  enum class Status { Running, Finished, Failed };

  struct Hooks {
    // Saves the rendered frame; false with a reason when it cannot (headless: no hook).
    std::function<bool(const std::string& png, std::string* error)> screenshot;
    std::filesystem::path dataFolder;
    float frameSeconds = 1.0f / 60.0f;  // what one frame advances in game time (headless)
    // `window focus-lost|focus-gained|minimise|restore`: what the window would report.
    std::function<void(AppFocus::Event)> windowEvent;
    // Where `tree` writes its lines; standard output when unset.
    std::function<void(const std::string& line)> print;
  };

  // A scenario is a hand-written text; anything near this size is not one.
  static constexpr size_t kMaxScriptBytes = 4u * 1024u * 1024u;

  bool Load(const std::filesystem::path& file, std::string* error);
  void LoadText(std::string text, std::string name = "<script>");
  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

  // Called before each frame: runs commands until one needs frames to pass.
  Status BeforeFrame();
  const std::string& failure() const { return failure_; }
  size_t commandsRun() const { return commandsRun_; }

 private:
  struct Line {
    int number;
    std::string text;
  };
  enum class WaitKind { None, Frames, GameTime, Drag, TapRelease };
  Status Fail(const Line& line, const std::string& why);
  // Returns false (with failure set) on a failing command; sets waits for ones that take time.
  bool Execute(const Line& line, bool* quit);
  bool Expect(const Line& line, const std::vector<std::string>& args);
  // Prints path, name and active state of root and everything below it (the whole scene for null).
  void Tree(GameObject* root);
  std::optional<std::string> ReadProperty(GameObject& go, const std::string& prop, std::string* error);

  std::string name_;
  std::vector<Line> lines_;
  size_t next_ = 0;
  Hooks hooks_;
  WaitKind wait_ = WaitKind::None;
  int framesLeft_ = 0;
  double waitUntil_ = 0;
  // A drag in progress: from, to, duration, start time.
  float dragX1_ = 0, dragY1_ = 0, dragX2_ = 0, dragY2_ = 0, dragSeconds_ = 0;
  double dragStart_ = 0;
  bool releasePending_ = false;
  bool padReleasePending_ = false;
  std::string failure_;
  size_t commandsRun_ = 0;
};

}  // namespace engine
