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

namespace engine {

namespace {
// Where the web page's data package puts the font.
constexpr const char* kPackagedFont = "/fonts/game.ttf";

struct FontState {
  std::string requested;
  std::string resolved;
  long faceIndex = 0;
  bool resolvedOnce = false;
  std::map<std::pair<int, int>, TTF_Font*> open;
  // The resolved file's bytes, read once and shared by every size and outline; faces read from here
  // for as long as they are open.
  std::vector<char> bytes;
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

bool ReadWhole(const std::string& file, std::vector<char>* out) {
  ++Fonts().fileReads;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad() && !out->empty();
}

TTF_Font* OpenFromMemory(const std::vector<char>& bytes, int pixelSize, long index) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, index) : nullptr;
}

// Reads the file into bytes and keeps them when the face covers Chinese.
bool CoversChinese(const std::string& file, long index, std::vector<char>* bytes) {
  std::vector<char> data;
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

TTF_Font* FontLibrary::Get(int pixelSize, int outline) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  outline = std::clamp(outline, 0, 32);
  FontState& s = Fonts();
  const auto key = std::make_pair(pixelSize, outline);
  if (auto it = s.open.find(key); it != s.open.end()) return it->second;
  const std::string& file = FontFile();
  if (file.empty()) return nullptr;
  TTF_Font* f = OpenFromMemory(s.bytes, pixelSize, s.faceIndex);
  if (!f) {
    Log::Error(std::string("text: cannot open font: ") + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(f, outline);
  s.open[key] = f;
  return f;
}

int FontLibrary::FileReads() {
  Settle(Fonts());
  return Fonts().fileReads;
}

void FontLibrary::CloseAll() {
  for (auto& [k, f] : Fonts().open) TTF_CloseFont(f);
  Fonts().open.clear();
}

}  // namespace engine
