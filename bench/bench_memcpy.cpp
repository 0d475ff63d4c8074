// Copy of a 4000 x 3000 picture of 4 bytes per pixel: the floor the image benchmarks are judged by.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

static void BM_MemcpyPicture(benchmark::State &state) {
  const std::size_t bytes = 4000u * 3000u * 4u;
  std::vector<unsigned char> a(bytes, 1), b(bytes);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), bytes);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_MemcpyPicture)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
