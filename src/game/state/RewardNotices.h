#pragma once

#include "game/protocol/protocol_s2c_util.h"

namespace ink {

// Chat lines about rewards. A reward whose id or quality the tables lack is left out.

/// One line with all that the player got from an item.
void announceOpenedItem(const RewardEquipItem& opened, const RewardNotice& gains);

// One line for each prize.
void announceLotteryWin(const RewardWinner& winner, const std::vector<CommonRewardItem>& prizes);
void announceGoldEggWin(const RewardWinner& winner, const RewardNotice& prizes);

}  // namespace ink
