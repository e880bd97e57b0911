/*
 * Shows the titles of one type at a time and lets the player wear one or take it off. A type
 * button sets the current type and rebuilds the rows; a row's button sends a request and leaves
 * the rows alone. They are redrawn when `titlesChanged` fires, so what is shown follows the store
 * and not the press.
 */
#include "game/screens/titles/TitleLayer.h"

#include "game/protocol/protocol_s2c_title.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/state/ScreenTags.h"
#include "game/state/TitleStore.h"
#include "game/tables/xml_titles.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Requests.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr int TYPES = 3;
constexpr Size TYPE_BUTTON{72, 40};
constexpr double ROW_PITCH = 66;
constexpr double FRAME_SECONDS = 0.1;

const PageOf<TitleLayer> titlePage{Page::Title};
const ListedPage<TitleLayer> listed{Page::Title};

}  // namespace

TitleLayer::TitleLayer() {
    setTag(TITLE_LAYER_TAG);
    auto& menu = add<InkSingleMenu>();
    for (int typeId = 1; typeId <= TYPES; ++typeId) {
        // Buttons go down in steps of 76: types 1, 2 and 3 sit 40, 116 and 192 below TOP.
        const double y = FramePage::TOP - 40 - (typeId - 1) * 76;
        Button& button =
            menu.add<PictureButton>(buttonPair("UI/ui_7_236"), TYPE_BUTTON, [this, typeId] { chooseType(typeId); })
                .at(64, y);
        if (const TitleGroup* group = g_titles.find(typeId))
            add<Label>(group->name, 10, TEXT_HEADING).at(64, y - 30).fitted(90);
        // Must match the initial value of `type`, since `updateList` below draws that type's rows.
        if (typeId == 1) menu.singleSelectItem(button);
    }
    // The rows have a node of their own, so that clearing them leaves the type buttons standing.
    // It must exist before the first `updateList`.
    rows = add<Node>();
    titlesChanged.connect(*this, [this] { updateList(); });
    updateList();
}

void TitleLayer::chooseType(int typeId) {
    if (typeId == type) return;
    type = typeId;
    updateList();
}

void TitleLayer::updateList() {
    rows->removeAllChildren();
    const TitleGroup* group = g_titles.find(type);
    if (!group) return;
    double y = FramePage::TOP - 40;
    for (const auto& [titleId, title] : group->titles) {
        rows->add<Label>(title.desc, 10, Color::YELLOW).at(130, y).anchored(Anchor::Left).fitted(150);
        rows->add<DynamicActionSprite>("Effect/" + title.icon, FRAME_SECONDS).at(330, y);
        // Null for a title the player does not hold; its row is still drawn, with the button
        // disabled.
        const RoleTitle* held = getTitleinfo(type, titleId);
        const bool worn = held && held->state == TitleWear::Worn;
        Button& button = rows->add<TextButton>(commonText(worn ? "B_DOWN" : "common.text.use"),
                                               [this, id = titleId] { wearOrTakeoff(id); })
                             .at(420, y);
        button.setEnabled(held && held->state != TitleWear::Unusable);
        y -= ROW_PITCH;
    }
}

void TitleLayer::wearOrTakeoff(int titleId) {
    // Looked up afresh, because the state may have changed since the row was drawn. A title that
    // is neither worn nor owned sends nothing.
    const RoleTitle* held = getTitleinfo(type, titleId);
    if (!held) return;
    const TitleChoice choice{static_cast<std::int16_t>(titleId), static_cast<std::int16_t>(type)};
    if (held->state == TitleWear::Worn) {
        waitFor<Packet_s2c_Title_Takeoff>({.timeout = TITLE_TIMEOUT});
        takeOffTitle(choice, Asker(*this));
    } else if (held->state == TitleWear::Owned) {
        waitFor<Packet_s2c_Title_Wearon>({.timeout = TITLE_TIMEOUT});
        wearTitle(choice, Asker(*this));
    }
}

}  // namespace ink
