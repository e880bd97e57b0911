/*
 * Lets the player pick one of his heart methods and pay items to turn it into its successor.
 * fillCandidates() rebuilds the scrolling row from getAdvanceList() and passes the first entry to
 * showAdvanceInfo(), which fills in the pictures, cost and description and decides whether the
 * button can be pressed. advance() then asks for confirmation and sends the request. The outcome
 * comes back through heartMethodsChanged, on which the popup closes or refills. cur_id is the
 * method that advance() acts on, while old_id only spares a redraw of what is already shown.
 */
#include "game/screens/xinfa/XinfaAdvanceLayer.h"

#include <algorithm>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/heartMethods.h"
#include "game/protocol/protocol_s2c_xinfa.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/ItemStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size LIST{290, 50};
// Entries are 44 wide, so 8 is left between them. Five take 260 and fit into the list's 290; six
// need 312 and make the content wider than the view.
constexpr double PITCH = 52;
constexpr double PICTURE_SCALE = 1.9;
constexpr double FRAME_SECONDS = 0.1;
/// The item that the advance costs stands before its count, small enough for the line.
constexpr Point COST_ICON_PLACE{88, 138};
constexpr double COST_ICON_SCALE = 0.5;

// An id that the table lacks gives an empty name. A method that is not owned is drawn as at level
// 1.
std::string listIcon(int methodId) {
    const HeartMethodConfig* method = g_xinfa->find(methodId);
    const OwnedHeartMethod* owned = findHeartMethod(methodId);
    return method ? heartMethodAnimation(*method, HeartMethodLook::Listed, owned ? owned->lvl : 1) : "";
}

}  // namespace

std::vector<int> getAdvanceList() {
    std::vector<int> ids;
    for (const OwnedHeartMethod& method : ownedHeartMethods) {
        const HeartMethodAdvance* row = g_xinfa->advances.find(method.id);
        // A successor that the method table does not know is left out as well, since
        // showAdvanceInfo() could show nothing for it.
        if (row && !findHeartMethod(row->postid) && g_xinfa->find(row->postid)) ids.push_back(method.id);
    }
    return ids;
}

void XinfaAdvanceLayer::show() {
    openScreen<XinfaAdvanceLayer>();
}

XinfaAdvanceLayer::XinfaAdvanceLayer() : Dialog(SIZE) {
    setTitlePicture("UI/586.png");
    Node& box = panel();
    from = box.add<DynamicActionSprite>().at(90, 190).scaled(PICTURE_SCALE);
    box.add<DynamicSprite>("UI/ui_4_36_1.png").at(SIZE.width / 2, 190);
    to = box.add<DynamicActionSprite>().at(SIZE.width - 90, 190).scaled(PICTURE_SCALE);
    box.add<Label>(withPlainColon(commonText("common.text.cost")), 9, TEXT_HEADING).at(20, 138).anchored(Anchor::Left);
    costIcon = box.add<Node>().at(COST_ICON_PLACE);
    need = box.add<Label>("", 9).at(COST_ICON_PLACE.x + 16, 138).anchored(Anchor::Left).fitted(SIZE.width - 120);
    box.add<Label>(withPlainColon(commonText("RARE_TREASURE_10")), 9, TEXT_HEADING).at(20, 120).anchored(Anchor::Left);
    description = box.add<Label>("", 8, Color::GREEN).at(80, 120).anchored(Anchor::Left).fitted(SIZE.width - 100);
    box.add<Label>(commonText("HEART_METHOD_39"), 9, TEXT_HEADING).at(SIZE.width / 2, 100);
    candidates = box.add<ScrollView>(LIST, Scrolling::Horizontal).at((SIZE.width - LIST.width) / 2, 43);
    // Named for what it does: the stones' "upgrade stone" wording, which the button once borrowed, would mislead here.
    advanceButton =
        box.add<TextButton>(commonText("xinfa.label.advance"), [this] { advance(); }).at(SIZE.width / 2, 22);
    // Has to come after all the controls are made, as it writes to each of their handles.
    fillCandidates();

    // The popup that asked for an advance closes on its answer. One opened since, after the wait had run out, stays
    // with its own choice; only its candidates follow, as the advanced method is gone and its successor owned.
    heartMethodsChanged.connect(*this, [this](const HeartMethodChange& change) {
        if (change.kind != HeartMethodChange::Kind::Advanced) return;
        if (std::ranges::any_of(change.askers, [this](const Asker& asker) { return asker.stillOn(*this); }))
            return close();
        // Copied before the refill, which resets cur_id and then chooses the first candidate.
        const std::optional<int> chosen = cur_id;
        fillCandidates();
        const std::vector<int> ids = getAdvanceList();
        // If the chosen method was itself the one advanced, it is no longer listed, and the first
        // candidate stays shown.
        if (chosen && std::ranges::find(ids, *chosen) != ids.end()) showAdvanceInfo(*chosen);
    });
}

// Everything is blanked before the list is read, so with no candidates the popup is left with a
// disabled button, no pictures and no text. Resetting old_id as well makes the next
// showAdvanceInfo() draw in full, even for the id shown before.
void XinfaAdvanceLayer::fillCandidates() {
    advanceButton->setEnabled(false);
    cur_id.reset();
    old_id.reset();
    candidates->content().removeAllChildren();
    for (DynamicActionSprite* picture : {from.get(), to.get()}) picture->stop(), picture->setVisible(false);
    costIcon->removeAllChildren();
    need->setText("");
    description->setText("");
    const std::vector<int> ids = getAdvanceList();
    candidates->setContentSize({std::max(LIST.width, PITCH * static_cast<double>(ids.size())), LIST.height});
    for (std::size_t index = 0; index < ids.size(); ++index) {
        auto& entry = candidates->content()
                          .add<PictureButton>(ButtonArt{"UI/ui_4_20.png"}, Size{44, 44},
                                              [this, id = ids[index]] {
                                                  // A tap while the row is still scrolling does not
                                                  // count as a choice.
                                                  if (!candidates->isMoving()) showAdvanceInfo(id);
                                              })
                          .at(PITCH * (static_cast<double>(index) + 0.5), LIST.height / 2);
        entry.add<DynamicActionSprite>(listIcon(ids[index]), FRAME_SECONDS).at(entry.size().center());
    }
    if (!ids.empty()) showAdvanceInfo(ids.front());
}

void XinfaAdvanceLayer::showAdvanceInfo(int methodId) {
    cur_id = methodId;
    // Tapping the entry already shown leaves its animations running instead of starting them
    // again.
    if (old_id == methodId) return;
    old_id = methodId;
    const HeartMethodAdvance* row = g_xinfa->advances.find(methodId);
    const HeartMethodConfig* successor = row ? g_xinfa->find(row->postid) : nullptr;
    const ItemConfig* item = row ? g_items.find(row->itemid) : nullptr;
    if (!successor || !item) return;
    for (DynamicActionSprite* picture : {from.get(), to.get()}) picture->setVisible(true);
    from->play(listIcon(methodId), {.delay = FRAME_SECONDS});
    to->play(heartMethodAnimation(*successor, HeartMethodLook::Listed), {.delay = FRAME_SECONDS});
    costIcon->removeAllChildren();
    costIcon->add<ItemIcon>(row->itemid).scaled(COST_ICON_SCALE);
    const int have = getCurrentItemCount(row->itemid);
    need->setText(item->itemName + " " + std::to_string(have) + "/" + std::to_string(row->count));
    // The cost line takes the colour of the successor's quality, not that of the item or of the
    // present method.
    need->setColor(qualityColor(successor->quality));
    description->setText(row->description);
    // With 3 items held and 5 needed the line ends in "3/5" and the button stays disabled; it
    // opens from 5 on.
    advanceButton->setEnabled(have >= row->count);
}

// The one check of item covers three cases: nothing chosen, no advance row, and an unknown item
// each leave it null. Past that check cur_id is known to hold a value.
void XinfaAdvanceLayer::advance() {
    const HeartMethodAdvance* row = cur_id ? g_xinfa->advances.find(*cur_id) : nullptr;
    const ItemConfig* item = row ? g_items.find(row->itemid) : nullptr;
    if (!item) return;
    const std::string cost = item->itemName + " *" + std::to_string(row->count);
    // The question may outlast the popup, so the answer works on a copied id and a handle rather
    // than on members. The request is still sent when the popup has gone, only with an empty
    // Asker. With the popup's own Asker, the listener in the constructor recognises the answer as
    // its own and closes it.
    confirm(
        commonText("HEART_METHOD_44", cost),
        [popup = Handle<XinfaAdvanceLayer>(*this), id = *cur_id] {
            // A refusal is not answered: the busy indicator waits out its time-out over the popup.
            waitUntil<Packet_s2c_XinFa_Upgrade>([id] { return !isAdvanceAsked(id); });
            advanceHeartMethod(id, popup ? Asker(*popup) : Asker{});
        },
        yesOrNo());
}

const UnlistedScreen<XinfaAdvanceLayer> unlisted{"opens from the heart-method screen",
                                                 [] { XinfaAdvanceLayer::show(); }};

}  // namespace ink
