/*
 * Builds the parts of the boss screen: a paged list of boss heads, the first-kill line with its
 * replay button, the blessing gauge, and a draggable popup about one boss. A tap on a head goes
 * out through the callback given to the list, which does not mark the head itself; the owner
 * answers with choose(). Lock, kill and blessing marks are drawn from the shared bossInfo and
 * bossBlessings and do not follow them by themselves, so showMarks() has to run again after these
 * change. The first-kill and blessing panels start hidden and come into view through their own
 * show().
 */
#include "game/screens/boss/BossPanels.h"

#include <algorithm>

#include "game/formulas/Colors.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/BossStore.h"
#include "game/state/ReportRequest.h"
#include "game/tables/xml_boss.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_npc.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Strings.h"
#include "platform/engine/NineSlice.h"
#include "platform/engine/ScrollView.h"

namespace ink {

namespace {

// A page is two columns by three rows, so PER_PAGE has to stay the product of the sizes of COLUMNS
// and ROWS; the constructor of the list indexes both arrays with remainders and quotients of it.
constexpr int PER_PAGE = 6;
constexpr double PAGE_PITCH = 150, PAGE_WIDTH = 154;
constexpr Size LIST{170, 250};
constexpr Size VIEW{PAGE_PITCH, 204};
constexpr std::array<double, 2> COLUMNS{38, 112};
constexpr std::array<double, 3> ROWS{158, 94, 30};
constexpr double HEAD_SCALE = 1.2;
/// Less than this left toward an end, and an arrow goes all the way.
constexpr double NEAR_END = 300;
/// The first killer's name, with the badge of the round after it when there is one.
constexpr double NAME_WIDTH = 90;
constexpr Size ROUND_BADGE{13, 13};

// Two lookups in a row: the boss's row gives main_id, and that gives the NPC with its head and
// level. The result is null when either row is absent, so callers test it before use.
const NpcConfig* npcOf(int bossId) {
    const BossConfig* boss = g_bossConfig->bossMsg.find(bossId);
    return boss ? g_npcList.find(boss->main_id) : nullptr;
}

/// "15-20" in digit pictures on its backing; one level alone when the pair has no second boss.
Node& addLevelTip(Node& parent, int first) {
    auto& tip = parent.add<DynamicSprite>("UI/115.png").sized(60, 14);
    const NumberPictures digits{.prefix = "UI/027_", .digitWidth = 8};
    const NpcConfig* left = npcOf(first);
    // The pair is a boss and its right-hand neighbour. When the count of bosses is odd, the last
    // one has no neighbour, the lookup gives null, and both the dash and the second number are
    // left out.
    const NpcConfig* right = npcOf(first + 1);
    tip.add<PictureNumber>(digits, left ? left->level : 0).at(4, 7);
    if (right) {
        tip.add<DynamicSprite>("UI/027_11.png").at(30, 7);
        tip.add<PictureNumber>(digits, right->level).at(36, 7);
    }
    return tip;
}

}  // namespace

// Only the chosen frame starts hidden. The lock, blessing and kill marks keep their initial
// visibility until showMarks() is called, which BossList does at the end of its own constructor.
BossItem::BossItem(int bossId, Callback onTap) : Button(SIZE, std::move(onTap)), boss(bossId) {
    add<DynamicSprite>("UI/ui_4_90.png").sized(SIZE).at(SIZE.center());
    const NpcConfig* npc = npcOf(bossId);
    if (npc)
        add<DynamicSprite>("HeroHeads/" + std::to_string(npc->headID) + ".png").scaled(HEAD_SCALE).at(SIZE.center());
    lock = add<DynamicScale9Sprite>("UI/ui_13_413.png", SIZE).at(SIZE.center()).tinted({90, 90, 90, 190});
    blessing = add<DynamicSprite>("UI/ui_4_284.png").at(SIZE.width - 8, 8);
    killed = add<DynamicSprite>("UI/ui_4_91.png").scaled(0.8).at(SIZE.center());
    frame = add<DynamicSprite>("UI/ui_4_19.png").scaled(HEAD_SCALE).at(SIZE.center());
    frame->setVisible(false);
}

void BossItem::showMarks(bool locked, bool blessed, bool killedToday) {
    lock->setVisible(locked);
    blessing->setVisible(blessed);
    killed->setVisible(killedToday);
}

void BossItem::setChosen(bool chosen) {
    frame->setVisible(chosen);
}

// The visibility of the lock picture is the state itself; no separate flag is kept, so the answer
// is as fresh as the last showMarks(). The kill and blessing queries below work the same way.
bool BossItem::isLocked() const {
    return lock->isVisible();
}

bool BossItem::isKilled() const {
    return killed->isVisible();
}

bool BossItem::hasBlessingMark() const {
    return blessing->isVisible();
}

// This touches the picture only. The next BossList::showMarks() brings the marker back if the
// stored blessing still says the reward is to be won.
void BossItem::hideBlessingMark() {
    blessing->setVisible(false);
}

BossList::BossList(const std::function<void(int)>& onPicked) : Node(LIST) {
    add<DynamicSprite>("UI/ui_13_145.png").sized(LIST).at(LIST.center());
    add<DynamicSprite>("UI/088.png").at(LIST.width / 2, LIST.height - 12);
    scroll = add<ScrollView>(VIEW, Scrolling::Horizontal).anchored(Anchor::BottomLeft).at(10, 18);
    const int count = g_bossConfig->bossMsg.size();
    // Rounds up to whole pages: 13 bosses give (13 + 5) / 6 = 3. The lower limit of 1 keeps a page
    // of content even when the table is empty.
    const int pages = std::max(1, (count + PER_PAGE - 1) / PER_PAGE);
    scroll->setContentSize({PAGE_WIDTH * pages, VIEW.height});
    // Ids are taken to run from 1 to the number of rows without gaps, since the position is worked
    // out from the id. An id with no NPC behind it still gets an item, just without a head.
    for (int boss = 1; boss <= count; ++boss) {
        // Boss 9, for example, has place 2 on page 1 (both counted from 0), which is the left
        // column of the middle row: x = 150 + 38 = 188, y = 94.
        const int inPage = (boss - 1) % PER_PAGE;
        const int page = (boss - 1) / PER_PAGE;
        const double x = PAGE_PITCH * page + COLUMNS[inPage % 2];
        const double y = ROWS[inPage / 2];
        // The callback is copied into each item's closure, so the function passed to the
        // constructor need not outlive it.
        items[boss] = scroll->content().add<BossItem>(boss, [onPicked, boss] { onPicked(boss); }).at(x, y);
        // One level tip serves each pair, so only the left boss adds it. The 37 is half the
        // distance between the columns, which centres the tip between the two heads.
        if (inPage % 2 == 0) addLevelTip(scroll->content(), boss).at(x + 37, y + 33);
    }
    add<PictureButton>(buttonTrio("UI/ui_7_58"), Size{16, 30}, [this] { scrollBy(-PAGE_PITCH); }).at(8, 120);
    add<PictureButton>(buttonTrio("UI/ui_7_59"), Size{16, 30}, [this] {
        scrollBy(PAGE_PITCH);
    }).at(LIST.width - 8, 120);
    // Has to come after the loop, because it walks the items stored there.
    showMarks();
}

BossItem* BossList::item(int bossId) const {
    const auto found = items.find(bossId);
    return found == items.end() ? nullptr : found->second.get();
}

// The blessing marker stands for a special reward still to win: a boss that has none never carries it, and the marker
// follows the stored blessing of each boss, whichever boss was chosen when its answer came.
void BossList::showMarks() {
    for (const auto& [boss, item] : items) {
        const auto blessing = bossBlessings.find(boss);
        const BossConfig* config = g_bossConfig->bossMsg.find(boss);
        const bool toWin = config && !config->specialrewards.empty() && blessing != bossBlessings.end() &&
                           blessing->second.has_got == BlessingReward::ToWin;
        // The highest opened boss is itself open: with currentMaxBossId at 7, boss 7 is free and
        // boss 8 is locked.
        item->showMarks(boss > bossInfo.currentMaxBossId, toWin, isBossKilledToday(boss));
    }
}

// Every item is set, not just the new one, so the former frame goes out without being remembered.
// An id outside the list clears all frames and leaves the scroll position alone.
void BossList::choose(int bossId) {
    for (const auto& [boss, item] : items) item->setChosen(boss == bossId);
    if (BossItem* chosen = item(bossId)) scroll->reveal(*chosen);
}

void BossList::scrollBy(double step) {
    // The content moves the other way; its offset runs from 0 down to the far end.
    const double at = -scroll->offset().x;
    // Both values are turned positive, so that at grows from 0 to end as the player moves right.
    // If end is 620, taps on the right arrow lead to 150, 300, 450 and then straight to 620, as
    // only 170 is left by then.
    const double end = -scroll->minOffset().x;
    if (step > 0) {
        if (at >= end) return;
        scroll->setOffset({-(end - at < NEAR_END ? end : at + step), 0}, 0.2);
    } else {
        // Going back, step is already negative and is therefore added. From 620 the stops are 470,
        // 320, 170 and then 0, because 170 is below NEAR_END.
        if (at <= 0) return;
        scroll->setOffset({-(at < NEAR_END ? 0 : at + step), 0}, 0.2);
    }
}

BossFirstKill::BossFirstKill() : Node({150, 40}) {
    add<Label>(commonText("boss.label.firstKill"), 10, TEXT_HEADING).at(0, 30).anchored(Anchor::Left);
    name = add<Label>("", 10).at(0, 12).anchored(Anchor::Left).fitted(NAME_WIDTH);
    round = add<DynamicSprite>().sized(ROUND_BADGE).anchored(Anchor::Left).at(0, 12);
    replay = add<TextButton>(
                 commonText("boss.label.fightMethod"),
                 [this] {
                     // The id is read at the moment of the tap, so the button plays the fight of
                     // the boss shown last.
                     if (report) SingleBattleLayer::playReport(ReportRequest{.id = *report});
                 },
                 Size{48, 22})
                 .at(124, 12);
    show(nullptr);
    // The area comes with the first kill known; from then on a boss that nobody has beaten leaves its title alone.
    setVisible(false);
}

// Everything is cleared before the data is looked at, so an early return leaves a blank line and
// never the previous boss's killer. It does not hide the area.
void BossFirstKill::show(const Packet_S2C_FirstBloodInfo* kill) {
    report.reset();
    name->setText("");
    round->show({});
    replay->setVisible(false);
    if (!kill || kill->result != FirstBloodResult::Known || kill->role_name.empty()) return;
    // Ten levels share a colour: 1 to 10 give tier 0, 11 to 20 give tier 1. Zero is handled apart
    // so that the subtraction never starts from it.
    const int tier = kill->inner_lv == 0 ? 0 : (kill->inner_lv - 1) / 10;
    const bool hasRound = kill->innerForceRound != 0;
    name->setText(kill->role_name);
    name->setColor(qualityColor(tier));
    // The round's badge follows the name, however long it is, and both stay clear of the replay button.
    name->fitted(hasRound ? NAME_WIDTH - ROUND_BADGE.width - 2 : NAME_WIDTH);
    if (hasRound) {
        round->show("UI/ui_4_183_" + std::to_string(kill->innerForceRound) + ".png");
        // Uses the width of the name, so it must follow both the new text and its fitting. With a
        // badge the name gets 90 - 13 - 2 = 75 units.
        round->at(name->position().x + name->width() + 2, name->position().y);
    }
    report = kill->report_id;
    replay->setVisible(true);
    setVisible(true);
}

BossBlessPanel::BossBlessPanel() : Node({150, 40}) {
    // The effect plays over the icon: both stand at the same point.
    icon = add<Node>(Size{36, 36}).anchored(Anchor::Center).at(18, 20);
    effect = add<DynamicActionSprite>().at(18, 20);
    gauge = add<PictureBar>("UI/ui_4_139.png", "UI/ui_4_140.png", Size{90, 10}).at(88, 24);
    points = add<PictureNumber>(NumberPictures{.prefix = "UI/564_", .digitWidth = 7}).at(78, 10);
    // The closure reads point when tapped, so the text carries the value of the latest show(). The
    // first line is yellow because lines is still empty when its colour is picked.
    barButton = add<Button>(Size{94, 30}, [this] {
                    std::vector<TextRun> lines;
                    const std::string text = replaceAll(commonText("CHALLENGE_17", point), "<br>", "\n");
                    for (const std::string_view line : split(text, '\n')) {
                        lines.push_back({std::string(line), lines.empty() ? Color::YELLOW : Color::WHITE});
                    }
                    TipLayer& tip = TipLayer::showMsgListTip(lines);
                    tip.setPosition(SCREEN_CENTER - Point{tip.width() / 2, tip.height() / 2});
                }).at(88, 20);
    setVisible(false);
}

void BossBlessPanel::show(int itemId, int quality, int shownPoint) {
    point = shownPoint;
    // The icon is rebuilt on each call; without this, buttons of earlier items would pile up on
    // the same spot.
    icon->removeAllChildren();
    const ItemConfig* item = g_items.find(itemId);
    // An item missing from the table falls back to a picture named after its id.
    icon->add<PictureButton>(ButtonArt{"UI/" + (item ? item->itemIcon : std::to_string(itemId)) + ".png"}, Size{30, 30},
                             [itemId, quality] { ItemsInformationLayer::show(itemId, quality, {.isShowAttr = true}); })
        .at(18, 18);
    if (point >= 100) {
        effect->play("Effect/1320191", {.delay = 0.1});
    } else {
        effect->stop();
    }
    // The bar is held between 0 and 100 while the number beside it shows the value as given: 130
    // points fill the bar and still read 130.
    gauge->update(std::clamp(point, 0, 100), 100);
    points->setNumber(point);
    setVisible(true);
}

bool BossBlessPanel::showsEffect() const {
    return !effect->picturePath().empty();
}

const Node& BossBlessPanel::effectNode() const {
    return *effect;
}

double BossBlessPanel::fill() const {
    return gauge->fraction();
}

BossInfoPopup::BossInfoPopup(int bossId) : ModalScreen(Z_TIP) {
    constexpr double WIDTH = 142, TEXT_WIDTH = 132, MARGIN = 6;
    const BossConfig* boss = g_bossConfig->bossMsg.find(bossId);
    const NpcConfig* npc = npcOf(bossId);
    // For an unknown boss box stays empty. The touch handlers test for that, and the first touch
    // then closes the popup.
    if (!boss) return;
    // The column is laid out from its top down, then put into a box as tall as it.
    auto& column = add<Node>(Size{WIDTH, 0});
    double y = -MARGIN;
    // Centres a node in the next strip of the given height and moves y below it. The head is
    // placed at -6 - 22 = -28 and leaves y at -50.
    const auto place = [&](Node& node, double height) {
        node.at(WIDTH / 2, y - height / 2);
        y -= height;
    };
    auto& head = column.add<Node>(Size{WIDTH, 44}).anchored(Anchor::Center);
    place(head, 44);
    head.add<DynamicSprite>("UI/ui_4_67.png").at(26, 22);
    if (npc) head.add<DynamicSprite>("HeroHeads/" + std::to_string(npc->headID) + ".png").scaled(1.15).at(26, 22);
    head.add<Label>(boss->name, 11, Color::YELLOW).at(52, 30).anchored(Anchor::Left).fitted(84);
    head.add<Label>("Lv." + std::to_string(npc ? npc->level : 0), 10, Color::YELLOW).at(52, 12).anchored(Anchor::Left);
    auto& desc = column.add<Label>(boss->desc, 9, TEXT_PLAIN).wrapped(TEXT_WIDTH);
    // The height of the description is known only once its text is wrapped, hence the wrapping
    // comes before the placing.
    place(desc, desc.size().height + 4);
    place(column.add<Label>(commonText("boss.label.rewardList"), 10, Color{96, 255, 255}), 16);
    for (const int itemId : boss->item) {
        const ItemConfig* item = g_items.find(itemId);
        if (item) place(column.add<Label>(item->itemName, 9, qualityColor(item->quality)).fitted(TEXT_WIDTH), 14);
    }
    // y already holds the upper margin, so one more MARGIN closes the bottom. A 40-unit
    // description and two known drops end at y = -138 and give a box 144 tall.
    const double height = MARGIN - y;
    box = add<DynamicScale9Sprite>("UI/ui_13_72.png", Size{WIDTH, height}).at(SCREEN_CENTER);
    column.reparent(*box);
    // The column's origin goes to the top edge of the box, so the negative offsets used above fall
    // inside it.
    column.anchored(Anchor::BottomLeft).at(0, height);
}

Claim BossInfoPopup::onTouchBegan(const Touch& touch) {
    if (!box || !box->screenBounds().contains(touch.location)) {
        // Removal may end this object's life, so nothing after it touches a member. The touch is
        // swallowed in either case and does not reach the screen below.
        removeFromParent();
        return Claim::Swallow;
    }
    return Claim::Swallow;
}

void BossInfoPopup::onTouchMoved(const Touch& touch) {
    if (!box) return;
    const Rect bounds = box->bounds();
    const Point wanted = box->position() + touch.delta();
    // The limits apply to the centre of the box, half its size in from each edge, so that no part
    // of it can be dragged off the screen.
    box->at(std::clamp(wanted.x, bounds.width / 2, SCREEN.width - bounds.width / 2),
            std::clamp(wanted.y, bounds.height / 2, SCREEN.height - bounds.height / 2));
}

const UnlistedScreen<BossInfoPopup> unlisted{"tells of one boss of the ladder",
                                             [] { runningScene().add<BossInfoPopup>(1); }};

}  // namespace ink
