#pragma once

#include <vector>

#include "game/protocol/protocol_base.h"

/// The replies of the training slots. The slots themselves come with the start-of-play messages.
namespace ink {

inline constexpr MessageType S2C_HERO_CULTURE_TRAIN_RESULT = 8813;
inline constexpr MessageType S2C_HERO_CULTURE_FAST_TRAIN_RESULT = 8814;
inline constexpr MessageType S2C_HERO_CULTURE_ACTIVE_RESULT = 8815;
inline constexpr MessageType S2C_HERO_CULTURE_CHANGE_RESULT = 8816;

/// The most fast trainings of one reply that are kept; the others are read and dropped.
inline constexpr std::size_t MAX_TRAININGS_IN_REPLY = 1000;

enum class TrainingResult : std::int8_t {
    Ok = 1,
    /// A change that the server refuses with a tip.
    HeroRefused = 12,
};

enum class TrainingHit : std::int8_t { Normal = 1, Big = 2 };

struct Packet_S2C_HeroCultureTrainResult {
    static constexpr MessageType MESSAGE = S2C_HERO_CULTURE_TRAIN_RESULT;
    TrainingResult result = TrainingResult::Ok;
    std::int32_t exp_added{};
    /// 1 for a critical training.
    std::int8_t exp_type{};
    std::int32_t pos{};

    void fields(Wire& wire) { wire(result, exp_added, exp_type, pos); }
};

struct TrainingGain {
    TrainingHit type = TrainingHit::Normal;
    std::int32_t value{};

    void fields(Wire& wire) { wire(type, value); }
};

struct Packet_S2C_HeroCultureFastTrainResult {
    static constexpr MessageType MESSAGE = S2C_HERO_CULTURE_FAST_TRAIN_RESULT;
    TrainingResult result = TrainingResult::Ok;
    std::vector<TrainingGain> trainings;
    std::int32_t pos{};

    void fields(Wire& wire) {
        wire(result);
        wire.list<std::uint32_t>(trainings, MAX_TRAININGS_IN_REPLY);
        wire(pos);
    }
};

struct Packet_S2C_HeroCultureActiveResult {
    static constexpr MessageType MESSAGE = S2C_HERO_CULTURE_ACTIVE_RESULT;
    TrainingResult result = TrainingResult::Ok;
    std::int32_t break_level{};
    std::int32_t pos{};
    /// Read and not used.
    std::int32_t need_inner_force_round{}, need_inner_force_lvl{};

    void fields(Wire& wire) { wire(result, break_level, pos, need_inner_force_round, need_inner_force_lvl); }
};

/// It does not name the hero: that is the one of the change request that it answers.
struct Packet_S2C_HeroCultureChangeResult {
    static constexpr MessageType MESSAGE = S2C_HERO_CULTURE_CHANGE_RESULT;
    TrainingResult result = TrainingResult::Ok;
    std::int32_t pos{};

    void fields(Wire& wire) { wire(result, pos); }
};

}  // namespace ink
