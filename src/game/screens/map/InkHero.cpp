#include "game/screens/map/InkHero.h"

#include "game/formulas/Colors.h"
#include "game/screens/map/FigureMap.h"
#include "game/state/FashionStore.h"
#include "game/state/GangStore.h"
#include "game/state/MapCrowd.h"
#include "game/state/RoleStore.h"
#include "game/state/TitleStore.h"

namespace ink {
namespace {

/// Stores a value on the role's figure, if it has one, and shows it.
template <typename Value>
void change(std::int64_t roleId, Value AvatarInfo::*field, const Value& value, void (MapAvatar::*show)()) {
    MapAvatar* avatar = InkHero::find(roleId);
    if (!avatar) return;
    avatar->info.*field = value;
    (avatar->*show)();
}

using Figures = InkHero::Figures;

struct StandIn {
    Handle<Node> screen;
    const Figures* figures{};
};

auto& standingIn = runStore<StandIn>();

/// The figures of the players on the map shown, or on the screen that stands in for it.
const Figures* shownFigures() {
    if (standingIn.screen && standingIn.screen->findAncestor<Scene>() == &runningScene()) return standingIn.figures;
    const FigureMap* map = FigureMap::current();
    return map ? &map->g_role_list() : nullptr;
}

MapAvatar* findByName(const std::string& name) {
    const Figures* figures = shownFigures();
    if (!figures) return nullptr;
    for (const auto& [id, avatar] : *figures) {
        if (avatar && avatar->info.name == name) return avatar.get();
    }
    return nullptr;
}

/// Shows on the role's figure the look that the crowd has booked.
void restyle(std::int64_t roleId, FigureLook look) {
    const FigureLooks* looks = findIn(mapCrowd.looks, roleId);
    if (!looks) return;
    switch (look) {
        case FigureLook::TotemColor:
            if (looks->totemColor) InkHero::setTotemColor(roleId, *looks->totemColor);
            break;
        case FigureLook::Pet:
            if (looks->pet) InkHero::resetPetSuit(roleId, looks->pet->petId, looks->pet->petLevel);
            break;
        case FigureLook::PetSuit:
            if (looks->pet) InkHero::dressPetSuit(roleId, looks->pet->suitId);
            break;
        case FigureLook::SuitEffect:
            if (looks->suitEffect) InkHero::setRoleSuitEffect(roleId, *looks->suitEffect);
            break;
    }
}

// The figures follow what the server says of them, on whichever map is shown.
[[maybe_unused]] const bool followsLooks = [] {
    mapFigureRestyled.connect(Owner::forever(), restyle);
    mapRoundReached.connect(Owner::forever(), [](const std::string& name) {
        if (const InnerRound* reached = findIn(mapCrowd.rounds, name))
            InkHero::setPlayerChangeRound(name, reached->round, reached->level);
    });
    titlesChanged.connect(Owner::forever(), [] { InkHero::setHeroTitle(g_leadHero.roleid); });
    fashionsChanged.connect(Owner::forever(), [] { InkHero::setHeroFashion(g_leadHero.roleid); });
    leadGangChanged.connect(Owner::forever(), [](GangTab, const std::optional<Asker>&) {
        InkHero::resetGang(g_leadHero.roleid, g_leadHero.gang_flag);
    });
    return true;
}();

}  // namespace

void InkHero::standIn(Node& screen, const Figures& figures) {
    standingIn = {Handle<Node>(screen), &figures};
}

MapAvatar* InkHero::find(std::int64_t roleId) {
    const Figures* figures = shownFigures();
    if (!figures) return nullptr;
    const auto found = figures->find(roleId);
    return found == figures->end() ? nullptr : found->second.get();
}

void InkHero::resetPetSuit(std::int64_t roleId, int petId, int petLevel) {
    MapAvatar* avatar = find(roleId);
    if (!avatar) return;
    // The figure's record follows the pet it shows, so that a later dressing without a suit shows this pet and not
    // the one that the map first reported.
    avatar->info.pet_id = petId;
    avatar->info.pet_lvl = petLevel;
    if (avatar->info.isOwn()) {
        g_leadHero.pet_id = petId;
        g_leadHero.pet_lvl = petLevel;
    }
    dressPetSuit(roleId, 0);
}

void InkHero::dressPetSuit(std::int64_t roleId, int petSuitId) {
    if (roleId == g_leadHero.roleid && find(roleId)) g_leadHero.pet_suit_id = petSuitId;
    change(roleId, &AvatarInfo::pet_suit_id, petSuitId, &MapAvatar::showPet);
}

void InkHero::setTotemColor(std::int64_t roleId, int totemColor) {
    MapAvatar* avatar = find(roleId);
    const Color* color = GangColorList.find(totemColor);
    if (avatar && color) avatar->setTotemColor(*color);
}

void InkHero::resetAlliance(std::int64_t roleId, int alliID) {
    change(roleId, &AvatarInfo::alliID, alliID, &MapAvatar::showName);
}

void InkHero::resetGang(std::int64_t roleId, const std::string& gangName) {
    change(roleId, &AvatarInfo::gangName, gangName, &MapAvatar::showName);
}

void InkHero::setRoleNameByIfLvl(std::int64_t roleId, int innerForceLevel) {
    change(roleId, &AvatarInfo::innerLvl, innerForceLevel, &MapAvatar::showName);
}

void InkHero::setRoleSuitEffect(std::int64_t roleId, int suitEffectId) {
    change(roleId, &AvatarInfo::suit_effect, suitEffectId, &MapAvatar::showSuitEffect);
}

void InkHero::setHeroTitle(std::int64_t roleId) {
    if (MapAvatar* avatar = find(roleId)) avatar->showTitles();
}

void InkHero::setHeroFashion(std::int64_t roleId, int fashionId) {
    change(roleId, &AvatarInfo::fashion_id, fashionId, &MapAvatar::showFashion);
}

void InkHero::setPlayerChangeRound(const std::string& name, int innerForceRound, int innerForceLevel) {
    MapAvatar* avatar = findByName(name);
    if (!avatar) return;
    avatar->info.innerLvl = innerForceLevel;
    avatar->info.innerForceRound = innerForceRound;
    avatar->showName();
    // The pose stays as it was, in the new round's look: a figure that lies waiting to revive does not stand up, nor
    // does one that walks slide along idle.
    avatar->showFashion();
}

void InkHero::showOrHideOtherPlayers() {
    const Figures* figures = shownFigures();
    if (!figures) return;
    for (const auto& [id, avatar] : *figures) {
        if (avatar) avatar->setVisible(avatar->info.isShownOnMaps());
    }
}

}  // namespace ink
