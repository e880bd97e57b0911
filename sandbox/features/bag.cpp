
/*
 * Answers the player's bag requests: buying a cell, selling, dressing and undressing a hero, and
 * swapping what two heroes wear. Each handler looks up the request's ids in the session's state,
 * changes that state only when its checks pass, and replies either way. A worn piece carries its
 * wearer in hero_id, and 0 takes it off, so dressing moves nothing between containers. The
 * handlers that touch what heroes wear call reportPotential after the reply, for a refused request
 * too.
 */
#include "game/formulas/config.h"
#include "game/formulas/equipSlots.h"
#include "game/formulas/skill_equip.h"
#include "game/protocol/protocol_c2s_item.h"
#include "game/protocol/protocol_s2c_item.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/HeartMethods.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

// The model of the item that pays for one cell in place of gold.
constexpr int BAG_CELL_ITEM = 401030;

EquipResult verdict(bool done) {
    return done ? EquipResult::RET_EQUIP_OK : EquipResult::RET_EQUIP_ERR;
}

void buyCell(Session& session, const Packet_C2S_BuyPos&) {
    auto& role = session.state<RoleRecord>();
    // The item is tried first and gold is charged only when there is none to consume, so a
    // purchase never costs both. The price depends on bag_count as it stands before the increment
    // below.
    const bool paid = session.state<Inventory>().consumeModel(BAG_CELL_ITEM, 1) ||
                      role.payGold(nextBagCellPrice(role.bag_count, role.vip_level));
    if (paid) ++role.bag_count;
    session.send(Packet_S2C_BuyPosResult{paid ? ItemResult::RESULT_OK : ItemResult::RESULT_FAILED});
}

void sell(Session& session, const Packet_C2S_SellEquip& request) {
    auto& inventory = session.state<Inventory>();
    // Starts out as a refusal, so that every early return can send it as it stands.
    Packet_S2C_SellEquipResult reply{request.equip_id, request.count, ItemResult::RESULT_FAILED};
    const ItemInstance* found = inventory.find(request.equip_id);
    // Nothing worn, nothing with a stone in it, nothing that the table gives no price for, and at least one piece.
    const ItemConfig* priced = found ? g_items.find(found->model_id) : nullptr;
    const bool sellable = priced && priced->isSellable() && !found->isWorn() && found->stone_id == NO_STONE;
    if (!sellable || request.count <= 0) return session.send(reply);
    // Copied before consume runs, since the entry behind found may be gone once its pieces are
    // taken, and the price still needs the quality and level.
    const ItemInstance item = *found;
    if (!inventory.consume(item.id, request.count)) return session.send(reply);

    const ItemConfig& model = *priced;
    reply.result = ItemResult::RESULT_OK;
    // Rounded down once, after the multiplication: three pieces worth 2.5 each bring 7, not 6.
    reply.money = floorToInt(itemSaleValue(model, item.qnt_type, item.lvl) * request.count);
    reply.xiuwei = model.sellMind * request.count;
    reply.ant = model.sellAntecedent * request.count;

    auto& role = session.state<RoleRecord>();
    role.money += reply.money;
    role.xiuwei += reply.xiuwei;
    role.antecedents += reply.ant;
    role.foundry_score += model.sell_score.value_or(0) * request.count;
    session.send(reply);
}

void wear(Session& session, const Packet_C2S_EquipHeroNtf& request) {
    auto& inventory = session.state<Inventory>();
    ItemInstance* item = inventory.find(request.new_equip_id);
    const OwnedHero* hero = session.state<Roster>().find(request.hero_id);
    const ItemConfig* model = item ? g_items.find(item->model_id) : nullptr;
    // A piece of equipment from the bag, for a hero high enough for it, in place of one that this hero wears.
    ItemInstance* replaced = inventory.find(request.old_equip_id);
    // An old_equip_id of 0 means that nothing is replaced. Any other id must name a piece on this
    // very hero, so that no other hero is undressed.
    const bool replaces = request.old_equip_id == 0 || (replaced && replaced->hero_id == request.hero_id);
    const bool fits =
        item && item->isInBag() && hero && model && model->isEquipment() && hero->level >= model->useLevel && replaces;
    if (fits) {
        item->hero_id = request.hero_id;
        if (replaced) replaced->hero_id = 0;
    }
    session.send(Packet_S2C_EquipHeroResult{verdict(fits)});
    reportPotential(session);
}

void takeOff(Session& session, const Packet_C2S_TakeOffHeroNtf& request) {
    auto& inventory = session.state<Inventory>();
    ItemInstance* item = inventory.find(request.equip_id);
    // Only a worn item, and only into a free cell.
    const bool done = item && item->isWorn() && inventory.freeCells() > 0;
    if (done) item->hero_id = 0;
    session.send(Packet_S2C_TakeOffHeroResult{verdict(done)});
    reportPotential(session);
}

void swapItems(Session& session, const Packet_c2s_SwapHeroItem& request) {
    const OwnedHero* one = session.state<Roster>().find(request.swaperID);
    const OwnedHero* other = session.state<Roster>().find(request.swapedID);
    if (one && other) {
        swapWornItems(session.state<Inventory>().items, *one, *other);
        // The heart methods change hands whatever the levels.
        for (OwnedHeartMethod& method : session.state<HeartMethodBook>().methods) {
            // The else matters: with two separate tests, a method just given to the other hero
            // would match again and go straight back.
            if (method.hero_id == one->id) {
                method.hero_id = other->id;
            } else if (method.hero_id == other->id) {
                method.hero_id = one->id;
            }
        }
    }
    session.send(Packet_s2c_SwapHeroItem{verdict(one && other)});
    reportPotential(session);
}

const Feature bag([](Sandbox& sandbox) {
    sandbox.on(buyCell);
    sandbox.on(sell);
    sandbox.on(wear);
    sandbox.on(takeOff);
    sandbox.on(swapItems);
});

}  // namespace
}  // namespace ink::sandbox
