#pragma once

#include <cstdint>
#include <vector>

#include "game/protocol/protocol_s2c_sub_skill.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The stones of one hero's skill, slot by slot.
struct StoneSlots {
    std::int32_t heroId{}, skillId{};
    std::vector<PacketSubSkillSlot> filled;
};

/// The role's skill stones and stone score. The veteran has stones in slots, some held and a score to spend.
struct StoneBag {
    explicit StoneBag(Role& role);

    /// 0 when none is held.
    std::uint32_t held(int modelId) const;
    void add(int modelId, std::uint32_t count);
    /// False, and nothing taken, when fewer are held.
    bool take(int modelId, std::uint32_t count);
    /// The row of a hero's skill, made empty on first use for a skill that has sub-skills; else null.
    StoneSlots* slotsOf(int heroId, int skillId);

    std::vector<PacketScrollInfo> stones;
    std::uint32_t score{};
    std::vector<StoneSlots> slots;
};

}  // namespace ink::sandbox
