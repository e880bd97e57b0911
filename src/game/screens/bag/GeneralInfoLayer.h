#pragma once

#include "game/screens/frame/FramePage.h"

namespace ink {

class BagPanel;
class GeneralListLayer;
class HeroPanel;

/// The hero and bag screen: the heads, the selected hero, and the bag. It only follows the stores, which the replies
/// keep right whether or not it is open.
class GeneralInfoLayer : public FramePage {
public:
    GeneralInfoLayer();

    /// Shows the bubble of the guide's current step, at the item or the head that it is about.
    void loadGuidePopCallBack();

protected:
    void onEnter() override;

private:
    void loadEqForGuid();
    void pointAtItem(int modelId);
    void pointAtGuideHero();

    Handle<HeroPanel> hero;
    Handle<BagPanel> bag;
    Handle<GeneralListLayer> list;
};

}  // namespace ink
