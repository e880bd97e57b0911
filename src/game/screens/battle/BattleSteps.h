#pragma once

#include "game/protocol/BattleReport.h"
#include "platform/engine/Node.h"

namespace ink {

class BattleField;
class BattleResources;
class FighterFigure;
class PetFigure;
struct SkillConfig;

/// Plays the steps of a report on a field, as one chain in which each phase starts the next. It is a child of that
/// field, so the chain ends with it.
class BattleSteps : public Node {
public:
    BattleSteps(BattleField& ground, BattleResources& files, std::shared_ptr<const SingleReport> fight,
                std::function<void()> atEnd);

    /// The current step plays out, and no other starts.
    void stop() { stopped = true; }

private:
    void nextStepAfter(double seconds);
    void processHead();
    void aim();
    void fetchAhead() const;

    void playPet(PetFigure& pet);
    void playGodWeapon(BattleSide side);
    /// Books the step's skills from `firstCombo` on, for an actor who cannot be shown.
    void playUndrawn(int firstCombo = 0);

    // A fighter's turn. The main skill is combo 0.
    void processEffect();
    void closeIn();
    void strike(int combo);
    void afterStrike(int combo);
    void goOnFrom(int combo);

    const SkillConfig& skillOf(int combo) const;
    void addSkillEffectBuff(int combo) const;
    void addSkillEffectValue(int combo) const;

    BattleField& field;
    BattleResources& resources;
    std::shared_ptr<const SingleReport> report;
    std::function<void()> onEnd;

    std::size_t stepsBegun = 0;
    const PKProcessHead* step = nullptr;
    /// A step that names none keeps those of the step before. Null while a pet or a god weapon acts.
    FighterFigure* attacker = nullptr;
    FighterFigure* target = nullptr;
    bool stopped = false;
};

}  // namespace ink
