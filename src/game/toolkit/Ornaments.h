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

/// How a `PictureNumber` names its pictures. Digit 7 is `prefix` + "7.png", or "07.png" with two-digit names.
struct NumberPictures {
    enum class Naming { Plain, TwoDigits };
    enum class Zero {
        Ten,     ///< digit 0 is "10.png"
        Itself,  ///< digit 0 is "0.png", or "00.png" with two-digit names
    };

    std::string prefix;
    Naming naming = Naming::Plain;
    Zero zero = Zero::Ten;
    /// The least advance of a digit; a wider picture takes its own width.
    double digitWidth = 12;
    /// Leading zeros up to this many digits: 5 is drawn "05" with 2.
    int leastDigits = 1;
    /// The pictures of the "/" of "3/10" and of the decimal point, each with its advance.
    std::string slash, point;
    double markWidth = 6.5;
};

/// A number from 0 up, drawn with a picture for each character. It starts at the node's position.
///
///     add<PictureNumber>(NumberPictures{.prefix = "UI/652_", .zero = NumberPictures::Zero::Itself}, gold);
///     ratio.setRatio(shown, full);     // with .slash = "UI/083_11.png"
///     multiplier.setDecimal(2.5, 1);   // with .point = "UI/162.png"
class PictureNumber : public Node {
public:
    using Naming = NumberPictures::Naming;

    explicit PictureNumber(NumberPictures pictures, std::int64_t number = 0);
    explicit PictureNumber(std::string prefix, std::int64_t number = 0, Naming naming = Naming::Plain,
                           double digitWidth = 12);

    /// Below 0 counts as 0.
    void setNumber(std::int64_t number);
    /// "a/b", with the slash picture between.
    void setRatio(std::int64_t shown, std::int64_t whole);
    /// With `decimals` places after the point picture, rounded to the nearest.
    void setDecimal(double value, int decimals);
    std::string shownText() const override { return text; }

private:
    void drawCharacters(std::string characters);
    std::string pictureOf(char character) const;

    NumberPictures pictures;
    std::string text;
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

/// The banner with a map's name, which fades away. It stands by default under the status bar and the news band.
void showSceneName(Node& parent, std::string_view name, Color color = {255, 255, 45},
                   std::optional<Point> position = {});

/// Greys the node if it is a sprite, and all the sprites on it, so a button greys with its faces. A node that has no
/// picture is left as it is.
void setGray(Node& node, bool grey);

}  // namespace ink
