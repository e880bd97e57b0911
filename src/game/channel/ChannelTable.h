#pragma once

#include <span>
#include <string_view>

#include "game/channel/ChannelRecord.h"

namespace ink {

/// Builds of one family sign in the same way and share their hosts and pages.
enum class ChannelFamily { Test, Maker, Sdk, Publisher, Vietnamese };

/// What a channel does not take from its family.
struct ChannelRow {
    int id;
    ChannelFamily family;
    StartScreen startScreen;
    std::string_view name, type, flag, agent;
    /// Below "/Update/".
    std::string_view updateFolder;
    Version version;
    RechargeWay recharge;
    /// Of `ChannelTrait`s.
    unsigned traits = 0;
    /// The sub-channel of a publisher's build.
    int aid = 0;
    /// The content provider of a Vietnamese build.
    std::string_view cp = {};
};

/// Where a build departs from its family.
enum ChannelTrait : unsigned {
    SITE = 1U << 0,
    GIFT = 1U << 1,
    GIFT_91 = 1U << 2,
    BUG_REPORT = 1U << 3,
    GUESTS = 1U << 4,
    LOGIN_SDK = 1U << 5,
    ANTI_ADDICTION = 1U << 6,
    SHORT_CONTACTS = 1U << 7,
    FULL_CONTACTS = 1U << 8,
    NO_CONTACTS = 1U << 9,
    NO_GROUP = 1U << 10,
    NO_SNS = 1U << 11,
    SNS_360 = 1U << 12,
    /// Sold in another company's store: no pages of the publisher, and a smallest purchase.
    OTHER_STORE = 1U << 13,
    VIETNAMESE_TEXTS = 1U << 14,
};

std::span<const ChannelRow> channelTable();

}  // namespace ink
