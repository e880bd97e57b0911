#include "game/screens/map/NPCTalkDialog.h"

#include <fmt/format.h>

#include "game/formulas/questText.h"
#include "game/state/AutoFindWay.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/ScreenList.h"

namespace ink {

NPCTalkDialog& NPCTalkDialog::show(const NpcTalk& line, TalkOptions options) {
    auto& box = runningScene().add<NPCTalkDialog>(line, std::move(options));
    box.setTag(NPC_TASK_TALK_TAG);
    return box;
}

// A talk that opens over a popup is drawn over it as a window opened later is, since it takes the touches first; a
// window that opens over the talk, such as a cell's panel on the travel board, stands over it in turn. The city's
// login rewards are no such popup: a task's talk waits for them to close.
NPCTalkDialog::NPCTalkDialog(const NpcTalk& line, TalkOptions talkOptions)
    : ModalScreen(Z_WINDOW), options(std::move(talkOptions)) {
    constexpr Color NAME_COLOR{0, 255, 255};
    constexpr Color LINE_COLOR{251, 243, 189};
    constexpr Color HINT_COLOR{0, 255, 0};
    constexpr double HINT_END = 331;
    setTouchPriority(options.priority);

    box = add<DynamicSprite>("UI/ui_13_7.png").sized(348, 103.5).at(SCREEN_CENTER);
    box->add<DynamicSprite>(fmt::format("TaskHead/{}.png", line.head)).anchored(Anchor::BottomLeft).at(-8, 7);
    // A long name shrinks rather than run under the close button.
    box->add<Label>(line.name, 10, NAME_COLOR).anchored(Anchor::Left).at(143, 80).fitted(165);
    box->add<Label>(talkLineWithRoleName(line.text, g_leadHero.rolename), 10, LINE_COLOR)
        .anchored(Anchor::TopLeft)
        .at(143, 70)
        .boxed({200, 50}, Align::Left, VerticalAlign::Top);
    // The hint ends inside the box's frame and short of the fret in its corner: at the box's edge its letters touch
    // both, the more so in Vietnamese, whose letters reach below the line.
    box->add<Label>(commonText("common.label.continue"), 12, HINT_COLOR).anchored(Anchor::Right).at(HINT_END, 17);
    box->add<CloseButton>([this] { close(); }, CloseButton::PANEL).at(326, 87);
}

void NPCTalkDialog::close() {
    removeFromParent();
    g_autoFindWayInfo.isAutoFindTask = false;
    if (options.onClose) options.onClose();
}

Claim NPCTalkDialog::onTouchBegan(const Touch& touch) {
    if (options.clickRect && !box->hitTest(touch.location)) return Claim::Swallow;
    removeFromParent();
    if (options.onContinue) options.onContinue();
    return Claim::Swallow;
}

const UnlistedScreen<NPCTalkDialog> unlisted{"speaks a line of the NPC that was tapped"};

}  // namespace ink
