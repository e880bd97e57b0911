/*
 * Draws the contents of the result popups' wells: scrolling rows of heroes and of won items, with
 * their numbers and captions. For heroes, the caller prepares a list of HeroCell values, with
 * owned() and expGainOf() supplying the data of the player's own, and HeroRow lays them out from
 * the left. ItemRow looks each item up in the item table itself, centres the row while it fits and
 * uses WonItemIcon for the pictures.
 */
#include "game/screens/battle/ResultRows.h"

#include <utility>

#include "game/formulas/Colors.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/HeroSummary.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Window.h"

namespace ink {
namespace {

constexpr double ROW_WIDTH = 400;

}  // namespace

// A negative amount is shown as 0, as the digit pictures are given no sign.
GainNumber::GainNumber(int amount) : PictureNumber("UI/027_", std::max(amount, 0), Naming::Plain, 9) {}

HeroCell HeroCell::owned(int heroId) {
    const HeroSummary hero = summarizeHero(heroId);
    // The head of the hero's own row: the companion's changing looks are for her screens, not for the result rows.
    const HeroConfig* row = g_heroes.find(heroId);
    // The marks and the experience keep their defaults, so a cell shows none of them until the
    // caller sets them.
    return {.head = row ? row->head : hero.head, .name = hero.name, .color = hero.nameColor};
}

// An entry of 0 or less does not end the search; a later entry for the same hero can still count.
// An empty result makes HeroRow leave out the number and centre the name.
std::optional<int> expGainOf(const std::vector<HeroExpGain>& gains, int heroId) {
    for (const HeroExpGain& gain : gains) {
        if (gain.hero_id == heroId && gain.exp > 0) return gain.exp;
    }
    return {};
}

HeroRow::HeroRow(const std::vector<HeroCell>& heroes, Style style)
    : ScrollView({ROW_WIDTH, 80}, Scrolling::Horizontal) {
    // A cell every `spacing`, however many: a fourth hero at 110 stands half in view at the row's right end, which
    // tells the player that the row scrolls to him.
    double x = 10;
    // Three heroes need 10 + 3 * 110 = 340 of the 400 units and stay still. Four need 450, so the
    // row can be dragged by 50.
    setContentSize({x + style.spacing * static_cast<double>(heroes.size()), height()});
    for (const HeroCell& hero : heroes) addHero(hero, std::exchange(x, x + style.spacing), style);
}

void HeroRow::addHero(const HeroCell& hero, double x, Style style) {
    constexpr Size FRAME{44, 44};
    constexpr double BADGE = 11;
    auto& frame =
        content().add<DynamicSprite>("UI/ui_4_20.png").sized(FRAME).anchored(Anchor::Left).at(x, height() / 2);
    if (!hero.head.empty())
        frame.add<DynamicSprite>(fmt::format("HeroHeads/{}.png", hero.head)).sized(40, 40).at(FRAME.center());
    if (hero.godHero) frame.add<DynamicSprite>("UI/566.png").anchored(Anchor::TopLeft).at(0, FRAME.height);

    // With experience to show, the name moves up to 32 to leave the line at 10 for the number;
    // without it, the name sits at the middle, 22.
    const Point namePlace{FRAME.width + 3, hero.exp ? 32 : FRAME.height / 2};
    // A name wraps within its cell: 60 units in the usual row, less in a closer one, so that it never runs into the
    // next head.
    const double room = style.spacing - namePlace.x - 3 - (hero.innerForceRound > 0 ? BADGE : 0);
    Label& name = frame.add<Label>(hero.name, style.fontSize, hero.color).anchored(Anchor::Left).at(namePlace);
    // The box is set only on a name too wide for its room, so a short one keeps its natural width
    // and the badge below can stand right behind it. A badge cuts the usual room from 60 to 49.
    if (name.width() > room) name.boxed({room, 28}, Align::Left);
    if (hero.innerForceRound > 0) {
        frame.add<DynamicSprite>(fmt::format("UI/ui_4_183_{}.png", hero.innerForceRound))
            .sized(BADGE, BADGE)
            .anchored(Anchor::Left)
            .at(name.bounds().right(), namePlace.y);
    }

    // From here on the optional is known to hold a value. The number starts 9 further right when a
    // plus sign stands before it.
    if (!hero.exp) return;
    if (style.plusSign) frame.add<DynamicSprite>("UI/026.png").at(namePlace.x + 4, 10);
    frame.add<GainNumber>(*hero.exp).at(namePlace.x + (style.plusSign ? 9 : 0), 10);
}

WonItemIcon::WonItemIcon(const WonItem& item, Framing framing) : QualityFrame(item.quality, framing) {
    const ItemConfig* row = g_items.find(item.id);
    // An id that the table does not know leaves the bare quality frame, with neither picture nor
    // count.
    if (!row) return;
    addPicture(row->iconPath());
    if (row->itemType == ItemType::HeroCard) addCardBadge();
    // A compositeID of 0 marks a whole item, whose count appears from 2 upwards. Any other value
    // marks a piece, which shows its count against the stack limit, such as 3/10, even when it is
    // a single one.
    if (row->compositeID == 0) {
        if (item.count > 1) addCount(item.count, Color::WHITE);
        return;
    }
    add<DynamicSprite>("Equipment/1100023.png").anchored(Anchor::TopRight).at(SIZE.width, SIZE.height);
    add<Label>(fmt::format("{}/{}", item.count, row->stackLimit), 8).anchored(Anchor::BottomRight).at(37, 2).fitted(34);
}

ItemRow::ItemRow(const std::vector<WonItem>& items) : ScrollView({ROW_WIDTH, 84}, Scrolling::Horizontal) {
    constexpr double SPACING = 100, ICON_Y = 56;
    // The distance between the first and the last centre. Three items give 200 and stand at 100,
    // 200 and 300; five give 400, widen the content to 480 and stand at 40 to 440. The signed size
    // keeps an empty list from wrapping round to a huge number.
    const double span = SPACING * static_cast<double>(std::ssize(items) - 1);
    setContentSize({std::max(ROW_WIDTH, span + 80), height()});
    double x = (content().width() - span) / 2 - SPACING;
    for (const WonItem& item : items) {
        // The step comes before the lookup, so an unknown item leaves a gap and the others keep
        // their places.
        x += SPACING;
        const ItemConfig* row = g_items.find(item.id);
        if (!row) continue;
        auto& cell =
            content().add<Button>([item] { ItemsInformationLayer::show(item.id, item.quality); }).at(x, ICON_Y);
        // Each face needs an icon of its own; the selected one carries the selection mark on top.
        cell.addFace<WonItemIcon>(Face::Normal, item);
        cell.addFace<WonItemIcon>(Face::Selected, item)
            .add<DynamicSprite>("UI/ui_4_62.png")
            .at(QualityFrame::SIZE.center())
            .scaled(0.9);
        content().add<Label>(row->itemName, 9, qualityColor(item.quality)).at(x, 27).fitted(78);
    }
}

void addBoxCaption(Node& row) {
    row.add<Label>(commonText("battle.label.openBox"), 9, Color{255, 255, 153})
        .at(row.width() / 2, 9)
        .fitted(ROW_WIDTH);
}

}  // namespace ink
