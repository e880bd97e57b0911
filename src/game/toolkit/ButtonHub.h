#pragma once

#include <map>
#include <optional>

#include "game/state/RedDots.h"
#include "platform/engine/Button.h"
#include "platform/engine/ScrollView.h"

namespace ink {

/// The round buttons of a hub window, six to a row in a view that scrolls down, each with the ring of its red dot.
///
///     hub = panel().add<ButtonHub>(ButtonHub::Layout{.first = {30, -20}}).at(15, 16);
///     hub->reset(count);
///     hub->addButton(icon, "UI/065.png", BTN_ACTIVITY, open);
class ButtonHub : public ScrollView {
public:
    static constexpr Size VIEW{348, 155};
    static constexpr int COLUMNS = 6;
    static constexpr Size PITCH{57, 53};

    struct Layout {
        /// The middle of the first button, from the content's top left.
        Point first;
        /// Below the last row, for what hangs under its buttons.
        double foot = 0;
    };

    explicit ButtonHub(const Layout& wanted);

    /// The hub's word picture across the top of its frame, alike in every hub.
    static void addTitle(Node& panel, const std::string& word);

    /// Empties it, makes room for so many buttons and scrolls to the top.
    void reset(int count);
    /// The next button in its place. With a red dot, it shows the ring while the dot is raised.
    Button& addButton(int icon, const std::string& word, std::optional<ActivityButton> mark, Button::Callback onTap);
    /// False when no button has that red dot.
    bool showMark(ActivityButton mark, bool shown);

private:
    Layout layout;
    int placed = 0;
    std::map<ActivityButton, Handle<Button>> marked;
};

}  // namespace ink
