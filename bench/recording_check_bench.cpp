// How fast a kept game is played through before its replay window opens, read
// from a file as --replay reads it: megabytes a second of CPU time, and the
// peak memory of the check itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "session/recording_check.h"
#include "steady_recording.h"
#include "system/script_stream.h"

namespace zidolom {
namespace {

// Linux keeps the process's peak resident memory in VmHWM, and starts it
// again from what is resident now when 5 is written to clear_refs: the
// writing of a recording the first time does not count.
void restartPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        if (field == "VmHWM:") {
            double kiB = 0;
            status >> kiB;
            return kiB / 1024.0;
        }
    }
    return 0;
}

void BM_CheckRecording(benchmark::State& state) {
    const auto path = steadyRecording(static_cast<int>(state.range(0)));
    const auto bytes = static_cast<int64_t>(std::filesystem::file_size(path));
    restartPeak();
    for (auto _ : state) {
        auto opened = openScript(path.string(), std::cerr);
        auto& script = *std::get<std::unique_ptr<ScriptStream>>(opened);
        const RecordingCheck check = checkRecording(script);
        if (!check.fault.empty() || !check.difference.empty()) {
            state.SkipWithError((check.fault + check.difference).c_str());
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
    // Megabytes of 10^6 bytes, as the aim of 200 MB a second counts them.
    state.counters["MB_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(bytes) / 1e6,
        benchmark::Counter::kIsRate);
    state.counters["peak_MiB"] = peakMiB();
}
// Minutes of play: ten minutes, an hour, ten hours.
BENCHMARK(BM_CheckRecording)->Arg(10)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zidolom
