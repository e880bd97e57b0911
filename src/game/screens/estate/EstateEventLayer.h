#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;

/// The estate's log, the newest first. Each opening starts empty and fills with the pages that come while it is open.
class EstateEventLayer : public Dialog {
public:
    static void show();

    EstateEventLayer();

protected:
    void onEnter() override;

private:
    /// Every row anew from the whole log.
    void loadEventList();

    Handle<ScrollView> list;
};

}  // namespace ink
