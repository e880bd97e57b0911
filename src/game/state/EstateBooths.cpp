/*
 * Keeps lists of booth records up to date and books estate gains for the player. The booth
 * functions work on a vector that the caller passes in, so one search and one replacement serve
 * both the player's own list and another. Rewards run from `giveBoothRewards`, which looks up the
 * goods' row, into `giveEstateGains`, which changes `g_leadHero` and raises tips through the
 * caller's `words`. The ratio is applied at booking, so callers pass the full amounts.
 */
#include "game/state/EstateBooths.h"

#include <algorithm>

#include "game/formulas/WordSpacing.h"
#include "game/state/EstateStore.h"
#include "game/state/Notices.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_items.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {

bool chosen(const EstateBoothInfo& booth, BoothChoice choice) {
    switch (choice) {
        case BoothChoice::First: return true;
        case BoothChoice::Standing: return booth.status == BoothStatus::Standing;
        case BoothChoice::Ended: return booth.status == BoothStatus::Ended;
    }
    // Reached only by a value outside the enumerators, which then counts as `First`.
    return true;
}

}  // namespace

// The choice is a preference, not a filter. With two booths at place 3, the first ended and the
// second standing, `Standing` returns the second; were both ended, it would return the first. The
// pointer leads into the vector, so a `putBooth` that appends may invalidate it.
EstateBoothInfo* findBooth(std::vector<EstateBoothInfo>& booths, std::int8_t boothID, std::optional<std::int64_t> host,
                           BoothChoice choice) {
    EstateBoothInfo* first = nullptr;
    for (EstateBoothInfo& booth : booths) {
        if (booth.boothID != boothID || (host && booth.targetID != *host)) continue;
        if (chosen(booth, choice)) return &booth;
        if (!first) first = &booth;
    }
    return first;
}

void putBooth(std::vector<EstateBoothInfo>& booths, EstateBoothInfo booth, bool byHost) {
    booth.timeStamp = Clock::seconds();
    // Without `byHost` the place alone decides, and a booth of another host at the same place is
    // overwritten.
    const auto same = std::ranges::find_if(booths, [&booth, byHost](const EstateBoothInfo& held) {
        return held.boothID == booth.boothID && (!byHost || held.targetID == booth.targetID);
    });
    if (same != booths.end()) {
        *same = std::move(booth);
    } else {
        booths.push_back(std::move(booth));
    }
}

void stampBooths(std::vector<EstateBoothInfo>& booths) {
    for (EstateBoothInfo& booth : booths) booth.timeStamp = Clock::seconds();
}

const BoothGoodsConfig* boothGoods(int itemType) {
    return g_XmlEstate->boothsItem.find(itemType);
}

void giveEstateGains(const EstateGains& gains, double ratio,
                     const std::function<std::string(double amount, const std::string& unit)>& words,
                     bool tellsShareBelowOne) {
    // A booth's share that comes to less than one of a kind tells of nothing.
    const auto tip = [&](double amount, std::string_view unitKey) {
        // Only the tip is held back, not the gain: money of 5 at a ratio of 0.1 still adds 0.5 to
        // the record.
        if (!words || (!tellsShareBelowOne && floorToInt64(amount) == 0)) return;
        // The unit follows its amount inside the sentence, in small letters in Vietnamese.
        raiseTipText(words(amount, uncapitalized(commonText(unitKey))));
    };
    if (gains.money != 0) {
        g_leadHero.money += gains.money * ratio;
        updateTotalMoney();
        tip(gains.money * ratio, "common.label.money");
    }
    // Money and gold take the share as it comes; experience, prestige and cultivation are whole numbers in the role's
    // record, so their fraction is dropped.
    if (gains.exp != 0) {
        updateHeroExp(g_leadHero.hero_id, floorToInt(gains.exp * ratio));
        tip(gains.exp * ratio, "common.label.exp");
    }
    if (gains.gold != 0) {
        g_leadHero.golds += gains.gold * ratio;
        updateTotalGold();
        tip(gains.gold * ratio, "common.label.gold");
    }
    if (gains.prestige != 0) {
        // The fraction is lost at each call: 3 at a ratio of 0.5 books 1, and two such calls book
        // 2, not 3. The tip below gets the unrounded 1.5.
        g_leadHero.prestige += floorToInt(gains.prestige * ratio);
        updateTotalPrestige();
        tip(gains.prestige * ratio, "common.label.prestige");
    }
    if (gains.xiuwei != 0) {
        g_leadHero.xiuwei += floorToInt(gains.xiuwei * ratio);
        updateTotalXiuwei();
        tip(gains.xiuwei * ratio, "common.label.xiuwei");
    }
}

void giveBoothRewards(int itemType, double ratio, bool tipped) {
    const BoothGoodsConfig* goods = boothGoods(itemType);
    if (!goods) return;
    const std::string gotten = commonText("common.label.getReward");
    const auto words = [&](double amount, const std::string& unit) {
        return joinWords({gotten, " ", formatWhole(amount), " ", unit});
    };
    // An empty function is what silences the tips in `giveEstateGains`. The type is spelled out
    // because a lambda and `nullptr` share no common type.
    giveEstateGains({goods->reward_money, static_cast<double>(goods->reward_exp), goods->reward_gold,
                     static_cast<double>(goods->reward_prestige), static_cast<double>(goods->reward_xiuwei)},
                    ratio, tipped ? std::function<std::string(double, const std::string&)>(words) : nullptr);
    // Items are only told of here; the loop changes no record. A count of 3 at a ratio of 0.25
    // comes to 0.75 and goes untold.
    for (const ItemReward& item : goods->reward_item) {
        if (!tipped || floorToInt64(item.count * ratio) == 0) continue;
        // An id that the table lacks still gets its tip, with nothing in the name's place.
        const ItemConfig* model = g_items->find(item.id);
        raiseTipText(joinWords({gotten, " ", model ? model->itemName : "", " * ", formatWhole(item.count * ratio)}));
    }
}

std::string estateResultText(EstateResult result) {
    const std::string* text = g_XmlMountainVilla->Result.find(static_cast<int>(result));
    return text ? *text : commonText("common.label.unknowError");
}

void tipEstateResult(EstateResult result, Color color) {
    raiseTipText(estateResultText(result), color);
}

// The animations don't follow the order of the heroes, so the number can't be computed from the
// id. Any other hero gets 1320085.
int sellerAnimation(int heroID) {
    switch (heroID) {
        case 100001: return 1320087;
        case 100002: return 1320088;
        case 100003: return 1320086;
        case 100004: return 1320089;
        default: return 1320085;
    }
}

}  // namespace ink
