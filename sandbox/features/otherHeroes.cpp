/*
 * Answers a request for another player's heroes, looked up by name, with one packet of heroes
 * followed by the worn items in pages. showHeroes picks one of three sources: the asking role
 * itself, a scripted player, or a veteran role built for the occasion. The two role cases read
 * stored state, while a scripted player's formation and equipment are computed from his list
 * entry. Each source yields the same pair of structures, which sendHeroes then sends.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "sandbox/GodWeapons.h"
#include "sandbox/HeartMethods.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Pets.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr std::size_t ITEMS_PER_PAGE = 4;
/// The companions that the scripted players recruit, a few each by their ids.
constexpr std::array COMPANIONS{100007, 100008, 100009, 100010, 100011, 100012, 100013,
                                100014, 100015, 100016, 100017, 100018, 100019, 100020};
/// One strengthening for so many levels of the wearer.
constexpr int STRENGTHENING_PER_LEVELS = 8;

std::vector<HeroEffect> effectsOf(const AttrMap& attrs) {
    std::vector<HeroEffect> effects;
    // Types are narrowed to eight signed bits, so a key above 127 would go out as a different
    // type.
    for (const auto& [type, value] : attrs) effects.push_back({static_cast<std::int8_t>(type), value});
    return effects;
}

/// The role as its own hero screen adds it up: every bonus that its sums take goes into the record.
OtherPlayerHeroes heroesOf(Role& role, const std::string& name) {
    const RoleRecord& record = role.state<RoleRecord>();
    OtherPlayerHeroes player{.innerforce_lvl = static_cast<std::int16_t>(record.inner_force_lvl),
                             .alliID = record.alliance_id,
                             .arena_rank = role.state<ArenaLadder>().rankingOf(record.roleid),
                             .charac_name = name,
                             .innerForceRound = record.inner_force_round,
                             .Xisui = record.xisui,
                             .Zhuguo = record.Zhuguo,
                             .beauty = record.beauty};
    // A role without a gang keeps the default gang name and an empty skill list.
    if (const SandboxGang* gang = role.sandbox.state<GangWorld>().find(record.iGangId)) {
        player.gang_name = gang->name.in(role.edition);
        for (const auto& [skill, level] : gang->skills) player.gang_skills.push_back({skill, level});
    }
    const PetYard& pets = role.state<PetYard>();
    // Suits are listed only beside a pet: without one, even owned suits are left out.
    if (pets.pet) {
        player.pet_id = pets.pet->pet_id;
        player.pet_halo_lvl = pets.pet->halo_lvl;
        for (const auto& [suit, level] : pets.suits.own_pet_suits)
            player.pet_suit.push_back({static_cast<std::int16_t>(suit), level});
    }
    for (const OwnedHero& hero : role.state<Roster>().heroes) {
        if (!hero.recruited) continue;
        const HeroSources sources = heroSourcesOf(role, hero);
        // The reference stays valid because nothing more is appended to player.heroes until the
        // next round of the loop. The god weapon effects depend on the role alone, so they are
        // asked for in the same way for every hero.
        OtherPlayerHero& listed =
            player.heroes.emplace_back(OtherPlayerHero{.hero_id = hero.id,
                                                       .lvl = hero.level,
                                                       .exp = hero.exp,
                                                       .pos = hero.pos,
                                                       .potential = heroPotential(role, hero),
                                                       .effects = hero.effects,
                                                       .hg_effects = effectsOf(sources.fateGroups),
                                                       .hc_effects = effectsOf(sources.training),
                                                       .gw_effects = godWeaponEffects(role)});
        // The methods are matched by the hero they are assigned to. Should several name the same
        // hero, the last one wins; with none, the fields keep their defaults.
        for (const OwnedHeartMethod& method : role.state<HeartMethodBook>().methods) {
            if (method.hero_id != hero.id) continue;
            listed.xinfa_id = method.id;
            listed.xinfa_lvl = static_cast<std::int16_t>(method.lvl);
        }
    }
    return player;
}

Packet_S2C_GetTargetHeroesItemsResult wornItemsOf(Role& role) {
    Packet_S2C_GetTargetHeroesItemsResult worn;
    for (const ItemInstance& item : role.state<Inventory>().items) {
        // A hero_id of 0 marks an item that nobody wears.
        if (item.hero_id == 0) continue;
        // The values are matched by position, so their order must follow the packet's item fields.
        worn.items.push_back({item.model_id, item.lvl, item.hero_id, item.qnt_type, item.attach_attr, item.stone_id});
    }
    return worn;
}

/// The player as the lists show him: his own figure and level, his place on the role's ladder, and a formation whose
/// powers add up to his.
OtherPlayerHeroes heroesOf(Session& session, const ScriptedPlayer& scripted) {
    const FriendInfo listed = listedPlayer(scripted, session.edition);
    OtherPlayerHeroes player{.innerforce_lvl = listed.if_lvl,
                             .alliID = gangOfScripted(scripted, session.edition).alliance,
                             .arena_rank = session.state<ArenaLadder>().rankingOf(scripted.id),
                             .gang_name = listed.gang_name,
                             .charac_name = listed.charac_name,
                             .innerForceRound = listed.innerForceRound};
    // At least 1, which also keeps the sum of levels that divides the power below from being zero.
    const int level = std::max(listed.lvl, 1);
    // The lead must stay first: the power split and wornItemsOf both take him from the front of
    // the list.
    player.heroes.push_back({.hero_id = scripted.heroId, .lvl = level, .pos = 4});
    // Three neighbours in the ring of 14 are always distinct. A charac_id of 27 starts at index 13
    // and wraps round, giving 100020, 100007 and 100008.
    const auto first = static_cast<std::size_t>(listed.charac_id % COMPANIONS.size());
    constexpr std::array<std::int16_t, 3> CELLS{1, 7, -1};
    for (std::size_t index = 0; index < CELLS.size(); ++index) {
        const int companion = COMPANIONS.at((first + index) % COMPANIONS.size());
        // At level 80 the companions come out at 75, 70 and, for the one outside the formation,
        // 40.
        const int behind = CELLS.at(index) < 0 ? level / 2 : 5 * static_cast<int>(index + 1);
        player.heroes.push_back({.hero_id = companion, .lvl = std::max(level - behind, 1), .pos = CELLS.at(index)});
    }

    // Shared by level; the lead takes what the rounding leaves.
    const auto fights = [](const OtherPlayerHero& hero) { return hero.pos >= 0; };
    // Only heroes in a cell count, so levels 80, 75 and 70 make 225 and the fourth hero's 40 is
    // left out.
    const int levels = std::accumulate(player.heroes.begin(), player.heroes.end(), 0,
                                       [&](int sum, const auto& hero) { return fights(hero) ? sum + hero.lvl : sum; });
    int shared = 0;
    for (std::size_t index = 1; index < player.heroes.size(); ++index) {
        OtherPlayerHero& hero = player.heroes[index];
        // Widened before multiplying, as power times level may exceed 32 bits. With a power of
        // 10000 and 225 levels, the companions get 3333 and 3111, and the lead is left with 3556.
        // The hero outside the formation gets 1777 by the same rate, but it is not taken from the
        // total.
        hero.potential = static_cast<std::int32_t>(static_cast<std::int64_t>(listed.fight) * hero.lvl / levels);
        if (fights(hero)) shared += hero.potential;
    }
    player.heroes.front().potential = listed.fight - shared;
    return player;
}

/// The best set that the lead's level can wear, strengthened as far as that level goes.
Packet_S2C_GetTargetHeroesItemsResult wornItemsOf(const OtherPlayerHeroes& player) {
    const OtherPlayerHero& lead = player.heroes.front();
    // The piece in slot 0 decides for the whole set. Set 0 is the floor and is taken whatever
    // level it asks for.
    int set = TOP_QUALITY;
    while (set > 0 && g_items.at(setPiece(set, 0)).useLevel > lead.lvl) --set;
    Packet_S2C_GetTargetHeroesItemsResult worn;
    for (int slot = 0; slot <= EARRING_EQUIP_TYPE; ++slot) {
        const int modelId = setPiece(set, slot);
        const int quality = g_items.at(modelId).quality;
        // Whole steps only: a lead at level 80 wears pieces at level 10, one at level 7 wears them
        // at level 0.
        worn.items.push_back({.model_id = modelId,
                              .lvl = lead.lvl / STRENGTHENING_PER_LEVELS,
                              .hero_id = lead.hero_id,
                              .quality = static_cast<std::int8_t>(quality),
                              .attach_attr = rollAttributes(modelId, quality, slot)});
    }
    return worn;
}

void sendHeroes(Session& session, OtherPlayerHeroes heroes, const Packet_S2C_GetTargetHeroesItemsResult& worn) {
    session.send(Packet_S2C_GetTargetHeroesInfoResult{std::move(heroes)});
    for (const auto& page : cutIntoPages(worn, &Packet_S2C_GetTargetHeroesItemsResult::items, ITEMS_PER_PAGE)) {
        session.send(page);
    }
}

/// One of the scripted players is shown as the lists show him, and the role as it stands; whoever else is asked for
/// turns out to be a veteran.
void showHeroes(Session& session, const Packet_C2S_GetTargetHeroesDetailByName& request) {
    // Checked first, so the role's own name wins over a scripted player's.
    if (request.charac_name == session.state<RoleRecord>().rolename) {
        return sendHeroes(session, heroesOf(session.role(), request.charac_name), wornItemsOf(session.role()));
    }
    if (const ScriptedPlayer* scripted = scriptedNamed(request.charac_name)) {
        OtherPlayerHeroes heroes = heroesOf(session, *scripted);
        // Worked out before the call below, which moves heroes away; as arguments of one call, the
        // two would have no fixed order.
        const Packet_S2C_GetTargetHeroesItemsResult worn = wornItemsOf(heroes);
        return sendHeroes(session, std::move(heroes), worn);
    }
    Role stranger(session.sandbox, 0, RoleKind::Veteran);
    // Set before heroesOf runs, since the gang's name is chosen by edition.
    stranger.edition = session.edition;
    sendHeroes(session, heroesOf(stranger, request.charac_name), wornItemsOf(stranger));
}

const Feature otherHeroes([](Sandbox& sandbox) { sandbox.on(showHeroes); });

}  // namespace
}  // namespace ink::sandbox
