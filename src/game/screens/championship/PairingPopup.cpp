/*
 * Shows the fights between two places of a championship bracket. The packet names the players only
 * by place, so the cards and the winners' names are looked up through playerOf in the stored
 * bracket of the match. A player who is not found there costs a card or a line, but the rest of
 * the popup is still built. The replays are left to EliminationRecord::playFight.
 */
#include "game/screens/championship/PairingPopup.h"

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/screens/championship/EliminationRecord.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size WINDOW{340, 250};
constexpr double LEFT_CARD = 80, RIGHT_CARD = 260, CARD_Y = 190;
constexpr double LINE_PITCH = 16, FIRST_LINE = 128;

// Null when the store has no such bracket or the place has no player, so callers must check. The
// pointer leads into the store's own map and is meant for use at once, not for keeping.
const ChampionPlayer* playerOf(int matchID, int place) {
    const ChampionBracket* bracket = championState.bracket(matchID);
    if (!bracket) return nullptr;
    const auto player = bracket->players.find(place);
    return player == bracket->players.end() ? nullptr : &player->second;
}

}  // namespace

// The match comes from the request that was answered, so that the places are looked up in the
// bracket they belong to.
void PairingPopup::show() {
    if (championState.pairingFights)
        openScreen<PairingPopup>(*championState.pairingFights, championState.pairingAnswered.matchID);
}

// The member is set before the body runs, which addCard relies on; the body itself reads the
// parameter of the same name.
PairingPopup::PairingPopup(const Packet_S2C_ChampionQueryPromotionReport& fights, int matchID)
    : Dialog(WINDOW, "UI/ui_13_58.png"), matchID(matchID) {
    setTitle(commonText("battle.label.report"));
    // Unlike the player's own fights, the pairing's popup closes by its labelled button alone: it has no cross.
    closeButton().setVisible(false);
    addCard(fights.atkIndex, LEFT_CARD);
    addCard(fights.tarIndex, RIGHT_CARD);
    panel().add<DynamicSprite>("UI/ui_4_238.png", Size{30, 24}).at(WINDOW.width / 2, CARD_Y);

    int line = 0;
    for (std::size_t index = 0; index < fights.reports.size(); ++index) {
        const ChampionPromotionReport& fight = fights.reports[index];
        const bool leftWon = leftWonPairingFight(fights, fight);
        const ChampionPlayer* winner = playerOf(matchID, leftWon ? fights.atkIndex : fights.tarIndex);
        // A skipped fight does not advance the line, yet the turn's number still follows the
        // index. If the first of three fights is skipped, the second is named turn 2 and stands on
        // the top line at 128, the third is turn 3 at 112.
        if (!winner) continue;
        const std::string turn = commonText(fmt::format("champion.number.turn{}", index + 1));
        const std::string words =
            joinWords({commonText("CHAMPIONSHIP_25", turn), ":",
                       fmt::format("{}.{}", winner->characName, winner->serverName), commonText("CHAMPIONSHIP_23")});
        const double y = FIRST_LINE - LINE_PITCH * line++;
        // The text is fitted before its bounds are read, because the replay word is placed 6 after
        // the right edge it ends up with.
        auto& text = panel().add<Label>(words, 10, TEXT_PLAIN).anchored(Anchor::Left).at(24, y).fitted(240);
        // The tap keeps its own copy of the ID, as the packet's reference need not last as long as
        // the popup.
        const ReportID report = fight.reportID;
        panel()
            .add<WordButton>(commonText("TRAVEL_7_1"), 10, Color{0, 255, 255},
                             [report] { EliminationRecord::playFight(report); })
            .anchored(Anchor::Left)
            .at(text.bounds().right() + 6, y);
    }
    // The marks are kept as a member because winMarks reports them later. They lie up and to the
    // right of a card's middle: x 124 for the left card, 304 for the right.
    marks = pairingMarks(fights);
    for (const auto& [marked, x] : {std::pair{marks.left, LEFT_CARD}, std::pair{marks.right, RIGHT_CARD}}) {
        if (marked) panel().add<DynamicSprite>("UI/536.png", Size{36, 36}).at(x + 44, CARD_Y + 16);
    }
    panel()
        .add<TextButton>(buttonPair("UI/ui_7_65"), commonText("common.label.close"), [this] { close(); })
        .at(WINDOW.width / 2, 24);
}

// Requires matchID to be set. The head, the name and the potential are stacked around CARD_Y, at
// +8, -24 and -40.
void PairingPopup::addCard(int place, double x) {
    const ChampionPlayer* player = playerOf(matchID, place);
    if (!player) return;
    panel()
        .add<DynamicSprite>(fmt::format("RoleHeads/{}.png", roleHeadPicture(player->heroID)), Size{40, 40})
        .at(x, CARD_Y + 8);
    panel()
        .add<Label>(fmt::format("{}.{}", player->characName, player->serverName), 10, TEXT_PLAIN)
        .at(x, CARD_Y - 24)
        .fitted(120);
    panel()
        .add<PictureNumber>(
            NumberPictures{.prefix = "UI/532_", .naming = PictureNumber::Naming::TwoDigits, .digitWidth = 8},
            player->potential)
        .at(x, CARD_Y - 40);
}

const UnlistedScreen<PairingPopup> unlisted{"opened by the answer that lists a pairing's fights"};

}  // namespace ink
