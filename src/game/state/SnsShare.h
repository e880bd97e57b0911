#pragma once

#include <string>

#include "platform/shell/InkChannel_Help.h"

namespace ink {

struct SocialNetwork;

enum class ShareType { Game = 0, BattleReport = 1 };
enum class SharedResult { Victory = 1, Defeat = 2 };

struct SnsShareRequest {
    ShareType type = ShareType::Game;
    SnsNetwork sns = SnsNetwork::SNS_TENCENT;

    // Battle reports only
    SharedResult result = SharedResult::Victory;
    std::string atkAndDefText;
    std::string reportURL;
};

/// The channel's entry for one of the two microblogs, or null.
const SocialNetwork* channelNetwork(SnsNetwork network);

/// A slogan, the game's account on the network, and the time.
std::string composeShareText(const SnsShareRequest& request);

}  // namespace ink
