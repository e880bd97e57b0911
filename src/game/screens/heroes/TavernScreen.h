#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// What the tavern and the god heroes' page share: a backdrop, the token exchange and the shortcuts along the foot.
class TavernScreen : public ModalScreen {
protected:
    TavernScreen(const std::string& backdrop, int z);

    /// A round button of the foot row.
    void addFootButton(std::string_view art, double x, Button::Callback onTap);
    /// The player is back from the exchange or the hero window, where tokens and heroes may have changed.
    virtual void onReturn() = 0;
    /// The exchange is about to open over the screen.
    virtual void onExchangeOpening() {}

private:
    void addShortcut(const std::string& icon, const std::string& pressedIcon, double x, Button::Callback onTap);
};

/// The button that recruits a hero by the tavern's rules, after a question where tokens pay.
class RecruitButton : public TextButton {
public:
    RecruitButton(int heroId, Size size = USUAL_SIZE);
};

/// A token level's icon: the large one, and the one for prices.
std::string tokenIcon(int level);
std::string smallTokenIcon(int level);

}  // namespace ink
