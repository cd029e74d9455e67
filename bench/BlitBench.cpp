// Block transfer speed, each beside a plain memcpy of the same number of bytes
// in the same run: compare the bytes_per_second of each pair.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "PatternSurface.h"
#include "platform/Platform.h"
#include "platform/PlatformTesting.h"

namespace {

constexpr int SpriteSize = 50;
constexpr size_t SpriteBytes = 2 * SpriteSize * SpriteSize * sizeof(uint32_t);

// A 50x50 sprite from a sheet onto the 544x544 composition surface: the mask
// by AND, then the image by OR, at an unaligned place.
void BM_SpriteAndOr(benchmark::State& state) {
  const Surface sheet = PatternSurface(800, 800);
  Surface work = PatternSurface(544, 544);
  for (auto _ : state) {
    BlockTransfer(work, 247, 253, SpriteSize, SpriteSize, sheet, 150, 450, RasterOp::And);
    BlockTransfer(work, 247, 253, SpriteSize, SpriteSize, sheet, 150, 50, RasterOp::Or);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(SpriteBytes));
}
BENCHMARK(BM_SpriteAndOr);

void BM_SpriteMemcpyBaseline(benchmark::State& state) {
  std::vector<char> from(SpriteBytes, 1);
  std::vector<char> to(SpriteBytes, 2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(from.data());
    std::memcpy(to.data(), from.data(), SpriteBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(SpriteBytes));
}
BENCHMARK(BM_SpriteMemcpyBaseline);

constexpr int FieldSize = 480;
constexpr size_t FieldBytes = size_t(FieldSize) * FieldSize * sizeof(uint32_t);

// The field view's 480x480 copy from the composition surface to the screen.
void BM_FieldCopy(benchmark::State& state) {
  const Surface work = PatternSurface(544, 544);
  Surface play = PatternSurface(640, 480);
  for (auto _ : state) {
    BlockTransfer(play, 0, 0, FieldSize, FieldSize, work, 32, 32, RasterOp::Copy);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FieldBytes));
}
BENCHMARK(BM_FieldCopy);

void BM_FieldMemcpyBaseline(benchmark::State& state) {
  std::vector<char> from(FieldBytes, 1);
  std::vector<char> to(FieldBytes, 2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(from.data());
    std::memcpy(to.data(), from.data(), FieldBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FieldBytes));
}
BENCHMARK(BM_FieldMemcpyBaseline);

constexpr size_t SheetBytes = size_t(1152) * 1024 * sizeof(uint32_t);

// The bird sheet scaled by 0.75 in place, once per flush; bytes counted are
// the whole sheet's.
void BM_SheetStretch(benchmark::State& state) {
  const Surface original = PatternSurface(1152, 1024);
  Surface sheet = original;
  for (auto _ : state) {
    StretchTransfer(sheet, Rect{0, 0, 864, 768}, Rect{0, 0, 1152, 1024});
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(SheetBytes));
}
BENCHMARK(BM_SheetStretch);

void BM_SheetMemcpyBaseline(benchmark::State& state) {
  std::vector<char> from(SheetBytes, 1);
  std::vector<char> to(SheetBytes, 2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(from.data());
    std::memcpy(to.data(), from.data(), SheetBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(SheetBytes));
}
BENCHMARK(BM_SheetMemcpyBaseline);

}  // namespace
