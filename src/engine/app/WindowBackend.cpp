#include "engine/app/WindowBackend.h"

namespace engine {

namespace {
std::function<std::unique_ptr<WindowBackend>()>& Factory() {
  static std::function<std::unique_ptr<WindowBackend>()> f;
  return f;
}
std::shared_ptr<Texture>& IconPicture() {
  static std::shared_ptr<Texture> icon;
  return icon;
}
}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::Create() { return Factory() ? Factory()() : nullptr; }

void WindowBackend::SetFactory(std::function<std::unique_ptr<WindowBackend>()> factory) {
  Factory() = std::move(factory);
}

void WindowBackend::SetIcon(std::shared_ptr<Texture> icon) { IconPicture() = std::move(icon); }

const std::shared_ptr<Texture>& WindowBackend::Icon() { return IconPicture(); }

}  // namespace engine
