#include "engine/app/ScenarioRunner.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/app/ScenarioUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonRead.h"
#include "engine/storage/SaveWriter.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Words split on blanks; a word in double quotes may hold blanks ("Background (1)" is a real name).
std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i >= s.size()) break;
    std::string w;
    while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) {
      // Quotes may open in the middle of a word: A/"B (1)"/C is the single word A/B (1)/C. Without
      // a closing quote the word runs to the end of the line.
      if (s[i] == '"') {
        const size_t close = s.find('"', i + 1);
        const size_t end = close == std::string::npos ? s.size() : close;
        w += s.substr(i + 1, end - i - 1);
        i = close == std::string::npos ? s.size() : close + 1;
      } else {
        w += s[i++];
      }
    }
    out.push_back(w);
  }
  return out;
}

// The rest of the line after the first n words (words as Split reads them), as written; one pair of
// surrounding quotes is taken off.
std::string RestAfter(const std::string& s, int n) {
  // The skipping must follow the same quote rules as Split, or the value would start at a
  // different word than the one Split counted.
  size_t i = 0;
  for (int k = 0; k < n; ++k) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) {
      if (s[i] == '"') {
        const size_t close = s.find('"', i + 1);
        i = close == std::string::npos ? s.size() : close + 1;
      } else {
        ++i;
      }
    }
  }
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  std::string r = s.substr(i);
  while (!r.empty() && std::isspace(static_cast<unsigned char>(r.back()))) r.pop_back();
  if (r.size() >= 2 && r.front() == '"' && r.back() == '"') r = r.substr(1, r.size() - 2);
  return r;
}

// The whole string must parse, so "12px" and the empty string give no number. strtod also accepts
// "inf" and "nan", which is why Execute checks for finite values separately.
std::optional<double> Number(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return std::nullopt;
  return v;
}

// What a step argument may be: large enough for any real wait or coordinate, small enough that every
// conversion to float or int is defined.
constexpr double kMaxArgument = 1e9;

// Equality is numeric when both sides are numbers, so "1.0" == "1" holds, and is a text comparison
// otherwise. With ~= the sides may differ by up to 0.01: 2.005 matches 2, 2.02 does not. On false,
// why holds the reason.
bool Compare(const std::string& actual, const std::string& op, const std::string& expected, std::string* why) {
  const auto a = Number(actual);
  const auto e = Number(expected);
  bool ok = false;
  if (op == "contains") {
    ok = actual.find(expected) != std::string::npos;
  } else if (op == "~=") {
    ok = a && e && std::fabs(*a - *e) <= 0.01;
  } else if (op == "==" || op == "!=") {
    const bool eq = (a && e) ? *a == *e : actual == expected;
    ok = op == "==" ? eq : !eq;
  } else if (op == "<" || op == "<=" || op == ">" || op == ">=") {
    if (!a || !e) {
      *why = "'" + actual + "' " + op + " '" + expected + "' needs numbers";
      return false;
    }
    ok = op == "<" ? *a < *e : op == "<=" ? *a <= *e : op == ">" ? *a > *e : *a >= *e;
  } else {
    *why = "unknown operator " + op;
    return false;
  }
  if (!ok) *why = "got '" + actual + "', expected " + op + " '" + expected + "'";
  return ok;
}

// Reference units are the canvas's, measured from its bottom-left corner.
Vec2 RefToPixels(float x, float y) { return Canvas::CanvasToScreen({x - 360.0f, y - 640.0f}); }

}  // namespace

bool ScenarioRunner::Load(const std::filesystem::path& file, std::string* error) {
  std::string text, why;
  // Only a regular file of a sane size: a folder or a FIFO would read as an empty, passing scenario.
  if (AtomicFile::Read(file, &text, &why, kMaxScriptBytes) != AtomicFile::ReadStatus::Ok) {
    *error = "cannot read scenario " + file.string() + (why.empty() ? ": no such file" : ": " + why);
    return false;
  }
  LoadText(std::move(text), file.string());
  return true;
}

void ScenarioRunner::LoadText(std::string text, std::string name) {
  name_ = std::move(name);
  lines_.clear();
  next_ = 0;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, so that a failure names the line as numbered in the
    // file.
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto words = Split(line);
    if (words.empty() || words[0][0] == '#') continue;
    // The line is kept as written rather than as words, because Expect takes its value from the
    // raw text and Fail quotes it.
    lines_.push_back({n, line});
  }
}

// Only stores the message. Callers that return bool use the comma operator to drop the returned
// status and give back false.
ScenarioRunner::Status ScenarioRunner::Fail(const Line& line, const std::string& why) {
  failure_ = name_ + ":" + std::to_string(line.number) + ": " + line.text + "\n  " + why;
  return Status::Failed;
}

ScenarioRunner::Status ScenarioRunner::BeforeFrame() {
  if (releasePending_) {
    Input::PointerUp(Vec2(Input::mousePosition()));
    releasePending_ = false;
  }
  if (padReleasePending_) {
    Gamepad::ReleaseVirtual();
    padReleasePending_ = false;
  }
  switch (wait_) {
    case WaitKind::Frames:
      if (--framesLeft_ > 0) return Status::Running;
      break;
    case WaitKind::GameTime:
      if (Time::timeAsDouble() + 1e-6 < waitUntil_) return Status::Running;
      break;
    case WaitKind::Drag: {
      const double t = dragSeconds_ > 0 ? (Time::timeAsDouble() - dragStart_) / dragSeconds_ : 1.0;
      const float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
      Input::PointerMove(RefToPixels(dragX1_ + (dragX2_ - dragX1_) * k, dragY1_ + (dragY2_ - dragY1_) * k));
      if (t < 1.0) return Status::Running;
      Input::PointerUp(RefToPixels(dragX2_, dragY2_));
      break;
    }
    case WaitKind::TapRelease:
      // The press has had its frame; the release gets one of its own before the next step reads anything.
      Input::PointerUp(Vec2(Input::mousePosition()));
      wait_ = WaitKind::Frames;
      framesLeft_ = 1;
      return Status::Running;
    case WaitKind::None: break;
  }
  wait_ = WaitKind::None;
  while (next_ < lines_.size()) {
    const Line& line = lines_[next_++];
    bool quit = false;
    if (!Execute(line, &quit)) return Status::Failed;
    ++commandsRun_;
    if (quit) return Status::Finished;
    if (wait_ != WaitKind::None || releasePending_ || padReleasePending_) return Status::Running;
  }
  return Status::Finished;
}

bool ScenarioRunner::Execute(const Line& line, bool* quit) {
  const auto a = Split(line.text);
  const std::string& cmd = a[0];
  auto need = [&](size_t n) {
    if (a.size() >= n + 1) return true;
    Fail(line, cmd + " needs " + std::to_string(n) + " argument(s)");
    return false;
  };
  auto num = [&](size_t i, double* out) {
    auto v = Number(a[i]);
    if (!v || !std::isfinite(*v)) {
      Fail(line, "'" + a[i] + "' is not a number");
      return false;
    }
    if (std::fabs(*v) > kMaxArgument) {
      Fail(line, "'" + a[i] + "' is out of range (at most " + std::to_string(static_cast<long long>(kMaxArgument)) + ")");
      return false;
    }
    *out = *v;
    return true;
  };
  if (cmd == "wait") {
    double s;
    if (!need(1) || !num(1, &s)) return false;
    wait_ = WaitKind::GameTime;
    waitUntil_ = Time::timeAsDouble() + s;
    return true;
  }
  if (cmd == "frames") {
    double n;
    if (!need(1) || !num(1, &n)) return false;
    if (n < 0 || n != std::floor(n)) return Fail(line, "frames takes a whole number of 0 or more"), false;
    if (n >= 1) {
      wait_ = WaitKind::Frames;
      framesLeft_ = static_cast<int>(n);
    }
    return true;
  }
  if (cmd == "press" || cmd == "move") {
    double x, y;
    if (!need(2) || !num(1, &x) || !num(2, &y)) return false;
    const Vec2 px = RefToPixels(static_cast<float>(x), static_cast<float>(y));
    cmd == "press" ? Input::PointerDown(px) : Input::PointerMove(px);
    wait_ = WaitKind::Frames;
    framesLeft_ = 1;
    return true;
  }
  if (cmd == "release") {
    Input::PointerUp(Vec2(Input::mousePosition()));
    wait_ = WaitKind::Frames;
    framesLeft_ = 1;
    return true;
  }
  if (cmd == "drag" || cmd == "swipe") {
    double x1, y1, x2, y2, s;
    if (cmd == "drag") {
      if (!need(5) || !num(1, &x1) || !num(2, &y1) || !num(3, &x2) || !num(4, &y2) || !num(5, &s)) return false;
    } else {
      if (!need(1)) return false;
      x1 = 360, y1 = 640, s = 0.1;
      x2 = x1, y2 = y1;
      if (a[1] == "left") x2 = x1 - 300;
      else if (a[1] == "right") x2 = x1 + 300;
      else if (a[1] == "up") y2 = y1 + 300;
      else if (a[1] == "down") y2 = y1 - 300;
      else return Fail(line, "swipe takes left, right, up or down"), false;
    }
    dragX1_ = static_cast<float>(x1), dragY1_ = static_cast<float>(y1);
    dragX2_ = static_cast<float>(x2), dragY2_ = static_cast<float>(y2);
    dragSeconds_ = static_cast<float>(s);
    dragStart_ = Time::timeAsDouble();
    Input::PointerDown(RefToPixels(dragX1_, dragY1_));
    wait_ = WaitKind::Drag;
    return true;
  }
  if (cmd == "key") {
    if (!need(1)) return false;
    bool ok = false;
    const Key k = Input::KeyFromName(a[1], &ok);
    if (!ok) return Fail(line, "unknown key " + a[1]), false;
    Input::KeyDown(k);
    Input::KeyUp(k);
    wait_ = WaitKind::Frames;
    framesLeft_ = 1;
    return true;
  }
  if (cmd == "window") {
    if (!need(1)) return false;
    static const std::pair<const char*, AppFocus::Event> kEvents[] = {{"focus-lost", AppFocus::Event::FocusLost},
                                                                      {"focus-gained", AppFocus::Event::FocusGained},
                                                                      {"minimise", AppFocus::Event::Minimised},
                                                                      {"restore", AppFocus::Event::Restored}};
    for (const auto& [name, ev] : kEvents) {
      if (a[1] != name) continue;
      if (hooks_.windowEvent) hooks_.windowEvent(ev);
      wait_ = WaitKind::Frames;
      framesLeft_ = 1;
      return true;
    }
    return Fail(line, "window takes focus-lost, focus-gained, minimise or restore"), false;
  }
  if (cmd == "pad") {
    if (!need(1)) return false;
    std::string err;
    if (a[1] == "stick") {
      double x, y;
      if (!need(3) || !num(2, &x) || !num(3, &y)) return false;
      if (!Gamepad::MoveVirtualStick(static_cast<float>(x), static_cast<float>(y), &err)) return Fail(line, err), false;
    } else if (a[1] == "unplug") {
      if (!Gamepad::DetachVirtual()) return Fail(line, "no virtual gamepad is plugged in"), false;
    } else {
      if (!Gamepad::PressVirtual(a[1], &err)) return Fail(line, err), false;
      padReleasePending_ = true;
    }
    wait_ = WaitKind::Frames;
    framesLeft_ = 1;
    return true;
  }
  if (cmd == "click" || cmd == "click?") {
    if (!need(1)) return false;
    GameObject* go = GameObject::FindPath(a[1]);
    std::string err;
    const bool strict = cmd == "click";
    if (!go) {
      if (!strict) return true;
      return Fail(line, "no object at " + a[1]), false;
    }
    if (!ScenarioUi::Click(*go, &err)) {
      if (!strict) return true;
      return Fail(line, err), false;
    }
    wait_ = WaitKind::Frames;
    framesLeft_ = 1;
    return true;
  }
  if (cmd == "tap") {
    if (!need(1)) return false;
    GameObject* go = GameObject::FindPath(a[1]);
    if (!go) return Fail(line, "no object at " + a[1]), false;
    Vec2 px;
    std::string err;
    if (!ScenarioUi::TapPoint(*go, &px, &err)) return Fail(line, err), false;
    Input::PointerDown(px);
    wait_ = WaitKind::TapRelease;
    return true;
  }
  if (cmd == "shot") {
    if (!need(1)) return false;
    if (!hooks_.screenshot) {
      Log::Info("shot " + a[1] + ": no window in a headless run, no screenshot taken");
      return true;
    }
    std::string err;
    if (!hooks_.screenshot(a[1], &err)) return Fail(line, "screenshot failed: " + err), false;
    Log::Info("shot " + a[1]);
    return true;
  }
  if (cmd == "tree") {
    GameObject* root = nullptr;
    if (a.size() >= 2) {
      root = GameObject::FindPath(a[1]);
      if (!root) return Fail(line, "no object at " + a[1]), false;
    }
    Tree(root);
    return true;
  }
  if (cmd == "expect") return Expect(line, a);
  if (cmd == "quit") {
    *quit = true;
    return true;
  }
  Fail(line, "unknown command " + cmd);
  return false;
}

bool ScenarioRunner::Expect(const Line& line, const std::vector<std::string>& a) {
  std::string why;
  if (a.size() >= 3 && a[1] == "log") {
    const std::string text = RestAfter(line.text, 2);
    if (Log::Contains(text)) return true;
    return Fail(line, "no log line contains '" + text + "'"), false;
  }
  if (a.size() >= 5 && a[1] == "file") {
    const std::filesystem::path p = hooks_.dataFolder / a[2];
    SaveWriter::Flush();  // the file as the frames so far left it, not as the writer has got to
    std::string text, readError;
    // Only a regular file of a sane size: "expect file /dev/zero …" must fail, not read for ever.
    if (AtomicFile::Read(p, &text, &readError) != AtomicFile::ReadStatus::Ok) {
      return Fail(line, "cannot read " + p.string() + (readError.empty() ? "" : ": " + readError)), false;
    }
    nlohmann::json j = JsonRead::ParseBounded(text, &readError);
    if (j.is_discarded()) return Fail(line, p.string() + ": " + readError), false;
    nlohmann::json::json_pointer ptr;
    try {
      ptr = nlohmann::json::json_pointer(a[3]);
    } catch (const std::exception&) {
      return Fail(line, "bad JSON pointer " + a[3]), false;
    }
    const nlohmann::json* found = nullptr;
    try {
      // An index beyond size_t is the library's out_of_range, not a reason to abort the game.
      if (j.contains(ptr)) found = &j.at(ptr);
    } catch (const std::exception&) {
      found = nullptr;
    }
    if (!found) return Fail(line, a[3] + " is not in " + a[2]), false;
    const nlohmann::json& v = *found;
    const std::string actual = v.is_string() ? v.get<std::string>() : v.dump();
    if (Compare(actual, a[4], RestAfter(line.text, 5), &why)) return true;
    return Fail(line, why), false;
  }
  if (a.size() < 5) return Fail(line, "expect PATH PROP OP VALUE"), false;
  GameObject* go = GameObject::FindPath(a[1]);
  if (!go) return Fail(line, "no object at " + a[1]), false;
  std::string err;
  auto actual = ReadProperty(*go, a[2], &err);
  if (!actual) return Fail(line, err), false;
  if (Compare(*actual, a[3], RestAfter(line.text, 4), &why)) return true;
  return Fail(line, a[1] + " " + a[2] + ": " + why), false;
}

void ScenarioRunner::Tree(GameObject* root) {
  auto print = [this](const std::string& text) {
    if (hooks_.print) hooks_.print(text);
    else std::printf("%s\n", text.c_str());
  };
  // Depth first, in child order: the order in which a path finds its first match.
  std::function<void(Transform&, const std::string&)> walk = [&](Transform& t, const std::string& parentPath) {
    GameObject& go = t.gameObject();
    // An object being destroyed is left out together with its children; inactive ones are still
    // printed.
    if (go.IsDestroying()) return;
    const std::string path = parentPath.empty() ? go.name : parentPath + "/" + go.name;
    print("tree " + path + "  name=\"" + go.name + "\"  active=" + (go.activeInHierarchy() ? "true" : "false"));
    for (Transform* c : t.children()) walk(*c, path);
  };
  if (root) {
    std::string parentPath;
    // Climbs to the top so that a subtree is printed with full paths: for C under A/B the prefix
    // becomes B, then A/B.
    for (const Transform* p = root->transform().parent(); p; p = p->parent()) {
      parentPath = parentPath.empty() ? p->gameObject().name : p->gameObject().name + "/" + parentPath;
    }
    walk(root->transform(), parentPath);
    return;
  }
  for (GameObject* r : World::Get().roots()) walk(r->transform(), "");
}

// Handles "active" itself and leaves other properties to ScenarioUi. An empty result makes Expect
// fail with the text in error.
std::optional<std::string> ScenarioRunner::ReadProperty(GameObject& go, const std::string& prop, std::string* error) {
  if (prop == "active") return std::string(go.activeInHierarchy() ? "true" : "false");
  return ScenarioUi::Read(go, prop, error);
}

}  // namespace engine
