#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "sandbox/Belongings.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr std::size_t ITEMS_PER_PAGE = 4;

OtherPlayerHeroes heroesOf(Role& role, const std::string& name) {
    const RoleRecord& record = role.state<RoleRecord>();
    OtherPlayerHeroes player{.charac_name = name, .beauty = record.beauty};
    player.innerforce_lvl = static_cast<std::int16_t>(record.inner_force_lvl);
    for (const OwnedHero& hero : role.state<Roster>().heroes) {
        if (!hero.recruited) continue;
        player.heroes.push_back(
            {.hero_id = hero.id, .lvl = hero.level, .pos = hero.pos, .potential = heroPotential(hero)});
    }
    return player;
}

Packet_S2C_GetTargetHeroesItemsResult wornItemsOf(Role& role) {
    Packet_S2C_GetTargetHeroesItemsResult worn;
    for (const ItemInstance& item : role.state<Inventory>().items) {
        if (item.hero_id == 0) continue;
        worn.items.push_back({item.model_id, item.lvl, item.hero_id, item.qnt_type, item.attach_attr, item.stone_id});
    }
    return worn;
}

/// Whoever is asked for turns out to be a veteran.
void showHeroes(Session& session, const Packet_C2S_GetTargetHeroesDetailByName& request) {
    Role stranger(session.sandbox, 0, RoleKind::Veteran);
    session.send(Packet_S2C_GetTargetHeroesInfoResult{heroesOf(stranger, request.charac_name)});
    for (const auto& page :
         cutIntoPages(wornItemsOf(stranger), &Packet_S2C_GetTargetHeroesItemsResult::items, ITEMS_PER_PAGE)) {
        session.send(page);
    }
}

const Feature otherHeroes([](Sandbox& sandbox) { sandbox.on(showHeroes); });

}  // namespace
}  // namespace ink::sandbox
