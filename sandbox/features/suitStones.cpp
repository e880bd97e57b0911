/*
 * Keeps the role's suit stones in two places: loose ones in StoneHoard beside the crystals, inlaid
 * ones as packed ids on the items of the Inventory. Inlaying and removing carry a stone between
 * the two for money, upgrading spends crystals and money on a level, and resolving, degrading or
 * advancing a loose stone brings crystals back. A refused request is still answered, with one code
 * for every reason. When an inlaid stone changes, the new stone_id must be written before
 * tellSetEffect runs, because the set effect is worked out from the items as they stand then.
 */
#include "game/formulas/suitStones.h"

#include <algorithm>

#include "game/protocol/protocol_c2s_suitstone.h"
#include "game/protocol/protocol_s2c_suitstone.h"
#include "game/tables/xml_items.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SuitStones.h"

namespace ink::sandbox {

// Only a veteran starts with stones and crystals; for another role both containers begin empty.
// Each entry of loose is a stone, as model and level, with its count: {{2, 4}, 1} is one stone of
// model 2 at level 4.
StoneHoard::StoneHoard(Role& role) {
    if (!role.isVeteran()) return;
    // Three of one id to inlay, a stone near the top, one at the top, and two that can advance.
    loose = {{{1, 0}, 3}, {{2, 4}, 1}, {{10, 8}, 1}, {{3, 9}, 1}, {{12, 0}, 2}};
    // Crystal kind to amount: 300 of kind 0 and 20000 of kind 1.
    crystals = {{0, 300}, {1, 20000}};
}

// A kind without an entry counts as 0, and asking for it adds no entry.
int StoneHoard::crystalsOf(int kind) const {
    const auto found = crystals.find(kind);
    return found == crystals.end() ? 0 : found->second;
}

// All or nothing: the test comes before the subtraction, so an amount cannot fall below zero. Out
// of 300, taking 301 returns false and leaves 300, while taking 300 erases the entry, so
// answerCrystals no longer lists that kind.
bool StoneHoard::takeCrystals(int kind, int count) {
    if (crystalsOf(kind) < count) return false;
    crystals[kind] -= count;
    if (crystals[kind] == 0) crystals.erase(kind);
    return true;
}

namespace {

using enum SuitStoneResult;
constexpr auto REFUSED = static_cast<SuitStoneResult>(1);
// The kind that advance credits. Its reply carries an amount but no kind, unlike the reply of
// degrade, which names both.
constexpr int ADVANCE_REFUND_CRYSTAL = 1;

SuitStoneResult verdict(bool done) {
    return done ? Done : REFUSED;
}

/// Equipment of the role's that can take a stone: quality 0 cannot.
ItemInstance* findEquipment(Session& session, std::int64_t itemId) {
    // Null stands for an item the role does not hold, a model absent from the table, or a thing
    // that is not equipment; the callers turn it into a refusal.
    ItemInstance* item = session.state<Inventory>().find(itemId);
    const ItemConfig* model = item ? g_items.find(item->model_id) : nullptr;
    return model && model->isEquipment() && item->qnt_type != 0 ? item : nullptr;
}

// Takes the whole price or nothing; money equal to the price is enough. Callers put it last in a
// chain of &&, so that no money goes when another condition fails.
bool pay(Session& session, double money) {
    auto& record = session.state<RoleRecord>();
    if (record.money < money) return false;
    record.money -= money;
    return true;
}

/// The effect of the lead hero's best set that reaches one, or -1, as the server tells every client on the map.
std::int16_t leadSetEffect(Session& session) {
    // Only stones on the items of the lead hero count; those worn by other heroes are passed over.
    std::vector<SuitStoneId> worn;
    const int lead = session.state<RoleRecord>().hero_id;
    for (const ItemInstance& item : session.state<Inventory>().items) {
        if (item.hero_id == lead && item.stone_id != NO_STONE) worn.push_back(SuitStoneId::unpacked(item.stone_id));
    }
    // The highest needLevel reached wins across all sets. With a level sum of 15 and enough
    // stones, a row that needs 10 is chosen and one that needs 20 is not. The comparison is
    // strict, so of two equal rows the first one met stays.
    int best = -1, bestLevel = 0;
    for (const auto& [model, set] : stoneSetsOf(worn)) {
        const SuitStoneConfig* stone = g_suitStone->stones.find(model);
        if (!stone) continue;
        for (const auto& [needLevel, effect] : stone->effects) {
            if (set.levelSum >= needLevel && set.count >= effect.needCount && needLevel > bestLevel) {
                best = effect.id;
                bestLevel = needLevel;
            }
        }
    }
    return static_cast<std::int16_t>(best);
}

// An item of another hero cannot alter the lead hero's effect, so nothing is sent for it.
void tellSetEffect(Session& session, const ItemInstance& item) {
    if (item.hero_id != session.state<RoleRecord>().hero_id) return;
    // Everyone connected hears of it: a client shows it only for a figure on its own map.
    session.sandbox.push(Packet_S2C_SuitStoneEffectNtf{session.state<RoleRecord>().roleid, leadSetEffect(session)});
}

void answerList(Session& session, const Packet_C2S_SuitStoneGetAll&) {
    session.send(Packet_S2C_SuitStoneGetAllResult{session.state<StoneHoard>().loose});
}

void answerCrystals(Session& session, const Packet_C2S_SuitStoneQueryCrystal&) {
    session.send(Packet_S2C_SuitStoneQueryCrystalResult{session.state<StoneHoard>().crystals});
}

void inlay(Session& session, const Packet_C2S_SuitStoneInlay& request) {
    auto& hoard = session.state<StoneHoard>();
    ItemInstance* item = findEquipment(session, request.item_id);
    const SuitStoneConfig* model = findStoneModel(request.stone_id);
    // The item must be free of a stone, as an inlaid one is not replaced: it has to be removed
    // first. Payment is tested last and is the only test here that changes anything.
    const bool done = item && model && item->stone_id == NO_STONE && heldStones(hoard.loose, request.stone_id) > 0 &&
                      pay(session, model->inlayCost.money);
    if (done) {
        (void)takeStone(hoard.loose, request.stone_id);
        item->stone_id = request.stone_id.wire();
    }
    session.send(Packet_S2C_SuitStoneInlayResult{verdict(done)});
    if (done) tellSetEffect(session, *item);
    if (done) countSideTaskOf(session, INLAY_SIDE_TASK);
    reportPotential(session);
}

void remove(Session& session, const Packet_C2S_SuitStoneRemove& request) {
    ItemInstance* item = findEquipment(session, request.item_id);
    // A copy of the id, so it can still be put in the hoard whatever happens to the item's own
    // field.
    const SuitStoneId stone = SuitStoneId::unpacked(item ? item->stone_id : NO_STONE);
    // Null covers a missing item, an item without a stone and a stone of unknown model, so the one
    // test of model below is enough.
    const SuitStoneConfig* model = item && item->stone_id != NO_STONE ? findStoneModel(stone) : nullptr;
    const bool done = model && pay(session, model->removeCost.money);
    if (done) {
        // The stone comes back loose at the level it had on the item.
        addStones(session.state<StoneHoard>().loose, stone);
        item->stone_id = NO_STONE;
    }
    session.send(Packet_S2C_SuitStoneRemoveResult{verdict(done)});
    if (done) tellSetEffect(session, *item);
    reportPotential(session);
}

void upgrade(Session& session, const Packet_C2S_SuitStoneUpgrade& request) {
    auto& hoard = session.state<StoneHoard>();
    // An item_id of 0 means a loose stone; any other names the equipment that holds it.
    ItemInstance* item = request.item_id == 0 ? nullptr : findEquipment(session, request.item_id);
    // For an inlaid stone the request must name exactly what the item holds, level included, so a
    // request based on an outdated level is refused.
    const bool owned = request.item_id == 0 ? heldStones(hoard.loose, request.stone_id) > 0
                                            : item && item->stone_id == request.stone_id.wire();
    const SuitStoneLevel* level = request.stone_id.isTopLevel() ? nullptr : findStoneLevel(request.stone_id);
    // Crystals and money are both checked before either is taken, so a role short of one does not
    // lose the other. That is why the results of the two payments below can be ignored.
    const bool affordable = level && hoard.crystalsOf(level->upgrade.crystal) >= level->upgrade.count &&
                            session.state<RoleRecord>().money >= level->upgrade.money;
    const bool done = owned && affordable;
    if (done) {
        (void)hoard.takeCrystals(level->upgrade.crystal, level->upgrade.count);
        (void)pay(session, level->upgrade.money);
        const SuitStoneId raised = request.stone_id.nextLevel();
        // An inlaid stone is raised in place; a loose one is taken out as a single piece and put
        // back at the new level, since stones of different levels are counted apart.
        if (item) {
            item->stone_id = raised.wire();
        } else {
            (void)takeStone(hoard.loose, request.stone_id);
            addStones(hoard.loose, raised);
        }
    }
    session.send(Packet_S2C_SuitStoneUpgradeResult{verdict(done)});
    if (done && item) tellSetEffect(session, *item);
    reportPotential(session);
}

void resolve(Session& session, const Packet_C2S_SuitStoneResolve& request) {
    auto& hoard = session.state<StoneHoard>();
    const SuitStoneLevel* level = findStoneLevel(request.stone_id);
    // An unknown level stops the chain before takeStone, so the stone is kept. Otherwise one loose
    // stone is used up and only crystals return.
    const bool done = level && takeStone(hoard.loose, request.stone_id);
    if (done) hoard.crystals[level->resolve.crystal] += level->resolve.count;
    session.send(Packet_S2C_SuitStoneResolveResult{verdict(done)});
}

void degrade(Session& session, const Packet_C2S_SuitStoneDegrade& request) {
    auto& hoard = session.state<StoneHoard>();
    const SuitStoneConfig* model = findStoneLevel(request.stone_id) ? findStoneModel(request.stone_id) : nullptr;
    // A stone at level 0 has no levels to give back and is refused. takeStone stands last because
    // it already removes the stone.
    if (!model || request.stone_id.level == 0 || !takeStone(hoard.loose, request.stone_id))
        return session.send(Packet_S2C_SuitStoneDegradeResult{REFUSED});
    const CrystalAmount refund = degradeRefund(*model, request.stone_id.level);
    addStones(hoard.loose, SuitStoneId::fromModel(request.stone_id.model));
    hoard.crystals[refund.crystal] += refund.count;
    session.send(Packet_S2C_SuitStoneDegradeResult{
        Done, {{static_cast<std::int8_t>(refund.crystal), static_cast<std::int32_t>(refund.count)}}});
}

/// The new model starts at the first level, and the crystals of the old one's levels come back.
void advance(Session& session, const Packet_C2S_SuitStoneAdvance& request) {
    auto& hoard = session.state<StoneHoard>();
    const SuitStoneConfig* model = findStoneLevel(request.stone_id) ? findStoneModel(request.stone_id) : nullptr;
    const SuitStoneAdvance* row = g_suitStone->advances.find(request.stone_id.model);
    // The items are taken last, once the model, the row and the stone are known to be there.
    if (!model || !row || heldStones(hoard.loose, request.stone_id) == 0 ||
        !takeItem(session, row->itemid, row->need_count))
        return session.send(Packet_S2C_SuitStoneAdvanceResult{REFUSED, request.stone_id});
    (void)takeStone(hoard.loose, request.stone_id);
    addStones(hoard.loose, SuitStoneId::fromModel(row->postid));
    // At level 0 there is nothing to refund, so degradeRefund is not asked.
    const int refund = request.stone_id.level == 0 ? 0 : degradeRefund(*model, request.stone_id.level).count;
    hoard.crystals[ADVANCE_REFUND_CRYSTAL] += refund;
    session.send(
        Packet_S2C_SuitStoneAdvanceResult{Done, request.stone_id, static_cast<std::int16_t>(row->postid), refund});
}

const Feature suitStones([](Sandbox& sandbox) {
    sandbox.on(answerList);
    sandbox.on(answerCrystals);
    sandbox.on(inlay);
    sandbox.on(remove);
    sandbox.on(upgrade);
    sandbox.on(resolve);
    sandbox.on(degrade);
    sandbox.on(advance);
});

}  // namespace
}  // namespace ink::sandbox
