// Showing the 640x480 scene: compose the shown surface with its controls and
// put it in the window, beside a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/Platform.h"
#include "platform/PlatformTesting.h"
#include "platform/WindowInternal.h"

namespace {

constexpr size_t kSceneBytes = 640 * 480 * 4;

void BM_PresentScene(benchmark::State& state) {
  WindowOptions options;
  options.headless = true;
  if (!OpenWindow(options)) {
    state.SkipWithError("no headless window");
    return;
  }
  Surface scene;
  scene.shown = true;
  ResizeSurface(scene, 640, 480);
  for (size_t i = 0; i < scene.pixels.size(); ++i) scene.pixels[i] = uint32_t(i * 2654435761u);
  AddSurface(scene);
  SetVisible(scene, true);
  MoveSurface(scene, 192, 144);
  for (auto _ : state) {
    scene.dirty = true;
    PresentNow();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSceneBytes));
  ResetWindowState();
  CloseWindow();
}
BENCHMARK(BM_PresentScene);

void BM_PresentMemcpyBaseline(benchmark::State& state) {
  std::vector<uint8_t> from(kSceneBytes, 1);
  std::vector<uint8_t> to(kSceneBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kSceneBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSceneBytes));
}
BENCHMARK(BM_PresentMemcpyBaseline);

}  // namespace
