/*
 * Raises the tip for a gained item unless a living screen or a registered predicate silences it,
 * and answers small questions about items that arrive. The two muting lists are shared state: a
 * screen stops counting once it is dead, while a predicate stays for the rest of the run.
 */
#include "game/state/ItemTips.h"

#include <algorithm>

#include "game/state/ItemStore.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_items.h"

namespace ink {
namespace {

std::vector<Witness> mutingScreens;

// Built on the first call, so registering works even while other globals are still being set up.
std::vector<std::function<bool(int)>>& quietRequests() {
    static std::vector<std::function<bool(int)>> held;
    return held;
}

}  // namespace

void muteItemRewardTips(const Owner& screen) {
    std::erase_if(mutingScreens, [](const Witness& held) { return !held.alive(); });
    mutingScreens.emplace_back(screen);
}

// Nothing removes a predicate, so what it captures must stay valid, and it must itself answer
// false once its request is over.
void muteItemRewardTipsWhile(std::function<bool(int modelId)> quiet) {
    quietRequests().push_back(std::move(quiet));
}

void showAddItemRewardTip(int modelId, int count) {
    const ItemConfig* config = g_items.find(modelId);
    if (!config || std::ranges::any_of(mutingScreens, &Witness::alive)) return;
    if (std::ranges::any_of(quietRequests(), [modelId](const auto& quiet) { return quiet(modelId); })) return;
    // A single item is named alone, as the game has always told it: one refresh token from a shake reads as its name,
    // and only two or more read "name * 2".
    if (count > 1) return raiseGainTip(config->itemName, count);
    raiseTipText(config->itemName);
}

int checkPickupItemCount(int modelId, int count) {
    const ItemConfig* config = g_items.find(modelId);
    return config ? std::min(count, config->stackLimit) : count;
}

bool showGetItemTip(std::int64_t id) {
    constexpr int SEASONED_LEVEL = 40;
    const ItemConfig* config = g_items.find(getItemModelId(id));
    // A hero at level 39 is still offered an item of use level 39; from 40 on the offers end.
    if (!config || g_leadHero.level >= SEASONED_LEVEL || config->useLevel > g_leadHero.level) return false;

    const ItemType type = config->itemType;
    return type == ItemType::Equipment || type == ItemType::SkillBook || type == ItemType::FixedBox ||
           type == ItemType::HeroInvitation;
}

}  // namespace ink
