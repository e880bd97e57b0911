#pragma once

#include <cstdint>
#include <optional>

#include "game/screens/frame/FramePage.h"
#include "game/screens/guide/NewGuideLayer.h"

namespace ink {

class EquipmentDetailInfoLayer;
class EquipmentList;
struct ItemInstance;

/// The page that raises the level of equipment for money, and lowers it again for a refund.
class EquipStrengthenLayer : public FramePage, public PlacesGuideBubbles {
public:
    EquipStrengthenLayer();

    /// The whole-body step's bubble keeps off the cost that it asks the player to weigh, and off the item's details.
    bool showGuideStep() override;

protected:
    void onEnter() override;

private:
    void buildPanel();
    void followReplies();

    void loadHeroEquipments(int heroId);
    void loadBagEquipment();
    void selectFirst();
    void loadEqDetails(std::int64_t itemId);
    void glowOn(std::int64_t itemId, std::optional<int> heroId = std::nullopt);
    void celebrate();

    void strengthenOnce(const ItemInstance& item);
    void strengthenAll(const ItemInstance& item);
    void strengthenToRoleLevel(const ItemInstance& item);
    void askWholeBody(int heroId);
    void demoteOnce(const ItemInstance& item);
    void demoteToLowest(const ItemInstance& item);
    void allowDemotion();

    Handle<EquipmentList> list;
    Handle<EquipmentDetailInfoLayer> details;
    Handle<Node> slot;
    Handle<Label> costCaption, costLabel;
    std::vector<Handle<Button>> buttons;
    Handle<Button> demoteButton, wholeBodyButton;

    /// Nothing while the bag is listed.
    std::optional<int> hero;
    std::int64_t selected = 0;
    /// What this screen last asked to strengthen: the item, or all that the hero wears.
    std::int64_t glowItem = 0;
    std::optional<int> glowHero;
};

}  // namespace ink
