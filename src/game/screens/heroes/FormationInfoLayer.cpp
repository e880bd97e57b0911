/*
 * Shows the recruited heroes beside a leaning grid of cells and turns drags into changes of the
 * formation. A touch fills `drag` with what lies under the finger, moving far enough adds a ghost,
 * and lifting the finger swaps, takes down or places a hero. The state functions make the change,
 * and `heroesChanged` has the heads, figures and count drawn again. Cell numbers are tied to
 * places by `cellCenter`, which drawing, hit testing and the guide's flight all go through. At one
 * guide step the page places a hero by itself.
 */
#include "game/screens/heroes/FormationInfoLayer.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/recruitment.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/heroes/HeroHead.h"
#include "game/state/Formation.h"
#include "game/state/HeroStore.h"
#include "game/state/PetAttributes.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_rulecfg.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/TipLayer.h"

namespace ink {
namespace {

const PageOf<FormationInfoLayer> formationPage{Page::Formation};
const ListedPage<FormationInfoLayer> listed{Page::Formation};

constexpr Size LIST{94, 264}, GRID{364, 258}, CELL_BASE{58, 22};
constexpr int ROWS = 3;
constexpr int FIRST_LIMIT = 3, SECOND_LIMIT = 4;
constexpr int GUIDE_STEP = 601;
/// From a figure's feet to the middle of its frame.
constexpr Point FIGURE_LIFT{0, 35};
constexpr Color CYAN{0, 255, 255};
/// The unseen button over a caption that opens its tip.
constexpr Size CAPTION_BUTTON{70, 20};

/// Two columns of heads, as far apart as the rows are.
Point listPlace(int index) {
    // Even indices stand at x 23 and odd ones at 71, and every second index starts a new row:
    // index 3 is at (71, 180).
    constexpr double SPACING = 48;
    return {LIST.width / 2 + SPACING * (index % 2 - 0.5), 228 - SPACING * (index / 2)};
}

/// Column 0 is the rightmost and row 0 the top; the grid leans.
Point cellCenter(int cell) {
    // Cells are numbered down each column, so cell 4 is column 1, row 1, at (183, 112). Each row
    // lower moves 40 to the left, which makes the lean.
    const int column = cell / ROWS, row = cell % ROWS;
    return {308 - 85 * column - 40 * row, 192 - 80 * row};
}

// Reaches from 10 below the cell's centre to 60 above it, so that a touch on the standing figure
// counts as well as one on its base. Rows are 80 apart and areas 70 high, columns 85 apart and
// areas 62 wide, so no point lies in two cells.
Rect cellArea(int cell) {
    return {cellCenter(cell) - Point{31, 10}, {62, 70}};
}

/// Those further right and lower stand in front.
int figureOrder(int cell) {
    // The column weighs more than the row: cell 2 gets 8, cell 0 gets 6 and cell 6 gets 0.
    return ROWS * (2 - cell / ROWS) + cell % ROWS;
}

Node& addFigure(Node& parent, const std::string& animation, double frameSeconds) {
    Node& figure = parent.add<MoveNPC>(animation, frameSeconds);
    figure.setFlipX(true);
    return figure;
}

}  // namespace

// The limit and the cells are fixed for the life of the page. `cells` is worked out from
// `fightingLimit`, so that member has to stay declared first.
FormationInfoLayer::FormationInfoLayer()
    : fightingLimit(fightingHeroLimit(roleProgress(), g_leadHero.prestige)), cells(formationCells(fightingLimit)) {
    setTag(FORMATIONINFO_LAYER_TAG);
    // The page must see a touch before the heads do, or a drag that starts on a head would never
    // reach it.
    setTouchedBeforeChildren(true);
    addList();
    addGrid();

    const std::string speed = formatWhole(getPetPro().speed);
    const std::string speedTip =
        joinWords({commonText("RARE_TREASURE_11"), uncapitalized(commonText("ATTR_5")), ": ", speed});
    countLabel = addCaption("common.text.general", Color::YELLOW, 245, countTipLines());
    addCaption("ATTR_5", CYAN, 225, {speedTip}).setText(speed);

    // Writes through `heads`, `figures` and `countLabel`, so it can run only after the list, the
    // grid and the captions are made.
    refresh();
    heroesChanged.connect(*this, [this] { refresh(); });
}

void FormationInfoLayer::addList() {
    add<DynamicSprite>("UI/ui_13_649.png").sized(LIST).at(LIST.center());
    for (int index = 0; index < MAX_COUNT_RECRUITE_HEROES; ++index) {
        add<DynamicSprite>("UI/ui_4_21.png").sized(HeroHead::SIZE).at(listPlace(index));
    }
    // The heads get a node of their own, so that `showHeads` can clear them and leave the empty
    // slots standing.
    heads = add<Node>();
}

void FormationInfoLayer::addGrid() {
    constexpr Size PANEL{366, LIST.height};
    auto& panel = add<DynamicSprite>("UI/ui_13_650.png").sized(PANEL).anchored(Anchor::BottomLeft).at(LIST.width, 0);
    grid = panel.add<DynamicSprite>("UI/ui_13_651.png").sized(GRID).at(PANEL.center());
    for (const int cell : cells) {
        grid->add<DynamicSprite>("UI/ui_13_652_1.png").sized(CELL_BASE).at(cellCenter(cell));
        grid->add<DynamicSprite>("UI/ui_7_179_1.png").sized(CELL_BASE).at(cellCenter(cell));
    }
    figures = grid->add<Node>();
}

// Needs `grid`, so `addGrid` comes first. The value starts empty and the returned label is the
// caller's to fill; the tip's lines are fixed here.
Label& FormationInfoLayer::addCaption(std::string_view textKey, Color valueColor, double y,
                                      std::vector<std::string> tipLines) {
    auto& button = grid->add<Button>(CAPTION_BUTTON, nullptr).anchored(Anchor::Left).at(6, y);
    button.add<Label>(withPlainColon(commonText(textKey)), 11, TEXT_PLAIN)
        .anchored(Anchor::Left)
        .at(0, CAPTION_BUTTON.height / 2)
        .fitted(54);
    auto& value = button.add<Label>("", 11, valueColor).anchored(Anchor::Left).at(58, CAPTION_BUTTON.height / 2);
    // Capturing references is sound because the callback belongs to the button and the value label
    // is the button's child.
    button.setOnTap([&button, &value, tipLines = std::move(tipLines)] {
        std::vector<TextRun> lines;
        lines.reserve(tipLines.size());
        for (const std::string& line : tipLines) lines.push_back({line, Color::WHITE});
        // Beside the caption, clear of its value, which may run on past the button.
        const Point corner = button.toScreen({button.width(), button.height()});
        TipLayer::showMsgListTip(lines, {.fontSize = 9})
            .anchored(Anchor::TopLeft)
            .at(std::max(corner.x, value.screenBounds().right()), corner.y);
    });
    return value;
}

std::vector<std::string> FormationInfoLayer::countTipLines() const {
    if (fightingLimit != FIRST_LIMIT) return {commonText("M_ROLE_19", fightingLimit)};

    const auto& rules = g_rulecfg->module.heroformat;
    // Looks up what the next limit asks for. If no rule has the value 4, a default rule fills the
    // texts, as the end iterator must not be read.
    const auto found = std::ranges::find(rules, SECOND_LIMIT, &HeroFormatRule::value);
    const HeroFormatRule next = found == rules.end() ? HeroFormatRule{} : *found;
    return {commonText("M_ROLE_17", FIRST_LIMIT), commonText("M_ROLE_18", SECOND_LIMIT),
            commonText("M_ROLE_20", next.level), commonText("M_ROLE_21", next.prestige)};
}

void FormationInfoLayer::refresh() {
    showHeads();
    showFigures();
    countLabel->setText(fmt::format("{} / {}", fightingHeroCount(), fightingLimit));
}

void FormationInfoLayer::showHeads() {
    heads->removeAllChildren();
    int index = 0;
    for (const int heroId : sortRecuritedHeroes(true)) {
        // There are only this many slots; further heroes are left out.
        if (index == MAX_COUNT_RECRUITE_HEROES) break;
        auto& head = heads->add<HeroHead>(summarizeHero(heroId), nullptr).at(listPlace(index++));
        head.setOnTap([&head] { head.showInfoTip(); });
    }
}

void FormationInfoLayer::showFigures() {
    figures->removeAllChildren();
    // Goes over the open cells only; an empty cell, or a hero without an idle animation, gets no
    // figure.
    for (const int cell : cells) {
        const OwnedHero* hero = heroOnCell(cell);
        const std::string animation = hero ? heroIdleAnimation(hero->id) : "";
        if (!animation.empty())
            addFigure(*figures, animation, 0.1).at(cellCenter(cell) + FIGURE_LIFT).z(figureOrder(cell));
    }
}

Point FormationInfoLayer::cellOnScreen(int cell) const {
    return grid->toScreen(cellArea(cell).center());
}

// Compares in the grid's own coordinates, and gives nothing for a point between cells or on a cell
// that is not open.
std::optional<int> FormationInfoLayer::cellAt(Point onScreen) const {
    const Point point = grid->toLocal(onScreen);
    const auto found = std::ranges::find_if(cells, [&](int cell) { return cellArea(cell).contains(point); });
    return found == cells.end() ? std::nullopt : std::optional(*found);
}

Node& FormationInfoLayer::addGhost(int heroId) {
    Node& ghost = addFigure(*this, roundIdleAnimation(heroId), 0.3).z(1);
    ghost.setOpacity(160);
    return ghost;
}

Claim FormationInfoLayer::onTouchBegan(const Touch& touch) {
    drag = {.fromCell = cellAt(touch.location)};
    if (const OwnedHero* standing = drag.fromCell ? heroOnCell(*drag.fromCell) : nullptr) drag.heroId = standing->id;
    // Heads are looked at after the cells, so a head under the finger decides the hero.
    for (const Node* child : heads->children()) {
        const auto* head = dynamic_cast<const HeroHead*>(child);
        if (head && head->hitTest(touch.location)) drag.heroId = head->heroId();
    }
    // Sharing lets a head still get its tap. An empty cell is claimed too, since a swap may start
    // from it.
    return drag.heroId || drag.fromCell ? Claim::Share : Claim::Pass;
}

void FormationInfoLayer::onTouchMoved(const Touch& touch) {
    if (!drag.ghost) {
        // Below the threshold the touch may still be a tap, and without a hero there is nothing to
        // show, so a drag from an empty cell goes on without a ghost.
        if (!drag.heroId || (touch.location - touch.start).length() < DRAG_THRESHOLD) return;
        captureTouch();
        drag.ghost = addGhost(*drag.heroId);
    }
    drag.ghost->at(toLocal(touch.location));
}

void FormationInfoLayer::onTouchEnded(const Touch& touch) {
    const Drag ended = endDrag();
    const std::optional<int> toCell = cellAt(touch.location);
    // Pressing on cell 4 and lifting on cell 7 swaps the two; lifting off the cells takes down
    // what stood on 4. The ghost plays no part, only where the finger went down and up.
    if (ended.fromCell) return toCell ? swapCells(*ended.fromCell, *toCell) : takeDown(*ended.fromCell);
    // A hero from the list needs a cell to land on; dropped elsewhere, he changes nothing. The
    // limit goes along because this can add a fighter, which a swap cannot.
    if (ended.heroId && toCell) placeHero(*ended.heroId, *toCell, fightingLimit);
}

void FormationInfoLayer::onTouchCancelled(const Touch&) {
    endDrag();
}

// Hands the drag to the caller and leaves an empty one behind, so that the next touch finds no old
// ghost. The ghost in the returned drag is already off the page.
FormationInfoLayer::Drag FormationInfoLayer::endDrag() {
    if (drag.ghost) drag.ghost->removeFromParent();
    return std::exchange(drag, {});
}

void FormationInfoLayer::onEnter() {
    if (!NewGuideLayer::isAt({GUIDE_STEP})) return;
    placeGuideHero();
    // Reported even when `placeGuideHero` found nothing to place, and without waiting for the
    // flight to end.
    NewGuideLayer::newGuideComplete_c2s();
}

void FormationInfoLayer::placeGuideHero() {
    const OwnedHero* hero = findOwnedHero(GUIDE_HERO_ID);
    const auto freeCell = std::ranges::find_if(cells, [](int cell) { return !heroOnCell(cell); });
    // Gives up unless the hero is owned, recruited and not yet placed and a cell is free; only
    // past this line may `hero` and `freeCell` be read.
    if (!hero || !hero->recruited || hero->isInFormation() || freeCell == cells.end()) return;

    // The ghost is a child of the page, not of the grid, so the place goes through screen
    // coordinates into the page's own.
    const Point target = toLocal(grid->toScreen(cellCenter(*freeCell) + FIGURE_LIFT));
    const auto place = [this, cell = *freeCell] { placeHero(GUIDE_HERO_ID, cell, fightingLimit); };
    // The flight takes one second; the hero is placed at its end and the ghost removed after that.
    addGhost(GUIDE_HERO_ID).at(toLocal({80, 240})).run(sequence(moveTo(1, target), call(place), removeSelf()));
}

}  // namespace ink
