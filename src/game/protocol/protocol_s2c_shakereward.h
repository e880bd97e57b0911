/*
 * Lays out the replies of the shake game, its word collection and the timed activities as plain
 * records. Each record lists its members in `fields` in the order in which they travel, and one
 * that holds others, such as the icon rewards, passes through theirs in turn. The words travel as
 * a `WordSet`, the same type for those collected and those a reward requires. Reordering or
 * retyping a member in `fields` changes the message itself.
 */
#pragma once

#include "game/protocol/protocol_c2s_shakereward.h"

namespace ink {

inline constexpr MessageType S2C_SHAKEREWARD_MAIN_INFOS = S2C_SHAKEREWARD_SEGMENT + 0;
inline constexpr MessageType S2C_SHAKEREWARD_ICON_REWARDS = S2C_SHAKEREWARD_SEGMENT + 1;
inline constexpr MessageType S2C_SHAKEREWARD_START = S2C_SHAKEREWARD_SEGMENT + 2;
inline constexpr MessageType S2C_SHAKEREWARD_GET_REWARD = S2C_SHAKEREWARD_SEGMENT + 3;
inline constexpr MessageType S2C_ACTIVITY_STATUS = S2C_SHAKEREWARD_SEGMENT + 4;
inline constexpr MessageType S2C_SHAKEREWARD_REWARD_NTF = S2C_SHAKEREWARD_SEGMENT + 5;

enum class ShakeOutcome : std::int8_t { Granted = 0, Failed = 1 };

/// Words of the collection, by their position from 1. A position outside the byte is never in the set.
struct WordSet {
    // Equals the number of bits in `bits`; a ninth word would need a wider member, which would
    // also change what travels.
    static constexpr int CAPACITY = 8;
    std::uint8_t bits{};

    // With `bits` at 5, words 1 and 3 are in the set and word 2 is not.
    bool has(int word) const { return (bits & bitOf(word)) != 0; }
    // A position out of range adds a zero mask and leaves the set as it was; adding a word twice
    // changes nothing either.
    void add(int word) { bits |= bitOf(word); }
    void fields(Wire& wire) { wire(bits); }

private:
    static std::uint8_t bitOf(int word) {
        // The range is checked before the shift, since a shift by a negative count is undefined.
        // Word 1 gives 1, word 8 gives 128, and 0 or 9 gives 0.
        return word >= 1 && word <= CAPACITY ? static_cast<std::uint8_t>(1 << (word - 1)) : 0;
    }
};

struct ShakeInfo {
    /// Unused: the price shown is that of the rule table.
    std::int32_t cost_gold{};
    /// The ids that name the words' pictures.
    std::vector<std::int32_t> icon_id;
    /// The words collected so far.
    WordSet icon_status;
    /// The emblem's animation under "Effect/", and what a tap on it says.
    std::string exchange_icon, exchange_icon_prompt;
    std::int32_t left_time{};

    void fields(Wire& wire) {
        wire(cost_gold);
        wire.list<std::int8_t>(icon_id);
        wire(icon_status);
        wire.text(exchange_icon);
        wire.text(exchange_icon_prompt);
        wire(left_time);
    }
};

// Adds only the message number; the layout is inherited from `ShakeInfo`.
struct Packet_s2c_ShakeReward_Infos : ShakeInfo {
    static constexpr MessageType MESSAGE = S2C_SHAKEREWARD_MAIN_INFOS;
};

struct IconRewardItem {
    std::int32_t id{}, quality{}, count{};

    void fields(Wire& wire) { wire(id, quality, count); }
};

struct IconRewardCrystal {
    // One byte, where an item's id takes four, so the two kinds of reward need records of their
    // own.
    std::int8_t id{};
    std::int32_t num{};

    void fields(Wire& wire) { wire(id, num); }
};

/// What a set of words is exchanged for.
struct IconReward {
    enum class Status : std::int8_t { Unclaimed = 0, Claimed = 1 };

    std::int32_t id{};
    /// The words that it requires.
    WordSet icon_status;
    Status reward_status{};
    std::int32_t money{}, gold{}, exp{}, stamina{}, prestige{}, xiuwei{}, contri{};
    std::vector<IconRewardItem> items;
    std::vector<IconRewardCrystal> crystals;

    // Any status byte other than 1 counts as unclaimed.
    bool isClaimed() const { return reward_status == Status::Claimed; }

    void fields(Wire& wire) {
        wire(id, icon_status, reward_status, money, gold, exp, stamina, prestige, xiuwei, contri);
        wire.list<std::int16_t>(items);
        wire.list<std::int16_t>(crystals);
    }
};

struct Packet_s2c_ShakeReward_IconRewards {
    static constexpr MessageType MESSAGE = S2C_SHAKEREWARD_ICON_REWARDS;
    std::vector<IconReward> rewards;

    void fields(Wire& wire) { wire.list<std::int16_t>(rewards); }
};

struct IconGridReward {
    // The values count up from Money = 0 to Item = 8 and travel as they are, so a new kind belongs
    // at the end: one put in between would shift those after it.
    enum class Kind : std::int8_t { Money, Gold, Antecedents, Prestige, Xiuwei, Exp, Contribution, Crystal, Item };

    Kind type{};
    std::int32_t count{}, id{}, quality{};

    void fields(Wire& wire) { wire(type, count, id, quality); }
};

struct ShakeReward {
    std::array<IconGridReward, 3> rewards;
    /// The position of the word won, or 0 for none.
    std::int32_t icon_id{};
    IconGridReward word_reward;

    // `word_reward` is passed even when `icon_id` is 0, so the layout does not depend on whether a
    // word was won.
    void fields(Wire& wire) { wire(rewards, icon_id, word_reward); }
};

struct Packet_s2c_ShakeReward_Start {
    static constexpr MessageType MESSAGE = S2C_SHAKEREWARD_START;
    ShakeOutcome result{};
    ShakeType shake_type{};
    ShakeReward reward;

    // The reward is passed whatever the result says; look at `result` before using it.
    void fields(Wire& wire) { wire(result, shake_type, reward); }
};

struct Packet_s2c_ShakeReward_GetReward {
    static constexpr MessageType MESSAGE = S2C_SHAKEREWARD_GET_REWARD;
    ShakeOutcome result{};

    // Carries the outcome alone, so the reply does not tell which reward was asked for.
    void fields(Wire& wire) { wire(result); }
};

/// Every timed activity reports its state with this.
struct Packet_s2c_Activity_Status {
    static constexpr MessageType MESSAGE = S2C_ACTIVITY_STATUS;
    std::int32_t activity_id{}, left_time{};

    void fields(Wire& wire) { wire(activity_id, left_time); }
};

struct Packet_s2c_ShakeReward_Reward_Ntf {
    static constexpr MessageType MESSAGE = S2C_SHAKEREWARD_REWARD_NTF;
    enum class Prize : std::int8_t { Word = 0, Collection = 1 };

    Prize reward_type{};
    std::int64_t charac_id{};
    std::string name;
    std::int16_t if_lvl{};
    std::int32_t inner_force_round{};
    // One byte here, though `ShakeReward` carries its `icon_id` in four.
    std::int8_t icon_id{};

    void fields(Wire& wire) {
        wire(reward_type, charac_id);
        wire.text(name);
        wire(if_lvl, inner_force_round, icon_id);
    }
};

}  // namespace ink
