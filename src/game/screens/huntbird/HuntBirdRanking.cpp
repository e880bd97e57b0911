/*
 * Draws the event's score ranking in two places: a tab with one row for each reward tier, and a
 * popup that lists up to ten players. The tab's constructor only sends the request; its panel is
 * built when huntBirdChanged reports a ranking that was waited for. The tier rows are made first,
 * from the table, and the players are then written into them, so rows and holders must be filled
 * before placeHolder runs. Both screens read huntBirdState.ranking, so the popup sends no request
 * of its own.
 */
#include "game/screens/huntbird/HuntBirdRanking.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/bag/TargetHeroInfoLayer.h"
#include "game/screens/huntbird/HuntBirdLayer.h"
#include "game/state/HuntBirdStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/TextEdition.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_heroRun.h"
#include "game/tables/xml_huntBirds.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/PageArrows.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr double RANK_WAIT = 20;
constexpr Size PANEL{460, 246};
constexpr Size ROW{420, 64};
constexpr Size POPUP{300, 280};
constexpr Size POPUP_ROW{270, 19};
// Places past the fourth share the fourth tier, and the numbered row and badge pictures stop at 4
// too, so TIERS_BY_PLACE caps both.
constexpr int TOP_PLACES = 10, TIERS_BY_PLACE = 4;
constexpr Color GREEN{0, 255, 0}, RANK_COLOR{242, 215, 100};

// The popup reads the ranking only while it is built, so this sample must be in the shared state
// before the screen opens. It replaces whatever ranking the state held.
const ListedScreen<HuntBirdTopTen> listed{[] {
    huntBirdState.ranking = Packet_s2c_HuntBird_ScoreRank{
        .role_score = 300,
        .role_rank = 2,
        .rankPlayersInfo = {{1, asServedInTextEdition("燕南飞", "Yến Nam Phi"), 1030011, 5200, 1, 30}}};
    openScreen<HuntBirdTopTen>();
}};

/// Asks for another player's heroes; one's own name asks nothing.
void viewHeroes(const std::string& name) {
    if (name.empty() || name == g_leadHero.rolename) return;
    TargetHeroInfoLayer::lookAt(name);
}

}  // namespace

// Rules out places outside 1 to 10, then caps the rest at 4: place 2 gives 2, place 7 gives min(7,
// 4) = 4, and 0 or 11 gives 0, which the caller skips.
int ScoreOrderLayer::tierOfPlace(int place) {
    if (place < 1 || place > TOP_PLACES) return 0;
    return std::min(place, TIERS_BY_PLACE);
}

// The columns are measured from the given size, so rows of one size line up. The row is returned
// without a position, which the caller must set.
Node& createRow(Node& parent, Size size, const HuntBirdRankEntry& entry) {
    auto& row = parent.add<Node>(size);
    row.add<Label>(std::to_string(entry.rank), 12, RANK_COLOR).at(24, size.height / 2).fitted(40);
    // The callback keeps its own copy of the name, since the ranking that the entry belongs to may
    // be replaced while the row still stands.
    auto& name =
        row.add<Button>(Size{80, 15}, [name = entry.name] { viewHeroes(name); }).at(size.width / 2, size.height / 2);
    const Label& label = name.add<Label>(entry.name, 10, colorByInnerLevel(entry.innerLvl)).at(40, 7.5).fitted(78);
    if (entry.innerRound != 0) {
        // The disc stands just after the name, however short the name is.
        constexpr double DISC = 13;
        // The label's bounds are measured inside the button, so the button's left edge is added to
        // reach the row's coordinates. With that edge at 95 and the name ending at 60, the disc's
        // x is 95 + 60 + 2 + 6.5 = 163.5.
        row.add<DynamicSprite>(fmt::format("UI/ui_4_216_{}.png", entry.innerRound))
            .sized(DISC, DISC)
            .at(name.bounds().x + label.bounds().right() + 2 + DISC / 2, size.height / 2);
    }
    row.add<Label>(std::to_string(entry.score), 12, RANK_COLOR).at(size.width - 36, size.height / 2).fitted(64);
    return row;
}

// The wait starts only if the request returns true. Until a ranking is shown, the panel, labels
// and button do not exist, so holderName, placeLine and topTenButton may be called only after
// that.
ScoreOrderLayer::ScoreOrderLayer() : Node(SCREEN) {
    if (queryHuntScoreRank(RANK_WAIT)) waitFor<Packet_s2c_HuntBird_ScoreRank>({.timeout = RANK_WAIT});
    // A ranking that comes once the wait has given up is kept for the top ten; the tab stays empty until it opens
    // again.
    huntBirdChanged.connect(*this, [this](const HuntBirdChange& change) {
        // The ranking is taken from the shared state and not from the change, so its presence is
        // tested before it is dereferenced.
        if (change.kind == HuntBirdChange::Kind::Ranking && change.waitedFor && huntBirdState.ranking) {
            ScoreOrderShowFun(*huntBirdState.ranking);
        }
    });
}

// Replaces the whole content and may run again for a later ranking. The old panel goes and both
// vectors are emptied first, so that tier n is again found at index n - 1.
void ScoreOrderLayer::ScoreOrderShowFun(const Packet_s2c_HuntBird_ScoreRank& ranking) {
    if (auto* lobby = findAncestor<HuntBirdLayer>()) lobby->setHeaderShown(false);
    if (panel) panel->removeFromParent();
    rows.clear();
    holders.clear();
    panel = add<DynamicSprite>("UI/ui_13_694.png").sized(PANEL).at(SCREEN.width / 2, 154);

    // A place outside 1 to 10, 0 included, shows the words instead of a number: 10 prints as "10",
    // 11 does not.
    const std::string place = ranking.role_rank >= 1 && ranking.role_rank <= TOP_PLACES
                                  ? std::to_string(ranking.role_rank)
                                  : commonText("HUNT_BIRD_38");
    panel->add<Label>(joinWords({commonText("HUNT_BIRD_16"), std::to_string(ranking.role_score)}), 11, GREEN)
        .anchored(Anchor::Left)
        .at(20, PANEL.height - 16)
        .fitted(160);
    placeLabel = panel->add<Label>(joinWords({commonText("HUNT_BIRD_17"), place}), 11, GREEN)
                     .anchored(Anchor::Left)
                     .at(190, PANEL.height - 16)
                     .fitted(150);
    topTen = panel
                 ->add<TextButton>(
                     buttonPair("UI/ui_7_66"), commonText("HUNT_BIRD_jifenbang"), [] { openScreen<HuntBirdTopTen>(); },
                     Size{80, 24})
                 .at(PANEL.width - 56, PANEL.height - 16);

    // A row for each tier, the best first.
    const auto& tiers = g_huntBird->ranks;
    const double viewHeight = PANEL.height - 46;
    list = panel->add<ScrollView>(Size{ROW.width, viewHeight}).at((PANEL.width - ROW.width) / 2, 14);
    // The content is at least as high as the view, so that a short list still starts at the top
    // edge: three tiers need 192 and get 200, five get 320.
    list->setContentSize({ROW.width, std::max(viewHeight, ROW.height * tiers.size())});
    const double top = list->content().height();
    for (int tier = 1; tier <= tiers.size(); ++tier) {
        // Heights count from the bottom, so the first tier gets the largest y: in a content of
        // 320, tier 1 lies at 288 and tier 2 at 224. The picture is 4 lower than its slot, which
        // leaves the gap between rows.
        auto& row = list->content()
                        .add<DynamicSprite>(fmt::format("UI/ui_13_697_{}.png", std::min(tier, TIERS_BY_PLACE)))
                        .sized(ROW.width, ROW.height - 4)
                        .at(ROW.width / 2, top - ROW.height * (tier - 0.5));
        row.add<DynamicSprite>(fmt::format("UI/572_{}.png", std::min(tier, TIERS_BY_PLACE))).sized(40, 40).at(30, 30);
        // A tier without its least score in the table shows none.
        const std::string* least = g_huntBird->rankMinScore.find(tier);
        row.add<Label>(least ? commonText("HUNT_BIRD_19", *least) : "", 10, GREEN)
            .anchored(Anchor::Left)
            .at(60, 30)
            .fitted(110);
        // Only tiers 1 to 3 can have a title, and the table's last tier has none, so a table of
        // three gives it to 1 and 2. The effects count down: tier 1 plays Effect/1320184, tier 3
        // Effect/1320182.
        if (tier < tiers.size() && tier < TIERS_BY_PLACE) {
            // The title begins right of the place badge and stands above the least score, touching neither.
            row.add<DynamicActionSprite>(fmt::format("Effect/132018{}", 5 - tier), 0.03)
                .anchored(Anchor::Left)
                .at(56, 47);
        }
        // This text stays on a tier that nobody holds; placeHolder writes the name over it.
        holders.emplace_back(row.add<Label>(commonText("HUNT_BIRD_29"), 10).at(250, 16).fitted(120));
        auto& reward = row.add<Button>(Size{50, 50}, [tier] { rewardNotify(tier); }).at(ROW.width - 34, 30);
        reward.add<DynamicSprite>("UI/573.png").sized(40, 40).at(25, 25);
        rows.emplace_back(row);
    }

    // The holders: places 1 to 3 hold their own tiers, the first of places 4 to 10 the fourth.
    std::vector<bool> taken(holders.size(), false);
    for (const HuntBirdRankEntry& entry : ranking.rankPlayersInfo) {
        const auto tier = static_cast<std::size_t>(tierOfPlace(entry.rank));
        // Entries are taken in the list's order, which is not sorted here: of places 4, 5 and 6 in
        // that order, 4 is shown and the others find the tier taken. A table with fewer tiers than
        // the place needs also skips the entry.
        if (tier == 0 || tier > holders.size() || taken[tier - 1]) continue;
        taken[tier - 1] = true;
        placeHolder(static_cast<int>(tier), entry);
    }

    auto& up = panel->add<PictureButton>(buttonPair("UI/ui_7_27"), Size{24, 14}, Button::Callback{})
                   .at(PANEL.width / 2, PANEL.height - 32);
    auto& down =
        panel->add<PictureButton>(buttonPair("UI/ui_7_28"), Size{24, 14}, Button::Callback{}).at(PANEL.width / 2, 8);
    panel->add<PageArrows>(*list, up, down);
}

// The tier must have a row, or at() throws. Call it once a tier for each build: the name is
// overwritten, but the button, portrait and badge are added anew each time.
void ScoreOrderLayer::placeHolder(int tier, const HuntBirdRankEntry& entry) {
    Node& row = *rows.at(static_cast<std::size_t>(tier - 1));
    Label& name = *holders.at(static_cast<std::size_t>(tier - 1));
    name.setText(entry.name);
    name.setColor(colorByInnerLevel(entry.innerLvl));
    // The button spans both portrait and name, so a tap on either asks for the holder's heroes.
    auto& card = row.add<Button>(Size{130, 60}, [entry] { viewHeroes(entry.name); }).at(250, 30);
    card.add<DynamicSprite>(fmt::format("HeroHeads/{}.png", roleHeadPicture(entry.heroID))).sized(34, 34).at(65, 40);
    // The round's badge stands right after the name, however long the name is.
    if (entry.innerRound != 0) {
        // Measured after setText, so that the edge is that of the holder's name and not of the
        // text it replaced. The label is the row's own child, so no offset is added.
        const Rect shown = name.bounds();
        row.add<DynamicSprite>(fmt::format("UI/ui_4_183_{}.png", entry.innerRound))
            .sized(13, 13)
            .anchored(Anchor::Left)
            .at(shown.right() + 2, name.position().y);
    }
}

// Joins the rewards as name*count, such as "A*1, B*5". The comma is added after the item is looked
// up, so an item missing from the table leaves no stray comma.
void ScoreOrderLayer::rewardNotify(int tier) {
    const HuntRankTier* rewards = g_huntBird->ranks.find(tier);
    if (!rewards) return;
    std::string text;
    for (const ItemReward& reward : rewards->item) {
        const ItemConfig* item = g_items.find(reward.id);
        if (!item) continue;
        if (!text.empty()) text += ", ";
        text += item->itemName + "*" + std::to_string(reward.count);
    }
    TipLayer::show(text).at(SCREEN_CENTER);
}

// The rows are fixed at construction: a ranking that arrives later does not alter an open popup.
// With no ranking, only the title, heads and close button are shown.
HuntBirdTopTen::HuntBirdTopTen() {
    dimBackground();
    auto& panel = add<DynamicSprite>("UI/ui_13_761_1.png").sized(POPUP).at(SCREEN_CENTER);
    panel.add<Label>(commonText("HUNT_BIRD_39"), 13).at(POPUP.width / 2, POPUP.height - 18).fitted(200);
    const double headY = POPUP.height - 42;
    panel.add<Label>(commonText("rank.label.ranking"), 10, RANK_COLOR).at(39, headY).fitted(60);
    // The names' head is the estate's caption, which a colon ends where it stands before a value.
    panel.add<Label>(withoutColon(commonText("estate.host.name")), 10, RANK_COLOR).at(150, headY).fitted(80);
    panel.add<Label>(commonText("dailytask.label.score"), 10, RANK_COLOR).at(246, headY).fitted(70);
    if (huntBirdState.ranking) {
        // Room for ten: further rows are left out.
        const auto& entries = huntBirdState.ranking->rankPlayersInfo;
        for (std::size_t slot = 0; slot < entries.size() && slot < TOP_PLACES; ++slot) {
            // With headY at 238, the first row lies at 238 - 14 - 19 = 205 and the tenth at 34.
            // The 15 at the left centres a row of 270 in the popup's 300.
            createRow(panel, POPUP_ROW, entries[slot])
                .at(15, headY - 14 - POPUP_ROW.height * (static_cast<double>(slot) + 1));
        }
    }
    panel.add<PictureButton>(buttonPair("UI/ui_5_1"), Size{28, 28}, [this] { close(); })
        .at(POPUP.width - 12, POPUP.height - 12);
}

}  // namespace ink
