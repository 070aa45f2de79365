// How fast a kept game is played through before its replay window opens, read
// from a file as --replay reads it: megabytes a second of CPU time, and the
// peak memory of the check itself; and what the snapshots it keeps for the
// replay's jumps take.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "session/recording_check.h"
#include "session/solid_pictures.h"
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

// The check as --replay runs it, keeping snapshots of the replay on the way:
// their count and the memory they take, as the snapshots count it and as
// the heap grows while they are held.
void BM_CheckKeepingSnapshots(benchmark::State& state) {
    const auto path = steadyRecording(static_cast<int>(state.range(0)));
    const auto bytes = static_cast<int64_t>(std::filesystem::file_size(path));
    std::shared_ptr<const ReplaySnapshots> kept;
    double heldMB = 0;
    for (auto _ : state) {
        kept.reset();
        const std::size_t before = mallinfo2().uordblks;
        auto opened = openScript(path.string(), std::cerr);
        auto& script = *std::get<std::unique_ptr<ScriptStream>>(opened);
        kept = checkRecording(script, solidPictures()).snapshots;
        heldMB = static_cast<double>(mallinfo2().uordblks - before) / 1e6;
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["snapshots"] = static_cast<double>(kept->count());
    state.counters["counted_MB"] = static_cast<double>(kept->bytes()) / 1e6;
    state.counters["heap_MB"] = heldMB;
    state.counters["spacing_s"] = static_cast<double>(kept->spacingMs()) / 1000.0;
}
BENCHMARK(BM_CheckKeepingSnapshots)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zidolom
