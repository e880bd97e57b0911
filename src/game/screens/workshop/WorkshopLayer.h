#pragma once

#include <map>

#include "game/screens/frame/FramePage.h"
#include "game/state/WorkshopStore.h"
#include "platform/engine/Scheduler.h"

namespace ink {

class GuestPostPicker;
class ItemPager;
class PictureBar;
struct WorkshopEntry;

/// The estate's workshop: goods produced by grade into a queue of twelve, the countdown of the one that produces,
/// finishing it for gold, collecting and cancelling, and the guest who sweeps it.
class WorkshopLayer : public FramePage {
public:
    WorkshopLayer();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addSweeperSlot();
    /// The sweeper from the hall's guests as they stand, each time the page opens.
    void updateSweeperHead();
    /// The tabs from the first page, with the goods of the chosen grade.
    void loadTabButtons();
    void drawTabs();
    void loadProduceByLevel(int grade);
    void produceResourceRequest(int modelId);
    void rebuildQueue();
    void addEntry(const WorkshopEntry& entry, Point at);
    void tapEntry(const WorkshopEntry& entry);
    void refreshProduceTime();
    void clearProduceTime();

    Handle<ItemPager> tabs;
    Handle<Node> goods;
    Handle<Node> queue;
    Handle<GuestPostPicker> sweeper;
    /// The countdown's bar, its time and the speed-up button, shown while a good produces.
    Handle<Node> countdown;
    Handle<PictureBar> bar;
    Handle<Label> timeText;
    /// The part of the producing entry's icon that shows how far it has come.
    Handle<Node> producingFill;
    Timer tick;
    /// The queue has changed since the page was built, the answer to its request first of all.
    bool queueShown = false;
    /// The grade whose goods are listed. Each opening starts at the first; a grade that opens while the page stands
    /// leaves the choice as it is.
    int selectedGrade = FIRST_WORKSHOP_GRADE;
};

}  // namespace ink
