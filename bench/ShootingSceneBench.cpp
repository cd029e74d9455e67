// One shooting-scene frame and the once-a-scene bird-sheet scaling, each
// beside a plain memcpy of the bytes it writes, in the same run: the ratio of
// each pair's times is the figure to watch.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "PatternSurface.h"
#include "shooting/SheetScaling.h"
#include "shooting/ShootingScene.h"
#include "state/GameState.h"

namespace {

// The scene's bird count, the size birds are drawn at, and the scene and gun sizes, which also set
// the byte count below.
constexpr int kBirds = 7;
constexpr int kBirdSize = 56;
constexpr int kSceneWidth = 640;
constexpr int kSceneHeight = 480;
constexpr int kGunWidth = 350;
constexpr int kGunHeight = 270;

// A bird sheet with round birds in every cell and their masks below.
Surface BirdSheet() {
  // Only the upper half is drawn into. Each cell's image keeps the scrambled pattern inside a
  // circle of radius 24 around (32, 32) of the cell and is set to 0 outside it. The row half a
  // sheet lower gets the matching mask: 0 on the bird and 0x00FFFFFF around it. For example, x %
  // kBirdCell = 40 and y % kBirdCell = 40 give dx = dy = 8, and 128 < 576, so that is a bird
  // pixel. A remainder of 0 gives dx = -32 and 1024, so that is background.
  Surface sheet = PatternSurface(kBirdSheetWidth, kBirdSheetHeight);
  const int half = kBirdSheetHeight / 2;
  for (int y = 0; y < half; ++y) {
    for (int x = 0; x < kBirdSheetWidth; ++x) {
      const int dx = x % kBirdCell - 32;
      const int dy = y % kBirdCell - 32;
      const bool bird = dx * dx + dy * dy < 24 * 24;
      uint32_t& image = sheet.pixels[size_t(y) * kBirdSheetWidth + size_t(x)];
      if (!bird) image = 0;
      sheet.pixels[size_t(y + half) * kBirdSheetWidth + size_t(x)] = bird ? 0 : 0x00FFFFFFu;
    }
  }
  return sheet;
}

// Seven birds in view, a feather burst, the gun swinging after a shot.
std::unique_ptr<GameState> SceneState() {
  auto game = std::make_unique<GameState>();
  game->picLandscape = PatternSurface(2400, 800);
  game->picWork = PatternSurface(kSceneWidth, kSceneHeight);
  game->picPlay = PatternSurface(kSceneWidth, kSceneHeight);
  game->picTile = PatternSurface(kGunWidth, 2 * kGunHeight);
  game->picSprites = BirdSheet();
  game->picAlpha = PatternSurface(640, 348);
  // The sheet is scaled once while the state is built, outside the timed loop, so the frame
  // benchmark times only the composing, with birds of kBirdSize.
  ScaleBirdSheet(game->picSprites, kBirdSize);
  game->Coveys[0].Count = kBirds;
  game->FoundCovey = 0;
  game->ScrollX = 880;
  game->ScrollY = 320;
  game->FrameTime = 0;  // the birds stay where they are
  for (int i = 1; i <= kBirds; ++i) {
    FlushBird& bird = game->Flock[size_t(i)];
    bird.State = 1;
    bird.X = float(900 + 70 * i);
    bird.Y = float(400 + 20 * i);
    // Odd-numbered birds take column base 0 and even-numbered ones 576.
    bird.ColumnBase = int16_t(i % 2 ? 0 : 576);
    bird.ClimbRow = 64;
  }
  game->FeatherFrames = 100;
  for (size_t f = 0; f < game->Feathers.size(); ++f) {
    game->Feathers[f].X = float(1100 + f);
    game->Feathers[f].Y = float(500 + f);
  }
  game->GunX = 136;
  game->GunY = 300;
  game->GunKick = 3;
  return game;
}

// Two whole-scene writes, a mask and an image write for each bird, and two gun-sized writes:
// (614,400 + 43,904 + 189,000) pixels times 4 is 3,389,216 bytes.
constexpr size_t kFrameBytes = sizeof(uint32_t) * (2 * size_t(kSceneWidth) * kSceneHeight +
                                                   2 * size_t(kBirds) * kBirdSize * kBirdSize +
                                                   2 * size_t(kGunWidth) * kGunHeight);

void ShootingSceneFrame(benchmark::State& state) {
  auto game = SceneState();
  int gone = 0;
  for (auto _ : state) {
    // These are put back before each frame so that every timed frame starts from the same feather
    // count and gun kick, whatever the previous frame left in them.
    game->FeatherFrames = 100;
    game->GunKick = 3;
    ComposeSceneFrame(*game, kBirdSize, gone);
    // This keeps the composed screen in use, so the frame's work cannot be dropped as unused.
    benchmark::DoNotOptimize(game->picPlay.pixels.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFrameBytes));
}
BENCHMARK(ShootingSceneFrame);

void MemcpyOfSceneFrameBytes(benchmark::State& state) {
  std::vector<uint8_t> from(kFrameBytes, 1);
  std::vector<uint8_t> to(kFrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFrameBytes));
}
BENCHMARK(MemcpyOfSceneFrameBytes);

constexpr size_t kSheetBytes = sizeof(uint32_t) * size_t(kBirdSheetWidth) * kBirdSheetHeight;

void BirdSheetScaling(benchmark::State& state) {
  // ScaleBirdSheet works on the sheet in place. The untouched sheet is therefore copied back with
  // timing paused, so every timed call starts from the same full-size sheet. The benchmark's
  // argument is the bird size asked for.
  const Surface pristine = BirdSheet();
  Surface sheet = pristine;
  for (auto _ : state) {
    state.PauseTiming();
    sheet.pixels = pristine.pixels;
    state.ResumeTiming();
    ScaleBirdSheet(sheet, int(state.range(0)));
    benchmark::DoNotOptimize(sheet.pixels.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSheetBytes));
}
BENCHMARK(BirdSheetScaling)->Arg(48)->Arg(66)->Unit(benchmark::kMillisecond);

void MemcpyOfBirdSheetBytes(benchmark::State& state) {
  std::vector<uint8_t> from(kSheetBytes, 1);
  std::vector<uint8_t> to(kSheetBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kSheetBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSheetBytes));
}
BENCHMARK(MemcpyOfBirdSheetBytes)->Unit(benchmark::kMillisecond);

}  // namespace
