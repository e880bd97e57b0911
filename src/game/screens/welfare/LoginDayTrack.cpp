/*
 * Draws the login rewards as a row of chests, one for each row of the reward table, and lets the
 * player claim them in order. Tapping a box lists its reward; the button below it, present once
 * enough days are counted, sends the claim. The answer arrives by a signal, after which the chest
 * is shown opened and its button is greyed. Two counts steer this: day_count decides which rows
 * get a button, and index tells how many rows are claimed.
 */
#include "game/screens/welfare/LoginDayTrack.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_reward.h"
#include "game/protocol/protocol_s2c_reward.h"
#include "game/screens/welfare/RewardTips.h"
#include "game/state/LoginRewardStore.h"
#include "game/tables/xml_login_reward.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Window.h"

namespace ink {
namespace {

constexpr Size AREA{306, 122};
constexpr Size BOX{54, 64};

void claimRow(int row, Node& track) {
    // Rows are claimed strictly in order: with index 3 only row 4 passes, and row 5 gets the tip.
    if (row - 1 != loginRewardStatus().index) return showTip("loginReward.label.lowFirst");
    if (!loginDayClaims.begin({row, Asker(track)})) return;
    // The request names no row, so the check above is what ties the tapped button to the row that
    // is claimed next.
    sendAndWait<Packet_S2C_GetLoginRewardResult>(Packet_C2S_GetLoginReward{});
}

void listReward(const ResourceReward& reward, const Node& box) {
    RewardLines lines;
    for (const ItemReward& item : reward.item) lines.addItem(item.id, item.quality, item.count);
    lines.addAmount("common.label.money", reward.money);
    lines.addAmount("common.label.antecedent", reward.antecedent);
    lines.addAmount("xinfa.label.xiuwei", reward.xiuwei);
    lines.addAmount("common.label.exp", reward.exp);
    lines.addAmount("common.label.gold", reward.gold);
    lines.addAmount("common.label.prestige", reward.prestige);
    lines.addAmount("common.label.stamina", reward.stamina);
    lines.addAmount("loginReward.label.contris", reward.gangcontris);
    constexpr double LEFT_OF_BOX = 100;
    lines.showLeftOf(box, LEFT_OF_BOX);
}

void addDayNumber(Node& box, int day) {
    constexpr Size UNIT{24, 13};
    constexpr double Y = BOX.height - 11;
    auto& number = box.add<PictureNumber>("UI/244_", day, PictureNumber::Naming::Plain, 10);
    // The number and its unit are centred as one piece: a number 12 wide gives (54 - 12 - 24) / 2
    // = 9, and the unit starts at 21.
    const double left = (BOX.width - number.width() - UNIT.width) / 2;
    number.at(left, Y);
    box.add<DynamicSprite>("UI/243.png").sized(UNIT).anchored(Anchor::Left).at(left + number.width(), Y);
}

}  // namespace

LoginDayTrack::LoginDayTrack() : DynamicScale9Sprite("UI/ui_13_13.png", AREA) {
    add<DynamicSprite>("UI/242.png").anchored(Anchor::Left).at(6, 109);
    add<Label>(commonText("loginReward.label.daysCount", loginRewardStatus().day_count), 10, Color::GREEN)
        .anchored(Anchor::Right)
        .at(AREA.width - 10, 109)
        .fitted(150);

    const auto& rewards = g_login_reward->login_reward;
    for (int row = 1; row <= rewards.size(); ++row) {
        // Each row gets an equal share of the width between margins of 4, and stands in its
        // middle. With 5 rows a share is 59.6, so row 1 is at 33.8 and row 5 at 272.2.
        addDay(row, rewards.at(row), 4 + (row - 0.5) * (AREA.width - 8) / rewards.size());
    }

    // A track opened since the claim, after the wait had run out, shows the chest opened but tells nothing; nor does
    // the track that claimed once the player gave up waiting there: he has gone on.
    loginDayAnswered.connect(*this, [this](bool isGranted, const Asker& asker, bool waitedFor) {
        // A granted row that the window drew with no claim button (the server counted more days than it was drawn
        // with) is left as drawn: the window shows the status that it opened with.
        if (isGranted && hasClaimButton(loginRewardStatus().index)) showClaimed(loginRewardStatus().index);
        if (waitedFor && asker.stillOn(*this)) showClaimTip(isGranted);
    });
}

void LoginDayTrack::addDay(int row, const LoginDayReward& reward, double x) {
    auto& box = add<Button>().at(x, 64);
    box.addFace<DynamicScale9Sprite>(Face::Normal, "UI/ui_13_521.png", BOX);
    // The reward is kept by reference into the reward table, so that table must not be replaced
    // while a track is open.
    box.setOnTap([&reward, &box] { listReward(reward, box); });
    addDayNumber(box, reward.day);

    Day& day = days[row];
    day.chest = box.add<DynamicSprite>("UI/ui_4_132_01.png").sized(38, 38).at(BOX.width / 2, 23);
    const LoginRewardStatus status = loginRewardStatus();
    // This compares days, while the index below compares rows. A third row that asks for day 7 has
    // no button when 5 days are counted.
    if (reward.day <= status.day_count) {
        const auto claim = [this, row] { claimRow(row, *this); };
        day.claim = add<TextButton>(commonText("loginReward.label.get"), claim, Size{BOX.width, 22}).at(x, 17);
        day.claim->caption().setColor(Color::YELLOW);
    }
    // Last, because showClaimed changes the chest and the button, and finds them through the entry
    // filled above.
    if (row <= status.index) showClaimed(row);
}

bool LoginDayTrack::hasClaimButton(int row) const {
    const auto found = days.find(row);
    // False both for a row that the track does not have and for one drawn without a button.
    return found != days.end() && found->second.claim;
}

void LoginDayTrack::showClaimed(int row) {
    constexpr Color CLAIMED{204, 204, 204};
    const auto found = days.find(row);
    // The index comes from the store and may name no row of this track, as 0 does before the first
    // claim.
    if (found == days.end()) return;

    const Day& day = found->second;
    day.chest->show("UI/ui_4_132_02.png");
    // The chest opens even where no button was drawn; only the greying is left out.
    if (!day.claim) return;
    day.claim->setEnabled(false);
    day.claim->captioned(commonText("loginReward.label.got"), 11, CLAIMED);
}

}  // namespace ink
