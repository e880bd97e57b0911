/*
 * Lays out one row per wing level, with a huahun button, a box button and a fill counter, and
 * keeps the rows in step with the shared state in g_estateWingBox. The constructor builds the rows
 * once and connects to three signals, which redraw the boxes, start a huahun's flight from its
 * practice card, or confirm an opening. A tap on a box shows its rewards and, if the box is full
 * and openings are left, goes on to send the request to open it.
 */
#include "game/screens/wing/WingBoxColumn.h"

#include <cmath>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_estate_wing.h"
#include "game/screens/wing/EstateWingLayer.h"
#include "game/state/WingStore.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Action.h"

namespace ink {

namespace {

constexpr Size HUAHUN{32.5, 32.5};
constexpr Size BOX{33, 34};
constexpr Size OPENED_BOX{24, 22.5};
constexpr double HUAHUN_X = 18, BOX_X = 56, COUNTER_X = 92;
constexpr double FLIGHT_SPEED = 280;
constexpr Color PALE_YELLOW{255, 255, 153};
constexpr TipStyle TIP{12, 128};

const WingLevelConfig* levelConfig(int level) {
    return g_XmlEstate->estateWing.find(level);
}

// The level is used twice: to find the level's row, then to find the box of the same number in
// that row. Either lookup may miss, so callers must expect null.
const WingBoxConfig* boxOf(int level) {
    const WingLevelConfig* config = levelConfig(level);
    return config ? config->boxreward.find(level) : nullptr;
}

// Each pass swaps one four-character break mark for a single newline and searches again from the
// start, so the text shrinks until no mark is left.
std::string withLineBreaks(std::string text) {
    for (std::size_t at; (at = text.find("<br>")) != std::string::npos;) text.replace(at, 4, "\n");
    return text;
}

}  // namespace

WingBoxColumn::WingBoxColumn(EstateWingLayer& wing) : Node({120, ROW_PITCH * MAX_WING_LEVEL}), wing(wing) {
    for (int level = 1; level <= MAX_WING_LEVEL; ++level) {
        const auto index = static_cast<std::size_t>(level - 1);
        // Level 1 is the top row. The half pitch centres each row in its band: 25 below the upper
        // edge for level 1, 75 for level 2.
        const double y = size().height - ROW_PITCH * (level - 0.5);
        huahun[index] = add<Button>(HUAHUN, [this, level] {
                            const WingLevelConfig* config = levelConfig(level);
                            TipLayer::show(joinWords({config ? config->name : "", commonText("MOUNTAIN_VILLA_150")}),
                                           Color::WHITE, TIP)
                                .at(parent()->toScreen(huahunPosition(level)) + Point{50, 0});
                        }).at(HUAHUN_X, y);
        huahun[index]->add<DynamicActionSprite>(fmt::format("Effect/1320059_{}_2", level), 0.1).at(HUAHUN.center());
        box[index] = add<Button>(BOX, [this, level] { tapBox(level); }).at(BOX_X, y);
        box[index]->add<DynamicSprite>(fmt::format("UI/{}_1.png", 556 + level), BOX).at(BOX.center());
        counter[index] = add<Label>("0/0", 10, Color::WHITE).anchored(Anchor::Left).at(COUNTER_X, y);
    }
    if (g_estateWingBox()) updateHuahunInfo();
    wingBoxChanged.connect(*this, [this] { updateHuahunInfo(); });
    // Points gained since the last box state fly on whichever wing is open, one opened again too: a practice answered
    // after its wing closed has raised them, and that opening's own box query would show the same rise.
    huahunGained.connect(*this, [this](int level) { generateHuahun(level); });
    // An opening asked from a wing closed since is told on none opened after it.
    wingBoxOpened.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this)) showTipText(commonText("common.label.getSuccessed"), PALE_YELLOW);
    });
}

Point WingBoxColumn::huahunPosition(int level) const {
    return position() + huahun[static_cast<std::size_t>(level - 1)]->position();
}

// The slot comes from the entry's place in the record, but the needed count from the entry's own
// level. The two agree as long as the record lists the levels in order from 1, which tapBox relies
// on as well.
void WingBoxColumn::updateHuahunInfo() {
    const auto& state = g_estateWingBox();
    if (!state) return;
    // Keeps the loop inside the column's own arrays whatever count the record carries. A count of
    // 0 leaves the rows as they stand.
    const int shown = std::clamp(state->resource_count, 0, MAX_WING_LEVEL);
    for (int index = 0; index < shown; ++index) {
        const WingBox& entry = state->box_open_status[static_cast<std::size_t>(index)];
        const WingBoxConfig* reward = boxOf(entry.level);
        const auto slot = static_cast<std::size_t>(index);
        counter[slot]->setText(fmt::format("{}/{}", entry.value, reward ? reward->needcount : 0));
        // The picture is a child of the button, so the old one has to go first or the pictures
        // would pile up with each update.
        box[slot]->removeAllChildren();
        if (entry.isOpened()) {
            // The opened box's picture is smaller than the closed ones, and is scaled to their width.
            box[slot]
                ->add<DynamicSprite>("UI/ui_4_138_2.png", OPENED_BOX)
                .sized(OPENED_BOX)
                .at(BOX.center())
                .scaled(BOX.width / OPENED_BOX.width);
        } else {
            // The index counts from 0 here, so this is the picture the constructor names with 556
            // + level: level 2 is index 1, and both give 558.
            box[slot]->add<DynamicSprite>(fmt::format("UI/{}_1.png", 557 + index), BOX).at(BOX.center());
        }
    }
}

// The flying sprite is added to the parent and not to this column, because huahunPosition answers
// in the parent's coordinates.
void WingBoxColumn::generateHuahun(int level) {
    if (level < 1 || level > MAX_WING_LEVEL) return;
    Node& panel = *parent();
    const Point from = wing.cardPosition(level);
    const Point to = huahunPosition(level);
    auto& flight = panel.add<DynamicActionSprite>().at(from);
    // The speed is constant, so the time follows the distance: 168 across and 224 up make a path
    // of 280, which takes one second.
    const double seconds = std::hypot(to.x - from.x, to.y - from.y) / FLIGHT_SPEED;
    flight.play(fmt::format("Effect/1320059_{}_1", level),
                {.delay = 0.025, .forever = false, .onceDone = [&flight, level, to, seconds] {
                     flight.play(fmt::format("Effect/1320059_{}_2", level), {.delay = 0.15});
                     flight.run(sequence(moveTo(seconds, to), removeSelf()));
                 }});
}

// The reward tip is shown on each tap once the box state is there. The checks for opening come
// after it.
void WingBoxColumn::tapBox(int level) {
    const auto& state = g_estateWingBox();
    if (!state) return;
    const WingBoxConfig* reward = boxOf(level);
    std::vector<std::string> lines{commonText("MOUNTAIN_VILLA_151"), "\n"};
    if (reward) {
        for (const ItemReward& item : reward->obtain) {
            const ItemConfig* model = g_items->find(item.id);
            lines.insert(lines.end(), {model ? model->itemName : "", "\n"});
        }
    }
    lines.push_back(commonText("MOUNTAIN_VILLA_157"));
    const std::string text = joinWordsOf(std::move(lines));
    TipLayer::show(withLineBreaks(text), Color::WHITE, TIP).at(SCREEN.center());

    const WingBox& entry = state->box_open_status[static_cast<std::size_t>(level - 1)];
    // An opened box, a level without a table row and a box still filling stop here with the tip
    // alone. If 10 are needed, 9 stops and 10 goes on.
    if (entry.isOpened() || !reward || entry.value < reward->needcount) return;
    if (state->box_open_times <= 0) return showTipText(commonText("MOUNTAIN_VILLA_152"), PALE_YELLOW);
    // The request leaves only if begin accepts it. The asker stored with the level lets the answer
    // be matched to this column.
    if (wingStore.openBox.begin({entry.level, Asker(*this)})) {
        sendAndWait<Packet_S2C_EstateWingOpenBox>(Packet_C2S_EstateWingOpenBox{entry.level});
    }
}

}  // namespace ink
