#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace ink::bench {

/// Records a figure that must not exceed its limit. The program prints all of them and exits with 1 on a miss.
void budget(std::string_view what, double figure, double limit, std::string_view unit);

/// Runs in place of the benchmarks when the program's first argument is `flag`: for a benchmark that starts the
/// program again, as a child process. Register it in a namespace-scope initialiser.
bool addChildRole(std::string_view flag, int (*role)(int argc, char** argv));

/// The value below which `share` (0 to 1) of the samples lie.
double percentile(std::vector<double> samples, double share);

/// The memory that the process holds now.
double residentMegabytes();

double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace ink::bench
