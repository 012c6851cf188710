// Frame cost of the drop-and-merge field (update, physics, contact handling; no rendering) with 50 to 300
// pieces dropped into the first map and left to settle, against plain Bullet stepping a mirror of the
// same scene read once the engine's pile has settled (bench/BulletMirror.h): the same bodies, the same
// pile, the same settle rule. Both report how many pieces sleep at the end.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "BulletMirror.h"

#include "content/Content.h"
#include "content/field/FieldContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/SceneLoader.h"
#include "engine/storage/SaveWriter.h"
#include "game/boot/GameOptions.h"
#include "game/modes/field/BattleManager.h"
#include "game/modes/field/Cube.h"
#include "game/modes/field/CubeManager.h"
#include "game/shell/SingletonRegistry.h"

namespace {

constexpr float kFrame = bench::BulletMirror::kFrame;
constexpr int kSettleFrames = 900;

struct Spot {
  float x, y;
  int level;
};

// Rows of small pieces, levels 1 and 2 alternating, dropped a little apart into the first map.
std::vector<Spot> Spots(int n) {
  std::vector<Spot> out;
  for (int i = 0; i < n; ++i) {
    const int row = i / 11, col = i % 11;
    out.push_back({-2.5f + 0.5f * float(col) + 0.05f * float(row % 2), -2.6f + 0.62f * float(row), 1 + (i + row) % 2});
  }
  return out;
}

void Frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine::Input::BeginFrame();
    engine::World::Get().Frame(kFrame);
  }
}

// The field with its pieces placed and their bodies open, not yet stepped.
void BootField(int pieces) {
  engine::World::ResetForTests();
  game::SingletonRegistry::ResetAll();
  engine::Log::SetConsole(false);
  engine::Random::Seed(5);
  // One folder a process: two runs side by side (two worktrees benching at once) would otherwise empty
  // each other's folder mid-boot, or boot from the other's saved field.
  struct Folder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("nm-bench-field-" + std::to_string(static_cast<long>(getpid())));
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder;
  const std::filesystem::path& dir = folder.path;
  engine::SaveWriter::Flush();  // nothing of the last boot is still being written into it
  std::filesystem::remove_all(dir);
  game::GameOptions options;
  options.dataDir = dir.string();
  std::filesystem::path applied;
  std::string err;
  options.Apply(&applied, &err);
  content::RegisterAll();
  engine::SceneLoader::LoadScene("Main");
  Frames(2);
  content::RegisterFieldPrefabs();
  content::BuildField(nullptr);
  Frames(1);
  game::BattleManager* bm = game::BattleManager::Instance();
  bm->gameType = game::GameType::Cube;
  bm->StartGame();
  for (const Spot& s : Spots(pieces)) {
    game::Cube* c = game::CubeManager::Instance().Create();
    c->Init(s.level, "", false);
    c->transform().SetPosition({s.x, s.y, 0});
    c->OpenRigidbody();
    // Kept from merging so the count stays put; their contacts are still handled every step.
    c->isCollision = true;
  }
}

// The falling pieces, as the peer counts its bodies: the piece held for the next drop is kinematic.
int Pieces() {
  int n = 0;
  for (game::Cube* c : game::CubeManager::Instance().cubeList) n += c->rbody && !c->rbody->isKinematic;
  return n;
}

int SleepingPieces() {
  int n = 0;
  for (game::Cube* c : game::CubeManager::Instance().cubeList) n += c->rbody && c->rbody->IsSleeping();
  return n;
}

void BM_FieldFrame(benchmark::State& state) {
  BootField(static_cast<int>(state.range(0)));
  Frames(kSettleFrames);
  for (auto _ : state) {
    engine::Input::BeginFrame();
    engine::World::Get().Frame(kFrame);
  }
  state.counters["pieces"] = Pieces();
  state.counters["sleeping"] = SleepingPieces();
  engine::World::ResetForTests();
  game::SingletonRegistry::ResetAll();
}

void BM_PlainBullet(benchmark::State& state) {
  BootField(static_cast<int>(state.range(0)));
  Frames(kSettleFrames);
  {
    // The mirror is read from the settled pile, then the engine's world goes away.
    bench::BulletMirror mirror;
    engine::World::ResetForTests();
    game::SingletonRegistry::ResetAll();
    mirror.Start();
    for (auto _ : state) mirror.Frame();
    state.counters["pieces"] = mirror.Bodies();
    state.counters["sleeping"] = mirror.Sleeping();
  }
}

}  // namespace

BENCHMARK(BM_FieldFrame)->Name("field_frame/ours")->Arg(0)->Arg(50)->Arg(100)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainBullet)->Name("field_frame/peer")->Arg(0)->Arg(50)->Arg(100)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
