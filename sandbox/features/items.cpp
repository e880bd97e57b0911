/*
 * Answers a client's request for its whole item list, sent in pages, and its request to pick up an
 * equip, both from the session's inventory.
 */
#include "game/protocol/protocol_c2s_item.h"
#include "game/protocol/protocol_s2c_item_list.h"
#include "game/protocol/protocol_s2c_item_notices.h"
#include "sandbox/Inventory.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr std::size_t ITEMS_PER_PAGE = 50;

void answerItemList(Session& session, const Packet_C2S_GetAllItem&) {
    const Packet_S2C_GetAllItemResult all{.items = session.state<Inventory>().listed()};
    // At 50 items a page, a list of 120 goes out as three packets.
    for (const auto& page : cutIntoPages(all, &Packet_S2C_GetAllItemResult::items, ITEMS_PER_PAGE)) session.send(page);
}

void pickUp(Session& session, const Packet_C2S_PickUpEquip& request) {
    Packet_S2C_PickUpEquipResult reply{.equip_id = request.equip_id};
    // The inventory writes its changes straight into the reply, so this runs before the send; a
    // success leaves the result at its default.
    if (!session.state<Inventory>().pickUp(request.equip_id, reply.changes)) reply.res = ItemResult::RESULT_FAILED;
    session.send(reply);
}

const Feature items([](Sandbox& sandbox) {
    sandbox.on(answerItemList);
    sandbox.on(pickUp);
});

}  // namespace

}  // namespace ink::sandbox
