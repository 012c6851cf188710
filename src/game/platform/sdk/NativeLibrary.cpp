#include "game/platform/sdk/NativeLibrary.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "game/platform/sdk/NativeAbi.h"
#include "game/platform/sdk/QzUtils.h"

namespace qzgame {

namespace {

struct LibraryState {
  std::mutex mutex;
  void* handle = nullptr;
  // Set even when opening fails, so a missing library is searched for and reported once, not on
  // every request.
  bool tried = false;
  std::string chosenFile;
  std::unordered_map<std::string, void*> symbols;
  std::set<std::string> reported;
};

LibraryState& State() {
  static LibraryState s;
  return s;
}

std::string FileName() { return std::string("lib") + QzUtils::QZGAME_LIB + ".so"; }

std::vector<std::string> Candidates(const std::string& chosen) {
  if (!chosen.empty()) return {chosen};
  std::vector<std::string> out;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    out.push_back((exe.parent_path() / FileName()).string());
    out.push_back((exe.parent_path().parent_path() / FileName()).string());
    // Installed: bin/numbermerge beside lib/numbermerge/.
    out.push_back((exe.parent_path().parent_path() / "lib" / "numbermerge" / FileName()).string());
  }
  out.push_back(FileName());
  return out;
}

// The library writes its own lines (toasts, crash reports) through this.
void WriteLibraryLine(int32_t priority, const char* text) {
  // A null text is written as an empty line.
  const std::string_view line = text ? text : "";
  if (priority >= 4) {  // assertions, errors, exceptions
    engine::Log::Error(line);
  } else if (priority == 3) {
    engine::Log::Warn(line);
  } else {
    engine::Log::Info(line);
  }
}

// Called with the lock held; returns the log line to write once the lock is let go.
std::string OpenLocked(LibraryState& s) {
  s.tried = true;
  std::string lastError;
  for (const std::string& file : Candidates(s.chosenFile)) {
    if (void* h = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      s.handle = h;
      if (auto* setLog = reinterpret_cast<void (*)(QzLogFunc)>(dlsym(h, "Qzgame_Desktop_setLogFunc"))) {
        // Runs with the mutex held; WriteLibraryLine does not take it, so the library may log from
        // inside this call.
        setLog(&WriteLibraryLine);
      }
      return {};
    } else if (const char* e = dlerror()) {
      lastError = e;
    }
  }
  return "native library " + FileName() + " not found; its services answer none (" + lastError + ")";
}

}  // namespace

void* NativeLibrary::Symbol(const char* name) {
  LibraryState& s = State();
  std::string line;
  void* found = nullptr;
  {
    std::lock_guard lock(s.mutex);
    if (auto it = s.symbols.find(name); it != s.symbols.end()) return it->second;
    if (!s.tried) line = OpenLocked(s);
    if (s.handle) {
      dlerror();
      found = dlsym(s.handle, name);
      // insert reports true only for a new name, so each missing entry point is logged once until
      // UseFile clears the set.
      if (!found && s.reported.insert(name).second) {
        line = std::string("native entry point ") + name + " missing; it answers none";
      }
    }
    // Only found entry points are kept: a missing one answers null through the cheap path below.
    if (found) s.symbols.emplace(name, found);
  }
  // Logged after the lock is released, so the log's work never runs while other threads wait for
  // the mutex.
  if (!line.empty()) engine::Log::Warn(line);
  return found;
}

void NativeLibrary::UseFile(const std::string& path) {
  LibraryState& s = State();
  std::lock_guard lock(s.mutex);
  // The cached addresses belong to the closed library and must go with it. Callers must not keep a
  // pointer from Get across this call.
  if (s.handle) dlclose(s.handle);
  s.handle = nullptr;
  s.tried = false;
  s.chosenFile = path;
  s.symbols.clear();
  s.reported.clear();
}

void NativeLibrary::Reset() { UseFile({}); }

bool NativeLibrary::IsOpen() {
  LibraryState& s = State();
  std::lock_guard lock(s.mutex);
  return s.handle != nullptr;
}

}  // namespace qzgame
