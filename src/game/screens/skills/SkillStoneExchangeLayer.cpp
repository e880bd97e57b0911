/*
 * Sells skill stones for score, in a popup of three tabs with up to three rows each. Loading a tab
 * removes the old rows and builds new ones from the exchange table, each row starting from the id
 * of its family's first stone. The row works out the chosen stone from that id and its level, and
 * looks up price and picture by the result. A change of level or count ends in showNeed, which
 * writes the total again, and the exchange button checks the same total before it sends a request.
 * The score line above the rows follows scrollsChanged.
 */
#include "game/screens/skills/SkillStoneExchangeLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/skillStones.h"
#include "game/protocol/protocol_s2c_sub_skill.h"
#include "game/state/Notices.h"
#include "game/state/Purse.h"
#include "game/state/ScrollStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_reel.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TabRow.h"
#include "platform/base/Strings.h"
#include "platform/engine/Palette.h"
#include "platform/engine/RoundedBox.h"

namespace ink {

namespace {

constexpr Size PANEL{400, 262};
// The levels on offer are fixed; the table's `exchange_max_lv` says the same.
constexpr int TOP_LEVEL = 10, MOST_COUNT = 9999;
// Row centres lie 60 apart, the height of a row and a gap of 4, so the three stand at 178, 118 and
// 58.
constexpr double ROW_HEIGHT = 56, FIRST_ROW_Y = 178;
constexpr Size LEVEL_BOX{24, 20};

/// Word `position` (from 1) of a list separated by commas, or nothing.
std::string wordOf(std::string_view words, int position) {
    // A position below 1 or past the end gives an empty string rather than reading outside the
    // list, so a short list in the table only costs the name a word.
    const std::vector<std::string_view> all = split(words, ',');
    return position >= 1 && position <= static_cast<int>(all.size()) ? std::string(all[position - 1]) : "";
}

/// A family's name from the table's words: "绿天招式石", which Vietnamese says with the stone first, "Đá chiêu thức
/// Thiên Lục".
std::string familyName(const std::string& quality, const std::string& index, const std::string& stone) {
    return writesWordsApart() ? joinWords({stone, index, quality}) : joinWords({quality, index, stone});
}

// The price of one stone in score; a stone without a row counts as 0.
int priceOf(int modelId) {
    const ReelStone* stone = g_reel->items.find(modelId);
    return stone ? stone->exchange : 0;
}

}  // namespace

/// One family of stones on a tab: its picture, name, level and count, what they cost and the button that buys them.
class ExchangeRow : public Node {
public:
    // The tab and position only pick the words of the name; what the row sells comes from firstId
    // alone. Tab 1 takes word 3 of the quality list and tab 3 takes word 5.
    ExchangeRow(int tab, int position, int firstId) : Node({PANEL.width - 20, ROW_HEIGHT}), firstStone(firstId) {
        const double middle = height() / 2;
        add<DynamicSprite>("UI/ui_13_680.png").sized(size()).at(size().center());
        picture = add<DynamicSprite>("").sized(34, 34).at(26, middle);
        const ReelSettings& words = g_reel->config;
        add<Label>(familyName(wordOf(words.trickqualitystr, tab + 2), wordOf(words.trickindexstr, position),
                              words.tricktipname),
                   11)
            .anchored(Anchor::Left)
            .at(50, middle + 12)
            .fitted(96);

        add<Label>(commonText("APP_LV"), 10, TEXT_PLAIN).anchored(Anchor::Right).at(176, middle + 12).fitted(40);
        add<TextButton>(
            "-", [this] { changeLevel(-1); }, Size{20, 20})
            .at(190, middle + 12);
        // The level stands in a box of its own, like the count's under it.
        add<RoundedBox>(LEVEL_BOX, Palette::FIELD).at(214, middle + 12);
        levelLabel = add<Label>("", 11, Palette::INK).at(214, middle + 12);
        add<TextButton>(
            "+", [this] { changeLevel(1); }, Size{20, 20})
            .at(238, middle + 12);

        const Label& countWords = add<Label>(commonText("hunt.label.num"), 10, TEXT_PLAIN)
                                      .anchored(Anchor::Right)
                                      .at(176, middle - 12)
                                      .fitted(60);
        // The upper limit is a function, not a number, because it depends on the row's level and
        // on the score, and both can change while the row stands.
        countBox = add<CountField>(Size{68, 20}, 4).at(214, middle - 12).between(1, [this] {
            return stonesAffordable(g_scrollScore, priceOf(stone()), MOST_COUNT);
        });
        countBox->aligned(Align::Center);
        countBox->changed.connect(*this, [this] { showNeed(); });
        countBox->ended.connect(*this, [this] { showNeed(); });

        needWords =
            add<Label>(commonText("text.need.skillStone"), 10).anchored(Anchor::Left).at(50, middle - 12).fitted(62);
        // A large need, such as a top stone's price, shrinks rather than run into the count's caption, which is
        // the wider in Vietnamese.
        constexpr double NEED_X = 114, NEED_GAP = 4;
        // The width left runs from NEED_X to 4 short of the caption's left edge, so the caption
        // must be placed and fitted before its bounds are read here. A caption 30 wide starts at
        // 146 and leaves 28.
        need = add<Label>("", 10)
                   .anchored(Anchor::Left)
                   .at(NEED_X, middle - 12)
                   .fitted(countWords.bounds().x - NEED_GAP - NEED_X);
        add<TextButton>(
            commonText("shake.label.exchange"), [this] { exchange(); }, Size{70, 24})
            .at(width() - 42, middle);
        // These calls come after the labels and the field have been added, because showLevel and
        // showNeed write to them through their handles. showNeed goes last, as it multiplies by
        // the count.
        showLevel();
        countBox->setCount(1);
        showNeed();
    }

private:
    // The ten levels of a family must have consecutive ids, as level 1 is firstStone itself: a
    // family that starts at 201 sells 204 at level 4.
    int stone() const { return firstStone + level - 1; }

    // A step outside 1 to 10 does nothing, so at level 10 the plus button leaves level, count and
    // cost as they are.
    void changeLevel(int step) {
        if (level + step < 1 || level + step > TOP_LEVEL) return;
        level += step;
        showLevel();
        if (step > 0) {
            // A higher level may cost more, so the count comes down to what the score still pays
            // for: with a score of 1000, 10 stones at 100 become 5 at 200. The limit stays at 1
            // even when not one stone can be paid for, so the row can still show the price of one,
            // in red. A step down keeps the count.
            const int most = std::max(1, stonesAffordable(g_scrollScore, priceOf(stone()), MOST_COUNT));
            countBox->setCount(std::min(most, countBox->count()));
        }
        showNeed();
    }

    // The icon is looked up again at each change, since every level is a stone with a row of its
    // own. Without a row the path is empty, as it was when the sprite was made.
    void showLevel() {
        levelLabel->setText(std::to_string(level));
        const ReelStone* shown = g_reel->items.find(stone());
        picture->show(shown ? fmt::format("Reel/{}.png", shown->icon) : "");
    }

    void showNeed() {
        // The product is made in double because an int could overflow: 300000 times 9999 is
        // 2999700000, past the 2147483647 of a 32-bit int. exchange multiplies in the same way, so
        // both judge by the same total.
        const double cost = static_cast<double>(priceOf(stone())) * countBox->count();
        need->setText(formatWhole(cost));
        // Only a score below the cost turns the text red; a score that matches it exactly stays
        // green.
        const Color color = static_cast<double>(g_scrollScore) < cost ? Color::RED : Color::GREEN;
        need->setColor(color);
        needWords->setColor(color);
    }

    void exchange() {
        const int count = countBox->count();
        // An order of 0 stones would cost nothing, which the check of the score below has no
        // reason to refuse, so it is turned away first.
        if (count == 0) return raiseTip("skill.scroll.notEnough");
        if (!canAffordFrom(static_cast<double>(g_scrollScore), static_cast<double>(priceOf(stone())) * count,
                           "skill.scroll.notEnough"))
            return;
        // The request is tied to the popup and not to this row, since a change of tab removes the
        // row while the answer may still be on its way. The wait copies the stone's id and the
        // number held, so a later change of level does not alter what it waits for: with 3 held it
        // ends at 4 or more.
        auto* popup = findAncestor<SkillStoneExchangeLayer>();
        if (popup && requestScrollExchange(stone(), count, Asker(*popup))) {
            // Only an exchange made ends the wait: a refused one leaves the indicator to its time-out.
            waitUntil<Packet_s2c_SubSkillScrollExchange>(
                [id = stone(), before = heldScrollCount(stone())] { return heldScrollCount(id) > before; },
                {.timeout = SCROLL_EXCHANGE_TIMEOUT});
        }
    }

    int firstStone;
    int level = 1;
    Handle<DynamicSprite> picture;
    Handle<Label> levelLabel, needWords, need;
    Handle<CountField> countBox;
};

void SkillStoneExchangeLayer::show(std::function<void()> onClosed) {
    openScreen<SkillStoneExchangeLayer>(std::move(onClosed));
}

SkillStoneExchangeLayer::SkillStoneExchangeLayer(std::function<void()> closed)
    : Dialog(PANEL), onClosed(std::move(closed)) {
    Node& board = panel();
    score = board.add<IconLabel>("UI/ui_4_185.png", "", 11, Color::GREEN).at(20, PANEL.height - 22);
    // The tabs stand on the first row, their names clear of its frame.
    tabs = board.add<TabRow>(Size{TabButton::USUAL_SIZE.width, 22}, 76).at(60, PANEL.height - 46);
    // Each callback keeps its tab number by value, as the loop variable is gone by the time of a
    // tap.
    for (int tab = 1; tab <= 3; ++tab) {
        tabs->addTab(numberedText("color.skill.index", tab), [this, tab] { loadExchangeItems(tab); });
    }
    // Tabs are marked from 0 but loaded from 1, so this line and the next both mean the first tab.
    tabs->mark(0);
    loadExchangeItems(1);
    showScore();
    scrollsChanged.connect(*this, [this] { showScore(); });
}

void SkillStoneExchangeLayer::close() {
    removeFromParent();
    // Running an empty std::function would throw std::bad_function_call, and show allows an empty
    // one.
    if (onClosed) onClosed();
}

void SkillStoneExchangeLayer::loadExchangeItems(int tab) {
    // The table counts tabs from 0 but rows from 1: the third row of tab 2 is item 3 of entry 1. A
    // tab or row that the table lacks leaves its place empty once the old row has gone.
    const ReelExchange* offered = g_reel->exchanges.find(tab - 1);
    for (int position = 1; position <= 3; ++position) {
        auto& row = rows[static_cast<std::size_t>(position - 1)];
        if (row) row->removeFromParent();
        const int* first = offered ? offered->items.find(position) : nullptr;
        if (!first) continue;
        row = panel()
                  .add<ExchangeRow>(tab, position, *first)
                  .anchored(Anchor::Left)
                  .at(10, FIRST_ROW_Y - (position - 1) * (ROW_HEIGHT + 4));
    }
}

void SkillStoneExchangeLayer::showScore() {
    score->setText(joinWords({commonText("stone.kufu.score"), ":", g_scrollScore}));
}

// The empty braces become an empty function, which close skips. A const at namespace scope belongs
// to its own file, so other screens can use the same name.
const UnlistedScreen<SkillStoneExchangeLayer> unlisted{"opened by the sub-skill screen, which it tells when it closes",
                                                       [] { SkillStoneExchangeLayer::show({}); }};

}  // namespace ink
