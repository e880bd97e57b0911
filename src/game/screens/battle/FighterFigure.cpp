/*
 * Plays out on the field what a fight does to one fighter, keeping its pose, plate and numbers in
 * step with its stored state. Damage and healing both pass through changeLife, which alters the
 * life and reports it with `changed`. The methods share `doing`: showHurt reads it to decide
 * whether a blow may interrupt the figure, and dodge whether it may step aside. An ordinary reel
 * ends in recover, which leads home or to a fall, while the longer moves hand their end to `then`,
 * so that a caller can chain them.
 */
#include "game/screens/battle/FighterFigure.h"

#include <fmt/format.h>

#include "game/screens/battle/BattleAnimations.h"
#include "game/screens/battle/BattleStage.h"
#include "game/screens/battle/FighterPlate.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/BitmapLabel.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr double SLOW_FRAME_SECONDS = 0.2;
constexpr double TICK_NUMBER_GAP = 0.3;
/// The room between two figures.
constexpr double PADDING_X = 30;
/// Half a figure's width, and the room between two figures.
constexpr double REACH = 20 + PADDING_X;
constexpr int Z_PLATE = 1, Z_CAPTION = 8, Z_NUMBER = 16;

}  // namespace

FighterFigure::FighterFigure(BattleFigure listed)
    : Combatant(listed.side(), listed.model(), NPC_FORMATION_POSITION(listed.index)), fighter(std::move(listed)) {
    // From here on `fighter` must be read, since `listed` has been moved from. The base class took
    // its side and model before that.
    setZOrder(fighterOrder(fighter.index));
    setVisible(isAlive());
    plate = add<FighterPlate>(fighter).at(0, 35).z(Z_PLATE);
    // The plate must exist by now, because the idle callback moves it.
    idleUnderPlate(SLOW_FRAME_SECONDS);
}

void FighterFigure::idleUnderPlate(double frameSeconds) {
    idle(frameSeconds, [this](const SpriteFrame& frame) {
        constexpr double HEADROOM = 12;
        // The plate follows the top of the drawn part of each frame: a top at 90 in a frame 100
        // high gives 90 - 50 + 12 = 52.
        plate->setY(frame.trimmed.top() - frame.size.height / 2 + HEADROOM);
    });
}

void FighterFigure::processBuff() {
    if (!isAlive()) return;
    showHurt(-std::int64_t{fighter.item_hp_restore});
    const BuffTick tick = fighter.tickBuffs();
    showHurt(tick.lifeLost, TICK_NUMBER_GAP);
    // With a loss the three numbers start at 0, 0.3 and 0.6 seconds; without one the gain moves up
    // to 0.3. The life itself changes at once each time.
    showHurt(-tick.lifeGained, tick.lifeLost != 0 ? 2 * TICK_NUMBER_GAP : TICK_NUMBER_GAP);
    plate->layoutBuff(fighter);
    changed.emit();
}

Point FighterFigure::overhead() const {
    return plate->barPosition() + Point{0, 25};
}

void FighterFigure::showCharge(int roundsLeft) {
    if (!chargeLabel) chargeLabel = add<Label>("", 20, Color{0, 180, 0}).at(overhead()).z(Z_CAPTION);
    chargeLabel->setText(std::to_string(roundsLeft));
}

void FighterFigure::showSkillName(int skillId) {
    // The name takes the countdown's place over the head.
    if (chargeLabel) chargeLabel->removeFromParent();
    flash(fmt::format("SkillName/{}.png", skillId), overhead(), 1.5);
}

void FighterFigure::approach(const FighterFigure& target, Then then) {
    // REACH is 50, so beside a target at x 200 whose side faces 1 it stops at 250. It borrows the
    // target's depth until returnBack restores its own.
    const Point place = target.position() + Point{facing(target.side()) * REACH, 0};
    setZOrder(target.zOrder());
    doing = ACTION::CY;
    runWith(ease(Ease::ExponentialOut, moveTo(RUN_SECONDS, place)), std::move(then));
}

void FighterFigure::attack(int angerSpent, Then then) {
    // A trick fires without the name, and must not leave the countdown behind either.
    if (chargeLabel) chargeLabel->removeFromParent();
    fighter.anger -= angerSpent;
    changed.emit();
    doing = ACTION::GJ;
    swing(std::move(then));
}

void FighterFigure::takeCounterAttack(int damage, Then then) {
    doing = ACTION::FJ;
    // Not showHurt, whose reel would end in recover: here the end of the reel belongs to `then`,
    // and nothing takes the figure home by itself.
    changeLife(damage, 0);
    reel([this, then = std::move(then)] { isAlive() ? then() : fall(then); });
}

void FighterFigure::returnBack(bool running, Then then) {
    auto arrive = [this, then = std::move(then)] {
        setZOrder(fighterOrder(fighter.index));
        standIdle();
        if (then) then();
    };
    if (running) {
        doing = ACTION::CY;
        return runWith(moveTo(RUN_SECONDS, home), std::move(arrive));
    }
    // A move still under way would carry it off from home again. The wait equals the time of a
    // run, so `then` comes equally late either way, and until then `doing` keeps its old value.
    stopAllActions();
    setPosition(home);
    run(sequence(delay(RUN_SECONDS), call(std::move(arrive))));
}

void FighterFigure::standIdle() {
    if (!isAlive()) return;
    doing = ACTION::DJ;
    idleUnderPlate(fighter.innerForceRound > 0 ? SLOW_FRAME_SECONDS : 0.1);
}

void FighterFigure::fall(Then then) {
    doing = ACTION::SW;
    perform(Pose::FALL, SLOW_FRAME_SECONDS, [this, then = std::move(then)] {
        setVisible(false);
        if (then) then();
    });
}

void FighterFigure::showHurt(std::int64_t loss, double numberDelay) {
    // changeLife stands first so that the life changes even when no reel follows, as with healing
    // or during an attack.
    if (changeLife(loss, numberDelay) && loss > 0 && doing != ACTION::GJ) reel([this] { recover(); });
}

bool FighterFigure::changeLife(std::int64_t loss, double numberDelay) {
    if (!fighter.loseLife(loss)) return false;
    // The number is written without its sign; the font tells healing from damage.
    auto& number = add<BitmapLabel>(std::to_string(std::abs(loss)), loss < 0 ? HEALING_FONT : DAMAGE_FONT)
                       .scaled(0.65)
                       .z(Z_NUMBER)
                       .visible(numberDelay <= 0);
    // Numbers that wait would lie on top of each other.
    const auto appear = [&number] { number.setVisible(true); };
    number.run(sequence(delay(numberDelay), call(appear), ease(Ease::SineOut, moveBy(1, {0, 80})), removeSelf()));
    plate->showLife(fighter);
    changed.emit();
    return true;
}

void FighterFigure::reel(Then then) {
    const Point back{-facing(side()), 0};
    doing = ACTION::SJ;
    perform(Pose::HURT, SLOW_FRAME_SECONDS, std::move(then));
    // It jumps back 5 and slides 10 more. Both steps are relative, so blows in quick succession
    // push it further, until recover moves it to `home` itself.
    setPosition(position() + back * 5);
    run(moveBy(0.2, back * 10));
}

void FighterFigure::recover() {
    // Death is looked at after the reel, so a fatal blow is still seen to hit before the figure
    // falls.
    if (!isAlive()) return fall();
    stopAllActions();
    run(sequence(moveTo(0.1, home), call([this] { standIdle(); })));
}

void FighterFigure::gainAnger(int amount) {
    // A negative amount drains, but never below 0: 40 with -60 leaves 0.
    fighter.anger = std::max<std::int64_t>(fighter.anger + amount, 0);
    changed.emit();
}

void FighterFigure::receiveBuff(const PKBuff& record, int skillLevel) {
    fighter.receiveBuff(record, skillLevel);
    plate->layoutBuff(fighter);
    changed.emit();
}

void FighterFigure::showState(StatePicture picture) {
    // In the order of StatePicture, whose value is the index; a new state needs its picture at the
    // same place.
    constexpr const char* PICTURES[] = {"SkillName/065.png", "SkillName/066.png", "SkillName/067.png"};
    flash(PICTURES[static_cast<int>(picture)], {}, 0.2);
}

void FighterFigure::dodge() {
    showState(StatePicture::Dodge);
    // A fighter named among the dodgers of its own blow stays put: the move would cut the blow short, and with it
    // the rest of the fight, which goes on from the blow's end. The fallen have nowhere to go.
    if (!isAlive() || doing == ACTION::GJ) return;
    doing = ACTION::CY;
    runWith(moveBy(0.4, {-facing(side()) * 30, 0}), [this] { returnBack(false, {}); });
}

void FighterFigure::flash(const std::string& picture, Point place, double firstScale) {
    // The picture reaches full size in 0.05 seconds from either side, shrinking from 1.5 or
    // growing from 0.2, and removes itself 0.8 seconds later.
    add<DynamicSprite>(picture)
        .at(place)
        .z(Z_CAPTION)
        .scaled(firstScale)
        .run(sequence(scaleTo(0.05, 1), delay(0.8), removeSelf()));
}

}  // namespace ink
