#include <set>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/Budget.h"
#include "game/tables/Table.h"
#include "game/tables/TableFolders.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/TableText.h"

namespace ink::bench {
namespace {

const std::set<std::string_view> START_UP_MODULES = {
    "xml_KeyWord",   "xml_goldconfig",    "xml_NewGuidScript", "xml_rulecfg",  "xml_chat",       "xml_vip",
    "xml_heroes",    "xml_partytypeName", "xml_heroRun",       "xml_npc",      "xml_scene",      "xml_items",
    "xml_suitStone", "xml_functionOpen",  "xml_copy",          "xml_exp",      "xml_subSkill",   "xml_tasks",
    "xml_godWeapon", "xml_dailyRecharge", "xml_rankActivity",  "xml_discount", "xml_herobeauty",
};

/// A chapter has 6 tasks, so 117 chapters hold 702.
const std::map<std::string, std::size_t> SCALED_ROWS = {{"g_items", 5000}, {"g_npcList", 5000}, {"g_tasksConfig", 117}};

/// Enough rounds that the median passes over the moments when a shared machine is slow.
constexpr int ROUNDS = 31;
/// The first loads grow the heap; they are left out.
constexpr int WARM_UP_ROUNDS = 2;
constexpr double LIMIT_MS = 150;

/// Repeats the rows of a table under new ids until it has `rowCount`.
void scale(TableValue& table, std::size_t rowCount) {
    const std::vector<TablePair> samples = table.pairs();
    std::int64_t id = std::get<std::int64_t>(samples.back().key);
    for (std::size_t i = 0; table.pairs().size() < rowCount; ++i) table.set(++id, samples[i % samples.size()].value);
}

nlohmann::json toJson(const TableValue& value) {
    if (const std::string* text = value.text()) return *text;
    if (const double* number = value.number()) {
        return *number == std::floor(*number) ? nlohmann::json(floorToInt64(*number)) : nlohmann::json(*number);
    }
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, member] : value.pairs()) {
        object[std::visit([](const auto& each) { return fmt::to_string(each); }, key)] = toJson(member);
    }
    return object;
}

/// Writes the scaled modules into `folder` and returns the same data as compact JSON.
std::string writeScaledModules(const Path& folder) {
    nlohmann::json all;
    for (const std::string_view name : START_UP_MODULES) {
        const std::string fileName = fmt::format("{}{}", name, TABLE_MODULE_EXTENSION);
        TableModule module = readTableModule(readFile(packagedTables("zh") / fileName).value(), name);
        for (auto& [tableName, table] : module) {
            if (SCALED_ROWS.contains(tableName)) scale(table, SCALED_ROWS.at(tableName));
            all[tableName] = toJson(table);
        }
        writeFile(folder / fileName, writeTableModule(module));
    }
    return all.dump();
}

void loadStartUpTables() {
    for (const TableBase* table : allTables()) {
        if (START_UP_MODULES.contains(table->module())) table->load();
    }
}

void startUpTables(benchmark::State& state) {
    const TemporaryFolder folder;
    const std::string json = writeScaledModules(folder.path());
    setTableFolders({}, folder.path());

    // The parsed data is freed after the clock stops, as the tables are.
    const auto parseJson = [&] {
        nlohmann::json parsed;
        return millisecondsOf([&] { parsed = nlohmann::json::parse(json); });
    };
    for (int round = 0; round < WARM_UP_ROUNDS; ++round) {
        resetTables();
        loadStartUpTables();
        parseJson();
    }

    // Round by round, so that the machine's other work weighs on both alike.
    std::vector<double> tableTimes;
    std::vector<double> ratios;
    for ([[maybe_unused]] auto once : state) {
        resetTables();
        tableTimes.push_back(millisecondsOf(loadStartUpTables));
        state.SetIterationTime(tableTimes.back() / 1000);
        ratios.push_back(tableTimes.back() / parseJson());
    }
    budget("start-up tables, median", percentile(tableTimes, 0.5), LIMIT_MS, "ms");
    budget("start-up tables against parsing them as JSON, median", percentile(ratios, 0.5), 1, "times");
}

BENCHMARK(startUpTables)->Iterations(ROUNDS)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
