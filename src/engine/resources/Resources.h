#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// Everything the game loads by path (no extension): text files under assets/, and resources that
// content registers — made now, made on first use by a generator, or made for any name in a folder.
class Resources {
 public:
  template <class T>
  using Maker = std::function<std::shared_ptr<T>()>;
  template <class T>
  using FolderMaker = std::function<std::shared_ptr<T>(std::string_view name)>;

  // Registered text first, then assets/<path>.json, .txt or the exact file. UTF-8 paths.
  static std::optional<std::string> LoadText(std::string_view path);
  static void RegisterText(std::string path, std::string text);

  template <class T>
  static void Register(std::string path, std::shared_ptr<T> value) {
    Bucket(typeid(T))[std::move(path)] = Entry{std::static_pointer_cast<void>(std::move(value)), {}};
  }
  template <class T>
  static void RegisterGenerator(std::string path, Maker<T> make) {
    Bucket(typeid(T))[std::move(path)] = Entry{nullptr, [m = std::move(make)] { return std::static_pointer_cast<void>(m()); }};
  }
  // Any path under folder resolves by calling make with the rest of the path (nullptr: no such resource).
  template <class T>
  static void RegisterFolderGenerator(std::string folder, FolderMaker<T> make) {
    Folders(typeid(T))[std::move(folder)] = [m = std::move(make)](std::string_view n) {
      return std::static_pointer_cast<void>(m(n));
    };
  }

  template <class T>
  static T* Load(std::string_view path) {
    return static_cast<T*>(LoadErased(typeid(T), path));
  }
  // Every registered resource directly or deeper under folder, sorted by path.
  template <class T>
  static std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> out;
    for (const std::string& p : ListPaths(typeid(T), folder)) {
      if (T* t = Load<T>(p)) out.push_back(t);
    }
    return out;
  }
  // The paths LoadAll would load, without making anything.
  template <class T>
  static std::vector<std::string> List(std::string_view folder) {
    return ListPaths(typeid(T), folder);
  }
  template <class T>
  static bool Has(std::string_view path) {
    return Load<T>(path) != nullptr;
  }

  static void SetAssetsDir(std::filesystem::path dir);
  static const std::filesystem::path& AssetsDir();
  static void Clear();  // forgets everything registered (tests)

  struct Entry {
    std::shared_ptr<void> value;
    std::function<std::shared_ptr<void>()> make;
  };

 private:
  static std::map<std::string, Entry, std::less<>>& Bucket(std::type_index t);
  static std::map<std::string, std::function<std::shared_ptr<void>(std::string_view)>, std::less<>>& Folders(
      std::type_index t);
  static void* LoadErased(std::type_index t, std::string_view path);
  static std::vector<std::string> ListPaths(std::type_index t, std::string_view folder);
};

}  // namespace engine
