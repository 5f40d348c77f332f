#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace QARN::Bench {

/// One run of some work.
struct Sample {
    double Seconds = 0;
    double HeapBytes = 0;  ///< what the work held at its fullest, where that is measured
};

/// Some work of the library beside what it is measured against.
struct Comparison {
    std::string Name;
    std::function<Sample()> Library;
    std::function<Sample()> Floor;
    double TimeTarget = 0;
    double HeapTarget = 0;
};

/// Every size is divided by `shrink`.
std::vector<Comparison> ComponentComparisons(std::size_t shrink);
std::vector<Comparison> PropertyComparisons(std::size_t shrink);
std::vector<Comparison> ByteFormatComparisons(std::size_t shrink);

template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double HeapInUse();

/// Ends the program when the work gave a wrong answer. Using each answer also keeps the optimiser from dropping it.
void Require(bool holds);

}  // namespace QARN::Bench
