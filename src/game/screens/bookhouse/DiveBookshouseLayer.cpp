// The dive's set-up, the hero's walks, the guardians' wandering, the choice of targets and the countdowns.
#include "game/screens/bookhouse/DiveBookshouseLayer.h"

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/bookHouse.h"
#include "game/screens/bookhouse/DiveGuardian.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/xinfa/XinfaLayer.h"
#include "game/state/AvatarInfo.h"
#include "game/state/BookHouseStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_bookshouse.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Sound.h"
#include "game/toolkit/TickBox.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr double HERO_SPEED = 290;
constexpr double RUN_FRAME_SECONDS = 0.05;
constexpr double GHOST_FRAME_SECONDS = 0.03;
constexpr double GHOST_TICK_SECONDS = 0.05;
constexpr int GHOSTS = 2;
/// Below the feet: where a figure's frames begin.
constexpr double FRAME_BELOW_FEET = 40;
/// Nearer than this, the hero fights without walking; farther than this, auto-fight does not look.
constexpr double NEAR_ENOUGH = 20;
constexpr double FARTHEST_TARGET = 1000;
/// Areas above this keep their guardians where the server put them.
constexpr int LAST_WANDERING_AREA = 24;
constexpr int WANDERING_GROUPS = 3;
constexpr double WANDER_SECONDS = 3;
constexpr double BANNER_SECONDS = 4;
constexpr double MENU_SLIDE_SECONDS = 0.3;
constexpr Size MENU_BUTTON{43.5, 44.5};
constexpr Point TOGGLE_AT{452, 26};
constexpr double COUNTER_GAP = 44;
constexpr Size REPORT_VIEW{150, 45};
constexpr Color LIGHT_YELLOW{255, 240, 170};
/// Up again, the hero's life bar stands this far over his feet, and his name 10 above it.
constexpr double STANDING_BAR = 80;

// The layers of the ground: the background, the guardians, then the figures.
constexpr int Z_GUARDIANS = FigureMap::Z_FIGURES - 1;

std::string minutesAndSeconds(int seconds) {
    return dateFormate(seconds, ClockFormat::MinutesSeconds);
}

std::string countdownLine(const char* key, const std::string& left) {
    return joinWords({commonText(key), ":", left});
}

}  // namespace

void DiveBookshouseLayer::create(int houseId) {
    // At most one dive stands at a time: an open one is removed before the new one is added.
    if (auto* open = findOpen<DiveBookshouseLayer>()) open->removeFromParent();
    runningScene().add<DiveBookshouseLayer>(houseId);
}

DiveBookshouseLayer::DiveBookshouseLayer(int houseId) : houseId(houseId) {
    setTag(BOOKHOUSE_DIVE_LAYER_TAG);
    // At the depth of the lobby, which is a window, and newer: so over it, and under the tips and popups.
    setZOrder(Z_WINDOW);
    setTouchPriority(TOUCH_WINDOW);
    setModal(true);
    // The widgets are built before the signals are connected, because the handlers below write to
    // them.
    initUI();

    // An entry answered once the player has given the dive up, after its wait ran out, finds it over: nobody comes
    // onto the house behind the result panel, and no time runs there.
    bookHouseDiveChanged.connect(*this, [this] {
        // A missing avatar marks an entry not shown yet. Once the hero stands on the ground,
        // further changes of the dive do not set it up a second time.
        if (!ownAvatar() && bookHouseDive && bookHouseDive->hasHero()) showEnterResult();
    });
    bookHouseFought.connect(*this, [this](const DiveFight& fought) { showFightResult(fought); });
    bookHouseDiveOver.connect(*this, [this] { gameOver(); });
    roleValueChanged.connect(*this, [this](RoleValue changed) {
        if (changed == RoleValue::Money) updateMoney();
        if (changed == RoleValue::Gold) updateGold();
    });
}

const BookHouseFloor* DiveBookshouseLayer::house() const {
    return findBookFloor(houseId);
}

// Gives 0 both without a dive and for a kind that has not been gained.
int DiveBookshouseLayer::gathered(int kind) const {
    if (!bookHouseDive) return 0;
    const auto found =
        std::ranges::find(bookHouseDive->gains, kind, [](const BHResInfo& gain) { return int{gain.id}; });
    return found == bookHouseDive->gains.end() ? 0 : found->count;
}

const Label& DiveBookshouseLayer::lifeLine() const {
    return *lifeCD;
}

const Label& DiveBookshouseLayer::totalTime() const {
    return *totalCD;
}

Node& DiveBookshouseLayer::autoFightBox() const {
    return *autoBox;
}

void DiveBookshouseLayer::initUI() {
    const BookHouseFloor* shown = house();
    initBackgroungLayer(ground(), fmt::format("Map/{}.jpg", shown ? shown->map_id : 0));
    guardianLayer = ground().add().z(Z_GUARDIANS);

    const auto currency = [this](int icon, double amount, double y) {
        add<DynamicSprite>(currencyPicture(icon)).sized(16, 16).at(14, y);
        return Handle<Label>(add<Label>(formatWhole(amount), 11).anchored(Anchor::Left).at(26, y));
    };
    money = currency(ITEM_MONEY, g_leadHero.money, 306);
    gold = currency(ITEM_GOLD, g_leadHero.golds, 288);
    // The wording is asked for with the seconds left: a positive count reads as a clock, and zero
    // or less as the words that allow a fight.
    fightCD = add<CountdownLabel>(Countdown{}, 10, LIGHT_YELLOW).worded([](int seconds) {
        return countdownLine("battle.label.fightCD",
                             seconds > 0 ? minutesAndSeconds(seconds) : commonText("battle.label.allowFight"));
    });
    fightCD->whenOver([this] { fightCooldownOver(); }).fitted(110);
    fightCD->anchored(Anchor::Left).at(6, 270);
    // Until the first fight the line joins its two words with a blank, in either edition; from a fight's countdown on
    // it reads with a colon.
    fightCD->setText(joinWords({commonText("battle.label.fightCD"), " ", commonText("battle.label.allowFight")}));
    lifeCD = add<CountdownLabel>(Countdown{}, 10, Color::RED).worded([](int seconds) {
        return countdownLine("battle.label.restoreHealthCD", minutesAndSeconds(seconds));
    });
    lifeCD->whenTicked([this] { lifeCountdownTicked(); }).whenOver([this] {
        // The hero has to be up before auto-fight goes on, since mainRoleMove refuses to walk
        // while m_bMainHeroDie is set.
        heroUp();
        if (m_bAutoFight) autoFight();
    });
    lifeCD->fitted(110);
    lifeCD->anchored(Anchor::Left).at(6, 254);
    lifeCD->setVisible(false);
    autoBox = add<TickBox>(true, [this](bool on) { autoFightCallback(on); }).at(16, 236);
    add<Label>(commonText("battle.label.autoFight"), 10).anchored(Anchor::Left).at(30, 236).fitted(80);

    initCounters();
    totalCD = add<CountdownLabel>(Countdown{}, 12, Color::YELLOW).worded(minutesAndSeconds);
    totalCD->at(SCREEN.width / 2, 252);
    // Hidden until showEnterResult starts the count.
    totalCD->setVisible(false);
    reportView = add<ScrollView>(REPORT_VIEW).anchored(Anchor::TopRight).at(SCREEN.width - 4, SCREEN.height - 4);
    // The frame hangs on the view and not on its content, so it stays put while the reports
    // scroll; the negative depth puts it behind them.
    reportView->add<DynamicScale9Sprite>("UI/ui_13_249.png", REPORT_VIEW).at(REPORT_VIEW.center()).z(-1);
    initMenu();
}

void DiveBookshouseLayer::initCounters() {
    const std::vector<int> kinds = houseResourceKinds(houseId);
    // Centres the counters on the screen: five kinds begin 44 × 4 / 2 = 88 left of the middle and
    // end 88 right of it. The cast comes before the subtraction, so an empty list does not wrap
    // round as an unsigned number would.
    const double first = SCREEN.width / 2 - COUNTER_GAP * (static_cast<double>(kinds.size()) - 1) / 2;
    double x = first;
    for (const int kind : kinds) {
        add<DynamicSprite>(fmt::format("UI/158_{}.png", kind)).sized(30, 27).at(x, 300);
        counters[kind] = add<Label>("×0", 11).at(x, 278);
        x += COUNTER_GAP;
    }
}

void DiveBookshouseLayer::initMenu() {
    // The row and the column slide out from behind the toggle, inside windows that clip them while folded.
    const double rowWidth = 2 * MENU_BUTTON.width + 8;
    auto& rowWindow = add<Node>(Size{rowWidth, MENU_BUTTON.height})
                          .anchored(Anchor::Right)
                          .at(TOGGLE_AT.x - MENU_BUTTON.width / 2, TOGGLE_AT.y);
    rowWindow.setClipsChildren(true);
    // Folded, the row lies its whole width to the right of its window and is clipped away;
    // menuExpand slides it to 0. The column below does the same downwards, by its own height.
    menuRow = rowWindow.add<Node>(rowWindow.size()).at(rowWidth, 0);
    menuRow->add<PictureButton>(buttonPair("UI/ui_4_47"), MENU_BUTTON, [] { XinfaLayer::addToRunningLayer(); })
        .at(MENU_BUTTON.width / 2, MENU_BUTTON.height / 2);
    menuRow
        ->add<PictureButton>(ButtonArt{"UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png"}, MENU_BUTTON,
                             [] { BaseLayer::show(Page::GeneralInfo); })
        .at(rowWidth - MENU_BUTTON.width / 2, MENU_BUTTON.height / 2);

    auto& columnWindow = add<Node>(MENU_BUTTON).anchored(Anchor::Bottom).at(TOGGLE_AT.x, TOGGLE_AT.y + 24);
    columnWindow.setClipsChildren(true);
    menuColumn = columnWindow.add<Node>(MENU_BUTTON).at(0, -MENU_BUTTON.height);
    closer = menuColumn->add<PictureButton>(buttonPair("UI/ui_7_56"), Size{42, 42}, [this] { closeCallback(); })
                 .at(MENU_BUTTON.center());

    toggle = add<PictureButton>(buttonPair("UI/ui_7_92"), Size{36, 36}, [this] { menuExpand(); }).at(TOGGLE_AT);
}

void DiveBookshouseLayer::talkAtTheDoor() {
    // Both ways out of the talk ask to enter, so closing the box does not skip the entry. begin()
    // lets the request be sent only when it accepts it. The hero is set up later, when
    // bookHouseDiveChanged finds him in the dive.
    const auto enter = [this] {
        if (!bookHouseRequests.entering.begin(houseId)) return;
        sendAndWait<Packet_s2c_BooksHouse_Enter>(Packet_c2s_BooksHouse_Enter{houseId});
    };
    const BookHouseConfig& config = *g_bookshouse;
    NPCTalkDialog::show(
        {.head = std::to_string(config.dialog_head), .name = config.dialog_name, .text = config.dialog_content},
        {.onContinue = enter, .onClose = enter});
    // Its indicator stands over the talk box, which cannot be closed meanwhile.
    if (bookHouseRequests.totals.begin(true)) {
        sendAndWait<Packet_s2c_BooksHouse_GotRes>(Packet_c2s_BooksHouse_Got_Res{});
    }
}

void DiveBookshouseLayer::onEnter() {
    FigureMap::onEnter();
    playMusic();
    // Over the dive, once it is on the scene.
    if (!std::exchange(atTheDoor, true)) talkAtTheDoor();
}

void DiveBookshouseLayer::onExit() {
    // The timers' callbacks use this layer, so they are stopped before it leaves the scene, and
    // the countdowns with them.
    for (Timer* timer : {&ghostTimer, &wanderTimer}) timer->cancel();
    for (CountdownLabel* countdown : {totalCD.get(), fightCD.get(), lifeCD.get()}) countdown->stop();
    FigureMap::onExit();
}

void DiveBookshouseLayer::playMusic() const {
    if (const BookHouseFloor* shown = house()) playBackgroundMusic(fmt::format("Sound/{}.mp3", shown->sound));
}

// Every touch is claimed, so that its end arrives in onTouchEnded and the lobby underneath does
// not get it.
Claim DiveBookshouseLayer::onTouchBegan(const Touch&) {
    return Claim::Swallow;
}

void DiveBookshouseLayer::onTouchEnded(const Touch& touch) {
    // A tap on the ground only walks; the fight at the end of a walk is asked for by attackNpc.
    mainRoleMove(touch.location, false);
}

// Needs a dive with an entry answer: bookHouseDive->entered is read straight away, and the handler
// in the constructor tests hasHero() before it calls this.
void DiveBookshouseLayer::showEnterResult() {
    const Packet_s2c_BooksHouse_Enter& entered = *bookHouseDive->entered;
    // Kept apart from the countdown label: while it holds a value, autoFightCallback goes by it
    // and not by the label.
    m_iCDTimeFight = entered.cdtime_fight;
    createMainHero(entered);
    createAllNpc();

    add<Label>(commonText("bookshouse.label.tryGetBook"), 14, Color::YELLOW)
        .at(SCREEN.width / 2, 230)
        .run(sequence(fadeOut(BANNER_SECONDS), removeSelf()));
    // The server's notice ends the dive, not this count.
    totalCD->count(entered.cdtime_total);
    totalCD->setVisible(true);
    m_bMainHeroDie = false;
    // Comes last, because the choice of a target needs the hero's position, the guardians and a
    // hero who is not down.
    if (m_bAutoFight) autoFight();
}

void DiveBookshouseLayer::createMainHero(const Packet_s2c_BooksHouse_Enter& entered) {
    AvatarInfo role = AvatarInfo::ofLeadHero();
    role.hpPercent = entered.cur_life_rate;
    const BookHouseFloor* shown = house();
    // The table gives the door in the map's web coordinates, which are converted for the screen. A
    // house that is not in the table puts the hero in the middle.
    const Point door =
        shown ? geometry.pointToMobile({static_cast<double>(shown->enter_x), static_cast<double>(shown->enter_y)})
              : SCREEN_CENTER;
    addHero(std::move(role), door, {.isShowHP = true});
}

void DiveBookshouseLayer::createAllNpc() {
    const BookHouseFloor* shown = house();
    if (!shown || !bookHouseDive) return;
    for (const auto& [areaId, unit] : bookHouseDive->areas) {
        // A guardian of an area that the house does not have is left out.
        const BookHouseArea* area = shown->kAreas.find(areaId);
        const BookHouseGuardian* group = area ? g_bookshouse->kNpcGroup.find(area->npcgroup) : nullptr;
        if (!group) continue;
        const Point spot = geometry.pointToMobile({static_cast<double>(unit.pos_x), static_cast<double>(unit.pos_y)});
        // The callback holds the area's number by value, as it runs long after this loop. The same
        // number is the key in guardianItems, by which attackNpc and the wandering find the
        // guardian.
        auto& guardian = guardianLayer->add<DiveGuardian>(areaId, group->model_id, group->name,
                                                          [this, id = areaId] { killNPC(id); });
        guardian.at(spot).z(depthOf(spot));
        guardian.setLife(unit.cur_life, unit.total_life);
        guardianItems[areaId] = guardian;
    }
    // The old timer is stopped first, so that only one moves the guardians.
    wanderTimer.cancel();
    wanderTimer = every(WANDER_SECONDS, [this] { updateNpcPosition(); });
}

// Only tests the point and does not move it: it is converted to web coordinates and compared with
// the house's floor. An unknown house has no floor to walk on, so the answer is false.
bool DiveBookshouseLayer::adjustPoint(Point onScreen) const {
    const BookHouseFloor* shown = house();
    if (!shown) return false;
    const Point web = geometry.pointToWeb(onScreen);
    return isOnBookFloor(*shown, {web.x, web.y});
}

// Walks the hero to a point on the screen and, if asked, fights on arrival. Taps and attacks both
// come through here, so the refusals below hold for both: a hero who is down gets a tip, while a
// point off the floor is passed over silently.
void DiveBookshouseLayer::mainRoleMove(Point destination, bool fight) {
    MapAvatar* hero = ownAvatar();
    if (!hero) return;
    if (m_bMainHeroDie) return showTip("bookshouse.label.lifeRestore");
    if (!adjustPoint(destination)) return;

    // Read before the walk begins, since the after-images start from here too.
    const Point from = hero->position();
    hero->turnDirect(from.x, destination.x);
    // The speed is constant, so the time follows the distance: 580 takes 2 seconds.
    const double seconds = (destination - from).length() / HERO_SPEED;
    hero->walkTo(
        destination, seconds,
        [this, fight] {
            // The parameter hides the method, so the call needs this->.
            if (fight) this->fight();
        },
        RUN_FRAME_SECONDS);

    // A new walk drops the after-images that the previous one still had to make.
    ghostTimer.cancel();
    // The lambda is mutable and keeps its own tick between calls: it makes one image after 0.05
    // seconds and another after 0.1, then cancels its timer as its last step.
    ghostTimer = every(GHOST_TICK_SECONDS, [this, tick = 0, from, destination]() mutable {
        addAfterImage(++tick, from, destination);
        if (tick == GHOSTS) ghostTimer.cancel();
    });
}

// The image covers the hero's path in the hero's own time but starts later, so it trails him by a
// fixed distance: 0.05 × 290 = 14.5 for the first and 29 for the second.
void DiveBookshouseLayer::addAfterImage(int tick, Point from, Point to) {
    const MapAvatar* hero = ownAvatar();
    if (!hero) return;
    auto& ghost = ground()
                      .add<DynamicActionSprite>(hero->info.actionPre() + "_pd", GHOST_FRAME_SECONDS)
                      .anchored(Anchor::Bottom)
                      .at(from.x, from.y - FRAME_BELOW_FEET)
                      .z(Z_GUARDIANS);
    // Flipped only for a walk to the right; a walk straight up or down leaves it as drawn.
    ghost.setFlipX(to.x > from.x);
    // Later images are fainter: tick 1 gives 255 × 0.7, rounded down to 178, and tick 2 gives 255
    // × 0.5, rounded down to 127.
    ghost.setOpacity(floorToInt(255 * (0.7 - 0.2 * (tick - 1))));
    const double seconds = (to - from).length() / HERO_SPEED;
    // The end is lowered by the same 40 as the start, which keeps the image's path parallel to the
    // hero's.
    ghost.run(sequence(moveTo(seconds, {to.x, to.y - FRAME_BELOW_FEET}), removeSelf()));
}

void DiveBookshouseLayer::updateNpcPosition() {
    // Each round moves one group, picked by its first area: a start of 2 takes areas 2, 5, 8 and
    // so on up to 23, and the other groups stand still.
    for (int areaId = randomInt(1, WANDERING_GROUPS); areaId <= LAST_WANDERING_AREA; areaId += WANDERING_GROUPS) {
        randNpcPositon(areaId);
    }
}

void DiveBookshouseLayer::randNpcPositon(int areaId) {
    const auto item = guardianItems.find(areaId);
    const BookHouseFloor* shown = house();
    // Area numbers are tried blindly, so one without a guardian is simply skipped.
    if (item == guardianItems.end() || !shown) return;
    const BookHouseArea* area = shown->kAreas.find(areaId);
    if (!area) return;
    const MapSpot spot = roamingSpot(*area);
    item->second->wanderTo(geometry.pointToMobile({spot.x, spot.y}));
}

// Picks the guardian closest to the hero and attacks it. It is called on entry, when a countdown
// ends and when the box is ticked, and does not look at the fight's cooldown itself.
void DiveBookshouseLayer::autoFight() {
    // Once the dive is over, or without a hero, nothing is attacked.
    const MapAvatar* hero = ownAvatar();
    if (!hero || !bookHouseDive || !bookHouseDive->hasHero()) return;
    std::optional<int> nearest;
    double best = FARTHEST_TARGET;
    for (const auto& [areaId, guardian] : guardianItems) {
        const double distance = (guardian->position() - hero->position()).length();
        // The comparison is strict: a guardian at exactly 1000 is out of reach, and of two equally
        // near the one met first is kept.
        if (distance < best) {
            best = distance;
            nearest = areaId;
        }
    }
    if (!nearest) return;
    m_iCurNpc = nearest;
    attackNpc();
}

void DiveBookshouseLayer::attackNpc() {
    const MapAvatar* hero = ownAvatar();
    // The target is looked up again by its area, because it may have been removed since it was
    // chosen; then nothing happens.
    const auto target = m_iCurNpc ? guardianItems.find(*m_iCurNpc) : guardianItems.end();
    if (!hero || target == guardianItems.end()) return;
    const Point spot = target->second->position();
    if ((spot - hero->position()).length() < NEAR_ENOUGH) return fight();
    // The walk goes to where the guardian stands now. One that wanders off meanwhile is not
    // followed, and the fight is still started on arrival.
    mainRoleMove(spot, true);
}

// Makes the given guardian the target in place of the one auto-fight chose, then takes the same
// path as auto-fight.
void DiveBookshouseLayer::killNPC(int areaId) {
    if (!bookHouseDive || !bookHouseDive->hasHero()) return;
    m_iCurNpc = areaId;
    attackNpc();
}

void DiveBookshouseLayer::autoFightCallback(bool on) {
    m_bAutoFight = on;
    // Ticking the box attacks at once only if the hero is up and no cooldown is left; otherwise
    // the end of the running countdown starts the fight.
    if (on && !m_bMainHeroDie && m_iCDTimeFight.value_or(fightCD->left()) <= 0) autoFight();
}

void DiveBookshouseLayer::menuExpand() {
    m_bMenuState = m_bMenuState == MenuState::MENU_STATE_ON ? MenuState::MENU_STATE_OFF : MenuState::MENU_STATE_ON;
    const bool out = m_bMenuState == MenuState::MENU_STATE_ON;
    // The arrow turns round while the menu is out.
    for (const Face face : {Face::Normal, Face::Selected}) {
        if (Node* picture = toggle->face(face)) picture->setFlipX(out);
    }
    const double rowWidth = menuRow->width();
    // Slides still running are stopped first, so a second tap in mid-slide turns the menu back
    // from where it is, without two moves pulling at it.
    menuRow->stopAllActions();
    menuColumn->stopAllActions();
    menuRow->run(moveTo(MENU_SLIDE_SECONDS, {out ? 0 : rowWidth, 0}));
    menuColumn->run(moveTo(MENU_SLIDE_SECONDS, {0, out ? 0 : -menuColumn->height()}));
}

void DiveBookshouseLayer::closeCallback() {
    confirm(commonText("bookshouse.label.leave"), [this] {
        // A dive that the store has let go of ends here.
        if (!finishDive() && !bookHouseDive) removeFromParent();
    });
}

void DiveBookshouseLayer::fightCooldownOver() {
    // Nothing starts while the hero is down: the end of the life countdown takes auto-fight up
    // again after heroUp.
    if (m_bAutoFight && !m_bMainHeroDie) autoFight();
}

void DiveBookshouseLayer::lifeCountdownTicked() {
    // While the hero is down, his bar fills up as the count runs.
    MapAvatar* hero = ownAvatar();
    // At least 1, so that a cd_life of 0 does not lead to a division by zero.
    const int full = std::max(1, g_bookshouse->cd_life);
    // With a cd_life of 60 and 15 seconds left, the bar stands at 100 × (1 − 15 / 60) = 75.
    if (hero && m_bMainHeroDie) hero->setHpPercent(100 * (1 - static_cast<double>(lifeCD->left()) / full));
    lifeCD->setVisible(lifeCD->isCounting());
}

void DiveBookshouseLayer::heroUp() {
    // Cleared even when there is no avatar to raise, so that the flag does not outlast the
    // countdown.
    m_bMainHeroDie = false;
    MapAvatar* hero = ownAvatar();
    if (!hero) return;
    setGray(hero->sprite(), false);
    hero->setHpPercent(100);
    hero->holdOverheadAt(STANDING_BAR);
    // A hero up after a fight he survived may be walking to the next guardian: only another walk calls that off, and
    // he idles on arrival.
    if (!hero->isWalking()) hero->stand();
}

const UnlistedScreen<DiveBookshouseLayer> unlisted{"opened by the lobby once a key has let the player in"};

}  // namespace ink
