#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;

/// The second page of the shake activity: what the collected words are exchanged for.
class ShakeExchangePage : public Screen {
public:
    ShakeExchangePage();

private:
    void updateExchangeUI();

    Handle<ScrollView> grid;
};

}  // namespace ink
