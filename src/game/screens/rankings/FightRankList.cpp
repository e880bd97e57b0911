/*
 * Lays out one day's ranking as a scrolling table. The dialog keeps the ranking it is given, and
 * the constructor does all the work in one pass: it sizes the content to the number of rows, adds
 * them from the top down while noting where the lead hero's row falls, and then sets the scroll
 * position. Tapping a name asks for that player's details.
 */
#include "game/screens/rankings/FightRankList.h"

#include <array>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/rankActivity.h"
#include "game/screens/friends/PlayerActions.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/NameButton.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size PANEL{330, 300};
constexpr Size VIEW{300, 220};
// Nine rows of 24.5 take 220.5, which just about fills the view's 220; from the tenth on, a hint
// is shown.
constexpr std::size_t ROWS_WITHOUT_HINT = 9;
constexpr int FIRST_PLACE_SCROLLED_TO = 9;
constexpr double PLACE_X = 40, NAME_X = 90, VALUE_X = 236;

struct TypeLook {
    const char* title;
    const char* valueHead;
};

constexpr std::array<TypeLook, 7> LOOKS{{
    {"UI/670_1.png", "common.text.level"},
    {"UI/638.png", "common.text.innerforce"},
    {"UI/671.png", "OPEN_SERVER_RANK_TYPE_3"},
    {"UI/672.png", "OPEN_SERVER_RANK_TYPE_4"},
    {"UI/673.png", "OPEN_SERVER_RANK_TYPE_5"},
    {"UI/674.png", "OPEN_SERVER_RANK_TYPE_6"},
    {"UI/675.png", "OPEN_SERVER_RANK_11"},
}};

// Null for a type outside 1 to 7; the constructor then leaves out the title picture and the value
// heading, and still lists the rows.
const TypeLook* lookOf(int type) {
    return type >= 1 && type <= static_cast<int>(LOOKS.size()) ? &LOOKS.at(static_cast<std::size_t>(type - 1))
                                                               : nullptr;
}

}  // namespace

FightRankList::FightRankList(RankActivityDayInfo shown)
    : Dialog(PANEL, USUAL_PANEL, Z_WINDOW + 10), ranking(std::move(shown)) {
    // The list closes by its button at the foot alone; the cross in the corner belongs to the popup beneath.
    closeButton().setVisible(false);
    const TypeLook* look = lookOf(ranking.type);
    if (look) panel().add<DynamicSprite>(look->title, Size{90, 22}).scaled(0.8).at(PANEL.width / 2, PANEL.height - 18);
    const double headY = PANEL.height - 40;
    panel().add<Label>(capitalized(commonText("OPEN_SERVER_RANK_6")), 10, TEXT_HEADING).fitted(60).at(PLACE_X, headY);
    panel().add<Label>(commonText("RANK_HEAD2"), 10, TEXT_HEADING).fitted(80).at(NAME_X + 40, headY);
    if (look) panel().add<Label>(commonText(look->valueHead), 10, TEXT_HEADING).fitted(80).at(VALUE_X, headY);

    const double viewTop = headY - 10, viewBottom = viewTop - VIEW.height;
    view = panel().add<ScrollView>(VIEW).anchored(Anchor::Top).at(PANEL.width / 2, viewTop);
    // Never lower than the view, so a short list starts at its top edge: 4 rows give 220, 20 rows
    // give 490.
    const double height = std::max(VIEW.height, ROW_HEIGHT * static_cast<double>(ranking.rankPlayers.size()));
    view->setContentSize({VIEW.width, height});
    double top = height;
    const RankActivityPlayer* own = nullptr;
    double ownTop = 0;
    for (const RankActivityPlayer& player : ranking.rankPlayers) {
        // Only the first row with the hero's name is remembered for scrolling.
        if (player.playerName == g_leadHero.rolename && !own) {
            own = &player;
            ownTop = top;
        }
        addRow(player, top);
        top -= ROW_HEIGHT;
    }
    // The default position, kept for a hero near the top or absent. With 20 rows and the hero
    // twelfth, ownTop is 490 - 11 * 24.5 = 220.5 and the offset becomes -171.5.
    view->scrollToStart();
    // Further down, the own row opens with its top edge two rows above the bottom of the view.
    if (own && own->rank >= FIRST_PLACE_SCROLLED_TO) view->setOffset({0, -(ownTop - 2 * ROW_HEIGHT)});
    // The hint lies under the view, clear of its last row, beside the close button.
    if (ranking.rankPlayers.size() > ROWS_WITHOUT_HINT)
        panel().add<DynamicSprite>("UI/ui_4_113_3.png").sized(16, 12).at(PANEL.width - 14, viewBottom - 8);
    panel().add<TextButton>(commonText("common.label.close"), [this] { removeFromParent(); }).at(PANEL.width / 2, 20);
}

void FightRankList::addRow(const RankActivityPlayer& player, double top) {
    auto& row = view->content().add().sized(VIEW.width, ROW_HEIGHT).anchored(Anchor::Top).at(VIEW.width / 2, top);
    if (player.playerName == g_leadHero.rolename)
        row.add<DynamicScale9Sprite>("UI/ui_13_297_1.png", row.size()).at(row.size().center());
    // The view's left edge is 15 inside the panel, (330 - 300) / 2, so the columns subtract 15 to
    // line up with headings placed on the panel.
    row.add<Label>(std::to_string(player.rank), 10, Color::WHITE).fitted(50).at(PLACE_X - 15, ROW_HEIGHT / 2);
    // The tap holds its own copy of the name, and is ignored while the list is still moving.
    row.add<NameButton>(
           player.playerName, player.innerLvl, player.innerRound, 110,
           [this, name = player.playerName] {
               if (!view->isMoving()) askHeroDetails(name);
           },
           10, ROUND_DISC)
        .at(NAME_X - 15, ROW_HEIGHT / 2);
    row.add<Label>(rankValueText(player, ranking.type), 9, Color::GREEN).fitted(100).at(VALUE_X - 15, ROW_HEIGHT / 2);
}

const UnlistedScreen<FightRankList> unlisted{"opens on a day's whole ranking, from the ranking activity"};

}  // namespace ink
