/*
 * Measures the slowest frame while a skill is dragged from the first slot to the third and back.
 * The constructor opens the skill tab and notes where both slots lie on the screen; the drags then
 * feed touches at points between them, one touch per frame. A drag takes 62 frames: one to press,
 * 60 to move and one to let go. The median over 40 drags is held against the budget.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/skills/KungfuLayer.h"
#include "game/screens/skills/SkillBoard.h"
#include "platform/engine/Director.h"

namespace ink::bench {
namespace {

constexpr int ROUNDS = 40;
constexpr int FRAMES_PER_CROSSING = 30;
constexpr double FRAME_BUDGET_MS = 16;

/// The veteran's skill tab, where a slotted skill is held and carried to the far slot and back.
class SkillDrag : public BenchJourney {
public:
    SkillDrag() {
        server.playerKind = sandbox::RoleKind::Veteran;
        enterGame();
        BaseLayer::show(Page::Kungfu);
        const SkillBoard& board = waitFor<KungfuLayer>().board();
        settle();
        // The positions are read after the tab has settled and serve for all drags, so the board
        // must not move in between.
        first = board.slotOnScreen(SkillSlot::First);
        last = board.slotOnScreen(SkillSlot::Third);
        director().setDrawing(Drawing::WithoutRasterising);
    }

    /// The slowest frame of one drag, which ends where it began and so changes no slot.
    double slowestFrameOfADrag() {
        double slowest = millisecondsOfFrame([&] { director().touchDown(first); });
        for (int frame = 1; frame <= 2 * FRAMES_PER_CROSSING; ++frame) {
            // The share rises to 30 and falls back to 0: frame 30 is at the far slot, frame 45
            // halfway back, frame 60 at the start. It is a double, so the division by 30 below
            // keeps its fraction.
            const double share = frame <= FRAMES_PER_CROSSING ? frame : 2 * FRAMES_PER_CROSSING - frame;
            const Point at = first + (last - first) * (share / FRAMES_PER_CROSSING);
            slowest = std::max(slowest, millisecondsOfFrame([&] { director().touchMove(at); }));
        }
        return std::max(slowest, millisecondsOfFrame([&] { director().touchUp(first); }));
    }

private:
    Point first, last;
};

void skillDrag(benchmark::State& state) {
    SkillDrag tab;
    std::vector<double> slowest;
    for ([[maybe_unused]] auto round : state) {
        slowest.push_back(tab.slowestFrameOfADrag());
        state.SetIterationTime(slowest.back() / 1000);
    }
    budget("the slowest frame of dragging a skill across the slot row, median of drags", percentile(slowest, 0.5),
           FRAME_BUDGET_MS, "ms");
}
BENCHMARK(skillDrag)->Iterations(ROUNDS)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
