#pragma once

#include "game/protocol/RewardEntries.h"
#include "game/protocol/protocol_c2s_reward_boxes.h"

namespace ink {

inline constexpr MessageType S2C_PASS_GATE_REWARD_NTF = S2C_INSTANCE_SEGMENT + 12;
inline constexpr MessageType S2C_FORCE_APPLY_REWARD_RESULT = S2C_INSTANCE_SEGMENT + 13;

/// The reward of a cleared story instance or of a won team battle.
struct PassGateReward {
    /// A grade byte. It is sent signed, but only its two halves count (they add up to the grade), so it is kept as its
    /// bits, as a battle report keeps its own.
    std::uint8_t estimate{};
    std::int64_t id{};
    std::int32_t money{}, antecedent{};
    std::vector<HeroExpGain> hero;
    /// The boxes with content come first; an id of 0 is no box.
    std::array<WonItem, MAX_REWARD_BOX_COUNT> item{};

    std::vector<WonItem> boxes() const {
        const auto filled = std::ranges::count_if(item, [](const WonItem& box) { return box.id != 0; });
        return {item.begin(), item.begin() + filled};
    }

    void fields(Wire& wire) {
        wire(estimate, id, money, antecedent);
        wire.list<std::int8_t>(hero, MAX_ARRAY_MEMBER_COUNT);
        wire(item);
    }
};

struct Packet_S2C_PassGateRewardNtf {
    static constexpr MessageType MESSAGE = S2C_PASS_GATE_REWARD_NTF;
    PassGateReward reward;

    void fields(Wire& wire) { wire(reward); }
};

enum class ForceApplyResult : std::int32_t { Opened = 0, Refused = 1 };

struct Packet_S2C_ForceApplyRewardResult {
    static constexpr MessageType MESSAGE = S2C_FORCE_APPLY_REWARD_RESULT;
    ForceApplyResult result{};

    void fields(Wire& wire) { wire(result); }
};

}  // namespace ink
