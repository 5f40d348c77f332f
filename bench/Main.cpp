// Measures the library against floors from the same run, and prints the ratios of the medians.
// `--small` only checks that everything runs. Google Benchmark's own flags work too.

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "Comparison.h"

namespace QARN::Bench {
namespace {

// The library takes its largest arrays from the system, where `mallinfo2` does not see them, so its own mappings are
// counted here. The heap maps through a call of its own, which this does not replace.
std::atomic<std::ptrdiff_t> bytesMapped = 0;

}  // namespace
}  // namespace QARN::Bench

extern "C" void* mmap(void* address, std::size_t length, int protection, int flags, int file, off_t offset) {
    const long mapped = syscall(SYS_mmap, address, length, protection, flags, file, offset);
    if (mapped != -1 && (flags & MAP_ANONYMOUS)) {
        QARN::Bench::bytesMapped += static_cast<std::ptrdiff_t>(length);
    }
    return reinterpret_cast<void*>(mapped);
}

extern "C" int munmap(void* address, std::size_t length) {
    const long unmapped = syscall(SYS_munmap, address, length);
    if (unmapped == 0) {
        QARN::Bench::bytesMapped -= static_cast<std::ptrdiff_t>(length);
    }
    return static_cast<int>(unmapped);
}

namespace QARN::Bench {
namespace {

/// Collects the medians in place of printing every run.
class Medians final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                m_medians[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.counters.at("heap")};
            }
        }
    }

    void Print(const Comparison& comparison) {
        const Sample library = m_medians[comparison.Name + "/library"];
        const Sample floor = m_medians[comparison.Name + "/floor"];
        if (floor.Seconds != 0) {
            PrintRow(comparison.Name, library.Seconds * 1e3, floor.Seconds * 1e3, "ms", comparison.TimeTarget);
        }
        if (floor.HeapBytes != 0) {
            PrintRow("    its heap", library.HeapBytes / 1e6, floor.HeapBytes / 1e6, "MB", comparison.HeapTarget);
        }
    }

private:
    static void PrintRow(const std::string& name, double library, double floor, const char* unit, double target) {
        std::printf("%-44s %9.1f %s %9.1f %s %7.2f %7.2f\n", name.c_str(), library, unit, floor, unit, library / floor,
                    target);
    }

    std::map<std::string, Sample> m_medians;
};

void Register(const std::string& name, const std::function<Sample()>& work, int repetitions) {
    const auto run = [work](benchmark::State& state) {
        while (state.KeepRunning()) {
            malloc_trim(0);  // or each run would pay for the scattered heap that the one before left
            const Sample sample = work();
            state.SetIterationTime(sample.Seconds);
            state.counters["heap"] = sample.HeapBytes;
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->UseManualTime()
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->Repetitions(repetitions);
}

}  // namespace

double HeapInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) + static_cast<double>(bytesMapped);
}

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace QARN::Bench

int main(int argc, char** argv) {
    using namespace QARN::Bench;
    benchmark::Initialize(&argc, argv);
    const bool small = argc > 1 && std::string_view(argv[1]) == "--small";
    const std::size_t shrink = small ? 100 : 1;
    const int repetitions = small ? 2 : 5;

    std::vector<Comparison> comparisons = ComponentComparisons(shrink);
    for (auto more : {PropertyComparisons, ByteFormatComparisons}) {
        for (const Comparison& comparison : more(shrink)) {
            comparisons.push_back(comparison);
        }
    }
    for (const Comparison& comparison : comparisons) {
        Register(comparison.Name + "/library", comparison.Library, repetitions);
        Register(comparison.Name + "/floor", comparison.Floor, repetitions);
    }

    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    std::printf("%-44s %12s %12s %7s %7s\n", "", "library", "floor", "ratio", "target");
    for (const Comparison& comparison : comparisons) {
        medians.Print(comparison);
    }
}
