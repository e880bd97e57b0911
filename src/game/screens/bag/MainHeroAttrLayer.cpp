/*
 * Shows the lead hero's figures in a popup, read from g_leadHero as the constructor runs, so later
 * changes appear only when it is opened anew. show() sees to the experience bar's pictures first
 * and opens the popup from a callback that checks the asking screen. The constructor lays down two
 * backing boxes and then fills them group by group at fixed panel coordinates. From here the
 * player can go on to the VIP details or to the title page, and the latter closes the popup.
 */
#include "game/screens/bag/MainHeroAttrLayer.h"

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/screens/bag/AttributeRow.h"
#include "game/screens/bag/HeroAttrInfoLayer.h"
#include "game/screens/bag/PotentialDigits.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/vip/VipLayer.h"
#include "game/state/GangStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/TitleStore.h"
#include "game/tables/xml_exp.h"
#include "game/tables/xml_functionOpen.h"
#include "game/tables/xml_titles.h"
#include "game/toolkit/Download.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/WindowCloseButton.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

constexpr const char* BAR_TRACK = "UI/ui_4_276_1.png";
constexpr const char* BAR_FILL = "UI/ui_4_276_2.png";
// The left box ends at x 162 and the right one starts at 165, so 3 units part them. The rows and
// columns below are measured from these boxes or fitted to them by hand, so a change here needs a
// look at each.
constexpr Rect LEFT_BOX{10, 10, 152, 204};
constexpr Rect RIGHT_BOX{165, 10, 206, 204};
constexpr double ROW_HEIGHT = 22;
constexpr double ROW_PITCH = 27;
// Centre lines of the two columns in the right box, which spans x 165 to 371.
constexpr double POTENTIAL_X = 212;
constexpr double TITLES_X = 316;

}  // namespace

// Nothing refers to this by name. A const at namespace scope has internal linkage, so other files
// can have a `listed` of their own.
const ListedScreen<MainHeroAttrLayer> listed;

void MainHeroAttrLayer::show() {
    // The bar's pictures come into the download cache before the popup opens: when one is missing, both are asked for.
    // The wait belongs to the screen that asked, the hero window or the scene: closed meanwhile, or covered by a window
    // that the player has opened on the scene since, it opens nothing over what the player went on to.
    const std::vector<std::string> bar{BAR_TRACK, BAR_FILL};
    // With nothing missing, an empty list goes through the same call, so both cases share one
    // callback and its check of the asker.
    const bool isCached = Download::missingFromCache(bar).empty();
    Node& asker = screenOnTop();
    Download::downloadFilesList(isCached ? std::vector<std::string>{} : bar, asker, [from = Asker(asker)] {
        if (from.stillOn(screenOnTop())) openScreen<MainHeroAttrLayer>();
    });
}

MainHeroAttrLayer::MainHeroAttrLayer() : Dialog(HeroAttrPopup::SIZE, "UI/ui_13_712.png", HeroAttrPopup::Z_ORDER) {
    setTitlePicture("UI/602.png");
    useWindowCloseButton(*this);
    panel().add<DynamicScale9Sprite>("UI/ui_13_731.png", LEFT_BOX.size()).at(LEFT_BOX.center());
    panel().add<DynamicScale9Sprite>("UI/ui_13_729.png", RIGHT_BOX.size()).at(RIGHT_BOX.center());
    addBasics();
    addPotential();
    addTitles();
    addStanding();
}

void MainHeroAttrLayer::addBasics() {
    // Rows go down from y 185 in steps of 27: 185, 158, 131, 104, 77 and 50. A seventh would land
    // at 23, on the experience bar.
    Rect row{LEFT_BOX.x + 5, 185, LEFT_BOX.width - 10, ROW_HEIGHT};
    // Each call moves `row` down afterwards, so the order of the calls is the order on the panel.
    const auto addRow = [&](std::string_view textKey, const std::string& value, Color color = Color::WHITE) {
        panel().add<AttributeRow>(row, commonText(textKey), value, color);
        row.y -= ROW_PITCH;
    };
    addRow("rank.label.name", g_leadHero.rolename, {1, 255, 255});
    addRow("common.text.level", std::to_string(g_leadHero.level));
    addRow("R_08", std::to_string(g_leadHero.areaLvl), Color::GREEN);
    addRow("common.label.prestige", std::to_string(g_leadHero.prestige));
    addRow("common.label.gold", formatWhole(g_leadHero.golds), {255, 174, 0});
    addRow("common.label.money", formatWhole(g_leadHero.money));

    // The bar is 118 wide and centred at 99, so it covers x 40 to 158. The icon, centred at 26 and
    // 24 wide, ends at 38, just before it.
    constexpr Point BAR{99, 30};
    const int needed = expToNextLevel(g_leadHero.level);
    panel().add<DynamicSprite>("UI/425.png").sized(24, 18).at(26, BAR.y);
    panel()
        .add<PictureBar>(BAR_TRACK, BAR_FILL, Size{118, 13})
        .anchored(Anchor::Center)
        .at(BAR)
        .update(g_leadHero.exp_cur, needed);
    // Held to 112 so that long figures stay within the bar's 118.
    panel().add<Label>(fmt::format("{}/{}", g_leadHero.exp_cur, needed), 9).at(BAR).fitted(112);
}

void MainHeroAttrLayer::addPotential() {
    constexpr Point FIGURES{POTENTIAL_X, 168};
    panel().add<DynamicSprite>("UI/618.png").at(POTENTIAL_X, 198);
    panel().add<DynamicActionSprite>("Effect/zhl_potential", 0.1).at(FIGURES);
    // The digits anchor themselves at the left. Centring them here keeps the number in the middle
    // of the effect whatever its length: five digits at a pitch of 8.8 make 44, which is 22 to
    // each side.
    panel()
        .add<PotentialDigits>("UI/663_", Size{11, 14}, 8.8)
        .anchored(Anchor::Center)
        .at(FIGURES)
        .setPotential(g_leadHero.potential);

    constexpr Point HEAD{POTENTIAL_X, 112};
    panel().add<DynamicSprite>("UI/ui_4_20.png").sized(52, 52).at(HEAD);
    // The head is 4 smaller than its frame, which leaves a rim of 2 all round.
    panel()
        .add<DynamicSprite>(fmt::format("HeroHeads/{}.png", summarizeHero(g_leadHero.hero_id).head))
        .sized(48, 48)
        .at(HEAD);
}

void MainHeroAttrLayer::addTitles() {
    double y = 196;
    for (const RoleTitle& title : g_titleInfo) {
        // A title that is not worn, or that has no row in the table, is skipped before `y` moves,
        // so the worn ones stand without gaps at 196, 176, 156 and so on.
        const TitleConfig* row = title.state == TitleWear::Worn ? findTitle(title.type_id, title.title_id) : nullptr;
        if (!row) continue;
        panel().add<DynamicActionSprite>("Effect/" + row->icon, 0.1).at(TITLES_X, y);
        y -= 20;
    }
    panel()
        .add<TextButton>(
            buttonPair("UI/ui_7_24"), commonText("ROLE_DETAIL_CHECK_TITLE"), [this] { checkTitles(); }, Size{84, 24})
        .at(TITLES_X, 98);
}

void MainHeroAttrLayer::addStanding() {
    // Gives the cell of a grid in the right box, with row 0 on top. Column 1, row 1 starts at x
    // 165 + 4 + 100 = 269 and y 46 - 27 = 19, and ends at x 367, inside the box's 371.
    const auto place = [](int column, int row) {
        return Rect{RIGHT_BOX.x + 4 + column * 100, 46 - row * ROW_PITCH, 98, ROW_HEIGHT};
    };
    // An alliance of 0 stands for none. It leaves its value blank, as a null gang does, while the
    // captions stay.
    const int alliance = g_leadHero.alliance_id;
    const GangRecord* gang = ownGang();

    // The caption's text carries "VIP" itself, before or after its word as the edition has it.
    panel().add<AttributeRow>(place(0, 0), commonText("ROLE_DETAIL_PERMISSON"), commonText("CHAMPIONSHIP_24"),
                              Color::GREEN);
    // A button with a size but no picture, laid over the right end of the VIP row: it covers x 207
    // to 267.
    panel()
        .add<Button>(Size{60, 20}, [] { VipLayer::showVipInfo(HeroAttrPopup::Z_ORDER); })
        .anchored(Anchor::Right)
        .at(place(0, 0).right(), place(0, 0).center().y);
    panel().add<AttributeRow>(place(0, 1), commonText("chat.label.channel4"),
                              alliance == 0 ? "" : numberedText("gang.label.allianceName", alliance));
    panel().add<AttributeRow>(place(1, 0), commonText("battle.label.hellionValue"),
                              std::to_string(g_leadHero.evil_val));
    panel().add<AttributeRow>(place(1, 1), commonText("estate.gang.title"), gang ? gang->sGangName : "");
}

void MainHeroAttrLayer::checkTitles() {
    // While the title function is closed, the player gets only a tip and the popup stays open.
    if (!functionIsOpen(GameFunction::Title)) return showTip("common.label.functionNotOpen");
    BaseLayer::show(Page::Title);
    close();
}

}  // namespace ink
