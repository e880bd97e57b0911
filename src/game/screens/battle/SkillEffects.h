#pragma once

#include <functional>
#include <string>

#include "game/protocol/BattleReport.h"
#include "platform/engine/Geometry.h"

namespace ink {

class BattleResources;
class FighterFigure;
class Node;
struct SkillConfig;

// The light and the banners around a skill. All of them are added to `field` and remove themselves.

/// These three are left out while the player has skill effects switched off.
void addDischargeEffect(Node& field, const FighterFigure& caster, const SkillConfig& skill);
void addTargetEffect(Node& field, const FighterFigure& target, const SkillConfig& skill);
/// The flight from the caster, then the hit and the impact on the target, if there is one.
void addTrajectory(Node& field, const FighterFigure& caster, FighterFigure* target, const SkillConfig& skill);
bool hasTrajectory(const SkillConfig& skill);

/// Who plays a trick skill: a fighter or a god weapon.
struct Trickster {
    BattleSide side{};
    Point position;
    std::string headID;
    /// A fighter's portrait faces as the fighter does; a god weapon's faces the field from its own edge.
    bool mirrored = false;
};
/// A shine, and then the banner with the portrait. `onBanner` runs as that starts to fly in.
void showTrick(Node& field, const Trickster& trickster, int skillId, std::function<void()> onBanner = {});

/// Announces a combo skill, counted from 1, and then calls `strike`.
void discComboEffect(Node& field, const FighterFigure& attacker, int combo, std::function<void()> strike);

/// Fetches what a skill, a trick's banner or a combo's will show and sound.
void wantSkill(BattleResources& resources, const SkillConfig& skill);
void wantTrick(BattleResources& resources, const std::string& headID, int skillId);
void wantCombo(BattleResources& resources);

}  // namespace ink
