/*
 * Shows VIP progress as two labels made of coloured runs, the wording in green and the values in
 * yellow. The constructor cuts the localized wording once and keeps the pieces. updateIAPInfo then
 * joins them with the current values of g_leadHero, first for the constructor and afterwards each
 * time rechargeAccountChanged fires.
 */
#include "game/screens/recharge/VipProgressLines.h"

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/state/RechargeStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_vip.h"
#include "game/toolkit/PriceQuestion.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

constexpr double FONT = 10;
constexpr double LINE_GAP = 14;

/// The wording of the first line around its three values; what follows the third is left out.
std::vector<std::string> levelWording() {
    // Sized up front because updateIAPInfo reads indices 0 to 2: with fewer placeholders in the
    // text, the later pieces stay empty. "a{1}b{2}c{3}d" yields a, b and c.
    std::vector<std::string> pieces(3);
    int piece = 0;
    const std::string text = commonText("vip.label.iapTip1");
    for (const TextPiece& part : cutAtPlaceholders(text)) {
        if (part.valueIndex == TextPiece::WORDING) {
            if (piece < 3) pieces[piece] += part.text;
            continue;
        }
        // "{1}" to "{3}" close the three pieces; the first is "{1}".
        piece = std::max(piece, part.valueIndex);
        if (piece >= 3) break;
    }
    return pieces;
}

}  // namespace

VipProgressLines::VipProgressLines(double width, bool withEventNote) : Node(Size{width, 2 * LINE_GAP}) {
    for (const std::string& piece : levelWording()) levelPieces.push_back({piece, Color::GREEN});
    // The sum is appended as a run of its own, so it follows the whole wording wherever the
    // placeholder stood.
    paidPiece = {replaceAll(commonText("vip.label.iapTip2"), "{1}", ""), Color::GREEN};
    if (withEventNote) eventNote = TextRun{commonText("recharge.tip.first"), Color::YELLOW};

    levelLine = add<Label>("", FONT).anchored(Anchor::Left).at(0, LINE_GAP * 1.5).fitted(width);
    paidLine = add<Label>("", FONT).anchored(Anchor::Left).at(0, LINE_GAP * 0.5).fitted(width);
    updateIAPInfo();
    rechargeAccountChanged.connect(*this, [this] { updateIAPInfo(); });
}

void VipProgressLines::updateIAPInfo() {
    const int level = g_leadHero.vip_level;
    // Null at the highest level, and also when the table has no row for the next one; both cases
    // show the top-level text.
    const VipLevelConfig* next = level >= highestVipLevel() ? nullptr : g_vip.find(level + 1);
    std::vector<TextRun> runs;
    if (next) {
        // The order is fixed here, not by the placeholders: at level 3 the values are VIP3, the
        // gold still needed, then VIP4 with its full stop.
        const std::string values[] = {"VIP" + std::to_string(level),
                                      goldAmount(saturatingDifference(next->pay, g_leadHero.vip_pay_sum)),
                                      joinWords({"VIP" + std::to_string(level + 1), "。"})};
        for (int part = 0; part < 3; ++part) {
            runs.push_back(levelPieces[part]);
            runs.push_back({values[part], Color::YELLOW});
        }
    } else {
        runs.push_back({commonText("vip.label.maxLvlTip"), Color::GREEN});
    }
    levelLine->setRuns(std::move(runs));

    std::vector<TextRun> paid{paidPiece, {joinWords({goldAmount(g_leadHero.vip_pay_sum), "。"}), Color::YELLOW}};
    if (eventNote) paid.push_back(*eventNote);
    paidLine->setRuns(std::move(paid));
}

}  // namespace ink
