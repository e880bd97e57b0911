#pragma once

#include <map>
#include <optional>

#include "game/state/MenuSlots.h"
#include "game/tables/xml_functionOpen.h"
#include "game/toolkit/FunctionMenuPlace.h"

namespace ink {

/// The function menu in the lower right corner of the walkable scenes. It starts closed.
class ExpandMenuLayer : public FunctionMenuPlace {
public:
    /// Opens the screen behind a button, also on a scene without a menu.
    static void open(MenuSlot slot);
    /// The function whose opening shows the button; none for a button that is always there.
    static std::optional<GameFunction> gateOf(MenuSlot slot);

    /// `beforeOpening` runs before any button opens its screen: a map stops its figure with it.
    explicit ExpandMenuLayer(std::function<void()> beforeOpening = {});

    void expand(bool on);
    /// Opens or closes the menu built last, even while its scene lies under another one: the guide and the new-item
    /// tip unfold it this way, so that the scene shows it unfolded when it is back on top. Nothing once it has gone.
    static void expandLastBuilt(bool on);
    /// Builds it anew, closed, with the buttons of the functions that are open now.
    void reload();
    /// Null while the function is locked. A button's position is its place on screen while the menu is open.
    Button* item(MenuSlot slot) const;
    /// Shows or hides the pet choice without changing whether the menu means it to be shown.
    void showPetPop(bool shown);

private:
    void addToggle();
    void addBottomRow();
    void addRightColumn();
    void addPetPop(Point petButton);
    void flipPetPop();
    void tellScene() const;

    static inline Handle<ExpandMenuLayer> lastBuilt;

    std::function<void()> beforeOpening;
    /// Whether the pet choice is meant to be shown; only the pet button, the choice's buttons and closing change it.
    bool petPopWanted = false;
    std::map<MenuSlot, Handle<Button>> items;
    Handle<Button> openButton, closeButton;
    Handle<Node> bottomRow, rightColumn, petPop;
};

}  // namespace ink
