#pragma once

#include <map>
#include <vector>

#include "game/formulas/Attributes.h"
#include "game/screens/frame/FramePage.h"

namespace ink {

class Label;

/// The meridian tab of the hero window: the picked hero's meridian charts, whose points antecedents open and raise.
class MeridianLayer : public FramePage {
public:
    /// Where each meridian's points sit on its chart, in point order. A meridian without a row here is not drawn.
    static const std::map<int, std::vector<Point>> positions;

    MeridianLayer();

    /// Draws a meridian; `asked` when the player tapped its button, which asks to activate a locked one.
    void loadMeridianInfo(int meridianId, bool asked = false);
    int shownMeridian() const;

protected:
    void onEnter() override;
    Claim onTouchBegan(const Touch& touch) override;

private:
    void followStores();
    void inintMerdiansData();
    void loadMeridiansButton(int meridianId);
    void addPoint(int meridianId, int pointId, Point at);
    void refreshAntecedents();
    void activateHeroMeridian();
    void resetHeroMeridianRequest();
    void showMeridianAttrInfo();
    void celebrate(int meridianId, int pointId, bool openedThrough);

    Handle<Label> antecedents;
    Handle<Node> chart, buttons, info;
    Point touchStart;
};

/// The bonuses of one meridian, a line for each attribute; any touch closes it.
struct MeridianAttrInfoLayer {
    static void show(const AttrMap& attrs);
};

}  // namespace ink
