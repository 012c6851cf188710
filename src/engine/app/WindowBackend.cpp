/*
 * Keeps the one factory that makes windows: SetFactory replaces it, and Create returns null as
 * long as none is installed.
 */
#include "engine/app/WindowBackend.h"

namespace engine {

namespace {
std::function<std::unique_ptr<WindowBackend>()>& Factory() {
  static std::function<std::unique_ptr<WindowBackend>()> f;
  return f;
}
}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::Create() { return Factory() ? Factory()() : nullptr; }

void WindowBackend::SetFactory(std::function<std::unique_ptr<WindowBackend>()> factory) {
  Factory() = std::move(factory);
}

}  // namespace engine
