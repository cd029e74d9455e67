// One map-view frame (16,384 cells of 4x4 pixels and the 480x480 copy to the
// hunting screen) beside a plain memcpy of the same bytes, in the same run:
// the frame's time over the memcpy's is the ratio to watch.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "PatternSurface.h"
#include "field/MapView.h"
#include "platform/Platform.h"
#include "state/GameState.h"

namespace {

constexpr int64_t kFrameBytes =
    (int64_t(kMapCells) * kMapCells * 4 * 4 + 480 * 480) * int64_t(sizeof(uint32_t));

// Sheets of the real sizes and ground tiles spread over the whole sheet.
std::unique_ptr<GameState> MapViewState() {
  auto game = std::make_unique<GameState>();
  game->picWork = PatternSurface(544, 544);
  game->picPlay = PatternSurface(640, 480);
  game->picTile = PatternSurface(3008, 480);
  for (int x = 1; x <= kMapCells; ++x) {
    for (int y = 1; y <= kMapCells; ++y) {
      const uint32_t hash = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u;
      MapCell& cell = game->FieldMap(x, y);
      cell.SheetX = int16_t(32 * (hash % 94));
      cell.SheetY = int16_t(32 * ((hash >> 5) % 9));
    }
  }
  game->HunterX = game->HunterY = 64;
  game->Dog.TileX = game->Dog.TileY = 66;
  return game;
}

void BM_MapViewFrame(benchmark::State& state) {
  auto game = MapViewState();
  for (auto _ : state) {
    DrawZoomMapFrame(*game);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kFrameBytes);
}
BENCHMARK(BM_MapViewFrame);

void BM_MapViewFrameMemcpyBaseline(benchmark::State& state) {
  std::vector<char> from(size_t(kFrameBytes), 1);
  std::vector<char> to(size_t(kFrameBytes), 2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(from.data());
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kFrameBytes);
}
BENCHMARK(BM_MapViewFrameMemcpyBaseline);

}  // namespace
