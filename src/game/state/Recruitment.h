#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "game/protocol/protocol_s2c_order_tokens.h"
#include "game/state/Store.h"
#include "game/tables/xml_heroes.h"
#include "platform/base/Signal.h"

namespace ink {

/// What a recruitment asks for. A hero who has been in the roster before comes back for silver alone.
struct RecruitTerms {
    int money{};
    int prestige{}, level{};
    std::optional<RecruitTokens> tokens;
};

RecruitTerms recruitTerms(int heroId);

/// The item of a token level, 1 to 4.
int orderTokenItem(int level);
/// Only the first permanent stack of each level counts.
TokenCounts heldOrderTokens();
/// The counts of each level that the server reported with the last exchange that went through.
inline auto& exchangedOrderTokens = roleStore<TokenCounts>();
inline Signal<> orderTokensExchanged;
/// The token items of the exchanges asked for and not yet answered, oldest first: the server answers them in order.
inline auto& tokenExchangesAsked = roleStore<std::deque<int>>();
/// An exchange that was asked for has been answered: whether it went through.
inline Signal<bool> tokenExchangeAnswered;

/// Asks the server to trade tokens of the level of `tokenItem` for the next level's.
void exchangeOrderTokens(int tokenItem);
/// Every answer names the four counts, so one that nothing asked for is booked all the same, but told to nobody.
void bookTokenExchange(const Packet_s2c_SuperHeroGroup_Token_Result& reply);

/// The most prestige that a hero may ask for and still show in the tavern.
int calculateMaxFame(int prestige);
/// The tavern's list: the dismissed heroes, then those within reach, each from the cheapest up.
std::vector<int> sorteRecuriteHeroesList();

/// False, with the tip of the first rule that fails.
bool checkRecruitment(int heroId);
void inviteHero(int heroId);
/// Books a success, whoever asked for it.
void recruitHeroResult(int heroId, int recruitedTime);
/// A hero has joined, or come back, by a recruitment: with the hero's id.
inline Signal<int> heroRecruited;

/// For the god heroes' groups: the roster has held the hero or its next form.
bool isHeroCollected(int heroId);

}  // namespace ink
