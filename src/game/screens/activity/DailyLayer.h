#pragma once

#include "game/state/DailyEvents.h"
#include "game/toolkit/Window.h"

namespace ink {

class ButtonHub;

/// The daily events menu: a button for each daily feature and timed event that is open to the player.
class DailyLayer : public Dialog {
public:
    static void show() { openScreen<DailyLayer>(); }

    DailyLayer();

protected:
    void onEnter() override;

private:
    void updateBtn();
    void addButton(const DailyEvent& event);
    void updateBtnAction_new(ActivityButton mark, bool shown);
    void choose(const DailyEvent& event);

    Handle<ButtonHub> grid;
};

}  // namespace ink
