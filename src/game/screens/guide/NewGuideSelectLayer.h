#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// A panel that asks, with the guide's portrait, whether the player wants the guide at all. Its answers are kept here
/// for a button to call; the city's first talk asks the same question, so no screen opens this one.
class NewGuideSelectLayer : public ModalScreen {
public:
    static constexpr int Z_PANEL = 1000;

    /// Opens it over the running scene.
    static void show();

    NewGuideSelectLayer();

    /// The player wants no guide: it never shows again.
    void confirmNoGuide();
    /// The player takes the guide: a role that has not begun it starts at the first step, on the city.
    void cancelNoGuide();

    const Label& text() const { return *words; }

private:
    Handle<Label> words;
};

}  // namespace ink
