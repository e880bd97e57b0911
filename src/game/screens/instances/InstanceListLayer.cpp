/*
 * Lets the player browse the open maps, see a map's bosses, entry rules and drops, and set off
 * towards a boss. Selecting a map fills in its picture, rules and drops at once, while the boss
 * strip is built only when the shared countdowns for that map are announced. That also preselects
 * the first boss, and pressing another head replaces it. Entering checks the map's conditions,
 * stores the chosen boss as the target of the automatic walk and leaves for the city's transport
 * point or the world map.
 */
#include "game/screens/instances/InstanceListLayer.h"

#include "game/entry/Navigation.h"
#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/openMaps.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/OpenMapStore.h"
#include "game/state/Progress.h"
#include "game/state/ScreenTags.h"
#include "game/tables/Texts.h"
#include "game/toolkit/ArrowStrip.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/ItemInfoTip.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

const MenuScreen opensInstances{MenuSlot::Instances, InstanceListLayer::show};

constexpr StripLayout MAP_LIST{{84, 228}, Scrolling::Vertical, {76, 70}, 5, 4, 226};
constexpr StripLayout BOSS_STRIP{{196, 80}, Scrolling::Horizontal, {46, 46}, 20, 9, 196};
constexpr StripLayout DROP_STRIP{{290, 52}, Scrolling::Horizontal, {40, 40}, 15, 15, 290};
constexpr double DETAILS_MIDDLE = 289;
constexpr double BOSS_CD_WAIT = 10;
/// A drop's popup is at least this high, however short its description.
constexpr double DROP_DETAIL_HEIGHT = 114;

void addWell(Node& parent, Size size, Point center) {
    parent.add<DynamicScale9Sprite>("UI/openmap_well.png", size).at(center);
}

/// The caption runs straight on into its value, with no colon between.
std::vector<TextRun> requirement(std::string_view titleKey, std::string value) {
    return {{commonText(titleKey), TEXT_PLAIN}, {std::move(value), Color::GREEN}};
}

/// A group of drops is described as an item without a level or a price. Nothing for an unknown item.
std::optional<ItemConfig> describe(const OpenMapDrop& drop) {
    if (drop.itemId != 0) {
        const ItemConfig* item = g_items.find(drop.itemId);
        return item ? std::optional(*item) : std::nullopt;
    }
    ItemConfig group;
    group.itemName = drop.name;
    group.itemIcon = drop.picture;
    group.description = drop.description;
    return group;
}

void addCountdown(Node& head, const SceneBossCountdown& info) {
    // The label stays when the time is up: at 0 its wording changes from the time left to the text
    // that the boss may be killed.
    head.add<CountdownLabel>(Countdown{info.cdTime, info.timeStamp}, 10, Color::GREEN)
        .at(head.width() / 2, -10)
        .worded([](int left) { return left > 0 ? dateFormate(left) : commonText("battle.label.allowKill"); })
        .fitted(62);
    head.add<Label>(std::to_string(info.can_receive_boss_reward_count), 9, Color::GREEN)
        .anchored(Anchor::BottomRight)
        .at(head.width() - 3, 2);
}

}  // namespace

const ListedScreen<InstanceListLayer> listed;

InstanceListLayer::InstanceListLayer() {
    setTag(OPENINSTANCE_LIST_LAYER_TAG);
    add<ColorLayer>(Color::BLACK);
    // Comes before addMapList(), whose first tile is activated as it is added and makes select()
    // write to these widgets.
    addDetails();
    // The countdowns of a map selected before, answered late, are not this one's.
    sceneBossCountdownsChanged.connect(*this, [this] {
        if (selectedCopy && sceneBossCountdowns && sceneBossCountdowns->mapId == selectedCopy->id) {
            queryBossCDCallback(sceneBossCountdowns->bosses);
        }
    });
    // Comes after the connection above, so that the countdowns asked for by the first selection
    // find their listener.
    addMapList();
}

void InstanceListLayer::addDetails() {
    constexpr Size PICTURE{108, 80};
    add<DynamicScale9Sprite>("UI/openmap_panel.png", Size{374, 312}).at(DETAILS_MIDDLE, 160);
    add<DynamicSprite>("UI/0340.png").sized(190, 32).at(DETAILS_MIDDLE, 290);
    name = add<Label>("", 14, Color::YELLOW).at(DETAILS_MIDDLE, 290).fitted(150);
    add<CloseButton>([this] { close(); }).at(458, 298);

    addWell(*this, {PICTURE.width + 6, PICTURE.height + 6}, {169, 222});
    // The handle is to the sprite inside the button, so select() can change the picture while the
    // button and its action stay.
    picture =
        add<Button>(PICTURE, [this] { showDescription(); }).at(169, 222).middle().add<DynamicSprite>().sized(PICTURE);
    addWell(*this, {238, 86}, {348, 222});
    bossStrip = add<ArrowStrip>(BOSS_STRIP).anchored(Anchor::Center).at(348, 227);

    level = add<Label>("", 12).anchored(Anchor::Left).at(120, 158).fitted(150);
    pkRule = add<Label>("", 12).anchored(Anchor::Left).at(DETAILS_MIDDLE, 158).fitted(170);

    addWell(*this, {355, 80}, {DETAILS_MIDDLE, 98});
    add<Label>(commonText("openmap.label.drops"), 11, TEXT_HEADING).at(DETAILS_MIDDLE, 125);
    dropStrip = add<ArrowStrip>(DROP_STRIP).anchored(Anchor::Center).at(DETAILS_MIDDLE, 90);
    add<TextButton>(
        commonText("openmap.label.enter"), [this] { enter(); }, Size{96, 30})
        .at(DETAILS_MIDDLE, 32);
}

void InstanceListLayer::addMapList() {
    add<DynamicScale9Sprite>("UI/openmap_panel.png", Size{96, 312}).at(52, 160);
    auto& list = add<ArrowStrip>(MAP_LIST).anchored(Anchor::Center).at(52, 160);
    const std::vector<const OpenMapConfig*> maps = listedOpenMaps();
    // With no listed maps nothing gets selected, and the details stay blank; showDescription() and
    // enter() then return early.
    list.reset(maps.size());
    for (const OpenMapConfig* map : maps) {
        Button& tile = list.addCell([this, map] { select(*map); });
        tile.middle().add<DynamicSprite>(fmt::format("InstanceListIcon/{}.png", map->icon)).sized(tile.size());
        tile.add<ColorLayer>(Color{0, 0, 0, 150}, Size{tile.width(), 18}).z(2);
        tile.add<Label>(map->name, 11, TEXT_PLAIN).at(tile.width() / 2, 9).z(2).fitted(tile.width() - 6);
        // Only the first tile is activated, since selectedCopy is set by the time the next one is
        // added.
        if (!selectedCopy) tile.activate();
    }
}

void InstanceListLayer::select(const OpenMapConfig& map) {
    // Pressing the selected map again asks the server for nothing and leaves the chosen boss as it
    // is.
    if (selectedCopy == &map) return;
    selectedCopy = &map;
    name->setText(map.name);
    picture->show(fmt::format("InstanceListIcon/{}.jpg", map.icon));
    if (askForSceneBossCountdowns(map.id, BOSS_CD_WAIT)) {
        // The wait ends only with countdowns for this map, so a late answer for one selected
        // earlier does not end it. The id is captured by value because the test runs after this
        // method has returned.
        waitUntilDone<Packet_s2c_MapGetSceneBossCD>(
            [id = map.id](const auto&) { return sceneBossCountdowns && sceneBossCountdowns->mapId == id; },
            {.timeout = BOSS_CD_WAIT});
    }
    showRequirements();
    showDrops();
}

void InstanceListLayer::showDescription() const {
    constexpr std::string_view LINE_BREAK = "<br>";
    if (!selectedCopy) return;
    std::string text = selectedCopy->desc;
    // The search goes on from the place of the last removal, where the following text has moved
    // up, so adjacent breaks are found too. In "a<br><br>b" both are found at position 1. The text
    // is a copy, so the config keeps its breaks.
    for (auto at = text.find(LINE_BREAK); at != std::string::npos; at = text.find(LINE_BREAK, at))
        text.erase(at, LINE_BREAK.size());

    TipLayer& tip = TipLayer::show(text);
    tip.setPosition(picture->screenBounds().center() + Point{0, 20});
    tip.keepOnScreen();
}

void InstanceListLayer::showRequirements() {
    // Floor 1 speaks for the whole map. If it is missing, the map is shown as one without PK.
    const OpenMapFloor* first = selectedCopy->floor.find(1);
    const bool allowsPk = first && first->enabled_pk;
    const std::string needed = commonText("common.label.grade", selectedCopy->condition.need_level);
    level->setRuns(requirement("battle.label.require", needed));
    pkRule->setRuns(
        requirement("battle.label.type", commonText(allowsPk ? "battle.label.allowPK" : "battle.label.notAllowPK")));
}

void InstanceListLayer::showDrops() {
    // Gathered before the strip is touched, because reset() needs the number of cells and unknown
    // items must not leave empty ones.
    std::vector<std::pair<ItemConfig, int>> copyDropItemList;
    for (const OpenMapDrop& drop : selectedCopy->dropTip) {
        if (const auto item = describe(drop)) copyDropItemList.emplace_back(*item, drop.quality);
    }

    dropStrip->reset(copyDropItemList.size());
    // The popup's action copies the item and its quality, as the list is gone by the time a cell
    // is pressed.
    for (const auto& [item, quality] : copyDropItemList) {
        // A drop's popup bands its header by every quality, white too.
        const auto showDetail = [item = item, quality = quality] {
            runningScene()
                .add<ItemInfoTip>(item, quality, DROP_DETAIL_HEIGHT, QualityStrip::White::Banded)
                .at(SCREEN.width * 0.36, SCREEN.height * 0.4)
                .keepOnScreen();
        };
        dropStrip->addCell(showDetail).middle().add<QualityFrame>(quality).addPicture(item.iconPath());
    }
}

void InstanceListLayer::queryBossCDCallback(const std::vector<SceneBossCountdown>& bossInfos) {
    if (!selectedCopy) return;
    std::vector<BossChoice> bosses;
    for (const auto& [id, floor] : selectedCopy->floor) {
        // A floor without a timed boss adds no head to the strip.
        if (const OpenMapBoss* boss = timedBoss(floor)) bosses.push_back({selectedCopy, floor.id, boss});
    }

    // Every answer for the selected map puts the choice back on the first boss in floor order.
    // With no boss it is emptied, and enter() does nothing.
    selectedBoss = bosses.empty() ? std::nullopt : std::optional(bosses.front());
    bossStrip->reset(bosses.size());
    for (const BossChoice& choice : bosses) {
        Button& head = bossStrip->addCell([this, choice] { chooseBoss(choice); });
        head.middle().add<DynamicSprite>(fmt::format("HeroHeads/{}.png", choice.boss->icon)).sized(head.size());
        // A boss that the answer does not mention still gets its head and can be chosen, but shows
        // neither a time nor a reward count.
        const auto info = std::ranges::find(bossInfos, choice.boss->id, &SceneBossCountdown::bossID);
        if (info != bossInfos.end()) addCountdown(head, *info);
    }
}

// Only marks the boss and describes it; the player sets off when enter() is called.
void InstanceListLayer::chooseBoss(const BossChoice& choice) {
    selectedBoss = choice;
    const OpenMapBoss& boss = *choice.boss;
    std::vector<TextRun> lines{{boss.name, Color::WHITE}, {fmt::format("LV.{}", bossLevel(boss)), Color::WHITE}};
    for (const ItemReward& drop : bossDrops(boss)) {
        const std::string& itemName = g_items.at(drop.id).itemName;
        // A drop that bears the boss's own name is left out, as that name already heads the tip.
        if (itemName != boss.name) lines.push_back({itemName, qualityColor(drop.quality)});
    }

    TipLayer& tip = TipLayer::showMsgListTip(lines);
    const Rect strip = bossStrip->bounds();
    // The position depends on the tip's own size, so it is set once the lines are in. The tip goes
    // up and to the left of the strip, then is moved back if it leaves the screen.
    tip.setPosition({strip.x - tip.width(), strip.top() - tip.height()});
    tip.keepOnScreen();
}

void InstanceListLayer::enter() {
    if (!selectedBoss) return;
    // Copies the choice out of the screen, so that nothing below reads a member after close().
    const auto [map, floor, boss] = *selectedBoss;
    // Tested before close(), so a refusal leaves the list open for another choice. The tip names
    // the level even when it is the task that is missing.
    if (!checkLevelAndTaskCondition(map->condition.need_level, map->condition.task))
        return showTip("battle.label.FlowBossTip", map->condition.need_level);

    close();
    // The target is stored before either way of leaving, so that it is in place when the next
    // screen opens.
    g_autoFindWayInfo = {.isAutoFindCity = true, .desCityID = map->id, .desFloor = floor, .desNPCID = boss->id};
    if (isMapShown(MapKind::City)) return goTo(Destination::CityTransportPoint);
    WorldMapLayer::loadWorldMap();
}

}  // namespace ink
