#include "engine/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace engine {

namespace {
struct Store {
  std::unordered_map<std::type_index, std::map<std::string, Resources::Entry, std::less<>>> buckets;
  std::unordered_map<std::type_index,
                     std::map<std::string, std::function<std::shared_ptr<void>(std::string_view)>, std::less<>>>
      folders;
  std::map<std::string, std::string, std::less<>> texts;
  std::filesystem::path assets;
};
}  // namespace

// Defined here so the private Entry type is reachable.
static Store& TheStore() {
  static Store s;
  return s;
}

std::map<std::string, Resources::Entry, std::less<>>& Resources::Bucket(std::type_index t) {
  return TheStore().buckets[t];
}

std::map<std::string, std::function<std::shared_ptr<void>(std::string_view)>, std::less<>>& Resources::Folders(
    std::type_index t) {
  return TheStore().folders[t];
}

void* Resources::LoadErased(std::type_index t, std::string_view path) {
  auto& bucket = Bucket(t);
  auto it = bucket.find(path);
  if (it != bucket.end()) {
    // A generator that returns null leaves the value empty, so it is tried again on the next load.
    if (!it->second.value && it->second.make) it->second.value = it->second.make();
    return it->second.value.get();
  }
  // The longest registered folder that holds the path makes it, once.
  auto& folders = Folders(t);
  const std::function<std::shared_ptr<void>(std::string_view)>* best = nullptr;
  size_t bestLen = 0;
  for (auto& [folder, make] : folders) {
    // The path must be longer than the folder, so the maker gets a non-empty name. With "Items/"
    // and "Items/Rare/" registered, "Items/Rare/Axe" goes to the second as "Axe".
    if (path.size() > folder.size() && path.substr(0, folder.size()) == folder && folder.size() >= bestLen) {
      best = &make;
      bestLen = folder.size();
    }
  }
  if (!best) return nullptr;
  std::shared_ptr<void> made = (*best)(path.substr(bestLen));
  if (!made) return nullptr;
  void* raw = made.get();
  // The store now owns the object, and later loads find it in the bucket.
  bucket.emplace(std::string(path), Entry{std::move(made), {}});
  return raw;
}

// Matches by plain prefix, adding no slash. Names a folder generator could make appear only once
// loaded.
std::vector<std::string> Resources::ListPaths(std::type_index t, std::string_view folder) {
  std::vector<std::string> out;
  for (auto& [p, e] : Bucket(t)) {
    if (p.size() > folder.size() && p.compare(0, folder.size(), folder) == 0) out.push_back(p);
  }
  std::sort(out.begin(), out.end());
  return out;
}

void Resources::RegisterText(std::string path, std::string text) { TheStore().texts[std::move(path)] = std::move(text); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto& texts = TheStore().texts;
  if (auto it = texts.find(path); it != texts.end()) return it->second;
  const std::filesystem::path base = AssetsDir() / std::filesystem::u8path(std::string(path));
  for (const char* ext : {".json", ".txt", ""}) {
    std::filesystem::path p = base;
    // Appends to the whole name, so "v1.2" becomes "v1.2.json" and keeps its dot.
    p += ext;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) continue;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  return std::nullopt;
}

void Resources::SetAssetsDir(std::filesystem::path dir) { TheStore().assets = std::move(dir); }

const std::filesystem::path& Resources::AssetsDir() {
  Store& s = TheStore();
  if (s.assets.empty()) {
    // NM_ASSETS points a build at another copy of the assets (packaging checks, modding).
    if (const char* env = std::getenv("NM_ASSETS"); env && *env) {
      s.assets = env;
      return s.assets;
    }
    // An installed or moved game keeps its assets beside itself (bin/../share/numbermerge); a build
    // uses the source tree it was built from.
    std::error_code ec;
#if !defined(__EMSCRIPTEN__)
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "numbermerge";
      if (std::filesystem::is_directory(installed / "config", ec)) {
        s.assets = installed;
        return s.assets;
      }
    }
#endif
#ifdef NM_ASSETS_DIR
    s.assets = NM_ASSETS_DIR;
#else
    s.assets = "assets";
#endif
  }
  return s.assets;
}

// The assets directory is kept.
void Resources::Clear() {
  Store& s = TheStore();
  s.buckets.clear();
  s.folders.clear();
  s.texts.clear();
}

}  // namespace engine
