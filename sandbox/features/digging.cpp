/*
 * Runs the role's digging field, which holds at most one crystal: it is generated for money,
 * raised with gold or items, and picked up into the bag. The handlers share the session's
 * DiggingField, and both ways of raising go through grown(), which keeps level, value and item in
 * step. Refusals are settled before the field changes, and the replies carry the new state for the
 * client to show.
 */
#include "game/formulas/digging.h"

#include <algorithm>
#include <optional>

#include "game/protocol/protocol_c2s_dig.h"
#include "game/protocol/protocol_s2c_dig.h"
#include "game/tables/xml_dig.h"
#include "game/tables/xml_vip.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

// The value is a running total over all levels, not progress within the current one. The item
// follows from the level, so build crystals with DiggingField::at instead of setting the fields
// apart.
struct DugCrystal {
    int itemId{}, level{}, value{};
};

/// The role's digging field. The veteran has picked one crystal up today and is part-way through growing another, of
/// level 3: its value has passed the 60 that make that level and not yet the 100 of the next.
struct DiggingField {
    explicit DiggingField(Role& role) {
        if (!role.isVeteran()) return;
        obtained = 1;
        crystal = at(3, 75);
    }

    static DugCrystal at(int level, int value) {
        return {.itemId = g_dig->kItems.at(level).item_id, .level = level, .value = value};
    }

    // Rises at pick-up, not at generation, and is what generate() holds against the VIP allowance.
    int obtained = 0;
    std::optional<DugCrystal> crystal;
};

/// Adds value and lets the crystal rise through the levels that it passes; at the top it stops at full.
DugCrystal grown(DugCrystal crystal, int added) {
    // The number of rows serves as the highest level, so the table's levels must run without gaps
    // up to its size.
    const int top = static_cast<int>(g_dig->kItems.size());
    crystal.value += added;
    while (crystal.level < top && crystal.value >= crystalTargetValue(crystal.level)) crystal.level += 1;
    // Below the top the loop has already left the value under its target, so only the last level
    // needs the cap. Surplus is otherwise kept: level 3 at 75 plus 30 gives 105, which passes 100
    // and enters level 4 still at 105.
    if (crystal.level == top) crystal.value = std::min(crystal.value, crystalTargetValue(top));
    return DiggingField::at(crystal.level, crystal.value);
}

bool isFull(const DugCrystal& crystal) {
    return isCrystalFull(crystal.level, crystal.value);
}

// The pick-up count goes out with or without a crystal, so the client learns it from an empty
// field too.
void query(Session& session, const Packet_C2S_DigQuery&) {
    const DiggingField& field = session.state<DiggingField>();
    if (!field.crystal) {
        return session.send(
            Packet_S2C_DigQueryResult{.cResult = DigResult::DIG_ERROR_NOT_EXIST_ITEM, .iObtainCount = field.obtained});
    }
    session.send(Packet_S2C_DigQueryResult{.iObtainCount = field.obtained,
                                           .iItemId = field.crystal->itemId,
                                           .iCurValue = field.crystal->value,
                                           .iBegLvl = 1,
                                           .iCurLvl = field.crystal->level});
}

void generate(Session& session, const Packet_C2S_DigGenerate&) {
    DiggingField& field = session.state<DiggingField>();
    RoleRecord& record = session.state<RoleRecord>();
    const int allowance = vipPrivilegeAt(record.vip_level, VipPrivilege::CrystalExtractions);
    const auto refuse = [&](DigResult why) { session.send(Packet_S2C_DigGenerateResult{.cResult = why}); };
    if (field.crystal) return refuse(DigResult::DIG_ERROR_EXIST_ITEM);
    if (field.obtained >= allowance) return refuse(DigResult::DIG_ERROR_EXCEED_RECEIVE_LIMIT);
    // Payment is the last check, so an occupied field or a spent allowance costs no money.
    if (!record.payMoney(g_dig->iDigMoneyCost)) return refuse(DigResult::DIG_ERROR_NO_ENOUGH_MONEY);
    // The target of level 0 is the value at which level 1 begins, just as the target of level 2,
    // 60, begins level 3.
    field.crystal = DiggingField::at(1, crystalTargetValue(0));
    session.send(Packet_S2C_DigGenerateResult{.iItemId = field.crystal->itemId,
                                              .iCurLvl = field.crystal->level,
                                              .iCurValue = field.crystal->value,
                                              .fMoney = record.money});
}

// A crystal can be picked up at any level, full or not. Doing so empties the field for the next
// one and uses up one of the allowance.
void receive(Session& session, const Packet_C2S_DigReceive&) {
    DiggingField& field = session.state<DiggingField>();
    if (!field.crystal) return session.send(Packet_S2C_DigReceiveResult{DigResult::DIG_ERROR_NOT_EXIST_ITEM});
    // Copied out because the reset below destroys the crystal while the reply still needs its
    // item.
    const int model = field.crystal->itemId;
    giveItem(session, model);
    field.crystal.reset();
    field.obtained += 1;
    session.send(Packet_S2C_DigReceiveResult{.iItemId = model});
    countSideTaskOf(session, DIG_SIDE_TASK);
}

void growWithGold(Session& session, const Packet_C2S_DigNormalGrow&) {
    DiggingField& field = session.state<DiggingField>();
    RoleRecord& record = session.state<RoleRecord>();
    const auto refuse = [&](DigResult why) { session.send(Packet_S2C_DigNormalGrowResult{.cResult = why}); };
    if (!field.crystal) return refuse(DigResult::DIG_ERROR_NOT_EXIST_ITEM);
    // Tested before the price is worked out, so a crystal with nothing left to gain is not
    // charged.
    if (isFull(*field.crystal)) return refuse(DigResult::DIG_ERROR_GROW_TOP_LEVEL);
    if (!record.payGold(crystalRaisePrice(field.crystal->level, field.crystal->value))) {
        return refuse(DigResult::DIG_ERROR_NO_ENOUGH_GOLD);
    }
    // Adds exactly what the level still lacks: at level 3 with 75 that is 100 - 75 = 25, which
    // lifts the crystal to level 4. At the top level it fills the crystal and the level stays.
    field.crystal = grown(*field.crystal, crystalTargetValue(field.crystal->level) - field.crystal->value);
    session.send(Packet_S2C_DigNormalGrowResult{.iItemId = field.crystal->itemId,
                                                .iCurLvl = field.crystal->level,
                                                .iCurValue = field.crystal->value,
                                                .fGold = record.golds});
}

void growWithItem(Session& session, const Packet_C2S_DigItemGrow& request) {
    DiggingField& field = session.state<DiggingField>();
    const auto refuse = [&](DigResult why) { session.send(Packet_S2C_DigItemGrowResult{.cResult = why}); };
    if (!field.crystal) return refuse(DigResult::DIG_ERROR_NOT_EXIST_ITEM);
    if (isFull(*field.crystal)) return refuse(DigResult::DIG_ERROR_GROW_TOP_LEVEL);
    // The current level decides both which item model feeds the crystal and how much it adds, so a
    // rise may call for another model next time.
    const DigGrowth& growth = crystalGrowthAt(field.crystal->level);
    Inventory& bag = session.state<Inventory>();
    // The request names a stack in the bag, not a model. The stack is looked up and its model
    // compared before one is consumed, so a wrong item is refused without being used up.
    const ItemInstance* stack = bag.find(request.iItemId);
    // The client lowers the stack by itself.
    if (!stack || stack->model_id != growth.itemID || !bag.consume(request.iItemId, 1)) {
        return refuse(DigResult::DIG_ERROR_NOT_EXIST_ITEM);
    }
    field.crystal = grown(*field.crystal, growth.grow);
    session.send(Packet_S2C_DigItemGrowResult{.iItemId = field.crystal->itemId,
                                              .iCurLvl = field.crystal->level,
                                              .iCurValue = field.crystal->value,
                                              .iUseItemId = request.iItemId});
}

// Entering and leaving the field change no state and get no reply.
void noticed(Session&, const Packet_C2S_DigEnterNtf&) {}
void left(Session&, const Packet_C2S_DigExitNtf&) {}

// No request is named here: a handler's packet parameter alone shows which one it answers.
const Feature digging([](Sandbox& sandbox) {
    sandbox.on(query);
    sandbox.on(generate);
    sandbox.on(receive);
    sandbox.on(growWithGold);
    sandbox.on(growWithItem);
    sandbox.on(noticed);
    sandbox.on(left);
});

}  // namespace
}  // namespace ink::sandbox
