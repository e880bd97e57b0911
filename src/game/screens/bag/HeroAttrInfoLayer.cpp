/*
 * Shows a popup with a column of hero heads and two boxes of attribute values for the head that is
 * selected. The shared base builds the heads and the rows once; each row leaves its value label in
 * `values` under its attribute, and `showHero` later rewrites those labels from the sums that
 * `sumsOf` returns. The two derived popups differ only in what they pass in: the heroes to list,
 * the one to show first and the source of the sums. One reads the player's own heroes, the other
 * those in `g_otherHeroInfo`.
 */
#include "game/screens/bag/HeroAttrInfoLayer.h"

#include <algorithm>

#include "game/formulas/HeroKinds.h"
#include "game/screens/bag/AttributeRow.h"
#include "game/screens/heroes/HeroHead.h"
#include "game/state/HeroProperty.h"
#include "game/state/HeroStore.h"
#include "game/tables/xml_heroes.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/WindowCloseButton.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size HEADS_VIEW{46, 220};
constexpr double HEAD_PITCH = 48;
constexpr double ROW_HEIGHT = 20.5;
constexpr Rect BASE_BOX{60, 10, 108, 204};
constexpr Rect DETAIL_BOX{171, 10, 200, 204};

// Each inner list is one column, read from top to bottom, the left column first. `addDetailRows`
// sizes its content for exactly eight rows.
constexpr AttrId DETAIL_COLUMNS[2][8] = {{ATTR_CRIT, ATTR_CRIT_MINUS_VAL, ATTR_CRIT_HURT, ATTR_CRIT_MINUS_PER,
                                          ATTR_EVADE, ATTR_BACK, ATTR_MORALE, ATTR_FIXED_DAMAGE},
                                         {ATTR_RESTORE_LIFE, ATTR_AVOID_DAMAGE, ATTR_INNER_ATK, ATTR_INNER_DEF,
                                          ATTR_OUTER_ATK, ATTR_OUTER_DEF, ATTR_HIT, ATTR_REBOUND}};

// The box is returned as the parent of its rows, so their positions count from the box's own
// corner, not the panel's.
Node& addBox(Node& panel, const char* picture, const char* caption, Rect area) {
    Node& box = panel.add<DynamicScale9Sprite>(picture, area.size()).at(area.center());
    box.add<DynamicSprite>(caption).at(area.width / 2, area.height - 12);
    return box;
}

std::vector<HeroSummary> ownHeroes() {
    std::vector<HeroSummary> heroes;
    for (const int id : sortRecuritedHeroes(true)) heroes.push_back(summarizeHero(id));
    return heroes;
}

// `g_otherHeroInfo` must be set before this runs, as it is read for each hero listed.
std::vector<HeroSummary> viewedHeroes() {
    std::vector<HeroSummary> heroes;
    for (const int id : sortTargetHero()) {
        HeroSummary& hero = heroes.emplace_back(summarizeTargetHero(*g_otherHeroInfo, id));
        // The table's head replaces the one in the summary; a hero without a row in the table
        // keeps the summary's.
        if (const HeroConfig* row = g_heroes.find(id)) hero.head = row->head;
        hero.isUpgraded = isHeroHaveBeenUpgrade(id);
    }
    return heroes;
}

}  // namespace

const ListedScreen<HeroAttrInfoLayer> listed;

HeroAttrPopup::HeroAttrPopup(const std::vector<HeroSummary>& heroes, std::optional<int> first,
                             std::function<AttrMap(int)> sumsOf)
    : Dialog(SIZE, "UI/ui_13_712.png", Z_ORDER), sumsOf(std::move(sumsOf)) {
    setTitlePicture("UI/601.png");
    useWindowCloseButton(*this);
    // Heads and rows must exist before a hero is shown, since `showHero` only goes through what
    // they registered. With no heroes at all the rows keep their "0".
    addHeads(heroes);
    addBaseRows();
    addDetailRows();
    // The hero asked for first, when it is listed; otherwise, as when no hero has been picked yet or the one picked
    // has left the list, the first of the list, so that the popup never opens on values of nobody.
    if (!heroes.empty()) showHero(first && heads.contains(*first) ? *first : heroes.front().id);
}

void HeroAttrPopup::addHeads(const std::vector<HeroSummary>& heroes) {
    // Heroes past the maximum get no head, so one of them asked for first counts as not listed,
    // and the first hero is shown instead.
    const int count = std::min(static_cast<int>(heroes.size()), MAX_COUNT_RECRUITE_HEROES);
    // The content is never lower than the view, so that a short list starts at the top. Three
    // heads need 3 * 48 - 4 = 140 and get 220, with the first at 197; six need 284, with the first
    // at 261 and the last at 21.
    const double height = std::max(count * HEAD_PITCH - 4, HEADS_VIEW.height);
    auto& view = panel().add<ScrollView>(HEADS_VIEW).at(12, 10);
    view.setContentSize({HEADS_VIEW.width, height});
    for (int row = 0; row < count; ++row) {
        // The callback keeps a copy of the id, because the list of heroes may be gone by the time
        // a head is tapped.
        const int id = heroes[row].id;
        heads[id] = view.content()
                        .add<HeroHead>(heroes[row], [this, id] { showHero(id); })
                        .at(HEADS_VIEW.width / 2, height - 23 - row * HEAD_PITCH);
    }
}

void HeroAttrPopup::addBaseRows() {
    Node& box = addBox(panel(), "UI/ui_13_727.png", "UI/603.png", BASE_BOX);
    // The strips are 100 wide, with 4 free at each side, and their feet lie 26 apart, which leaves
    // 5.5 between strips of 20.5.
    const auto row = [](double y) { return Rect{4, y, BASE_BOX.width - 8, ROW_HEIGHT}; };
    addRow(box, ATTR_ATK, row(156), Color::YELLOW);
    addRow(box, ATTR_DEF, row(130), {1, 255, 255});
    addRow(box, ATTR_LIFE, row(104), Color::GREEN);
    // The growths' names are the longest; where one of them does not stand on one line, the three strips grow
    // higher, into the gap under the base values, and a name breaks into two lines rather than shrink.
    constexpr AttrId GROWTHS[] = {ATTR_GROW_ATK, ATTR_GROW_DEF, ATTR_GROW_LIFE};
    const double width = BASE_BOX.width - 8;
    const bool oneLine = std::ranges::all_of(
        GROWTHS, [width](AttrId type) { return AttributeRow::fitsOnOneLine(attrName(type), width); });
    const double height = oneLine ? ROW_HEIGHT : AttributeRow::twoLineHeight();
    // On one line the feet lie at 64, 38 and 12, and the top strip ends at 84.5, below the life
    // row at 104. On two lines the top strip ends at 12 plus three heights, so a height of 30
    // reaches 102; strips much higher would run into the life row.
    const double pitch = height + (oneLine ? 5.5 : 3), foot = oneLine ? 12 : 6;
    for (int row = 0; row < 3; ++row) addRow(box, GROWTHS[row], Rect{4, foot + (2 - row) * pitch, width, height});
}

void HeroAttrPopup::addDetailRows() {
    constexpr Size CONTENT{194, 214};
    constexpr double ROW_PITCH = ROW_HEIGHT + 6;
    Node& box = addBox(panel(), "UI/ui_13_728.png", "UI/604.png", DETAIL_BOX);
    // The view shows 160 of the 214 units of content, so the last 54 are reached by scrolling. The
    // two small pictures stand just above and below it, the lower one flipped.
    auto& view = box.add<ScrollView>(Size{CONTENT.width, 160}).at(3, 12);
    view.setContentSize(CONTENT);
    box.add<DynamicSprite>("UI/ui_7_27_1.png").sized(14, 8).at(DETAIL_BOX.width / 2, 177);
    box.add<DynamicSprite>("UI/ui_7_27_1.png").sized(14, 8).at(DETAIL_BOX.width / 2, 7).setFlipY(true);

    double x = 1;
    for (const auto& column : DETAIL_COLUMNS) {
        // The first row's foot is at 214 - 4 - 20.5 = 189.5 and the eighth's at 189.5 - 7 * 26.5 =
        // 4, so both ends keep a margin of 4. A ninth row would fall below the content; adding one
        // means raising its height.
        double y = CONTENT.height - 4 - ROW_HEIGHT;
        for (const AttrId type : column) {
            // Each strip is 95 wide, from 1 to 96 and from 98 to 193.
            addRow(view.content(), type, {x, y, CONTENT.width / 2 - 2, ROW_HEIGHT});
            y -= ROW_PITCH;
        }
        x += CONTENT.width / 2;
    }
}

void HeroAttrPopup::addRow(Node& box, AttrId type, Rect area, Color color) {
    // An attribute may have only one row: a second would take over the entry in `values`, and the
    // first would stay at "0".
    values[type] = box.add<AttributeRow>(area, attrName(type), "0", color).value();
}

// Every head is set, not just the tapped one, so the earlier selection is cleared. The sums are
// fetched once for all rows and are as fresh as the last tap.
void HeroAttrPopup::showHero(int heroId) {
    for (const auto& [id, head] : heads) head->setSelected(id == heroId);
    const AttrMap sums = sumsOf(heroId);
    for (const auto& [type, label] : values) label->setText(formatWhole(attrValue(sums, type)));
}

void HeroAttrInfoLayer::show() {
    openScreen<HeroAttrInfoLayer>();
}

HeroAttrInfoLayer::HeroAttrInfoLayer()
    : HeroAttrPopup(ownHeroes(), g_remeber_hero_id, [](int heroId) { return getHeroPropertyByID(heroId).attrs; }) {}

void TargetHeroAttrInfoLayer::show() {
    openScreen<TargetHeroAttrInfoLayer>();
}

// No hero is asked for first, so the popup opens on the first one viewed.
TargetHeroAttrInfoLayer::TargetHeroAttrInfoLayer()
    : HeroAttrPopup(viewedHeroes(), std::nullopt, getTargetHeroProperptyByID) {}

const UnlistedScreen<TargetHeroAttrInfoLayer> unlisted{
    "shows another player's hero, as the server sends it for a look"};

}  // namespace ink
