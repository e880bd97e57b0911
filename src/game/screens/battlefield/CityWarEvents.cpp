// What the server's notices do to an open city war: players come and go, the war starts, the army's soldiers march,
// fights against soldiers, duels between players and strikes at the forts play out and move the ranking, the fallen
// revive, and the end tells the outcome and leads out.

#include <algorithm>

#include "game/protocol/protocol_c2s_citywar.h"
#include "game/screens/battlefield/CityWarLayer.h"
#include "game/state/GangWarStore.h"
#include "game/state/RoleStore.h"
#include "game/state/WarFieldStore.h"
#include "game/tables/xml_citywar.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/WarFigures.h"
#include "platform/shell/InkAlertLayer.h"

namespace ink {
namespace {

/// The tip of a refused duel; none for a code it does not know.
const char* duelRefusalText(DuelRefusal refusal) {
    switch (refusal) {
        case DuelRefusal::CoolingDown: return "battle.label.fightCDing";
        case DuelRefusal::OwnDead: return "battle.label.selfDied";
        case DuelRefusal::TargetDead: return "battle.label.roleDied";
        case DuelRefusal::NotAllowed: return "battle.tip.notAllowPVPTip1";
        case DuelRefusal::TooFar: return "battle.label.farDistance";
        case DuelRefusal::NotAllowedNow: return "battle.tip.notAllowPVPTip2";
        default: return nullptr;
    }
}

constexpr std::int8_t ATTACKER_WON = 2;

}  // namespace

void CityWarLayer::listenToNotices() {
    // What the server tells of the field reaches only the field that is open.
    cityWarFieldChanged.connect(*this, [this](WarFieldNews news) {
        if (current() != this) return;
        const CityWarFieldNotices& field = cityWarField;
        switch (news) {
            case WarFieldNews::Joined: return cityWarJoinNtf(field.joined, field.joinedGang);
            case WarFieldNews::Left: return cityWarExitNtf(field.left);
            case WarFieldNews::Recovered: return recoverNtf(field.recovered);
            case WarFieldNews::Moved: return npcMoveNtf(field.moves);
            case WarFieldNews::Fought: return fightNtf(field.fight);
        }
    });
    cityWarNews.connect(*this, [this](CityWarNews news) {
        if (current() != this) return;
        const CityWarFieldNotices& field = cityWarField;
        switch (news) {
            case CityWarNews::Duel: return citywarPVPNtf(*field.duel);
            case CityWarNews::FortStruck: return citywarPKFortNtf(*field.fortStrike);
            case CityWarNews::Ended: return citywarEnd(*field.end);
        }
    });
    s2c_dispatch_all.listen<Packet_S2C_CityWarStartNtf>(*this, [this](const auto&) {
        if (current() == this) updateCDSate();
    });
}

void CityWarLayer::cityWarJoinNtf(const PlayerInfo& joined, int gangId) {
    addHero(joined, gangId, gangId == atkGangId ? atkGangFlag : defGangFlag);
    // From now on the ranking names the player as this record does.
    remember(joined);
}

void CityWarLayer::cityWarExitNtf(std::int64_t roleId) {
    // The player stays known, and ranked.
    loginOut(roleId);
}

void CityWarLayer::citywarPVPNtf(const Packet_S2C_CityWarPVPNtf& notice) {
    if (notice.op_result != DuelRefusal::Fought || !notice.duel) {
        // A refusal answers a duel that the player asked for on this field: one that answers none, or one asked for on
        // a field that he has left since, and joined again, is not this field's to tell.
        const std::optional<Asker>& asker = cityWarField.duelAsker;
        if (!asker || !asker->stillOn(*this)) return;
        if (const char* text = duelRefusalText(notice.op_result)) showTip(text);
        return;
    }
    const DuelOutcome& duel = *notice.duel;
    rankPlayer(duel.atk.role_id, duel.atk.hurt_val, duel.atk.rank);
    rankPlayer(duel.def.role_id, duel.def.hurt_val, duel.def.rank);
    updateRank();

    MapAvatar* attacker = findAvatar(duel.atk.role_id);
    MapAvatar* defender = findAvatar(duel.def.role_id);
    if (!attacker || !defender) return;
    bookHit(*attacker, duel.atk.role_hp, duel.atk.role_pk_cd, duel.atk.role_recover_cd);
    bookHit(*defender, duel.def.role_hp, duel.def.role_pk_cd, duel.def.role_recover_cd);
    attacker->turnDirect(attacker->position().x, defender->position().x);
    defender->turnDirect(defender->position().x, attacker->position().x);

    const bool attackerWon = duel.result == ATTACKER_WON;
    MapAvatar& winner = attackerWon ? *attacker : *defender;
    MapAvatar& loser = attackerWon ? *defender : *attacker;
    const DuelSide& winnerSide = attackerWon ? duel.atk : duel.def;
    const DuelSide& loserSide = attackerWon ? duel.def : duel.atk;
    if (own && winner.info.isOwn()) showLeadWon();
    if (own && loser.info.isOwn()) showLeadLost();
    winner.hpBar().setPercent(winnerSide.role_hp / 100.0);
    loser.hpBar().setPercent(loserSide.role_hp / 100.0);

    const Point loserAt{double(loserSide.role_x), double(loserSide.role_y)};
    const Point winnerAt{double(winnerSide.role_x), double(winnerSide.role_y)};
    strike(loser, [this, loserAt](MapAvatar& figure) { fallAt(figure, loserAt); });
    strike(winner, [this, winnerAt](MapAvatar& figure) {
        figure.stand();
        figure.setPosition(geometry.pointToMobile(winnerAt));
    });
}

void CityWarLayer::citywarPKFortNtf(const Packet_S2C_CityWarPKFortNtf& notice) {
    MapAvatar* attacker = findAvatar(notice.role_id);
    if (!attacker) return;
    bookHit(*attacker, notice.role_hp, notice.role_pk_cd, notice.role_recover_cd);
    // A strike at a fort always leaves the striker down.
    if (own && attacker->info.isOwn()) showLeadLost();

    const WarCityConfig* row = city();
    if (notice.gang_id == atkGangId) {
        showOutcomeTip(commonText("citywar.fort.tip1", notice.dec_fort_hp));
        defFortHp -= notice.dec_fort_hp;
        if (defFort) defFort->setLife(defFortHp, row ? row->defence_hp : 0);
    } else {
        showOutcomeTip(commonText("citywar.fort.tip0", notice.dec_fort_hp));
        atkFortHp -= notice.dec_fort_hp;
        if (atkFort) atkFort->setLife(atkFortHp, row ? row->attack_hp : 0);
    }
    const Point fallsAt{double(notice.role_x), double(notice.role_y)};
    // Only a duel locks its two figures for their blows.
    strike(
        *attacker,
        [this, fallsAt](MapAvatar& figure) {
            figure.hpBar().setPercent(0);
            fallAt(figure, fallsAt);
        },
        false);
}

void CityWarLayer::citywarEnd(const Packet_S2C_CityWarEndNtf& notice) {
    updateCDSate();
    showClocks();
    // This field's camps go up over its city: the attackers' flag over a city they took, which the war's list of
    // cities then names as theirs, the holders' over one they held. The end of another city's war is no gang's here.
    if (notice.city_id == cityId) {
        if (notice.result == CityWarOutcome::Taken) {
            setCityOwnerFlag(cityId, atkGangFlag);
            if (g_cityWarInfo) {
                std::vector<CityWarListOfCity>& cities = g_cityWarInfo->city_info;
                const auto taken = std::ranges::find(cities, cityId, &CityWarListOfCity::cityID);
                if (taken != cities.end()) taken->camp = notice.atk_camp;
            }
        } else if (notice.result == CityWarOutcome::Held || notice.result == CityWarOutcome::HeldToTheEnd) {
            setCityOwnerFlag(cityId, defGangFlag);
        }
        gangWarsChanged.emit();
    }
    const char* message = "common.label.unknowError";
    if (notice.result == CityWarOutcome::Taken) {
        message = isOwnGang(notice.atk_camp.gang_id) ? "citywar.fight.successed" : "citywar.fight.failed";
    } else if (notice.result == CityWarOutcome::Held || notice.result == CityWarOutcome::HeldToTheEnd) {
        message = isOwnGang(notice.def_camp.gang_id) ? "citywar.fight.successed" : "citywar.fight.failed";
    }
    // The reward is asked for whatever he is looking at, so that it waits for him.
    send(Packet_C2S_CityWarQueryReward{});
    // Its way out leads from the field alone: over a scene that covers the field, or the city that the player has left
    // for, it would leave a second time. Shown again, the field says that the war is over, and its button leads out.
    if (!isOnRunningScene()) return;
    InkAlertLayer::showAlert(commonText(message),
                             [layer = Handle(*this)](AlertButton) {
                                 if (layer) layer->close();
                             },
                             {.firstLabel = commonText("common.label.ok"), .singleButton = true});
}

}  // namespace ink
