#pragma once

#include <optional>
#include <string>

#include "game/toolkit/DynamicAction.h"

/// Small shared pieces of the game's look.
namespace ink {

struct RoleNameInfo {
    int allianceId{};
    std::string totem, name;
    /// A position in `ItemColorList`.
    int colorId{};
    int innerForceRound{};
    int battleSide{};
};

/// A player's name, centred on the node's position, with the gang's totem and the badges.
class RoleName : public Node {
public:
    explicit RoleName(const RoleNameInfo& role);
};

/// A whole number from 0 up, drawn with a picture for each digit. The digits start at the node's position.
class PictureNumber : public Node {
public:
    enum class Naming { Plain, TwoDigits };

    /// Digit 7 is `prefix` + "7.png" or "07.png"; digit 0 is `prefix` + "10.png".
    explicit PictureNumber(std::string prefix, std::int64_t number = 0, Naming naming = Naming::Plain,
                           double digitWidth = 12);

    void setNumber(std::int64_t number);
    std::string shownText() const override { return digits; }

private:
    std::string prefix, digits;
    Naming naming;
    double digitWidth;
};

/// The ring that circles a button with something to claim.
class AttentionRing : public DynamicActionSprite {
public:
    AttentionRing();
};

/// Gives a button its ring, or takes it away.
void setAttentionRing(Node& button, bool shown);

/// Flashes a label whose value is about to change, then calls `done`.
Action createRefreshBenifitAction(std::function<void()> done = {});

/// The banner with a map's name, which fades away.
void showSceneName(Node& parent, std::string_view name, Color color = {255, 255, 45},
                   std::optional<Point> position = {});

/// Greys the node if it is a sprite, and all the sprites on it.
void setGray(Node& node, bool grey);

}  // namespace ink
