#include "game/state/Inheritance.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_inherit.h"
#include "game/state/HeroStore.h"
#include "game/state/Notices.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_goldconfig.h"

namespace ink {
namespace {

constexpr int INHERIT_GOLD_PRICE = 342;

bool canReceive(const OwnedHero& hero) {
    const bool hasReceived = (hero.inherit_state & OwnedHero::TOOK_INHERITANCE) != 0;
    return hero.recruited && !hasReceived && hero.id != g_leadHero.hero_id && !isHeroBeauty(hero.id);
}

}  // namespace

int inheritGoldPrice() {
    return floorToInt(g_goldconfig.at(INHERIT_GOLD_PRICE));
}

std::vector<int> inheritCandidates(int giver) {
    std::vector<int> ids;
    for (const OwnedHero& hero : allHeros) {
        if (hero.id != giver && canReceive(hero)) ids.push_back(hero.id);
    }
    return ids;
}

void requestInheritPreview(const InheritPair& pair) {
    // Each choice and each tick of the box asks again, whatever is still out: the player cannot be kept from it.
    inheritance.previewsAsked.queue(pair);
    send(Packet_c2s_requestInheritInfo{.fromheroid = pair.giver, .targetheroid = pair.receiver});
}

void requestInheritance(const InheritOrder& order) {
    const int price = order.withGold ? inheritGoldPrice() : 0;
    if (order.withGold && !canAfford(price)) return;
    if (inheritance.order.begin(order)) send(Packet_c2s_InheritRequest{order.giver, order.receiver, price});
}

void bookInheritance(const InheritOrder& order, int pricesPaid) {
    spendGold(static_cast<double>(pricesPaid) * inheritGoldPrice());
    if (OwnedHero* giver = findOwnedHero(order.giver)) giver->inherit_state |= OwnedHero::GAVE_INHERITANCE;
    if (OwnedHero* receiver = findOwnedHero(order.receiver)) {
        receiver->inherit_state |= OwnedHero::TOOK_INHERITANCE;
        if (inheritance.preview) {
            // The outcome of the option that the order paid for, not of the box as it stands when the answer comes:
            // the popup may have closed by then, and its box with it, while the gold was taken all the same.
            const Hero_Info& outcome = inheritance.preview->outcome(order.withGold);
            receiver->level = outcome.level;
            receiver->exp = outcome.exp;
        }
    }
    heroesChanged.emit();
}

}  // namespace ink
