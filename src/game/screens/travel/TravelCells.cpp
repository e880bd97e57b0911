#include "game/screens/travel/TravelCells.h"

#include <fmt/format.h>

#include "game/formulas/travelBoard.h"
#include "game/screens/map/FunctionNpc.h"
#include "game/screens/travel/TravelBossLayer.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/screens/travel/TravelMeditationLayer.h"
#include "game/screens/travel/TravelPanelRows.h"
#include "game/screens/travel/TravelPostLayer.h"
#include "game/screens/travel/TravelTalkLayer.h"
#include "game/screens/travel/TravelTreasureLayer.h"
#include "game/state/RoleStore.h"
#include "game/state/TravelStore.h"
#include "game/tables/xml_heroes.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LifeBarNode.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr double HALF_TILE = TravelCells::TILE.width / 2;
constexpr double NAME_SIZE = 8;
constexpr Color NAME_GREEN{0, 204, 0};
/// Narrower than the plates elsewhere, which are wider than a cell: neighbouring cells' plates would run into one bar
/// and their names read as one.
constexpr Size PLATE{TravelCells::CELL_STEP - 4, 12};
/// What a name may take of its plate.
constexpr double NAME_ROOM = PLATE.width - 6;
/// The inn's plate stands on its roof, high over its neighbours' names, and keeps the plates' usual width for the
/// owner's name that comes before its own.
constexpr Size ROOF_PLATE = FunctionNpc::PLATE;
constexpr Size DEFAULT_AREA{40, 40};
constexpr Size SEATED{40, 60}, SEATED_MARKED{40, 130}, INN_AREA{300, 130};
/// The top of the inn's picture.
constexpr double INN_ROOF = 120;
constexpr Point NPC_OFFSET{HALF_TILE, 70};
constexpr double LOOP_FRAME = 0.1, MEDITATION_FRAME = 1.5;
/// A boss idles slower than the NPCs of the maps.
constexpr double BOSS_FRAME = 0.3;
constexpr double BOSS_Y = 135, MARK_RISE = 20, MARK_GROWTH = 70;

/// What each kind of cell shows on its tile, and where a tap on its building counts.
struct CellLook {
    const char* mark = nullptr;
    Size area;
    Point anchor;
    int z = 0;
};

CellLook lookOf(TravelCell type) {
    switch (type) {
        case TravelCell::GRID_RESOURCE: return {"UI/ui_4_213_2.png", DEFAULT_AREA, Anchor::Bottom, 0};
        case TravelCell::GRID_TREASURE: return {"UI/ui_4_213_6.png", {83, 50}, {0.1, 0}, 2};
        case TravelCell::GRID_ENCOUNTER: return {"UI/ui_4_213_7.png", DEFAULT_AREA, Anchor::Bottom, 2};
        case TravelCell::GRID_GOODS_START: return {"UI/ui_4_213_1.png", DEFAULT_AREA, Anchor::Bottom, 2};
        case TravelCell::GRID_GOODS_END: return {"UI/ui_4_213_1.png", DEFAULT_AREA, Anchor::Bottom, 0};
        case TravelCell::GRID_MEDITATION: return {"UI/ui_4_213_3.png", {47, 55}, {0.2, 0}, 2};
        case TravelCell::GRID_BOSS: return {"UI/ui_4_213_4.png", DEFAULT_AREA, Anchor::Bottom, 2};
        case TravelCell::GRID_INN: return {"UI/ui_4_213_5.png", {378, 150}, Anchor::Bottom, 1};
        case TravelCell::GRID_NULL: break;
    }
    return {nullptr, DEFAULT_AREA, Anchor::Bottom, 0};
}

/// Buildings that stand behind the strip: the goods' end and the inn.
bool inHouseMenu(TravelCell type) {
    return type == TravelCell::GRID_GOODS_END || type == TravelCell::GRID_INN;
}

double tileX(int gridId) {
    return TravelCells::FIRST_X + (gridId - 1) * TravelCells::CELL_STEP;
}

}  // namespace

TravelCells::TravelCells(TravelLayer& board) : Node(TravelLayer::BOARD), board(board) {}

void TravelCells::updateGridsInfo() {
    removeAllChildren();
    cells.clear();
    houseMenu = add<Node>(TravelLayer::BOARD);
    funMenu = add<Node>(TravelLayer::BOARD);
    tileMenu = add<Node>(TravelLayer::BOARD);
    // The selection frame lies over the tiles rather than under them: a tile is as large as the frame and not
    // see-through, so that a frame beneath would never show which cell is selected.
    selectGridSprite = add<DynamicSprite>("UI/ui_13_565_2.png").sized(TILE);
    // The buildings' name plates over everything on the strip, so that no NPC stands before them.
    plateMenu = add<Node>(TravelLayer::BOARD);
    if (travelState.info) select(travelState.info->current_grid_id);

    const int last = travelLastGridId();
    if (travelState.cells) {
        for (const TravelBoardCell& cell : *travelState.cells) {
            if (cell.info.grid_id >= 1 && cell.info.grid_id < last)
                addCell(cell.info.grid_id, cell.info.grid_type, false);
        }
    }
    if (const TravelGrid* grid = travelGrid(last)) addCell(last, static_cast<TravelCell>(grid->type), true);
    drawn = true;
}

void TravelCells::addCell(int gridId, TravelCell type, bool last) {
    const TravelGrid* grid = travelGrid(gridId);
    if (grid == nullptr) return;
    const double x = tileX(gridId);
    DrawnCell& cell = cells[gridId];
    cell.tile =
        tileMenu
            ->add<PictureButton>(ButtonArt{"UI/ui_13_565_1.png"}, TILE, [this, gridId] { board.gridCallback(gridId); })
            .anchored(Anchor::Left)
            .at(x, TILE_Y);
    const CellLook look = last ? CellLook{lookOf(type).mark, DEFAULT_AREA, Anchor::Bottom, 0} : lookOf(type);
    if (look.mark != nullptr && (!last || type == TravelCell::GRID_GOODS_END)) {
        cell.tile->add<DynamicSprite>(look.mark).at(TILE.center()).z(1);
    }
    const auto tap = [this, gridId] { board.objCallback(gridId); };
    if (grid->obj) {
        Node& menu = inHouseMenu(type) || last ? *houseMenu : *funMenu;
        cell.object = menu.add<Button>(look.area, tap).anchored(look.anchor).at(x + HALF_TILE, TILE_Y + 10).z(look.z);
    }
    if (!grid->npc.empty()) {
        cell.npc = funMenu->add<Button>(DEFAULT_AREA, tap).anchored(Anchor::Bottom).at(Point{x, TILE_Y} + NPC_OFFSET);
        cell.npc->setZOrder(look.z);
    }
    updateGridInfo(gridId);
}

void TravelCells::updateGridInfo(int gridId) {
    const TravelBoardCell* record = travelState.findCell(gridId);
    const bool last = gridId == travelLastGridId();
    if (record == nullptr && !last) return;
    const auto found = cells.find(gridId);
    const TravelGrid* grid = travelGrid(gridId);
    if (found == cells.end() || grid == nullptr) return;
    DrawnCell& cell = found->second;
    const TravelCell type = last ? static_cast<TravelCell>(grid->type) : record->info.grid_type;
    if (grid->obj && cell.object) drawObject(gridId, type, cell);
    if (!grid->npc.empty() && cell.npc) drawNpc(gridId, type, cell);
}

void TravelCells::drawObject(int gridId, TravelCell type, DrawnCell& cell) {
    const TravelGrid& grid = *travelGrid(gridId);
    const TravelBoardCell* record = travelState.findCell(gridId);
    Button& item = *cell.object;
    item.removeAllChildren();
    if (cell.plate) cell.plate->removeFromParent();
    cell.seatMark = {};
    Size working = item.size();
    const Size plateSize = type == TravelCell::GRID_INN ? ROOF_PLATE : PLATE;
    Point platePlace{working.width / 2, working.height + 5};
    std::string nameText = grid.obj->name;

    auto& content = item.add<Node>();
    // The plate lies on the building's area, but in the menu drawn last.
    auto& plate = plateMenu->add<Node>();
    cell.plate = plate;
    auto& row = plate.add<Node>().anchored(Anchor::Bottom);

    const auto& seat = record ? record->info.meditation_info : std::nullopt;
    const auto& inn = record ? record->info.inn_info : std::nullopt;
    if (type == TravelCell::GRID_MEDITATION && seat && !seat->name.empty()) {
        nameText.clear();
        working = SEATED;
        platePlace = {20, 65};
        addTravelHolder(row, seat->name, seat->innerForceLvl, seat->innerForceRound, NAME_SIZE);
        if (const HeroConfig* hero = g_heroes.find(seat->hero)) {
            content
                .add<DynamicActionSprite>(fmt::format("InnerForce/{}_{}_3", hero->bodyPic, seat->innerForceRound),
                                          MEDITATION_FRAME)
                .anchored(Anchor::Bottom)
                .at(20, 3)
                .scaled(0.5);
        }
        // The mark stands over the holder's name and badge, which lie over everything else on the strip.
        const bool own = seat->name == g_leadHero.rolename;
        if (own && seat->rate == 1) {
            cell.seatMark = plate.add<DynamicActionSprite>("Effect/1320148", LOOP_FRAME).at(20, 80).z(3);
            working = SEATED_MARKED;
        } else if (seat->rate == 2) {
            cell.seatMark = plate.add<DynamicActionSprite>("Effect/1320146", LOOP_FRAME).at(20, 80).z(3);
        }
        if (own) board.rememberSeat(gridId);
    }
    if (type == TravelCell::GRID_INN) {
        if (inn && !inn->name.empty()) {
            nameText = commonText("TRAVEL_66", "", grid.obj->name);
            addTravelHolder(row, inn->name, inn->innerForceLvl, inn->innerForceRound, NAME_SIZE);
        }
        working = INN_AREA;
        // On the roof, rather than over the whole area that takes a tap, which reaches under the status bar.
        platePlace = {working.width / 2, INN_ROOF};
    }
    item.setSize(working);
    content.setSize(working);
    plate.setSize(working);
    plate.setAnchor(item.anchor());
    plate.setPosition(item.position());
    // The building stands on the middle of its area, under its name.
    content.add<DynamicSprite>("UI/" + grid.obj->resource + ".png").anchored(Anchor::Bottom).at(working.width / 2, 0);
    // A building without a name has no plate, though a holder's name may stand where it would be.
    if (!grid.obj->name.empty()) {
        plate.add<DynamicSprite>("UI/ui_13_371.png").sized(plateSize).anchored({0.65, 0}).at(platePlace).z(1);
    }
    if (!nameText.empty()) {
        auto& name = row.add<Label>(nameText, NAME_SIZE, NAME_GREEN);
        if (type != TravelCell::GRID_INN) name.fitted(NAME_ROOM);
    }
    // The row's parts side by side from the left, its middle on the plate's. It stands on the plate's foot rather than
    // on its middle: a name of size 8 is nearly as tall as the plate and would otherwise rise half out of it.
    double width = 0, height = 0;
    for (Node* part : row.children()) {
        part->setAnchor(Anchor::BottomLeft);
        part->setPosition({width, 0});
        width += part->width();
        height = std::max(height, part->height());
    }
    row.setSize({width, height});
    row.setPosition(platePlace + Point{plateSize.width * (0.5 - 0.65), 1});
    row.setZOrder(2);
}

void TravelCells::drawNpc(int gridId, TravelCell type, DrawnCell& cell) {
    const TravelBoardCell* record = travelState.findCell(gridId);
    const int shownId =
        type == TravelCell::GRID_BOSS && record && record->info.boss_info ? record->info.boss_info->boss_id : 1;
    const TravelNpc* npc = travelGridNpc(gridId, shownId);
    const double x = cell.npc->position().x;
    const int z = cell.npc->zOrder();
    cell.npc->removeFromParent();
    cell.goodsMark = {};
    const auto tap = [this, gridId] { board.objCallback(gridId); };
    if (npc == nullptr) {
        cell.npc = funMenu->add<Button>(DEFAULT_AREA, tap).anchored(Anchor::Bottom).at(x, TILE_Y + NPC_OFFSET.y).z(z);
        return;
    }
    if (type == TravelCell::GRID_BOSS) {
        constexpr Size BOSS{30, 80};
        auto& boss = funMenu->add<Button>(BOSS, tap).anchored(Anchor::Bottom).at(x, BOSS_Y).z(z);
        boss.add<DynamicActionSprite>("Effect/1320052_2", LOOP_FRAME).at(15, -15);
        boss.add<DynamicModel>(npc->modelID, BOSS_FRAME).anchored({0.5, 0.3}).at(15, 0).z(1);
        auto& name = boss.add<Label>(npc->name, NAME_SIZE).at(15, 68).z(2);
        auto& bar = boss.add<LifeBarNode>().at(15, name.position().y + 25 - name.height() / 2).z(2);
        bar.setPercent(record && record->info.boss_info ? record->info.boss_info->bloodRate / 100.0 : 1.0);
        cell.npc = boss;
        return;
    }
    auto& figure =
        funMenu->add<FunctionNpc>(std::to_string(npc->modelID), npc->name, tap, FunctionNpc::SIZE, PLATE).z(z);
    figure.setAnchor(Anchor::Bottom);
    figure.setPosition({x, TILE_Y});
    const bool escorting = travelState.info && travelState.info->status.has(TravelStatus::ESCORTING);
    const char* mark = nullptr;
    if (type == TravelCell::GRID_GOODS_START && !escorting) mark = "Effect/1320147";
    if (type == TravelCell::GRID_GOODS_END && escorting) mark = "Effect/1320043_2";
    if (mark != nullptr) {
        // On the name's plate rather than over its letters, as high as the plate goes.
        const Rect plate = figure.namePlate().bounds();
        cell.goodsMark = figure.add<DynamicActionSprite>(mark, LOOP_FRAME)
                             .anchored(Anchor::Bottom)
                             .at(figure.width() / 2, std::max(plate.top(), figure.height() + MARK_RISE))
                             .z(3);
        figure.setSize({figure.width(), figure.height() + MARK_GROWTH});
    }
    cell.npc = figure;
}

void TravelCells::select(int gridId) {
    if (selectGridSprite) selectGridSprite->setPosition(TravelLayer::getHeroPosition(gridId));
}

Button* TravelCells::objectOf(int gridId) const {
    const auto found = cells.find(gridId);
    if (found == cells.end()) return nullptr;
    if (found->second.object) return found->second.object.get();
    return found->second.npc.get();
}

Button* TravelCells::tileOf(int gridId) const {
    const auto found = cells.find(gridId);
    return found == cells.end() ? nullptr : found->second.tile.get();
}

Node* TravelCells::seatMarkOf(int gridId) const {
    const auto found = cells.find(gridId);
    return found == cells.end() ? nullptr : found->second.seatMark.get();
}

std::vector<const Node*> TravelCells::platesOf(int gridId) const {
    std::vector<const Node*> plates;
    const auto found = cells.find(gridId);
    if (found == cells.end()) return plates;
    if (found->second.plate) {
        for (const Node* part : found->second.plate->children()) {
            if (dynamic_cast<const DynamicSprite*>(part) != nullptr) plates.push_back(part);
        }
    }
    if (const auto* figure = dynamic_cast<const FunctionNpc*>(found->second.npc.get())) {
        plates.push_back(&figure->namePlate());
    }
    return plates;
}

Node* TravelCells::goodsMarkOf(int gridId) const {
    const auto found = cells.find(gridId);
    return found == cells.end() ? nullptr : found->second.goodsMark.get();
}

void TravelLayer::gridCallback(int gridId) {
    askForCellPlayers(gridId);
    curSelGrid = gridId;
    strip->select(gridId);
}

void TravelLayer::objCallback(int gridId) {
    const TravelCell type = typeOf(gridId);
    const bool here = info().current_grid_id == gridId;
    // The escort master takes anyone without goods, and the player's own seat opens from afar while not doubled.
    if (type == TravelCell::GRID_GOODS_START && !info().status.has(TravelStatus::ESCORTING)) {
        return TravelTalkLayer::show(gridId);
    }
    if (type == TravelCell::GRID_MEDITATION) {
        const TravelBoardCell* cell = travelState.findCell(gridId);
        const auto& seated = cell ? cell->info.meditation_info : std::nullopt;
        const bool ownSeat = seated && seated->name == g_leadHero.rolename && seated->rate == 1;
        if (ownSeat || here) return TravelMeditationLayer::show(gridId);
    }
    if (!here) return showTip("TRAVEL_38");
    switch (type) {
        case TravelCell::GRID_TREASURE: return TravelTreasureLayer::show();
        case TravelCell::GRID_ENCOUNTER: return TravelTalkLayer::show(gridId);
        case TravelCell::GRID_BOSS: return TravelBossLayer::show();
        case TravelCell::GRID_INN: return TravelPostLayer::show();
        default: return;
    }
}

}  // namespace ink
