#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#if !defined(__EMSCRIPTEN__)
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {
// Where the web page's data package puts the font.
constexpr const char* kPackagedFont = "/fonts/game.ttf";

// A font file's bytes. On the desktop the file is mapped, so only the pages the faces touch (the tables
// and the glyphs drawn) become resident, not the whole file of megabytes; the browser reads it.
class FontBytes {
 public:
  FontBytes() = default;
  FontBytes(const FontBytes&) = delete;
  FontBytes& operator=(const FontBytes&) = delete;
  FontBytes(FontBytes&& o) noexcept { *this = std::move(o); }
  FontBytes& operator=(FontBytes&& o) noexcept {
    if (this != &o) {
      clear();
      std::swap(map_, o.map_);
      std::swap(mapSize_, o.mapSize_);
      read_.swap(o.read_);
    }
    return *this;
  }
  ~FontBytes() { clear(); }
  bool Load(const std::string& file) {
    clear();
#if !defined(__EMSCRIPTEN__)
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size < (1LL << 31)) {
      void* m = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (m != MAP_FAILED) {
        map_ = m;
        mapSize_ = static_cast<size_t>(st.st_size);
      }
    }
    ::close(fd);
    if (map_) return true;
#endif
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    read_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad() && !read_.empty();
  }
  const char* data() const { return map_ ? static_cast<const char*>(map_) : read_.data(); }
  size_t size() const { return map_ ? mapSize_ : read_.size(); }
  bool empty() const { return size() == 0; }
  void clear() {
#if !defined(__EMSCRIPTEN__)
    if (map_) ::munmap(map_, mapSize_);
#endif
    map_ = nullptr;
    mapSize_ = 0;
    read_.clear();
    read_.shrink_to_fit();
  }

 private:
  void* map_ = nullptr;
  size_t mapSize_ = 0;
  std::vector<char> read_;
};

struct Face {
  TTF_Font* font = nullptr;
  bool drawn = false;  // asked for to draw with at least once
  int lastAsked = 0;   // frame count
};

struct FontState {
  std::string requested;
  std::string resolved;
  long faceIndex = 0;
  bool resolvedOnce = false;
  std::map<std::pair<int, int>, Face> open;
  // The resolved file's bytes, loaded once and shared by every size and outline; faces read from here
  // for as long as they are open.
  FontBytes bytes;
  int fileReads = 0;
  // Resolving on a thread of its own (ResolveInBackground); joined before any of the above is read,
  // and its log lines are written then, on the main thread.
  std::thread resolving;
  std::vector<std::pair<LogType, std::string>> resolvingLog;
  ~FontState() {
    if (resolving.joinable()) resolving.join();
  }
};
FontState& Fonts() {
  static FontState s;
  return s;
}

bool ReadWhole(const std::string& file, FontBytes* out) {
  ++Fonts().fileReads;
  return out->Load(file);
}

TTF_Font* OpenFromMemory(const FontBytes& bytes, int pixelSize, long index) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, index) : nullptr;
}

// Reads the file into bytes and keeps them when the face covers Chinese.
bool CoversChinese(const std::string& file, long index, FontBytes* bytes) {
  FontBytes data;
  if (!ReadWhole(file, &data)) return false;
  TTF_Font* f = OpenFromMemory(data, 16, index);
  if (!f) return false;
  const bool ok = TTF_GlyphIsProvided32(f, 0x4E2D) && TTF_GlyphIsProvided32(f, 0x7EA2);  // 中 红
  TTF_CloseFont(f);
  if (ok) *bytes = std::move(data);
  return ok;
}
}  // namespace

std::string FontLibrary::FindWithFontconfig() {
  std::string out;
#if defined(__EMSCRIPTEN__)
  // The browser has no font service: the font comes in the page's data package.
  return out;
#else
  if (!FcInit()) return out;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pat, &res)) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
      out = reinterpret_cast<const char*>(file);
      if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) Fonts().faceIndex = index;
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return out;
#endif
}

namespace {
void Settle(FontState& s) {
  if (!s.resolving.joinable()) return;
  s.resolving.join();
  for (auto& [type, line] : std::exchange(s.resolvingLog, {})) Log::Write(type, line);
}

bool StartTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
    return false;
  }
  // Fonts and fontconfig's caches go back at exit, so leak checks see only our own mistakes.
  std::atexit([] {
    Settle(Fonts());
    FontLibrary::CloseAll();
    TTF_Quit();
#if !defined(__EMSCRIPTEN__)
    FcFini();
#endif
  });
  return true;
}

// Fills resolved, bytes and faceIndex; may run on the resolving thread, so it logs into log.
void Resolve(FontState& s, std::vector<std::pair<LogType, std::string>>* log) {
  if (!s.requested.empty()) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(s.requested, ec) && ReadWhole(s.requested, &s.bytes)) {
      s.resolved = s.requested;
      return;
    }
    log->emplace_back(LogType::Warning, "text: font file not found, using the system font: " + s.requested);
  }
  // fontconfig's choice first, then the fonts the setup script installs.
  std::string candidate = FontLibrary::FindWithFontconfig();
  if (!candidate.empty() && CoversChinese(candidate, s.faceIndex, &s.bytes)) {
    s.resolved = candidate;
    return;
  }
  for (const char* known : {kPackagedFont, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                            "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"}) {
    if (known != candidate && CoversChinese(known, 0, &s.bytes)) {
      s.faceIndex = 0;
      s.resolved = known;
      return;
    }
  }
  // No Chinese, but better than no text.
  if (!candidate.empty() && ReadWhole(candidate, &s.bytes)) s.resolved = candidate;
  if (s.resolved.empty()) log->emplace_back(LogType::Error, "text: no font found; texts will not be drawn");
}

// Forgets the last resolution; false when SDL_ttf cannot start (no font then).
bool BeginResolve(FontState& s) {
  s.resolvedOnce = true;
  s.resolved.clear();
  s.bytes.clear();
  s.faceIndex = 0;
  return StartTtf();
}
}  // namespace

void FontLibrary::SetFontFile(std::string path) {
  CloseAll();
  FontState& s = Fonts();
  Settle(s);
  s.requested = std::move(path);
  s.resolvedOnce = false;
  s.bytes.clear();
}

const std::string& FontLibrary::FontFile() {
  FontState& s = Fonts();
  Settle(s);
  if (s.resolvedOnce) return s.resolved;
  if (!BeginResolve(s)) return s.resolved;
  std::vector<std::pair<LogType, std::string>> log;
  Resolve(s, &log);
  for (auto& [type, line] : log) Log::Write(type, line);
  return s.resolved;
}

void FontLibrary::ResolveInBackground() {
#if !defined(__EMSCRIPTEN__)
  FontState& s = Fonts();
  Settle(s);
  if (s.resolvedOnce || !BeginResolve(s)) return;
  s.resolving = std::thread([&s] { Resolve(s, &s.resolvingLog); });
#endif
}

TTF_Font* FontLibrary::Get(int pixelSize, int outline) { return Open(pixelSize, outline, true); }

TTF_Font* FontLibrary::GetForMeasuring(int pixelSize, int outline) { return Open(pixelSize, outline, false); }

TTF_Font* FontLibrary::Open(int pixelSize, int outline, bool toDraw) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  outline = std::clamp(outline, 0, 32);
  FontState& s = Fonts();
  const auto key = std::make_pair(pixelSize, outline);
  if (auto it = s.open.find(key); it != s.open.end()) {
    it->second.drawn |= toDraw;
    it->second.lastAsked = Time::frameCount();
    return it->second.font;
  }
  const std::string& file = FontFile();
  if (file.empty()) return nullptr;
  TTF_Font* f = OpenFromMemory(s.bytes, pixelSize, s.faceIndex);
  if (!f) {
    Log::Error(std::string("text: cannot open font: ") + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(f, outline);
  s.open[key] = Face{f, toDraw, Time::frameCount()};
  return f;
}

int FontLibrary::FileReads() {
  Settle(Fonts());
  return Fonts().fileReads;
}

int FontLibrary::CloseIdleMeasuringFaces(int idleFrames) {
  FontState& s = Fonts();
  int closed = 0;
  for (auto it = s.open.begin(); it != s.open.end();) {
    if (!it->second.drawn && Time::frameCount() - it->second.lastAsked >= idleFrames) {
      TTF_CloseFont(it->second.font);
      it = s.open.erase(it);
      ++closed;
    } else {
      ++it;
    }
  }
#if defined(__GLIBC__)
  // The faces' memory lies between live blocks; without a trim it stays resident though free.
  if (closed > 0) malloc_trim(0);
#endif
  return closed;
}

int FontLibrary::OpenFaces() { return static_cast<int>(Fonts().open.size()); }

void FontLibrary::CloseAll() {
  for (auto& [k, f] : Fonts().open) TTF_CloseFont(f.font);
  Fonts().open.clear();
}

}  // namespace engine
