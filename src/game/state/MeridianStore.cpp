#include "game/state/MeridianStore.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_meridian.h"
#include "game/state/HeroStore.h"
#include "game/state/ItemStore.h"
#include "game/state/Notices.h"
#include "game/state/RequestQueue.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"

namespace ink {
namespace {

constexpr int OPEN_MERIDIANS = 3;
constexpr int LAST_ATTRIBUTE = 20;

ListedMeridian* findListed(int meridianId) {
    const auto found = std::ranges::find(meridians, meridianId, &ListedMeridian::meridianID);
    return found == meridians.end() ? nullptr : &*found;
}

ListedMeridian& listedOrNew(int meridianId) {
    if (ListedMeridian* listed = findListed(meridianId)) return *listed;
    return meridians.emplace_back(ListedMeridian{.meridianID = static_cast<std::int8_t>(meridianId)});
}

bool holds(int heroId) {
    return meridianRequests.heldHero == heroId;
}

/// Adds `amount` to the hero's entry of the type, or gives him the entry with `whole`: the value it stands for.
void addEffect(int heroId, int type, double amount, double whole) {
    OwnedHero* hero = findOwnedHero(heroId);
    if (!hero) return;
    const auto found =
        std::ranges::find(hero->effects, type, [](const HeroEffect& effect) { return int{effect.type}; });
    if (found != hero->effects.end()) {
        found->effect += amount;
    } else {
        hero->effects.push_back({static_cast<std::int8_t>(type), whole});
    }
}

std::string attributeName(int type) {
    const auto key = g_attrKey.find(type);
    return key == g_attrKey.end() ? std::string{} : commonText(key->second);
}

}  // namespace

bool isMeridianActivated(int meridianId) {
    return (meridianId >= 1 && meridianId <= OPEN_MERIDIANS) || findListed(meridianId);
}

int getPointLevel(int meridianId, int pointId) {
    const ListedMeridian* listed = findListed(meridianId);
    if (!listed) return 0;
    const auto point = std::ranges::find(listed->points, pointId, [](const OpenedPoint& p) { return int{p.pointID}; });
    return point == listed->points.end() ? 0 : point->level;
}

bool isPointActivate(int meridianId, int pointId) {
    const ListedMeridian* listed = findListed(meridianId);
    return listed &&
           std::ranges::any_of(listed->points, [pointId](const OpenedPoint& p) { return p.pointID == pointId; });
}

MeridianPointLevels meridianPointLevels(int meridianId) {
    MeridianPointLevels levels;
    if (const ListedMeridian* listed = findListed(meridianId)) {
        for (const OpenedPoint& point : listed->points) {
            if (point.pointID != 0) levels[point.pointID] = point.level;
        }
    }
    return levels;
}

bool checkPrePoint(const std::vector<int>& pre, int meridianId) {
    return std::ranges::any_of(pre, [meridianId](int id) { return id == 0 || isPointActivate(meridianId, id); });
}

bool isHeroMeridianCanReset(int meridianId) {
    const ListedMeridian* listed = findListed(meridianId);
    return listed && std::ranges::any_of(listed->points, [](const OpenedPoint& p) { return p.level > 0; });
}

AttrMap calculateSingleMerdianAddAttr(int meridianId) {
    const MeridianConfig* meridian = g_meridian->meridians.find(meridianId);
    if (!meridian || !findListed(meridianId)) return {};
    // The way through counts from the table's end point, which the raise that opens it and the hero screen's sums go by
    // as well; the table makes it the chart's last point, so the three agree.
    return meridianGains(*meridian, meridianPointLevels(meridianId));
}

int meridianHeroLevel(int heroId) {
    const OwnedHero* hero = findOwnedHero(heroId);
    return hero ? hero->level : 1;
}

void requestHeroMeridianInfo(int heroId) {
    meridianRequests.currentHero = heroId;
    meridianRequests.infos.push_back(heroId);
    send(Packet_c2s_HeroMeridianInfo{heroId});
}

void requestPointRaise(const PointRaise& raise) {
    meridianRequests.raises.push_back(raise);
    send(Packet_c2s_HeroMeridianUpdate{raise.heroId, static_cast<std::int8_t>(raise.meridianId),
                                       static_cast<std::int8_t>(raise.pointId)});
}

void requestMeridianReset(const MeridianReset& reset) {
    meridianRequests.resets.push_back(reset);
    send(Packet_c2s_HeroMeridianReset{reset.heroId, static_cast<std::int8_t>(reset.meridianId)});
}

void requestMeridianActivation(const MeridianActivation& activation) {
    meridianRequests.activations.push_back(activation);
    send(Packet_c2s_HeroMeridianActive{activation.heroId, static_cast<std::int8_t>(activation.meridianId)});
}

void bookMeridianInfo(const Packet_s2c_HeroMeridianInfo& reply) {
    // The state names no hero: one that nothing asked for could be anybody's, and leaves the held one as it is.
    const std::optional<int> hero = takeOldest(meridianRequests.infos);
    if (!hero) return;
    meridianRequests.heldHero = hero;
    meridians = reply.meridians;
    meridiansChanged.emit();
}

void bookPointRaise(const Packet_s2c_HeroMeridianUpdate& reply) {
    const std::optional<PointRaise> raise = takeOldest(meridianRequests.raises);
    if (!raise || reply.result != MeridianResult::Done) return;
    const MeridianConfig* meridian = g_meridian->meridians.find(raise->meridianId);
    // The point opens with this reply when it is not listed yet. A second tap before the first reply was answered
    // showed level 0 too, and must not open the way through again. Without the hero's state, the popup's level tells.
    bool opened = raise->level == 0;
    const bool isHeld = holds(raise->heroId);
    if (isHeld) {
        ListedMeridian& listed = listedOrNew(raise->meridianId);
        const auto point =
            std::ranges::find(listed.points, raise->pointId, [](const OpenedPoint& p) { return int{p.pointID}; });
        opened = point == listed.points.end();
        if (opened) {
            listed.points.push_back({static_cast<std::int8_t>(raise->pointId), 1});
        } else {
            ++point->level;
        }
    }
    const bool opensThrough = meridian && opened && raise->pointId == meridian->endPoint;
    const double gain = raise->nextValue - raise->value;
    // A hero without an entry of the kind gets the point's whole new value.
    addEffect(raise->heroId, raise->attribute, gain, raise->nextValue);
    if (opensThrough) {
        const MeridianThroughEffect& through = meridian->throughEffect;
        addEffect(raise->heroId, through.id, through.value, through.value);
        // "生命2000", but "Sinh lực 2000": the name and its value join by the edition's rule.
        raiseTipText(commonText("ROLE_CHANNEL_5", joinWords({through.name, through.value})));
        raiseTipText(fmt::format("{} + {}", through.name, through.value));
    }
    g_leadHero.antecedents -= raise->cost;
    updateTotalAntecedents();
    heroesChanged.emit();
    meridiansChanged.emit();
    // The chart shows the held hero's state: another hero's raise has nothing there to celebrate.
    if (isHeld)
        meridianChanged.emit({MeridianEvent::Raised, raise->meridianId, raise->pointId, opensThrough, raise->asker});
    raiseTipText(fmt::format("{} + {}", attributeName(raise->attribute), formatWhole(gain)));
}

void bookMeridianReset(const Packet_s2c_HeroMeridianReset& reply) {
    const std::optional<MeridianReset> reset = takeOldest(meridianRequests.resets);
    if (!reset || reply.result != MeridianResult::Done) return;
    // The sums come from the held state. For a hero whose state is not held they are not known here, so his bonuses
    // stay as they are rather than lose another hero's sums.
    const bool isHeld = holds(reset->heroId);
    if (isHeld) {
        const AttrMap sums = calculateSingleMerdianAddAttr(reset->meridianId);
        if (OwnedHero* hero = findOwnedHero(reset->heroId)) {
            for (HeroEffect& effect : hero->effects) {
                if (effect.type < 0 || effect.type > LAST_ATTRIBUTE) continue;
                const double sum = attrValue(sums, effect.type);
                if (sum == 0) continue;
                effect.effect -= sum;
                raiseTipText(fmt::format("{} - {}", attributeName(effect.type), formatWhole(sum)));
            }
        }
        if (ListedMeridian* listed = findListed(reset->meridianId)) listed->points.clear();
    }
    g_leadHero.antecedents = reply.antecedents;
    updateTotalAntecedents();
    g_leadHero.money -= reset->cost;
    updateTotalMoney();
    heroesChanged.emit();
    meridiansChanged.emit();
    if (isHeld) meridianChanged.emit({MeridianEvent::Reset, reset->meridianId});
}

void bookMeridianActivation(const Packet_s2c_HeroMeridianActive& reply) {
    const std::optional<MeridianActivation> activation = takeOldest(meridianRequests.activations);
    if (!activation || reply.result != MeridianResult::Done) return;
    setCurrentItemCount(reply.itemID, -1);
    // The new state is asked for the hero on show; one picked since the activation has had his asked already.
    if (meridianRequests.currentHero == activation->heroId) requestHeroMeridianInfo(activation->heroId);
}

}  // namespace ink
