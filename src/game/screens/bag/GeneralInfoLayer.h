#pragma once

#include "game/screens/frame/FramePage.h"
#include "game/screens/guide/NewGuideLayer.h"

namespace ink {

class BagPanel;
class GeneralListLayer;
class HeroPanel;

/// The hero and bag screen: the heads, the selected hero, and the bag. It only follows the stores, which the replies
/// keep right whether or not it is open.
class GeneralInfoLayer : public FramePage, public PlacesGuideBubbles {
public:
    GeneralInfoLayer();

    /// Shows the bubble of the guide's current step, at the item or the head that it is about.
    void loadGuidePopCallBack();
    /// The same for the steps that point at an item of the bag or at a head; false for the others.
    bool showGuideStep() override;

protected:
    void onEnter() override;

private:
    void loadEqForGuid();
    void pointAtItem(int modelId);
    void pointAtCell(Rect cell);
    void pointAtGuideHero();

    Handle<HeroPanel> hero;
    Handle<BagPanel> bag;
    Handle<GeneralListLayer> list;
};

}  // namespace ink
