// One idle field-view frame beside a plain memcpy of the bytes that frame
// writes, in the same run: compare the bytes_per_second of each pair (the
// frame's time over the memcpy's is the ratio to watch).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "PatternSurface.h"
#include "core/HuntFrames.h"
#include "field/FieldView.h"
#include "platform/Platform.h"
#include "state/GameState.h"

namespace {

constexpr int kHunterTile = 64;
constexpr int kViewCells = 17;
constexpr int kWorkSize = 544;

// A hunt in progress: sheets the size of the real ones, the hunter standing
// at the start area's middle and the dog beside him.
std::unique_ptr<GameState> HuntingState() {
  auto game = std::make_unique<GameState>();
  game->picWork = PatternSurface(kWorkSize, kWorkSize);
  game->picPlay = PatternSurface(640, 480);
  game->picTile = PatternSurface(3008, 480);
  game->picSprites = PatternSurface(784, 896);
  game->picAlpha = PatternSurface(640, 348);
  game->HunterX = game->HunterY = kHunterTile;
  game->ViewX = game->ViewY = kHunterTile - 8;
  game->HunterFacing = 4;
  game->Dog.TileX = kHunterTile + 2;
  game->Dog.TileY = kHunterTile + 1;
  game->Dog.OffsetX = 5.5f;
  game->Dog.OffsetY = -3.5f;
  game->WindDir = 3;
  return game;
}

// Ground tiles everywhere and cover on about `percent` of the cells, spread
// by a fixed hash.
void LaySyntheticMap(GameState& game, int percent) {
  for (int x = kMapMin; x <= kMapMax; ++x) {
    for (int y = kMapMin; y <= kMapMax; ++y) {
      const uint32_t hash = uint32_t(x + 20) * 73856093u ^ uint32_t(y + 20) * 19349663u;
      MapCell& cell = game.FieldMap(x, y);
      cell.SheetX = int16_t(32 * (hash % 94));
      cell.SheetY = int16_t(32 * ((hash >> 5) % 9));
      cell.Overlay = int16_t((hash >> 10) % 100 < uint32_t(percent) ? 1 + (hash >> 17) % 10 : 0);
    }
  }
}

// The built area 1 from the build folder: 146 x 146 records of five 16-bit
// values, column after column from (-9, -9). False when it is not there.
bool LayBuiltMap(GameState& game) {
  std::ifstream file("field1.map", std::ios::binary);
  if (!file) return false;
  for (int x = -9; x <= kMapMax; ++x) {
    for (int y = -9; y <= kMapMax; ++y) {
      std::array<int16_t, 5> values{};
      if (!file.read(reinterpret_cast<char*>(values.data()), sizeof(values))) return false;
      game.FieldMap(x, y) = MapCell{values[0], values[1], values[2], values[3], values[4]};
    }
  }
  return true;
}

// The part of a size x size block at (x, y) that lies on picWork.
int64_t VisiblePixels(int x, int y, int size) {
  const int64_t width = std::min(x + size, kWorkSize) - std::max(x, 0);
  const int64_t height = std::min(y + size, kWorkSize) - std::max(y, 0);
  return width > 0 && height > 0 ? width * height : 0;
}

// Every byte the frame writes: the ground tiles, both halves of each masked
// sprite, the wind arrow and the copy to the screen.
int64_t FrameBytes(const GameState& game, int& coverCells) {
  int64_t pixels = int64_t(kViewCells) * kViewCells * 32 * 32;
  coverCells = 0;
  for (int x = game.ViewX; x < game.ViewX + kViewCells; ++x) {
    for (int y = game.ViewY; y < game.ViewY + kViewCells; ++y) {
      if (game.FieldMap(x, y).Overlay <= 0) continue;
      ++coverCells;
      pixels += 2 * VisiblePixels(32 * (x - game.ViewX - 1), 32 * (y - game.ViewY - 1), 96);
    }
  }
  pixels += 2 * 50 * 50 + 2 * 48 * 48 + 68 * 68 + 480 * 480;
  return pixels * int64_t(sizeof(uint32_t));
}

void RunFrames(benchmark::State& state, GameState& game) {
  int coverCells = 0;
  const int64_t bytes = FrameBytes(game, coverCells);
  for (auto _ : state) {
    DrawFieldMap(game);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
  state.counters["cover_cells"] = coverCells;
  state.counters["frame_bytes"] = double(bytes);
}

// The same number of bytes copied by memcpy into a buffer the size of
// picWork, pass after pass, as the frame rewrites picWork.
void RunMemcpy(benchmark::State& state, int64_t bytes) {
  const size_t chunk = size_t(kWorkSize) * kWorkSize * sizeof(uint32_t);
  std::vector<char> from(chunk, 1);
  std::vector<char> to(chunk, 2);
  for (auto _ : state) {
    for (int64_t done = 0; done < bytes; done += int64_t(chunk)) {
      benchmark::DoNotOptimize(from.data());
      std::memcpy(to.data(), from.data(), size_t(std::min<int64_t>(bytes - done, int64_t(chunk))));
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
  state.counters["frame_bytes"] = double(bytes);
}

void BM_IdleFrameSynthetic(benchmark::State& state) {
  auto game = HuntingState();
  LaySyntheticMap(*game, int(state.range(0)));
  RunFrames(state, *game);
}
BENCHMARK(BM_IdleFrameSynthetic)->Arg(15)->Arg(25);

void BM_IdleFrameSyntheticMemcpyBaseline(benchmark::State& state) {
  auto game = HuntingState();
  LaySyntheticMap(*game, int(state.range(0)));
  int coverCells = 0;
  RunMemcpy(state, FrameBytes(*game, coverCells));
}
BENCHMARK(BM_IdleFrameSyntheticMemcpyBaseline)->Arg(15)->Arg(25);

void BM_IdleFrameBuiltMap(benchmark::State& state) {
  auto game = HuntingState();
  if (!LayBuiltMap(*game)) {
    state.SkipWithError("field1.map not found in the working folder");
    return;
  }
  RunFrames(state, *game);
}
BENCHMARK(BM_IdleFrameBuiltMap);

void BM_IdleFrameBuiltMapMemcpyBaseline(benchmark::State& state) {
  auto game = HuntingState();
  if (!LayBuiltMap(*game)) {
    state.SkipWithError("field1.map not found in the working folder");
    return;
  }
  int coverCells = 0;
  RunMemcpy(state, FrameBytes(*game, coverCells));
}
BENCHMARK(BM_IdleFrameBuiltMapMemcpyBaseline);

}  // namespace
