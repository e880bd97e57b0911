#pragma once

#include <map>

#include "game/state/DailyEvents.h"
#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;

/// The daily events menu: a button for each daily feature and timed event that is open to the player.
class DailyLayer : public Dialog {
public:
    static void show() { openScreen<DailyLayer>(); }

    DailyLayer();

protected:
    void onEnter() override;

private:
    void updateBtn();
    void addButton(const DailyEvent& event, Point place);
    void updateBtnAction_new(ActivityButton button, bool marked);
    void choose(const DailyEvent& event);

    Handle<ScrollView> grid;
    std::map<ActivityButton, Handle<Button>> buttons;
};

}  // namespace ink
