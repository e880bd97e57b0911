#pragma once

#include "game/screens/battle/Combatant.h"
#include "game/state/BattleFigure.h"

namespace ink {

class FighterPlate;
class Label;

enum class StatePicture { Critical, Dodge, Counter };

/// What a fighter is doing, as its last animation set it. A figure that has played none yet is `NONE`.
enum class ACTION { NONE = -1, NR = 0, GJ = 1, CY = 2, DJ = 3, SJ = 4, SW = 5, FJ = 6 };

/// A fighter on the field. It shows what happens to it, and reels, recovers or falls by itself.
class FighterFigure : public Combatant {
public:
    explicit FighterFigure(BattleFigure listed);

    const BattleFigure& state() const { return fighter; }
    bool isAlive() const { return fighter.isAlive(); }
    ACTION action() const { return doing; }

    // Its own turn

    /// The item heals it, and its buffs take their effect and count down.
    void processBuff();
    void showCharge(int roundsLeft);
    void showSkillName(int skillId);
    /// Runs to stand in front of `target`.
    void approach(const FighterFigure& target, Then then);
    /// Blows that it takes meanwhile do not make it reel, and it is for the caller to let it fall afterwards.
    void attack(int angerSpent, Then then);
    /// `then` runs when it has reeled, or if that was its end, when it has fallen.
    void takeCounterAttack(int damage, Then then);
    void returnBack(bool running, Then then);
    void standIdle();
    void fall(Then then = {});

    // What a skill does to it

    /// A loss below 0 heals. `numberDelay` holds back only the floating number.
    void showHurt(std::int64_t loss, double numberDelay = 0);
    void gainAnger(int amount);
    void receiveBuff(const PKBuff& record, int skillLevel);
    void showState(StatePicture picture);
    void dodge();

private:
    void idleUnderPlate(double frameSeconds);
    bool changeLife(std::int64_t loss, double numberDelay);
    void reel(Then then);
    void recover();
    void flash(const std::string& picture, Point place, double firstScale);
    Point overhead() const;

    BattleFigure fighter;
    /// An attacking fighter (GJ) takes blows without reeling, until its next animation.
    ACTION doing = ACTION::NONE;
    Handle<FighterPlate> plate;
    Handle<Label> chargeLabel;
};

}  // namespace ink
