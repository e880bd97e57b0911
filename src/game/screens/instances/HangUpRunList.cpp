/*
 * Shows finished runs as numbered plates in a scrolling column, the newest at the bottom.
 * Appending continues from the rows already there, then the content is resized to hold them all. A
 * single count gives a row its number, its place and the content its height, so it has to change
 * together with the rows, and clearing resets both.
 */
#include "game/screens/instances/HangUpRunList.h"

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/instances/InstanceWidgets.h"
#include "game/tables/xml_items.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr Size ROW{269, 45};
// A row's height of 45 and a gap of 2.
constexpr double ROW_PITCH = 47;
constexpr Color TITLE_COLOR{255, 181, 68};
constexpr Color EXP_COLOR{0, 255, 255};

std::vector<TextRun> itemTexts(const HangUpRewardRound& run) {
    std::vector<TextRun> texts;
    for (const HangUpItem& won : run.items) {
        // An item missing from the table is left out of the row. The spaces after each text keep
        // it apart from the next one.
        if (const ItemConfig* item = g_items.find(won.item_id))
            texts.push_back({fmt::format("{} * {}  ", item->itemName, won.count), qualityColor(won.quality)});
    }
    return texts;
}

void fillRow(Node& row, int number, const HangUpRewardRound& run, bool showsExp) {
    const auto addLine = [&row](std::vector<TextRun> text, double y) {
        row.add<Label>(std::move(text), 9).anchored(Anchor::Left).at(6, y).fitted(ROW.width - 12);
    };
    const std::string title = joinWords({commonText("battle.label.hangUpRewardTitle0"), std::to_string(number),
                                         commonText("battle.label.hangUpRewardTitle1")});
    std::vector<TextRun> gains{{withPlainColon(commonText("battle.label.instanceReward")), TEXT_PLAIN}};
    if (showsExp) gains.push_back({joinWords({commonText("common.label.exp"), " +", run.exp, "  "}), EXP_COLOR});
    gains.push_back({joinWords({commonText("common.label.money"), " +", run.money, "  "}), TEXT_PLAIN});
    const std::vector<TextRun> items = itemTexts(run);
    // The first item shares the line of the gains, and the others go on a line of their own. A run
    // with one item or none therefore has only two lines.
    if (!items.empty()) gains.push_back(items.front());

    addLine({{title, TITLE_COLOR}}, 36);
    addLine(gains, 23);
    if (items.size() > 1) addLine({items.begin() + 1, items.end()}, 10);
}

}  // namespace

HangUpRunList::HangUpRunList(bool showsExp, std::string rowPlate)
    : ScrollView(SIZE), rows(content().add()), showsExp(showsExp), rowPlate(std::move(rowPlate)) {
    fitContent();
}

void HangUpRunList::append(const std::vector<HangUpRewardRound>& runs) {
    for (const HangUpRewardRound& run : runs) {
        // Rows go downwards from the top of their parent: the first at y -2, the second at -49.
        // The count is read here before the next line raises it, so the place counts from 0 and
        // the number shown from 1.
        Node& row = addRowPlate(*rows, ROW, {2, -2 - count * ROW_PITCH}, rowPlate);
        fillRow(row, ++count, run, showsExp);
    }
    fitContent();
}

void HangUpRunList::clear() {
    rows->removeAllChildren();
    count = 0;
    fitContent();
}

void HangUpRunList::fitContent() {
    // The content is never lower than the view: four rows need 190 and get 226, five need 237 and
    // begin to scroll. The rows' parent is then moved to the new top, which their negative offsets
    // are measured from.
    setContentSize({SIZE.width, std::max(SIZE.height, count * ROW_PITCH + 2)});
    rows->setY(content().height());
}

}  // namespace ink
