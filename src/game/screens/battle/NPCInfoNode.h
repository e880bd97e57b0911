#pragma once

#include "platform/engine/Node.h"

namespace ink {

struct BattleFigure;
struct BattlePet;
class Label;
class PictureBar;

/// A small panel over the fight that the player can drag around. Its position is the middle of its bottom edge.
class InfoPanel : public Node {
public:
    /// As near to `place` as keeps it on the screen.
    void moveTo(Point place);

protected:
    /// A bar with its numbers written over it.
    struct Meter {
        void show(double value, double maximum, std::string_view text) const;

        Handle<PictureBar> bar;
        Handle<Label> numbers;
    };

    explicit InfoPanel(double height);

    /// After each move, for what hangs outside the panel.
    virtual void onMoved() {}

    void showHeading(const std::string& name, Color color, int level, std::string_view levelMark = "Lv");
    Label& addLine(double y);
    Meter addMeter(std::string_view key, const std::string& fill, double y);

    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    Handle<Label> heading, levelLabel;
    Point grip;
};

/// A fighter's life, anger and buffs.
class NPCInfoNode : public InfoPanel {
public:
    NPCInfoNode();
    void update(const BattleFigure& fighter);
    /// A panel moved on to another tap writes its level in small letters from then on.
    void switchTo(const BattleFigure& fighter);

private:
    void listBuffs(const BattleFigure& fighter);
    void onMoved() override;

    bool switched = false;
    /// 0 while the box is empty.
    double buffBoxHeight = 0;
    Meter life, anger;
    Handle<Node> buffBox;
};

class PetInfoNode : public InfoPanel {
public:
    PetInfoNode();
    void update(const BattlePet& pet);

private:
    Handle<Label> speed, skill;
    Meter action;
};

}  // namespace ink
