#pragma once

#include <vector>

#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;

/// The events that the server configures: a list of them on the left, the chosen event's page on the right. Events
/// listed by status come first, in the server's order, then the table's events by id.
class WonderfulActivityLayer : public Dialog {
public:
    /// Opens it, or builds it anew when it is open, and asks for the events.
    static void show();

    WonderfulActivityLayer();

    /// The event whose page is shown or awaited; 0 before the list has come.
    int selectedEvent() const;
    /// The entry of an event in the list, or null.
    Button* entryOf(int eventId) const;
    /// Whether an event's entry shows that it has something to claim.
    bool glows(int eventId) const;
    /// The box on the right, in which the page draws.
    Node& pageBox() const { return *rightBoxBg; }

protected:
    void onExit() override;

private:
    struct Entry {
        int eventId{};
        bool listedByStatus{};
        Handle<Button> button;
        Handle<Node> glow;
    };

    struct WaitingEntry {
        int eventId{};
        std::string name;
        bool listedByStatus{};
    };

    void initLeftList();
    void addWaitingEntries(std::size_t count);
    void addEntry(int eventId, const std::string& name, bool listedByStatus, bool glowing);
    void changeActivityTypeFun(int eventId);
    void showStatusPage(int eventId);
    void checkLeftBoxAction();

    int selActivityType = 0;
    Handle<ScrollView> list;
    Handle<Node> moreBelow;
    Handle<Node> rightBoxBg;
    std::vector<Entry> entries;
    /// The entries still to be added, in order.
    std::vector<WaitingEntry> waiting;
    Timer adding;
};

}  // namespace ink
