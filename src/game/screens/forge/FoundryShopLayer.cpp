/*
 * Builds the recasting page: a pager of owned equipment and stones, a furnace with three slots,
 * and a side panel that shows either the ways to get stones or the latest result. A double tap or
 * the put button hands an item to the bench, and the slots and odds are then redrawn from the
 * bench. The recast button sends the bench and keeps a copy in `sentBench`; the `itemRecast`
 * signal later leads to `recastAnswered`, which compares that copy with the present bench. List
 * and slots share `foundrySelection`, the item last touched in either.
 */
#include "game/screens/forge/FoundryShopLayer.h"

#include <utility>

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/Colors.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_equipment.h"
#include "game/screens/digging/DigLayer.h"
#include "game/screens/forge/WorkButton.h"
#include "game/screens/forge/WorkCell.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/items/EquipDetailInfoLayer.h"
#include "game/screens/items/EquipmentDetailInfoLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ShopLevelBar.h"

namespace ink {

namespace {

constexpr double PANEL_HEIGHT = 236, PANEL_ROW = 125;
constexpr double FURNACE = 260;
// The order is that of `placed` in `updateFoundryItemsSettled`: the equipment, then the two
// stones, which stand 32 to either side of the furnace's middle, at x 228 and 292.
constexpr std::array<Point, 3> SLOTS{{{FURNACE, 209}, {FURNACE - 32, 153}, {FURNACE + 32, 153}}};
constexpr Point SIDE_PANEL{332, 7};
constexpr double SIDE_WIDTH = 134;

const PageOf<FoundryShopLayer> foundryPage{Page::Foundry};
const ListedPage<FoundryShopLayer> listed{Page::Foundry};

// The lead hero goes by the player's own role name, so it is tested before the hero table. An id
// that the table lacks gives an empty name.
std::string wearerName(int heroId) {
    if (heroId == g_leadHero.hero_id) return g_leadHero.rolename;
    const HeroConfig* hero = g_heroes.find(heroId);
    return hero ? hero->name : "";
}

// Both the heading and the green button 20 below it run `go`; a source at 180 has its button at
// 160.
void addSource(Node& panel, std::string_view textKey, double y, void (*go)()) {
    panel.add<WordButton>(commonText(textKey), 11, TEXT_PLAIN, go, Size{120, 20}).at(SIDE_WIDTH / 2, y);
    panel.add<WordButton>(commonText("foundry.leave.for"), 11, Color::GREEN, go, Size{70, 20})
        .at(SIDE_WIDTH / 2, y - 20);
}

}  // namespace

FoundryShopLayer::FoundryShopLayer() {
    taps = add<GestureReader>(WORK_CELL_TAPS);
    add<ShopLevelBar>(foundryShop(), 458);
    buildList();
    buildFurnace();
    buildSources();
    loadFoundryEquipsAndStones();
    itemRecast.connect(*this, [this] { recastAnswered(); });
}

void FoundryShopLayer::buildList() {
    add<DynamicSprite>("UI/forge_bench.png").sized(181, PANEL_HEIGHT).at(98.5, PANEL_ROW);
    // A swipe puts the next page in place at once.
    pager =
        add<ItemPager>(
            PagerLayout{.page = {175, 184}, .columns = 4, .rows = 4, .pitch = {43, 45}, .swipe = 87, .glides = false})
            .at(11, 57);
    // The label is a child of this page and is not removed while the page stands, so the callback
    // can hold it by reference. The connection is made before the constructor first fills the
    // pager.
    auto& pageLabel = add<Label>("", 10, TEXT_PLAIN).at(98.5, 50);
    pager->pageShown.connect(*this, [this, &pageLabel] { pageLabel.setText(pager->pageText()); });

    add<Label>(commonText("foundryshop.foundry.des"), 9, TEXT_DESCRIPTION).at(70, 27).boxed({112, 34}, Align::Left);
    add<TextButton>(
        commonText("foundry.text.put"), [this] { place(foundrySelection); }, Size{54, 24})
        .at(157, 26);
}

void FoundryShopLayer::buildFurnace() {
    add<DynamicSprite>("UI/forge_column.png").sized(139, PANEL_HEIGHT).at(FURNACE, PANEL_ROW);
    for (std::size_t slot = 0; slot < SLOTS.size(); ++slot) {
        add<DynamicSprite>(slot == 0 ? "UI/forge_slot_equip.png" : "UI/forge_slot_stone.png")
            .sized(48, 48)
            .at(SLOTS[slot]);
        // An empty node over the slot's picture: `updateFoundryItemsSettled` clears this node's
        // children and leaves the picture beneath in place.
        slots[slot] = add().at(SLOTS[slot]);
    }
    upperLine = add<Label>("", 10).at(FURNACE, 116).fitted(130);
    lowerLine = add<Label>("", 10).at(FURNACE, 101).fitted(130);
    add<Label>(commonText("foundryshop.stone.des"), 9, TEXT_DESCRIPTION).at(FURNACE, 66).boxed({126, 44});

    const auto recast = [this] {
        // When the bench reports that no recast went out, no copy is kept and no wait begins, so
        // an earlier `sentBench` stays as it was.
        if (!bench.foundryEquip()) return;
        // A copy, not a reference, because the player can go on changing `bench` while the answer
        // is under way.
        sentBench = bench;
        recastWait = WaitingAsker(*this, REPLY_TIMEOUT);
        // The late answer to a recast of other equipment, sent before this one, is not this one's.
        waitUntilDone<Packet_S2C_GetFoundEquipResult>(
            [equip = bench.equip_id](const Packet_S2C_GetFoundEquipResult& reply) { return reply.equip_id == equip; });
    };
    recastButton = add<WorkButton>("UI/forge_recast.png", recast).at(FURNACE, 26);
}

void FoundryShopLayer::buildSources() {
    sources = add<DynamicSprite>("UI/forge_column.png")
                  .sized(SIDE_WIDTH, PANEL_HEIGHT)
                  .anchored(Anchor::BottomLeft)
                  .at(SIDE_PANEL);
    sources->add<Label>(commonText("foundry.stone.way"), 12, TEXT_HEADING).at(SIDE_WIDTH / 2, 218).fitted(124);
    addSource(*sources, "foundry.open.instance", 180, [] { openMenuScreen(MenuSlot::Instances); });
    addSource(*sources, "foundry.challenge.boss", 120, [] { goTo(Destination::BossLadder); });
    addSource(*sources, "foundry.dig.mine", 60, [] { DigLayer::loadDig(); });
}

// The cell callback owns its copy of the sorted entries, so a page turned later still reads the
// order made here. A change in what the player owns shows only after another call.
void FoundryShopLayer::loadFoundryEquipsAndStones() {
    const std::vector<FoundryEntry> entries = sortFoundryEquipsAndStones();
    pager->setCells(static_cast<int>(entries.size()),
                    [this, entries](Node& cell, int index) { fillEntry(cell, entries[index]); });
}

void FoundryShopLayer::fillEntry(Node& cell, const FoundryEntry& entry) {
    const ItemInstance* item = findOwnedItem(entry.itemId);
    // The entries hold ids, not items; one that is no longer owned leaves its cell empty.
    if (!item) return;

    WorkCell& icon = addCell(cell, *item, markedEntry, [this, id = item->id] { place(id); });
    if (item->isWorn()) icon.middle().add<Label>(wearerName(item->hero_id), 8, Color::YELLOW).at(0, -13).fitted(38);

    if (const std::string count = foundryCountText(entry); !count.empty()) icon.addCount(count);
}

// `marked` must be a member of the page, as the callback keeps a reference to it: `markedEntry`
// for the list, `markedSlot` for the slots. Each thus has its own selection frame, while
// `foundrySelection` is common to both.
WorkCell& FoundryShopLayer::addCell(Node& parent, const ItemInstance& item, Handle<Button>& marked,
                                    Button::Callback onDouble) {
    const auto select = [&parent, &marked, id = item.id] {
        foundrySelection = id;
        if (marked) marked->setSelected(false);
        // The callback is made before its cell exists, so it finds the cell through the parent.
        // This needs `parent` to hold no other WorkCell.
        marked = parent.findChild<WorkCell>();
        marked->setSelected(true);
    };
    // Reads the selection when the single tap is settled; `select` has set it by then, since it
    // runs as the finger comes down.
    const auto describe = [] { EquipDetailInfoLayer::show(foundrySelection, g_leadHero.level); };
    return parent.add<WorkCell>(*taps, item,
                                WorkCellTaps{.onTouch = select, .onSingle = describe, .onDouble = std::move(onDouble)});
}

void FoundryShopLayer::place(std::int64_t itemId) {
    // Nothing placed changes nothing: the slots and the outcome are first drawn at the first placing.
    if (bench.placeFoundryItem(itemId)) updateFoundryItemsSettled();
}

// Draws all three slots afresh from the bench, then the odds. Whoever changes `bench` calls this
// afterwards, or the page goes on showing the old contents.
void FoundryShopLayer::updateFoundryItemsSettled() {
    const std::array placed{bench.equip_id, bench.first_stone_id, bench.second_stone_id};
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        slots[slot]->removeAllChildren();
        const ItemInstance* item = findOwnedItem(placed[slot]);
        // A place on the bench without an owned item stays an empty slot.
        if (!item) continue;
        addCell(*slots[slot], *item, markedSlot, [this, id = item->id] {
            bench.takeOutFoundryItems(id);
            updateFoundryItemsSettled();
        });
    }
    showOutcome();
}

// Has four outcomes: no odds asks for equipment and stones, quality 0 says that the quality does
// not suffice, a sure result takes one line and an unsure one takes two. The button works only in
// the last two.
void FoundryShopLayer::showOutcome() {
    const std::optional<FoundingOdds> odds = bench.odds();
    recastButton->setEnabled(odds && odds->quality > 0);
    // Cleared first because only the two-line outcome fills it; otherwise an old chance would stay
    // above the new text.
    upperLine->setText("");
    if (!odds) return lowerLine->setRuns({{commonText("inpup.enquip.stone"), Color::WHITE}});
    if (odds->quality == 0) return lowerLine->setRuns({{commonText("not.enough.quality"), Color::WHITE}});

    const std::string& name = g_items.at(getItemModelId(bench.equip_id)).itemName;
    const auto chance = [&name](int percent, int quality) {
        return TextRun{fmt::format("{}  {}%", name, percent), qualityColor(quality)};
    };
    if (odds->percent == 100) return lowerLine->setRuns({chance(100, odds->quality)});
    upperLine->setRuns({chance(odds->percent, odds->quality)});
    // What is missing to 100 falls to the quality one below. With 70 percent at quality 3, the
    // upper line says 70% in the colour of quality 3 and this one 30% in that of quality 2.
    lowerLine->setRuns({chance(100 - odds->percent, odds->quality - 1)});
}

// An answer that comes after its time-out opens no result: the player has given up waiting for it. Over the bench as
// it was sent, it clears the bench, which it has used up; once the player has laid other things on the bench or has
// come back to the foundry since, it leaves the bench as the player laid it, but for what it recast or used up. So
// does the late answer to an earlier recast of other equipment, while the page waits for the answer to its own.
void FoundryShopLayer::recastAnswered() {
    const bool forWhatWasSent = sentBench && sentBench->equip_id == recastItem;
    // The exchange runs only when the answer is for the equipment sent, so an answer for other
    // equipment leaves `sentBench` for the one still to come. The bench counts as unchanged only
    // if equipment and stones all equal the copy.
    const bool forWhatLies = forWhatWasSent && *std::exchange(sentBench, std::nullopt) == bench;
    if (forWhatLies && recastWait.stillWaitsOn(*this)) return showRecast(recastItem);

    if (forWhatLies) bench = {};
    bench.dropWhatNoLongerFits();
    loadFoundryEquipsAndStones();
    updateFoundryItemsSettled();
}

void FoundryShopLayer::showRecast(std::int64_t itemId) {
    // Emptied before the list and the slots are drawn, so that neither is drawn with the used-up
    // items still on the bench.
    bench = {};
    loadFoundryEquipsAndStones();
    updateFoundryItemsSettled();

    // A result that the player has not dismissed yet gives way to the new one, as both would stand
    // at the same place.
    if (result) result->removeFromParent();
    sources->setVisible(false);
    result = add().at(SIDE_PANEL);
    result->add<EquipmentDetailInfoLayer>(EquipmentDetailInfoLayer::DetailType::Foundry)
        .at(0, 26)
        .loadEquipDetailInfo(itemId);

    // Undoes the swap above: the result goes and the ways to get stones show again in its place.
    const auto dismiss = [this] {
        result->removeFromParent();
        sources->setVisible(true);
    };
    result->add<TextButton>(commonText("common.label.ok"), dismiss).at(33, 12);
    result->add<TextButton>(commonText("foundry.enquip.wear"), [] { BaseLayer::show(Page::GeneralInfo); }).at(101, 12);
}

}  // namespace ink
