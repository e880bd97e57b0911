#pragma once

#include "game/screens/heroes/HeroValues.h"
#include "game/toolkit/TipLayer.h"

namespace ink {

struct HeroConfig;

/// The card that describes a hero from the tables: values, skill, and talents or story. Any touch closes it.
class HeroDetailInfoLayer : public FloatingBox {
public:
    enum class Form { Ordinary, God };

    /// Opens it beside the control that was tapped, or in the middle of the screen. Nothing opens for an unknown hero.
    static void show(int heroId, const Node* control = nullptr, Form form = Form::Ordinary);
    /// Opens it from a top left corner on the screen, kept within the bounds that every card's corner keeps to.
    static void showFrom(int heroId, Point corner, Form form = Form::Ordinary);
    /// The same as a child of `owner`, which takes the card with it when it closes.
    static void showFrom(Node& owner, int heroId, Point corner, Form form = Form::Ordinary);
    /// Where the reward windows open the card of a hero that a reward invites: they leave it at their layer's origin,
    /// the screen's bottom left corner, from which the bounds raise it to hang from the top left.
    static constexpr Point REWARD_CORNER{0, 0};

    HeroDetailInfoLayer(int heroId, Form form);

private:
    void hangFrom(Point corner);
    void addHeading(int heroId, const HeroConfig& hero);
    void addValues(const HeroConfig& hero);
    void addSkill(int skillId);
    void addTalents(int heroId);
    void addStory(const HeroConfig& hero);
    void addParagraph(std::string_view text, Color color);
    void addSeparator();
    /// Makes room for a row, and gives the height of its middle.
    double nextRow(double height);

    /// Its origin is the card's top left corner, so that the rows can hang from it before the height is known.
    Handle<Node> rows;
    /// The card is as wide as its widest caption of the values and room for the rest.
    HeroValueTable::Captions captions;
    double cardWidth, innerWidth;
    double depth = 6;
};

/// The picture card of the hero that an upgrade card stands for. It is anchored at its bottom left. Any touch closes
/// it.
class HeroCardInfoLayer : public FloatingBox {
public:
    static constexpr Size SIZE{172, 251.5};

    /// Nothing opens for an item that names no known hero. By default it stands in the middle of the screen, as the
    /// window whose bag opens it does, whatever that window's layer has at its origin.
    static void show(int itemModelId, Point corner = SCREEN_CENTER - SIZE.center());

    explicit HeroCardInfoLayer(const HeroConfig& hero);
};

}  // namespace ink
