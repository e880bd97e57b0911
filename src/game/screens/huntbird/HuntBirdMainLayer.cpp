#include "game/screens/huntbird/HuntBirdMainLayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/huntBird.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/huntbird/HuntBirdBow.h"
#include "game/screens/huntbird/HuntBirdLayer.h"
#include "game/state/ChatBus.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_huntBirds.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Ornaments.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Scene.h"

namespace ink {
namespace {

constexpr Point FIELD_CLIP{4, 10};
constexpr Size CLIP_SIZE{471.5, 270};
/// A speed of 1 moves this far in a second: birds 1.3 times as fast as the rest.
constexpr double SPEED_UNIT = 35;
constexpr double BIRD_SPEED_FACTOR = 1.3;
constexpr Point LEVEL_NUMBER_PLACE{28, 225};
constexpr double IDLE_FRAME = 0.3;
constexpr Color SCORE_COLOR{255, 255, 255};

HuntBirdInfo& info() {
    return *huntBirdState.info;
}

/// The hit area of a bird: its current frame, at its scale, round its position.
Rect birdBox(const Node& sprite) {
    const Size size{sprite.width() * std::abs(sprite.scaleX()), sprite.height() * std::abs(sprite.scaleY())};
    return {sprite.position() - Point{size.width / 2, size.height / 2}, size};
}

}  // namespace

HuntBirdMainLayer::HuntBirdMainLayer(bool isLobbysFirst) : Node(SCREEN), isLobbysFirst(isLobbysFirst) {
    for (int way = 1; way <= BIRD_WAY_COUNT; ++way) birdWayTab[static_cast<std::size_t>(way - 1)] = birdWay(way);

    buildField();
    auto& built = background->add<HuntBirdBow>(arrowType());
    built.setZOrder(HuntBirdBow::Z);
    bow = built;
    arrowNumShow();
    getKillAllBirdsButton();
    buildScoreBar();
    updateScoreShow(updateScore(info(), 0) ? 1 : 0);
    enterField();

    setTouchPriority(TOUCH_WINDOW);
    huntBirdChanged.connect(*this, [this](const HuntBirdChange& change) { changed(change); });
}

void HuntBirdMainLayer::buildField() {
    auto& clip = add<ClippingLayer>(CLIP_SIZE).at(FIELD_CLIP);
    background = clip.add<DynamicSprite>("UI/ui_13_692.png")
                     .sized(HUNT_FIELD.size())
                     .anchored(Anchor::BottomLeft)
                     .at(HUNT_FIELD.origin() - FIELD_CLIP);
    birdsNode = background->add<Node>(HUNT_FIELD.size());
}

/// The score bar, with the hunt level on its plate.
void HuntBirdMainLayer::buildScoreBar() {
    scorePlate =
        background->add<DynamicSprite>("UI/ui_4_267_1.png").sized(134, 23).anchored(Anchor::BottomLeft).at(15, 215);
    auto& bar = scorePlate->add<ProgressTimer>().anchored(Anchor::BottomLeft).at(23, 8.5);
    bar.setSize({107.5, 6});
    scoreBar = bar;
    scoreNumLabel = scorePlate->add<Label>("", 8, SCORE_COLOR).at(23 + 107.5 / 2, 11.5).fitted(104);
    levelNumber = scorePlate->add<Node>(Size{20, 20}).at(0, 0);
    barPicture.show(bar, "UI/ui_4_267_2.png");
}

/// A flock that is left flies on; without one, or while the next is on its way, the field waits for it.
void HuntBirdMainLayer::enterField() {
    const HuntBirdInfo& hunt = info();
    if (hunt.birdRefreshCD > 0) {
        waitForFlock();
        return askHuntFlockTime();
    }
    if (hunt.leftBirdCnt <= 0) return waitForFlock();
    releaseFlock(std::min(hunt.leftBirdCnt, MOST_BIRDS_SHOWN));
    if (isLobbysFirst) postNotice(ChatChannel::CC_SYSTEM, commonText("HUNT_BIRD_30"));
}

void HuntBirdMainLayer::onEnter() {
    everyFrame([this](double) { hitTest(); });
    // A long chat line would run under the kill-all button on the field's foot.
    if (auto* chat = runningScene().findChild<ChatMapLayer>()) {
        chatStrip = *chat;
        chat->keepClearOf(killAllItem->screenBounds().x);
    }
}

void HuntBirdMainLayer::onExit() {
    // The timers, the moves and the effects under way end with the field.
    if (chatStrip) chatStrip->keepClearOf(std::nullopt);
}

Point HuntBirdMainLayer::fieldToScreen(Point inField) const {
    return background->toScreen(inField);
}

std::vector<const Node*> HuntBirdMainLayer::shownBirds() const {
    std::vector<const Node*> birds;
    for (const auto& shown : beryShow) {
        if (shown && shown->sprite) birds.push_back(shown->sprite.get());
    }
    return birds;
}

std::vector<int> HuntBirdMainLayer::flyingBirdIds() const {
    std::vector<int> ids;
    for (const auto& shown : beryShow) {
        if (shown && shown->sprite) ids.push_back(shown->bird.birdId);
    }
    return ids;
}

int HuntBirdMainLayer::arrowType() const {
    return arrowTypeForHuntLevel(info().hunt_Lvl);
}

// The flock.

void HuntBirdMainLayer::clearBeryFun() {
    cntkillBird = 0;
    berySource.clear();
    for (auto& shown : beryShow) {
        if (shown && shown->sprite) shown->sprite->removeFromParent();
        shown.reset();
    }
    bow->clearArrows();
}

void HuntBirdMainLayer::freeAllWays() {
    birdWayTag.fill(false);
}

void HuntBirdMainLayer::getBery() {
    clearBeryFun();
    const HuntBirdInfo& hunt = info();
    for (std::size_t slot = 0; slot < hunt.leftBirdTable.size(); ++slot) {
        if (slot < hunt.birdDeadedTabel.size() && hunt.birdDeadedTabel[slot]) continue;
        const HuntBirdEntry& entry = hunt.leftBirdTable[slot];
        // A type without a row has no speed or look: it stays off the field.
        const HuntBirdKind* kind = g_huntBird->findBird(entry.birdType);
        if (!kind) continue;
        berySource.push_back({.slot = slot, .birdId = entry.bird_id, .kind = kind});
    }
}

void HuntBirdMainLayer::releaseFlock(int ways) {
    getBery();
    freeAllWays();
    initBirdsShow(ways);
    killAllItem->setVisible(true);
}

void HuntBirdMainLayer::waitForFlock() {
    g_CallBeryTag = true;
    killAllItem->setVisible(false);
    showBeryRefresh();
}

void HuntBirdMainLayer::initBirdsShow(int placements) {
    for (int placed = 0; placed < placements; ++placed) getOneBirdForShow();
}

void HuntBirdMainLayer::getOneBirdForShow() {
    std::vector<int> free;
    for (int way = 0; way < BIRD_WAY_COUNT; ++way) {
        if (!birdWayTag[static_cast<std::size_t>(way)]) free.push_back(way);
    }
    if (free.empty()) return;
    const int way = free[static_cast<std::size_t>(randomInt(0, static_cast<int>(free.size()) - 1))];
    // The way is taken before it is known whether a bird waits.
    birdWayTag[static_cast<std::size_t>(way)] = true;
    if (berySource.empty()) return;
    FieldBird bird = berySource.front();
    berySource.pop_front();
    bird.shootTag = bird.arriveEndPosTag = false;

    const BirdWay& path = birdWayTab[static_cast<std::size_t>(way)];
    auto& sprite = birdsNode->add<DynamicActionSprite>("Pet/" + getPetSuitActionName(bird.kind->model, BirdLook::Field),
                                                       IDLE_FRAME);
    sprite.setZOrder(way + 4);
    sprite.setScale(0.5);
    sprite.setPosition(path.startPos);
    sprite.setFlipX(path.toTheRight());
    // A row without a speed still flies at the slowest, rather than standing on its way's start for ever.
    const double speed = std::max(1, bird.kind->speed) * BIRD_SPEED_FACTOR * SPEED_UNIT;
    sprite.run(sequence(moveTo(path.length() / speed, path.endPos), call([this, way] { birdArrived(way); })));
    beryShow[static_cast<std::size_t>(way)] = ShownBird{bird, sprite};
}

void HuntBirdMainLayer::birdArrived(int way) {
    auto& shown = beryShow[static_cast<std::size_t>(way)];
    if (!shown) return;
    shown->bird.arriveEndPosTag = true;
    // A bird that was hit waits at its end for the server's word.
    if (!shown->bird.shootTag) recycle(way);
}

void HuntBirdMainLayer::recycle(int way) {
    auto& shown = beryShow[static_cast<std::size_t>(way)];
    berySource.push_back(shown->bird);
    if (shown->sprite) shown->sprite->removeFromParent();
    shown.reset();
    birdWayTag[static_cast<std::size_t>(way)] = false;
    getOneBirdForShow();
}

void HuntBirdMainLayer::changed(const HuntBirdChange& change) {
    using Kind = HuntBirdChange::Kind;
    switch (change.kind) {
        case Kind::Hit: return killBirdResult(change);
        case Kind::Arrows: arrowNumLabel->setText(std::to_string(info().arrowCnt)); return;
        case Kind::AllKilled:
            updateScoreShow(change.levelsRisen);
            // A refused kill-all gives the flock back to the field that shot it down; a field opened since shows the
            // flock already.
            if (!change.accepted && killAllSent && info().leftBirdCnt > 0)
                releaseFlock(std::min(info().leftBirdCnt, MOST_BIRDS_SHOWN));
            killAllSent = false;
            return;
        case Kind::Flock: return flockArrived(change.called);
        case Kind::CallRefused:
            // Only a field that still waits waits again: a flock that has come since stays.
            if (g_CallBeryTag) waitForFlock();
            return;
        case Kind::AllDead:
            clearBeryFun();
            killAllItem->setVisible(false);
            // Without a cooldown the field stays empty, and touches still shoot.
            if (change.waits) waitForFlock();
            return;
        case Kind::RefreshTime:
            if (beryRefresh) return waitForFlock();
            return countUnseen();
        default: return;
    }
}

void HuntBirdMainLayer::killBirdResult(const HuntBirdChange& change) {
    int way = -1;
    for (int index = 0; index < BIRD_WAY_COUNT; ++index) {
        const auto& shown = beryShow[static_cast<std::size_t>(index)];
        if (!shown) continue;
        const bool matches =
            change.deadSlot ? shown->bird.slot == *change.deadSlot : shown->bird.birdId == change.birdId;
        if (matches) way = index;
    }
    if (way < 0) {
        // A bird that the server counts dead after it had crossed back into the queue, its first hit survived, flies
        // no more; its score is the store's already, and the bar and the level follow it.
        if (change.deadSlot) {
            std::erase_if(berySource, [&](const FieldBird& bird) { return bird.slot == *change.deadSlot; });
            updateScoreShow(change.levelsRisen);
        }
        return;
    }
    auto& shown = *beryShow[static_cast<std::size_t>(way)];
    shown.bird.shootTag = false;
    if (!change.deadSlot) {
        if (shown.bird.arriveEndPosTag) recycle(way);
        return;
    }
    const Point at = shown.sprite ? shown.sprite->position() : Point{};
    if (shown.sprite) shown.sprite->removeFromParent();
    playDying(at);

    std::vector<std::string> tip{commonText("HUNT_BIRD_31", shown.bird.kind->name)};
    if (change.stone1 > 0) tip.push_back(stoneName(1) + "*" + std::to_string(change.stone1));
    if (change.stone1 > 0 && change.stone2 > 0) tip.emplace_back(",");
    if (change.stone2 > 0) tip.push_back(stoneName(2) + "*" + std::to_string(change.stone2));
    if (change.itemId > 0 && change.itemCount > 0) {
        if (const ItemConfig* item = g_items.find(change.itemId)) {
            tip.insert(tip.end(), {",", item->itemName + "*" + std::to_string(change.itemCount)});
        }
    }
    showTipText(joinWordsOf(std::move(tip)));

    cntkillBird += 1;
    beryShow[static_cast<std::size_t>(way)].reset();
    birdWayTag[static_cast<std::size_t>(way)] = false;
    updateScoreShow(change.levelsRisen);
    getOneBirdForShow();
}

void HuntBirdMainLayer::playDying(Point from) {
    auto& dying = birdsNode->add<DynamicActionSprite>("Effect/1320196_2", IDLE_FRAME).at(from).scaled(0.5);
    dying.setZOrder(20);
    const double seconds = (LEVEL_NUMBER_PLACE - from).length() / (16 * SPEED_UNIT);
    dying.run(sequence(moveTo(seconds, LEVEL_NUMBER_PLACE), removeSelf()));
}

void HuntBirdMainLayer::flockArrived(bool called) {
    unseenCount.cancel();
    // A called flock may find the panel of a field opened while the call was out.
    closeBeryRefresh();
    // A called flock takes eight ways whatever its size; one that comes by itself as many as it has birds.
    releaseFlock(called ? MOST_BIRDS_SHOWN : std::min(info().leftBirdCnt, MOST_BIRDS_SHOWN));
    g_CallBeryTag = false;
}

// The bow and the arrows.

Claim HuntBirdMainLayer::onTouchBegan(const Touch& touch) {
    if (!HUNT_FIELD.contains(touch.location)) return Claim::Pass;
    // The touch is taken into the field's frame, so that the arrow flies where the finger is.
    shootToward(background->toLocal(touch.location));
    return Claim::Pass;
}

void HuntBirdMainLayer::shootToward(Point inField) {
    if (!huntBirdState.info || g_CallBeryTag || bow->isUpgrading()) return;
    if (info().arrowCnt < 1) {
        showTip("HUNT_BIRD_9");
        return buyArrow();
    }
    if (!bow->isReady()) return;
    const Point aimed = aimPoint(inField);
    const int type = arrowType();
    if (!shootHuntArrow(type)) return;
    bow->shoot(aimed, type);
    arrowNumLabel->setText(std::to_string(info().arrowCnt));
}

void HuntBirdMainLayer::hitTest() {
    // The role's state goes with a new login, before the field does.
    if (bow->arrowsInFlight() == 0 || !huntBirdState.info) return;
    for (auto& shown : beryShow) {
        if (!shown || !shown->sprite) continue;
        // At most one arrow hits a bird in a frame.
        const std::optional<Point> tip = bow->takeArrowIn(birdBox(*shown->sprite));
        if (!tip) continue;
        shown->bird.shootTag = true;
        const int type = arrowType();
        bow->showHit(*tip, type);
        reportHuntHit(type, shown->bird.birdId);
    }
}

// The score and the hunt level.

void HuntBirdMainLayer::updateScoreShow(int levelsRisen) {
    const HuntBirdInfo& hunt = info();
    const auto& areas = g_huntBird->areas;
    const HuntLevelConfig* here = areas.find(hunt.hunt_Lvl);
    const HuntLevelConfig* next = areas.find(saturatingAdd(hunt.hunt_Lvl, 1));
    if (here && next) {
        const int inLevel = saturatingDifference(hunt.hunt_score, here->areaExp), need = next->areaExp - here->areaExp;
        scoreNumLabel->setText(fmt::format("{}/{}", inLevel, need));
        scoreBar->setPercent(need > 0 ? std::clamp(100.0 * inLevel / need, 0.0, 100.0) : 100);
    } else {
        scoreNumLabel->setText(std::to_string(hunt.hunt_score));
        scoreBar->setPercent(100);
    }

    levelNumber->removeAllChildren();
    const int level = std::max(hunt.hunt_Lvl, 0);
    const auto digit = [this](int value, double x) {
        levelNumber->add<DynamicSprite>("UI/574_" + std::to_string(value) + ".png").sized(10, 12).at(x, 11);
    };
    if (level < 10) {
        digit(level, 12);
    } else {
        digit(level / 10 % 10, 8.5);
        digit(level % 10, 15);
    }

    if (levelsRisen <= 0) return;
    const std::string risen = commonText("HUNT_BIRD_32", hunt.hunt_Lvl);
    showTipText(risen);
    postNotice(ChatChannel::CC_SYSTEM, risen);
    bow->upgradeTo(arrowType());
}

}  // namespace ink
