/*
 * Fills the welfare hub with a button for each entry that is due, and keeps the set current while
 * the window is open. Red dot changes first try to update a button in place; activity updates and
 * festival changes rebuild the whole grid from `dueWelfareEntries`.
 */
#include "game/screens/welfare/SignInLayer.h"

#include "game/entry/Navigation.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_online_activity.h"
#include "game/screens/welfare/WelfareEntries.h"
#include "game/state/FestivalStore.h"
#include "game/state/RedDots.h"
#include "game/state/RewardPackStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/ButtonHub.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

const Entrance toSignIn{Destination::SignIn, SignInLayer::show};

constexpr Size FRAME{376, 208};

// With no online rewards held, the label gets an empty countdown instead of reading a missing
// state.
Countdown onlineRewardWait() {
    return allRewards.onlineRewards ? allRewards.onlineRewards->wait : Countdown{};
}

}  // namespace

const ListedScreen<SignInLayer> listed;

void SignInLayer::show() {
    openScreen<SignInLayer>();
}

SignInLayer::SignInLayer() : Dialog(FRAME, "UI/ui_13_105.png") {
    setTag(SIGNIN_LAYER_TAG);
    ButtonHub::addTitle(panel(), "UI/003.png");
    grid = panel().add<ButtonHub>(ButtonHub::Layout{.first = {30, -20}}).at(15, 16);
    updateBtn();

    btnActionChanged.connect(*this, [this](ActivityButton mark, bool shown) { updateBtnAction_new(mark, shown); });
    s2c_dispatch_all.listen<Packet_s2c_OnlineActivityUpdate>(*this, [this](const auto&) { updateBtn(); });
    // A festival's button is due only while it runs, and its red dot alone would not bring a claimed one in.
    festivalStarted.connect(*this, [this] { updateBtn(); });
    festivalEnded.connect(*this, [this] { updateBtn(); });
}

void SignInLayer::updateBtn() {
    const std::vector<WelfareEntry> entries = dueWelfareEntries();
    // The grid is emptied before the entries are added, so a rebuild leaves no button twice.
    grid->reset(static_cast<int>(entries.size()));
    for (const WelfareEntry& entry : entries) addButton(entry);
}

void SignInLayer::addButton(const WelfareEntry& entry) {
    // The entry is captured by copy, because the list that it comes from is gone once `updateBtn`
    // returns.
    Button& button = grid->addButton(entry.icon, entry.word, entry.mark, [this, entry] {
        if (entry.closesHub) close();
        entry.open();
    });
    if (entry.mark == BTN_ONLINEREWARD) {
        // The label starts empty and takes its time from `onlineRewardWait`; at 0 it shows no text
        // at all.
        button.add<CountdownLabel>(Countdown{}, 8, Color::RED)
            .worded([](int left) { return left > 0 ? dateFormate(left) : ""; })
            .following(btnCountdownStarted, onlineRewardWait)
            .at(button.width() / 2, -7.5);
    }
}

// Marks of other button groups are ignored. Turning a dot off never rebuilds the grid; only a dot
// turned on that `showMark` could not place does.
void SignInLayer::updateBtnAction_new(ActivityButton mark, bool shown) {
    if (groupOf(mark) != ButtonGroup::Welfare) return;
    // Its button may have become due.
    if (!grid->showMark(mark, shown) && shown) updateBtn();
}

}  // namespace ink
