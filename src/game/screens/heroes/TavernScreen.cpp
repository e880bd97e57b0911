/*
 * Builds what the tavern's pages share: backdrop, exchange button, shortcuts and exit, along with
 * the recruit button and the token icons' names. A derived page joins in through
 * onExchangeOpening, which runs once the exchange has been opened, and onReturn, which runs when a
 * screen that was given comeBack calls it.
 */
#include "game/screens/heroes/TavernScreen.h"

#include <fmt/format.h>

#include "game/entry/GameInit.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/heroes/HeroPubLayer.h"
#include "game/screens/heroes/TokenExchangeLayer.h"
#include "game/toolkit/ShortcutButton.h"

namespace ink {
namespace {

constexpr Size FOOT_BUTTON{40, 40};
constexpr double FOOT_ROW = 21;

}  // namespace

TavernScreen::TavernScreen(const std::string& backdrop, int z) : ModalScreen(z) {
    initBackgroungLayer(*this, backdrop);
    // Holds a handle instead of a bare pointer, because other screens keep this callback and may
    // call it after this screen is gone; then it does nothing.
    const auto comeBack = [screen = Handle<TavernScreen>(*this)] {
        if (screen) screen->onReturn();
    };

    const auto exchange = [this, comeBack] {
        openScreen<TokenExchangeLayer>(comeBack);
        onExchangeOpening();
    };
    add<TextButton>(buttonPair("UI/ui_7_10"), "", exchange)
        .at(444, 305)
        .captioned(commonText("R_76"), 11, TEXT_HEADING);

    addShortcut("UI/ui_4_42_1.png", "UI/ui_4_42_2.png", 358, [] { BaseLayer::show(Page::Strengthen); });
    addShortcut("UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png", 404,
                [comeBack] { BaseLayer::show(Page::GeneralInfo, comeBack); });
    addFootButton("UI/ui_7_55", 450, [] { GameInit::gameStart(); });
}

void TavernScreen::addFootButton(std::string_view art, double x, Button::Callback onTap) {
    add<PictureButton>(buttonPair(art), FOOT_BUTTON, std::move(onTap)).at(x, FOOT_ROW);
}

void TavernScreen::addShortcut(const std::string& icon, const std::string& pressedIcon, double x,
                               Button::Callback onTap) {
    addShortcutButton(*this, icon, pressedIcon, std::move(onTap), FOOT_BUTTON).setPosition({x, FOOT_ROW});
}

// The tap set here goes straight to recruitedHeroByID; an owner with a condition of its own
// replaces it through setOnTap, as TavernCard does.
RecruitButton::RecruitButton(int heroId, Size size)
    : TextButton(
          buttonPair("UI/ui_7_10"), "", [heroId] { HeroPubLayer::recruitedHeroByID(heroId); }, size) {
    captioned(commonText("R_77"), 11, TEXT_HEADING);
}

std::string tokenIcon(int level) {
    // Level 1 gives ui_4_63 here and ui_4_257 in smallTokenIcon.
    return fmt::format("UI/ui_4_{}.png", 62 + level);
}

std::string smallTokenIcon(int level) {
    return fmt::format("UI/ui_4_{}.png", 256 + level);
}

}  // namespace ink
