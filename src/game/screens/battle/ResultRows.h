#pragma once

#include "game/protocol/RewardEntries.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Ornaments.h"
#include "platform/engine/ScrollView.h"

namespace ink {

/// An amount in the popups' drawn digits.
class GainNumber : public PictureNumber {
public:
    explicit GainNumber(int amount);
};

struct HeroCell {
    /// One of the player's own heroes, under the name by which the player knows it.
    static HeroCell owned(int heroId);

    std::string head, name;
    Color color;
    bool godHero{};
    int innerForceRound{};
    std::optional<int> exp;
};

/// The experience of a hero, unless it has gained none.
std::optional<int> expGainOf(const std::vector<HeroExpGain>& gains, int heroId);

class HeroRow : public ScrollView {
public:
    struct Style {
        double spacing = 110;
        double fontSize = 9;
        bool plusSign = true;
    };

    HeroRow(const std::vector<HeroCell>& heroes, Style style);

private:
    void addHero(const HeroCell& hero, double x, Style style);
};

/// An item with its count, or a piece with its share of the whole.
class WonItemIcon : public QualityFrame {
public:
    explicit WonItemIcon(const WonItem& item, Framing framing = Framing::Framed);
};

class ItemRow : public ScrollView {
public:
    explicit ItemRow(const std::vector<WonItem>& items);
};

/// The line that says where items or boxes come from, at the foot of `row`.
void addBoxCaption(Node& row);

}  // namespace ink
