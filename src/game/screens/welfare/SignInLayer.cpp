#include "game/screens/welfare/SignInLayer.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_online_activity.h"
#include "game/screens/welfare/WelfareEntries.h"
#include "game/state/RewardPackStore.h"
#include "game/toolkit/EmblemButton.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PublicWidget.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size FRAME{376, 208};
constexpr Size VIEW{348, 155};
constexpr Size PITCH{57, 53};
constexpr int COLUMNS = 6;

std::string onlineRewardCountdown() {
    const int left = allRewards.onlineRewards ? allRewards.onlineRewards->wait.left() : 0;
    return left > 0 ? dateFormate(left) : "";
}

}  // namespace

void SignInLayer::show() {
    openScreen<SignInLayer>();
}

SignInLayer::SignInLayer() : Dialog(FRAME, "UI/ui_13_105.png") {
    panel().add<DynamicSprite>("UI/003.png").scaled(1.4).at(FRAME.width / 2, FRAME.height - 18);
    grid = panel().add<ScrollView>(VIEW).at(15, 16);
    updateBtn();

    btnActionChanged.connect(*this,
                             [this](ActivityButton button, bool marked) { updateBtnAction_new(button, marked); });
    s2c_dispatch_all.listen<Packet_s2c_OnlineActivityUpdate>(*this, [this](const auto&) { updateBtn(); });
}

void SignInLayer::updateBtn() {
    grid->content().removeAllChildren();
    markable.clear();

    const std::vector<WelfareEntry> entries = dueWelfareEntries();
    const int rows = (static_cast<int>(entries.size()) + COLUMNS - 1) / COLUMNS;
    const double height = std::max(VIEW.height, PITCH.height * rows);
    grid->setContentSize({VIEW.width, height});
    grid->scrollToStart();

    int slot = 0;
    for (const WelfareEntry& entry : entries) {
        const int row = slot / COLUMNS;
        const int column = slot++ % COLUMNS;
        addButton(entry).at(30 + PITCH.width * column, height - 20 - PITCH.height * row);
    }
}

Button& SignInLayer::addButton(const WelfareEntry& entry) {
    Button& button = grid->content().add<WordMenuItem>(entry.icon, entry.word, [this, entry] {
        if (entry.closesHub) close();
        entry.open();
    });
    if (!entry.mark) return button;

    markable[*entry.mark] = button;
    setAttentionRing(button, isButtonMarked(*entry.mark));
    if (entry.mark == BTN_ONLINEREWARD) {
        button.add<TickingLabel>(onlineRewardCountdown, 8, Color::RED).at(button.width() / 2, -7.5);
    }
    return button;
}

void SignInLayer::updateBtnAction_new(ActivityButton button, bool marked) {
    if (groupOf(button) != ButtonGroup::Welfare) return;
    if (const auto shown = markable.find(button); shown != markable.end()) {
        return setAttentionRing(*shown->second, marked);
    }
    // Its button may have become due.
    if (marked) updateBtn();
}

}  // namespace ink
