/*
 * Draws the hall's level beside the next one and turns either button into a request to the server,
 * the gold one after a question. The constructor fixes the level in current, and the boxes, prices
 * and offers are worked out from it with the texts and conditions of two tables. Both raises
 * register with hallLevelRequests before sending, naming this dialog as asker. The grant comes
 * back through hallRaised, where that asker decides whether the dialog closes or a fresh one is
 * opened.
 */
#include "game/screens/estate/EstateLevelUpLayer.h"

#include "game/formulas/WordSpacing.h"
#include "game/formulas/estateRules.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate_hall.h"
#include "game/state/EstateChoices.h"
#include "game/state/EstateHallStore.h"
#include "game/state/EstateStore.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_estate.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/VillaText.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {

const ListedScreen<EstateLevelUpLayer> listed;

/// The top level is the client's own rule, whatever the level table holds.
constexpr int TOP_HALL_LEVEL = 4;
constexpr Size FRAME{400, 270};
constexpr Size BOX{120, 84};
constexpr Size PICTURE{112, 64};
constexpr double BOX_Y = 170;
constexpr double FONT = 9;
constexpr double OFFER_PITCH = 12;
constexpr double TEN_THOUSAND = 10'000;
constexpr Color CAPTION{255, 204, 102};

/// The lines of a table text, one for each "<br>".
std::vector<TextRun> plainLines(std::string_view pattern, std::initializer_list<std::string> values = {}) {
    // A line's runs are joined into one white run, so each entry is a whole line and the runs' own
    // colours are dropped.
    std::vector<TextRun> lines;
    for (const std::vector<TextRun>& line : villaLines(pattern, values)) {
        std::string text;
        for (const TextRun& run : line) text += run.text;
        lines.push_back({text, Color::WHITE});
    }
    return lines;
}

const HallLevelUpTexts& texts() {
    return g_XmlMountainVilla->updatelevel;
}

std::string miniLevel(int level) {
    const std::string* text = texts().MiniLevel.find(level);
    return text ? *text : std::string();
}

// Null both for a level without a row and for a row without conditions, so callers check before
// use. A row holds what it takes to reach its own level.
const HallConditions* conditionsOf(int level) {
    const HallLevelConfig* row = g_XmlEstate->hallInfo.find(level);
    return row && row->conditions ? &*row->conditions : nullptr;
}

/// "1.5" and the ten-thousands word for 15000.
std::string moneyAmount(double money) {
    return joinWords({formatNumber(money / TEN_THOUSAND), commonText("estate.label.wan")});
}

}  // namespace

void EstateLevelUpLayer::show() {
    openScreen<EstateLevelUpLayer>();
}

// An unknown hall level counts as 1 and one above the top as 4. The next level is drawn only below
// the top, so current + 1 stays within 4.
EstateLevelUpLayer::EstateLevelUpLayer()
    : Dialog(FRAME), current(std::min(EstateInfo.hallLvl.value_or(1), TOP_HALL_LEVEL)) {
    setTitlePicture("UI/hall_title.png");
    if (current >= TOP_HALL_LEVEL) {
        addLevelBox(current, FRAME.width / 2, false);
        panel().add<DynamicSprite>("UI/126.png", Size{40, 22}).at(FRAME.width / 2, BOX_Y - BOX.height / 2 - 14);
        addOffers(current);
    } else {
        addLevelBox(current, 90, true);
        panel().add<DynamicSprite>("UI/hall_arrow.png", Size{24, 24}).at(180, BOX_Y);
        addLevelBox(current + 1, 270, false);
        addPriceButtons();
        addOffers(current + 1);
    }
    // A grant closes the window that asked for it; one opened since offers the raise that is past, and is drawn again
    // for the level reached. The estate follows the new level by itself.
    hallRaised.connect(*this, [this](EstateResult result, const Asker& asker) {
        if (result != EstateResult::ESTATE_OK) return;
        if (asker.stillOn(*this)) return removeFromParent();
        // current keeps its value after construction, so the new level needs a new dialog, which
        // reads EstateInfo again.
        show();
    });
}

Button& EstateLevelUpLayer::addLevelBox(int level, double x, bool withConditions) {
    std::vector<TextRun> lines = plainLines(miniLevel(level));
    // The conditions come from the row above the box's level: the box of level 2 lists what level
    // 3 asks.
    if (withConditions) {
        if (const HallConditions* next = conditionsOf(level + 1)) {
            // The values fill the text's places in this order: workshop, blacksmith, foundry,
            // money.
            const std::vector<TextRun> condition =
                plainLines(texts().updatecondition.condition,
                           {std::to_string(next->workshopLvl), std::to_string(next->blacksmithLvl),
                            std::to_string(next->foundryLvl), moneyAmount(next->money)});
            lines.insert(lines.end(), condition.begin(), condition.end());
        }
    }
    // The callback needs the box itself, so the box is built with an empty one and given the real
    // one below. The handle tests false once the box is gone.
    auto& box = panel().add<Button>(BOX, Button::Callback{}).at(x, BOX_Y);
    const Handle<Node> tapped(box);
    box.setOnTap([lines, tapped] {
        if (tapped) TipLayer::showMsgListTip(lines).placeNear(*tapped);
    });
    addBacking(box, "UI/ui_13_237.png");
    box.add<DynamicSprite>("Scene/003_" + std::to_string(level) + ".jpg", PICTURE)
        .sized(PICTURE)
        .at(BOX.width / 2, BOX.height / 2 - 6);
    box.add<DynamicSprite>("UI/127_" + std::to_string(level) + ".png", Size{60, 18}).at(BOX.width / 2, BOX.height - 6);
    return box;
}

void EstateLevelUpLayer::addPriceButtons() {
    constexpr double Y = 104;
    // Null here shows a money price of 0. Money is read from the next level's row, while the gold
    // price is worked out from the current level.
    const HallConditions* next = conditionsOf(current + 1);
    panel()
        .add<TextButton>(
            commonText("estate.level.up"), [this] { raiseByMoney(); }, Size{84, 24})
        .at(110, Y);
    panel()
        .add<Label>(villaPlainText(texts().condition.need1, {moneyAmount(next ? next->money : 0)}), FONT, Color::YELLOW)
        .at(110, Y - 20)
        .fitted(170);
    panel()
        .add<TextButton>(
            commonText("estate.level.forceup"), [this] { raiseByGold(); }, Size{84, 24})
        .at(290, Y);
    panel()
        .add<Label>(villaPlainText(texts().condition.need2, {formatWhole(hallGoldPrice(current))}), FONT, Color::YELLOW)
        .at(290, Y - 20)
        .fitted(170);
}

void EstateLevelUpLayer::addOffers(int level) {
    double y = 62;
    // The heading ends in the narrow colon in either edition: "名庄功能:".
    panel()
        .add<Label>(
            withPlainColon(joinWords({numberedText("estate.level.level", level), commonText("estate.text.function")})),
            FONT, CAPTION)
        .anchored(Anchor::Left)
        .at(30, y);
    const List<std::string>* offers = texts().Level.find(level);
    if (!offers) return;
    for (const std::string& offer : *offers) {
        // Moves down before drawing, so with the heading at 62 the offers stand at 50, 38, 26 and
        // so on.
        y -= OFFER_PITCH;
        panel().add<DynamicSprite>("UI/ui_4_83.png", Size{9, 9}).at(40, y);
        panel().add<Label>(villaPlainText(offer), FONT).anchored(Anchor::Left).at(50, y).fitted(FRAME.width - 80);
    }
}

// The server checks the buildings and the money; nothing is asked first.
void EstateLevelUpLayer::raiseByMoney() {
    // The packet is sent without a level, so the request notes it; when ask refuses, nothing is
    // sent.
    if (hallLevelRequests.ask(hallLevelRequests.byMoney, current, Asker(*this))) {
        send(Packet_C2S_EstateHallUpdateByMoney{});
    }
}

// The server checks the gold.
void EstateLevelUpLayer::raiseByGold() {
    // The level and the asker are copied before the question, so its answer reads nothing from
    // this dialog, and the price shown and the level requested agree.
    const int from = current;
    confirmPrice(*this, g_upgradEstateByGold,
                 goldQuestion(hallGoldPrice(from), {{commonText("common.alert.upgradeEstate"), Color::WHITE}}),
                 [from, asker = Asker(*this)] {
                     if (hallLevelRequests.ask(hallLevelRequests.byGold, from, asker))
                         send(Packet_C2S_EstateHallUpdateByGold{});
                 });
}

}  // namespace ink
