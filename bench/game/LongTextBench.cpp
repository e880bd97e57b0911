/*
 * Times the one frame in which a tip with a very long text appears, and compares the size of its
 * box with the window. The game is entered anew for each of the three text sizes. The text is
 * built before the clock starts, and the tip's bounds are read after the timed frame.
 */
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Budget.h"
#include "bench/game/BenchJourney.h"
#include "platform/engine/Director.h"
#include "platform/shell/InkTipLayer.h"

namespace ink::bench {
namespace {

/// A service's refusal, as long as a sender likes: lines of words in both editions' scripts.
std::string refusalOf(std::size_t bytes) {
    // Whole lines are added, so the text can end up to a line longer than `bytes` but not shorter;
    // 0 gives an empty text.
    std::string text;
    while (text.size() < bytes) text += "卡号或密码不正确 Mã thẻ hoặc mật khẩu không đúng\n";
    return text;
}

/// The veteran in the city, shown a tip of a long text from outside.
class LongTip : public BenchJourney {
public:
    LongTip() {
        enterGameAsVeteran();
        director().setDrawing(Drawing::WithoutRasterising);
    }

    void measure(std::size_t bytes, std::string_view size) {
        const std::string text = refusalOf(bytes);
        InkTipLayer& tips = InkTipLayer::sharedTip();
        const double milliseconds = millisecondsOfFrame([&] { tips.showText(text); });
        // The last child is taken to be the tip just shown. A share of 1 below means a box as high
        // or as wide as the window, so anything above 1 cannot fit.
        const Rect box = tips.children().back()->bounds();
        budget(fmt::format("a tip of a text of {}: shown in", size), milliseconds, 50, "ms");
        budget(fmt::format("a tip of a text of {}: its share of the window's height", size), box.height / SCREEN.height,
               1, "");
        budget(fmt::format("a tip of a text of {}: its share of the window's width", size), box.width / SCREEN.width, 1,
               "");
    }
};

void tipOfALongText(benchmark::State& state, std::size_t bytes, std::string_view size) {
    LongTip tip;
    for ([[maybe_unused]] auto round : state) tip.measure(bytes, size);
}
BENCHMARK_CAPTURE(tipOfALongText, 100KB, 100 << 10, "100 KB")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tipOfALongText, 1MB, 1 << 20, "1 MB")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tipOfALongText, 20MB, 20 << 20, "20 MB")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
