#include "game/toolkit/GuestPostPicker.h"

#include <algorithm>
#include <vector>

#include "game/state/EstateHallStore.h"
#include "game/tables/xml_heroRun.h"
#include "game/tables/xml_heroes.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"

namespace ink {

namespace {

constexpr Size SLOT{40, 40};
constexpr Size GUEST_BUTTON{88, 28};

/// The free guests' list lies over what stands beneath it and takes the touches on it, those between its buttons
/// included.
class GuestList : public Node {
public:
    using Node::Node;

protected:
    Claim onTouchBegan(const Touch& touch) override { return hitTest(touch.location) ? Claim::Swallow : Claim::Pass; }
};

}  // namespace

std::string guestHeadPicture(int heroModel) {
    const HeroConfig* hero = g_heroes->find(heroModel);
    return "HeroHeads/" + (hero && !hero->head.empty() ? hero->head : roleHeadPicture(heroModel)) + ".png";
}

GuestPostPicker::GuestPostPicker(GuestPostLook chosen) : Node(chosen.area), look(std::move(chosen)) {
    add<DynamicSprite>("UI/hall_slot.png", SLOT).at(look.slot);
    name = add<Label>("", look.nameFont, Color::GREY).at(look.name);
    name->fitted(look.area.width);
    button = add<TextButton>(
                 "", [this] { tap(); }, look.buttonSize)
                 .at(look.button);
    if (look.buttonFont) button->caption().setFontSize(*look.buttonFont);
    if (look.buttonColor) button->caption().setColor(*look.buttonColor);
    // A list of free guests from before the change is no longer true, nor is the holder shown: the post shows who
    // holds it now, lest its button dismiss a guest who holds it no longer or appoint over one who does.
    hallGuestsChanged.connect(*this, [this] {
        closeList();
        if (drawn) redraw();
    });
}

void GuestPostPicker::onExit() {
    closeList();
    Node::onExit();
}

void GuestPostPicker::redraw() {
    drawn = true;
    if (head) head->removeFromParent();
    const HallRelation* holder = guestHolding(look.post);
    isArrange = holder == nullptr;
    if (holder) {
        holder_id = holder->roleId;
        head = add<DynamicSprite>(guestHeadPicture(holder->hero_model_id), look.head).at(look.slot);
    }
    name->setText(holder ? holder->name : look.nobody);
    name->setColor(holder ? look.nameColor : Color::GREY);
    button->caption().setText(isArrange ? look.appoint : look.dismiss);
}

void GuestPostPicker::tap() {
    if (!drawn) return;
    if (!isArrange) return changeGuestPost(holder_id, GuestPost::None);
    if (list) return closeList();
    popAvailableGuest();
}

void GuestPostPicker::closeList() {
    if (list) list->removeFromParent();
}

void GuestPostPicker::popAvailableGuest() {
    std::vector<const HallRelation*> free;
    for (const HallRelation& guest : Hall_visitor) {
        if (guest.position_type == GuestPost::None) free.push_back(&guest);
    }
    const double height = std::max(1.0, static_cast<double>(free.size())) * GUEST_PITCH + 6;
    // An empty list still counts as open, so that the next tap only closes it.
    list = add<GuestList>(Size{GUEST_BUTTON.width + 8, height}).anchored(look.listAnchor).at(look.list).z(1);
    if (free.empty()) return showTipText(look.noneFree, look.tipFont, look.tipColor);
    if (!look.guestArt) addBacking(*list, "UI/ui_13_237.png");
    double y = height - 3 - GUEST_PITCH / 2;
    for (const HallRelation* guest : free) {
        const auto choose = [this, id = guest->roleId] { appoint(id); };
        auto& chosen = look.guestArt ? list->add<TextButton>(*look.guestArt, guest->name, choose, GUEST_BUTTON)
                                     : list->add<TextButton>(guest->name, choose, GUEST_BUTTON);
        chosen.at(list->width() / 2, y);
        if (look.guestFont) chosen.caption().setFontSize(*look.guestFont);
        if (look.guestColor) chosen.caption().setColor(*look.guestColor);
        y -= GUEST_PITCH;
    }
}

void GuestPostPicker::appoint(std::int64_t guest) {
    holder_id = guest;
    closeList();
    changeGuestPost(guest, look.post);
}

}  // namespace ink
