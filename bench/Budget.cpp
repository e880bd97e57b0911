/*
 * Collects the figures that benchmarks measure and turns them into the program's exit status. The
 * benchmarks record through budget() while the library runs them, and main then prints the map
 * sorted by name and exits with 1 unless each figure keeps its limit. A child role named by the
 * first argument takes over before the library reads the command line.
 */
#include "bench/Budget.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

namespace ink::bench {
namespace {

struct Figure {
    double value{};
    double limit{};
    std::string unit;
};

std::map<std::string, Figure> figures;

// Held in a function so that the map exists by the time an initialiser in another source file
// registers a role, whatever order the files are initialised in.
std::map<std::string, int (*)(int, char**), std::less<>>& childRoles() {
    static std::map<std::string, int (*)(int, char**), std::less<>> roles;
    return roles;
}

/// False when a budget is missed, or when a benchmark ran and none reported a figure.
bool printFigures() {
    bool allMet = !figures.empty();
    for (const auto& [what, figure] : figures) {
        const bool met = figure.value <= figure.limit;
        fmt::print("{:4}  {:68} {:9.3f} of {:g} {}\n", met ? "ok" : "MISS", what, figure.value, figure.limit,
                   figure.unit);
        allMet = allMet && met;
    }
    return allMet;
}

}  // namespace

void budget(std::string_view what, double figure, double limit, std::string_view unit) {
    // A repeated name replaces the earlier figure, so the last one recorded counts.
    figures[std::string(what)] = {figure, limit, std::string(unit)};
}

bool addChildRole(std::string_view flag, int (*role)(int argc, char** argv)) {
    childRoles().emplace(flag, role);
    return true;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    // The kernel gives these fields in pages, hence the page size below.
    statm >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index is rounded down: 100 samples and a share of 0.99 give 98.01, so index 98, the
    // second largest.
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

}  // namespace ink::bench

int main(int argc, char** argv) {
    if (argc > 1) {
        const auto role = ink::bench::childRoles().find(std::string_view(argv[1]));
        if (role != ink::bench::childRoles().end()) return role->second(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return ink::bench::printFigures() ? 0 : 1;
}
