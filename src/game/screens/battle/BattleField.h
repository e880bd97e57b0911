#pragma once

#include "game/protocol/BattleReport.h"
#include "platform/engine/Scene.h"

namespace ink {

class FighterFigure;
struct GodWeaponConfig;
class NPCInfoNode;
class PetFigure;
class PetInfoNode;

struct PlacedWeapon {
    const GodWeaponConfig* row = nullptr;
    int exp{};
};

/// The ground of one fight with everyone on it. A tap on a figure tells about it.
class BattleField : public Layer {
public:
    explicit BattleField(const SingleReport& report);

    /// Null where nobody stands.
    FighterFigure* fighter(int position) const;
    const std::vector<Handle<PetFigure>>& pets() const { return petList; }
    /// Null when the side has none.
    const PlacedWeapon* weapon(BattleSide side) const;

    void refreshRoundNumber(int round);
    void hideRoundPlate() { roundPlate->setVisible(false); }
    void shakeWindow();

protected:
    Claim onTouchBegan(const Touch& touch) override;

private:
    void addRoundPlate();
    void placeFighters(const SingleReport& report);
    void placePets(const SingleReport& report);
    void placeGodWeapons(const SingleReport& report);

    bool inspectFighterAt(Point point);
    bool inspectPetAt(Point point);
    void inspectWeaponAt(Point point);

    std::map<int, Handle<FighterFigure>> npcList;
    std::vector<Handle<PetFigure>> petList;
    std::map<BattleSide, PlacedWeapon> godWeaponList;
    Handle<Node> roundPlate, roundNode;
    std::optional<int> shownRound;
    Handle<NPCInfoNode> fighterPanel;
    Handle<PetInfoNode> petPanel;
    /// Whom the panels tell about; empty while they are hidden.
    Handle<FighterFigure> inspectedFighter;
    Handle<PetFigure> inspectedPet;
};

}  // namespace ink
