#pragma once

#include "game/state/Asker.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Window.h"

namespace ink {

/// The own estate's draw of money: a button, the free draws left against the day's most, and the cooldown with its
/// clear for gold. It offers the same draw as the hall, at the same price.
class DrawMoneyPanel : public Node {
public:
    /// The own ground calls it once, when it is built.
    static void addTo(Node& ownGround);

    DrawMoneyPanel();

private:
    void drawMoney();
    /// The description and the count; nothing before the hall's record.
    void updateDrawMoneyDes();
    /// The cooldown shows only while free draws are left, and only while it runs.
    void refreshCDstate();

    Handle<Label> description, count;
    Handle<CountdownLabel> cooldown;
    Handle<Button> clearButton;
    Handle<Node> coins;
};

/// When the gold is counted: the hall refuses a poor player before it asks, the grounds ask first.
enum class ClearGoldTest { BeforeAsking, AfterAsking };

/// Asks whether to clear the draw's cooldown for its price, unless the player said not to ask, and clears it. Nothing
/// when it is over; the tip "not enough gold" when the player cannot pay, before or after the question.
void killDrawCooldown(Owner& owner, ClearGoldTest goldTest);

/// Asks for the hall's draw behind the busy indicator, for the scene that runs: a refusal for the cooldown offers to
/// clear it only while that scene still runs. Nothing is sent while another draw waits.
void askForTheDraw();
/// The same for the screen that asks: the offer comes only while that very screen is shown.
void askForTheDraw(Asker asker);

/// Cyan while the cooldown runs as usual, red in its other state.
Color drawCooldownColor();

}  // namespace ink
