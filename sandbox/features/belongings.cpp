#include "sandbox/Belongings.h"

#include "game/protocol/protocol_item_list.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr std::size_t ITEMS_PER_PAGE = 50;

void answerRoster(Session& session, const Packet_C2S_GetAllHero&) {
    session.send(Packet_S2C_GetAllHeroResult{session.state<Roster>().heroes});
}

void answerItemList(Session& session, const Packet_C2S_GetAllItem&) {
    const Packet_S2C_GetAllItemResult all{.items = session.state<Inventory>().items};
    for (const auto& page : cutIntoPages(all, &Packet_S2C_GetAllItemResult::items, ITEMS_PER_PAGE)) session.send(page);
}

const Feature belongings([](Sandbox& sandbox) {
    sandbox.on(answerRoster);
    sandbox.on(answerItemList);
});

}  // namespace

}  // namespace ink::sandbox
