/*
 * Holds the one installed host and carries traffic both ways. Calls go to Host(), which creates a
 * SimulatedHost if none is installed. Reports enter through Deliver, which moves them to the main
 * thread when needed, and DeliverNow then hands them to AndroidControl or to a scene object found
 * by name.
 */
#include "game/platform/android/HostBridge.h"

#include <charconv>
#include <vector>

#include "engine/compat/CharConv.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "game/platform/android/AndroidControl.h"
#include "game/platform/android/SimulatedHost.h"
#include "game/shell/SingletonRegistry.h"

namespace game {

namespace {
// Both statics are set up on first use, and the comma expression makes the registration run just
// once.
std::unique_ptr<IHost>& Slot() {
  static std::unique_ptr<IHost> host;
  // A fresh game in a test starts again with the desktop host.
  static bool registered = (SingletonRegistry::Add([] { Slot().reset(); }), true);
  (void)registered;
  return host;
}
}  // namespace

IHost& HostBridge::Install(std::unique_ptr<IHost> host) {
  auto& slot = Slot();
  slot = std::move(host);
  // Installing null brings back the simulated host, so the returned reference always has an object
  // behind it, valid until the next Install or reset.
  if (!slot) slot = std::make_unique<SimulatedHost>();
  return *slot;
}

IHost& HostBridge::Host() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<SimulatedHost>();
  return *slot;
}

void HostBridge::Call(std::string_view method, std::span<const HostArg> args) { Host().Call(method, args); }

void HostBridge::Call(std::string_view method, std::initializer_list<HostArg> args) {
  Host().Call(method, std::span<const HostArg>(args.begin(), args.size()));
}

void HostBridge::Deliver(std::string_view target, std::string_view method, std::string_view arg) {
  // The views may point to memory the caller frees after returning, so the text is copied before
  // it can be queued.
  std::string t(target), m(method), a(arg);
  if (engine::MainThreadQueue::IsMainThread()) {
    DeliverNow(t, m, a);
  } else {
    engine::MainThreadQueue::Post([t = std::move(t), m = std::move(m), a = std::move(a)] { DeliverNow(t, m, a); });
  }
}

void HostBridge::DeliverNow(const std::string& target, const std::string& method, const std::string& arg) {
  if (target == kAdBridge) {
    // The result can be ignored because OnHostMessage logs unknown names itself.
    AndroidControl::Instance().OnHostMessage(method, arg);
    return;
  }
  engine::GameObject* receiver = engine::GameObject::Find(target);
  if (!receiver || !receiver->SendMessage(method, arg)) {
    engine::Log::Warn("host report " + method + " found no receiver " + target);
  }
}

// Text is quoted but not escaped, and numbers stand bare: the arguments "a", 10 and 20 give
// showMessageAdWithDP("a", 10, 20).
std::string HostBridge::Describe(std::string_view method, std::span<const HostArg> args) {
  std::string out(method);
  out += '(';
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    if (const auto* s = std::get_if<std::string>(&args[i])) {
      out += '"';
      out += *s;
      out += '"';
    } else if (const auto* n = std::get_if<int32_t>(&args[i])) {
      out += std::to_string(*n);
    } else {
      char buf[32];
      auto res = engine::CharConv::ToChars(buf, buf + sizeof buf, std::get<float>(args[i]));
      // The end comes from res.ptr, as the buffer is not treated as a terminated string.
      out.append(buf, res.ptr);
    }
  }
  out += ')';
  return out;
}

}  // namespace game
