#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/protocol/Dispatch.h"
#include "game/screens/gang/GangLayer.h"
#include "game/screens/gang/GangMembersPage.h"
#include "game/toolkit/Scenes.h"
#include "platform/engine/Director.h"
#include "sandbox/Gangs.h"

namespace ink::bench {
namespace {

constexpr int MEMBERS = 100;
constexpr int ROUNDS = 40;
constexpr double FRAME_BUDGET_MS = 16;

/// The veteran chairs a gang of 100 members, and has opened its members tab once.
class FullGang : public BenchJourney {
public:
    FullGang() {
        server.playerKind = sandbox::RoleKind::Veteran;
        sandbox::SandboxGang& gang = *server.state<sandbox::GangWorld>().find(sandbox::VETERAN_GANG_ID);
        gang.cap = MEMBERS;
        for (std::int64_t id = 20'000; std::ssize(gang.members) < MEMBERS - 1; ++id) {
            const int level = static_cast<int>(30 + id % 50);
            gang.members.push_back({{.charac_id = id,
                                     .name = "成员" + std::to_string(id),
                                     .position = GANG_POSITION_COMMON,
                                     .level = level,
                                     .contribution = static_cast<int>(id % 997),
                                     .fightable = level * 900,
                                     .logout_time = static_cast<int>(id % 7 * 86'400),
                                     .isonline = static_cast<std::int8_t>(id % 3 == 0)},
                                    "Thành viên " + std::to_string(id)});
        }
        enterGame();
        gangChanged.connect(watch, [this](const GangChange& change) {
            if (change.kind == GangChange::Kind::Members) listed = true;
        });
        open();
        director().setDrawing(Drawing::WithoutRasterising);
    }

    /// The longest frame from the tap on the tab to the list drawn, the frame that shows it included.
    double millisecondsToOpen() {
        closeScreen<GangLayer>();
        director().step();
        listed = false;
        double longest = millisecondsOfFrame([] { GangLayer::show(GangTab::Chengyuan); });
        while (!listed) longest = std::max(longest, millisecondsOfFrame());
        return std::max(longest, millisecondsOfFrame());
    }

private:
    void open() {
        GangLayer::show(GangTab::Chengyuan);
        waitFor<GangMembersPage>();
        settle();
    }

    Owner watch;
    bool listed = false;
};

void fullGang(benchmark::State& state) {
    FullGang gang;
    std::vector<double> opening;
    for ([[maybe_unused]] auto round : state) {
        opening.push_back(gang.millisecondsToOpen());
        state.SetIterationTime(opening.back() / 1000);
    }
    budget("opening the members tab of a gang of 100, longest frame, 90th percentile", percentile(opening, 0.9),
           FRAME_BUDGET_MS, "ms");
}
BENCHMARK(fullGang)->Iterations(ROUNDS)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
