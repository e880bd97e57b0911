#pragma once

#include <optional>
#include <vector>

#include "game/protocol/SkillSlots.h"
#include "game/screens/frame/FramePage.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/SkillStore.h"

namespace ink {

class DragIcon;
class SkillBoard;
class SkillDetailPanel;

/// The skill tab of the hero window: the picked hero's skills, his three skill slots, which skills are dragged into,
/// between and out of, and the chosen skill's detail.
class KungfuLayer : public FramePage, public PlacesGuideBubbles {
public:
    /// Slots 2 and 3 open at this level of the lead hero.
    static constexpr int UNLOCK_LEVEL = 40;

    KungfuLayer();

    void loadHeroSkills(int heroId);
    std::optional<int> heroId() const { return picked; }
    const SkillBoard& board() const { return *skillBoard; }
    bool showGuideStep() override;

protected:
    void onEnter() override;
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    /// What a touch began on.
    struct Drag {
        std::optional<int> skillId;
        bool fromSlot = false;
        Handle<DragIcon> icon;
    };

    void followStores();
    void loadSkillConfig();
    void select(int skillId);
    DragIcon& liftIcon(int skillId, Point onScreen);
    void endDrag();

    void equipSkill(int skillId, SkillSlot slot);
    void moveEquipSkill(SkillSlot slot);
    void unequipSkill();

    void guidForEquipSkillCallBack();
    void guideEquipSkill(int skillId);

    const bool isUnlock;
    std::vector<HeroSkill> order;
    std::optional<int> picked;
    Handle<SkillBoard> skillBoard;
    Handle<SkillDetailPanel> detail;
    Drag drag;
    SkillSlot fromPos = SkillSlot::First;
};

}  // namespace ink
