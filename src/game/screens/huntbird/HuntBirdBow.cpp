/*
 * Draws the bow and moves the arrows it shoots, while arrowTable holds the ones that can still
 * hit. A shot swaps the idle bow for the shooting one until shootEnd() swaps them back, and its
 * arrow flies on by its own action. Collision is asked for from outside: takeArrowIn() tests one
 * box against the arrows' present positions and uses up the arrow it finds. shootEnable and
 * bowUpgradeTag together make isReady(), which shoot() does not test itself.
 */
#include "game/screens/huntbird/HuntBirdBow.h"

#include <fmt/format.h>

#include "game/screens/huntbird/HuntBirdGeometry.h"
#include "game/tables/xml_huntBirds.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"

namespace ink {
namespace {

/// A speed of 1 moves this far in a second.
constexpr double SPEED_UNIT = 35;
constexpr double BOW_SCALE = 0.7;
constexpr Point BOW_ANCHOR{0.5, 0.35};
constexpr Size ARROW_PICTURE{10, 40};
constexpr double IDLE_FRAME = 0.3, SHOT_FRAME = 0.04, HIT_FRAME = 0.02, UPGRADED_FRAME = 0.5;
constexpr double UPGRADE_SPEED = 6 * SPEED_UNIT;
// The arrows lie under their hits, the bow and the bow that flies in.
constexpr int HIT_Z = 1, BOW_Z = 5, COMING_BOW_Z = 15;

// The art's number is the arrow type plus 4: type 1 with "Effect/132018{}_1" gives
// "Effect/1320185_1".
std::string bowArt(const char* form, int arrowType) {
    return fmt::format(fmt::runtime(form), arrowType + 4);
}

}  // namespace

HuntBirdBow::HuntBirdBow(int arrowType) : Node(HUNT_FIELD.size()), shownArrowType(arrowType) {
    bowNode = add<Node>().at(BOW_PIVOT).z(BOW_Z);
    shootingBow = bowNode->add<DynamicActionSprite>().anchored(BOW_ANCHOR).scaled(BOW_SCALE);
    idleBow = bowNode->add<DynamicActionSprite>(bowArt("Effect/132018{}_1", shownArrowType), IDLE_FRAME)
                  .anchored(BOW_ANCHOR)
                  .scaled(BOW_SCALE);
}

void HuntBirdBow::shoot(Point aimed, int arrowType) {
    shootEnable = false;
    angelRotate = bowRotation(aimed);
    idleBow->setVisible(false);
    shootingBow->setRotation(angelRotate);
    shootingBow->setVisible(true);
    shootingBow->play(bowArt("Effect/132018{}_2", arrowType), playedOnce(*this, SHOT_FRAME, [this] { shootEnd(); }));

    const Point end = arrowEnd(aimed);
    auto& arrow = add<DynamicSprite>(bowArt("UI/132018{}_4.png", arrowType))
                      .sized(ARROW_PICTURE)
                      .anchored(BOW_ANCHOR)
                      .scaled(BOW_SCALE)
                      .at(BOW_PIVOT);
    arrow.setRotation(angelRotate);
    // Keys are not reused, so the late erase below finds either this arrow's entry or nothing,
    // never a newer arrow's.
    const int key = nextArrowKey++;
    arrowTable[key] = FlyingArrow{arrow, end};
    // Constant speed whatever the distance: straight up the way is 280 - 45 = 235, so a speed of
    // 10 takes 235 / 350, about 0.67 seconds.
    const double seconds = (end - BOW_PIVOT).length() / (g_huntBird->arrows.speed * SPEED_UNIT);
    // At its end the arrow goes, whether or not a cleared flock has forgotten it.
    arrow.run(sequence(moveTo(seconds, end), call([this, key] { arrowTable.erase(key); }), removeSelf()));
}

void HuntBirdBow::shootEnd() {
    shootingBow->stop();
    shootingBow->setVisible(false);
    // The idle bow takes over the shot's angle, so the bow does not jump back upright.
    idleBow->setRotation(angelRotate);
    idleBow->setVisible(true);
    shootEnable = true;
}

std::optional<Point> HuntBirdBow::takeArrowIn(const Rect& box) {
    // From the anchor to the picture's top, as scaled: 0.65 * 40 * 0.7 = 18.2.
    const double tipLength = (1 - BOW_ANCHOR.y) * ARROW_PICTURE.height * BOW_SCALE;
    for (auto flying = arrowTable.begin(); flying != arrowTable.end(); ++flying) {
        if (!flying->second.arrow) continue;
        const Point tip = arrowTip(flying->second.arrow->position(), flying->second.end, tipLength);
        if (!box.contains(tip)) continue;
        flying->second.arrow->removeFromParent();
        // The erase invalidates the iterator, so the search must end here; one call takes one
        // arrow at most.
        arrowTable.erase(flying);
        return tip;
    }
    return std::nullopt;
}

void HuntBirdBow::showHit(Point at, int arrowType) {
    playEffectOnce(*this, bowArt("Effect/132018{}_5", arrowType), HIT_FRAME).at(at).z(HIT_Z);
}

void HuntBirdBow::clearArrows() {
    // Only the entries go: arrowsInFlight() is 0 at once, while the sprites stay children and
    // finish their flight.
    arrowTable.clear();
}

void HuntBirdBow::upgradeTo(int arrowType) {
    if (arrowType == shownArrowType) return;
    bowUpgradeTag = true;
    // Set before the flight, so asking again for the same type meanwhile does not send a second
    // bow.
    shownArrowType = arrowType;
    const std::string idle = bowArt("Effect/132018{}_1", shownArrowType);
    auto& coming = add<DynamicActionSprite>(idle, UPGRADED_FRAME)
                       .anchored(BOW_ANCHOR)
                       .at(HUNT_FIELD.size().center())
                       .z(COMING_BOW_Z);
    const double seconds = (BOW_PIVOT - HUNT_FIELD.size().center()).length() / UPGRADE_SPEED;
    coming.run(sequence(scaleTo(0.5, 1.2), moveTo(seconds, BOW_PIVOT), call([this, idle] {
                            idleBow->play(idle, {.delay = UPGRADED_FRAME});
                            // Read on landing, not at the start, so the new art takes the angle of
                            // the latest shot.
                            idleBow->setRotation(angelRotate);
                            bowUpgradeTag = false;
                        }),
                        removeSelf()));
}

}  // namespace ink
