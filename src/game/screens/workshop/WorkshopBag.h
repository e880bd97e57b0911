#pragma once

#include "game/toolkit/Buttons.h"
#include "game/toolkit/Clocks.h"

namespace ink {

/// The bag over the own workshop, shown while goods are ready to collect. A tap collects the first of them.
class WorkshopBag : public Button {
public:
    /// Places it over the workshop of the own estate's ground.
    static void addTo(Node& ownGround);

    WorkshopBag();

private:
    void updateWorkshopBag();

    CountdownEnd productionEnd;
};

}  // namespace ink
