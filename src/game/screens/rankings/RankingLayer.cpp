/*
 * Asks for the arena's top ten and draws them as a dialog. ask() puts up the busy indicator and
 * sends the request; show() adds the dialog to the running scene. The constructor takes a place's
 * rank from its position in the list, not from a field, and picks one of three layouts by it: a
 * large block for the first, medal blocks for the second and third, rows from the fourth on. The
 * layouts use fixed coordinates, so sizes, pitches and rank bounds have to change together.
 */
#include "game/screens/rankings/RankingLayer.h"

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/friends/PlayerActions.h"
#include "game/state/ArenaStore.h"
#include "game/tables/TextEdition.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/NameButton.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Color CYAN{0, 255, 255};

constexpr Size PANEL{430, 250};
constexpr Size FIRST_BLOCK{194, 50.5}, MEDAL_BLOCK{194, 34}, ROWS_PANEL{194, 165};
constexpr double LEFT_X = 112, RIGHT_X = 318;
constexpr double MEDAL_PITCH = 35.5, ROW_PITCH = 23.8;
// The layout sums in the constructor also hold these bounds as plain numbers. With FIRST_PLACES at
// 4, the rows would begin with number 5 at 153 - 23.8 = 129.2 and leave the top slot empty.
constexpr int FIRST_PLACES = 3, LAST_PLACE = 10;
constexpr Color FIGHT_GOLD{255, 205, 0};

std::string captioned(std::string_view key) {
    return withPlainColon(commonText(key));
}

constexpr Size MEDAL{18, 18};

/// Where a medal stands: just after its caption, as the caption's value does.
Point afterCaption(const Label& caption) {
    // The medal is placed by its centre, hence the half width: a caption that ends at 140 puts it
    // at 140 + 2 + 9 = 151. The caption must already be fitted and placed, as its edge is read
    // here once.
    return {caption.bounds().right() + 2 + MEDAL.width / 2, caption.position().y};
}

// The place picks the picture, so 2 loads UI/306_2.png; a further medalled place needs a picture
// of its own number.
Button& addMedal(Node& parent, int place, Point at) {
    constexpr double PRESSED_SCALE = 1.2;
    const std::string picture = fmt::format("UI/306_{}.png", place);
    auto& medal = parent.add<PictureButton>(ButtonArt{picture}, MEDAL, [] { goTo(Destination::Arena); });
    // Pressed, the medal grows.
    medal.addFace<DynamicSprite>(Face::Selected, picture).sized(MEDAL * PRESSED_SCALE);
    medal.at(at);
    return medal;
}

}  // namespace

void RankingLayer::ask() {
    waitFor<Packet_s2c_MapQueryTenRankResult>();
    askArenaTopTen(Asker(runningScene()));
}

void RankingLayer::show(const std::vector<TopTenPlace>& places) {
    runningScene().add<RankingLayer>(places);
}

RankingLayer::RankingLayer(const std::vector<TopTenPlace>& places) : Dialog(PANEL, "UI/ui_13_391.png") {
    setTitlePicture("UI/ui_13_395.png");
    auto& rows = panel().add<DynamicScale9Sprite>("UI/ui_13_394.png", ROWS_PANEL).at(RIGHT_X, 132.5);
    // An empty list still opens the dialog, with its title and a bare rows panel. Places after the
    // tenth are dropped.
    for (std::size_t index = 0; index < places.size() && index < LAST_PLACE; ++index) {
        const int number = static_cast<int>(index) + 1;
        if (number == 1) addFirst(places[index]);
        // The second place stands at 142, the third at 142 - 35.5 = 106.5.
        if (number > 1 && number <= FIRST_PLACES) addMedalled(places[index], number, 142 - MEDAL_PITCH * (number - 2));
        // Measured inside the rows panel: the fourth place is at 165 - 12 = 153, the tenth at 153
        // - 6 * 23.8 = 10.2. An eleventh would fall below the panel's edge.
        if (number > FIRST_PLACES)
            addRow(rows, places[index], number, ROWS_PANEL.height - 12 - ROW_PITCH * (number - 4));
    }
}

Button& RankingLayer::addName(Node& parent, const TopTenPlace& place, double x, double y, double width) {
    // The tap keeps its own copy of the name, because the list of places belongs to the caller and
    // may be gone by the time the player taps.
    auto& name = parent.add<NameButton>(place.name, place.inner_level, place.innerForceRound, width,
                                        [name = place.name] { showInfoAction(name).perform(); });
    name.at(x, y);
    return name;
}

void RankingLayer::addFirst(const TopTenPlace& place) {
    auto& block = panel().add<DynamicScale9Sprite>("UI/ui_13_392.png", FIRST_BLOCK).at(LEFT_X, 190);
    addName(block, place, 8, 38, 90);
    addMedal(
        block, 1,
        afterCaption(block.add<Label>(captioned("rank.label.arena"), 9).anchored(Anchor::Left).at(110, 38).fitted(50)));
    // Caption and value share one column of 92: a caption 30 wide at x 8 puts the value at 40 and
    // leaves it 60, so it ends at 100, where the second column starts.
    const auto line = [&block](std::string_view key, const std::string& value, Color color, double x, double y) {
        const Label& caption = block.add<Label>(captioned(key), 9).anchored(Anchor::Left).at(x, y).fitted(44);
        block.add<Label>(value, 9, color)
            .anchored(Anchor::Left)
            .fitted(90 - caption.width())
            .at(x + caption.width() + 2, y);
    };
    line("common.text.level", std::to_string(place.level), Color::GREEN, 8, 23);
    line("common.label.fight", std::to_string(place.potential), FIGHT_GOLD, 100, 23);
    line("friend.label.gang", place.gangname, CYAN, 8, 9);
}

void RankingLayer::addMedalled(const TopTenPlace& place, int number, double y) {
    auto& block = panel().add<DynamicScale9Sprite>("UI/ui_13_393.png", MEDAL_BLOCK).at(LEFT_X, y);
    addName(block, place, 8, 24, 90);
    addMedal(
        block, number,
        afterCaption(block.add<Label>(captioned("rank.label.arena"), 9).anchored(Anchor::Left).at(110, 24).fitted(50)));
    const Label& caption =
        block.add<Label>(captioned("common.label.fight"), 9).anchored(Anchor::Left).at(8, 9).fitted(60);
    // Only the first place has its fight power in gold; the medalled places write theirs as their caption is written.
    block.add<Label>(std::to_string(place.potential), 9).anchored(Anchor::Left).at(10 + caption.width(), 9);
}

void RankingLayer::addRow(Node& rows, const TopTenPlace& place, int number, double y) {
    addName(rows, place, 8, y, 92);
    rows.add<Label>(captioned("rank.label.arena"), 9).anchored(Anchor::Left).fitted(44).at(104, y);
    rows.add<WordButton>(commonText("ranking.label.mingci", number), 9, Color::YELLOW, [] { goTo(Destination::Arena); })
        .anchored(Anchor::Left)
        .at(150, y);
    // The line is drawn halfway to the next row, so the tenth, with no row after it, has none.
    if (number < LAST_PLACE) rows.add<DynamicSprite>("UI/ui_13_236.png").at(ROWS_PANEL.width / 2, y - ROW_PITCH / 2);
}

const UnlistedScreen<RankingLayer> unlisted{
    "opens on the answer to a tap on the champion's statue", [] {
        // Four places are enough to go through all three layouts. Level and gang are given just
        // for the first, since only addFirst reads them, and the fourth needs no fight power, as
        // addRow shows none.
        RankingLayer::show({{.potential = 90000,
                             .level = 80,
                             .inner_level = 40,
                             .name = asServedInTextEdition("燕归人", "Quy"),
                             .gangname = asServedInTextEdition("剑气盟", "Kiếm Khí Minh")},
                            {.potential = 80000, .inner_level = 30, .name = asServedInTextEdition("苏挽月", "Nguyệt")},
                            {.potential = 70000,
                             .inner_level = 20,
                             .name = asServedInTextEdition("铁无双", "Song"),
                             .innerForceRound = 1},
                            {.inner_level = 10, .name = asServedInTextEdition("小铃铛", "Linh")}});
    }};

}  // namespace ink
