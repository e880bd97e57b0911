/*
 * Shows the rewards that collected words can be exchanged for, and sends the player's claims. The
 * page draws a grid from `g_shake_icon`, and `fillCell` gives a cell its prizes, its claim button
 * or claimed mark, and its row of words. A tap on a claim goes through `getReward` to the server,
 * and nothing in the cell changes at that moment. The page redraws when one of the packets it
 * listens for arrives, so the shared shake state must be up to date by then.
 */
#include "game/screens/activity/ShakeExchangePage.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/screens/activity/ShakePictures.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/ShakeStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ScrollViewGenerator.h"

namespace ink {
namespace {

// Two columns and the gap of 5 between them fill the view exactly: 177.5 * 2 + 5 = 360.
constexpr Size CELL{177.5, 80};
constexpr Rect VIEW{57, 8, 360, 260};
constexpr Point CLAIM_PLACE{138, 52};
constexpr std::size_t PRIZES_SHOWN = 2;
/// A cell's gold is drawn as the ingot of the item table, where a shake's gold prize has the currency's own icon.
constexpr int GOLD_INGOT = 400236;

void getReward(int rewardId) {
    // Notes the reward and the screen that asks before anything is sent. When `begin` declines,
    // the tap ends here and no request goes out.
    if (!pendingShakeClaims.begin({rewardId, Asker(screenOnTop())})) return;
    sendAndWait<Packet_s2c_ShakeReward_GetReward>(Packet_c2s_ShakeReward_GetReward{rewardId});
}

// Picks what a cell has room to show, in a fixed order: items, crystals, then the amounts that are
// not 0. A reward of one item, 50 gold and 1000 money shows the item and the gold; the money is
// left out of the picture, while the reward itself is unchanged.
std::vector<IconGridReward> prizesOf(const IconReward& reward) {
    using Kind = IconGridReward::Kind;
    const IconGridReward amounts[] = {{Kind::Gold, reward.gold},
                                      {Kind::Money, reward.money},
                                      {Kind::Prestige, reward.prestige},
                                      {Kind::Xiuwei, reward.xiuwei},
                                      {Kind::Exp, reward.exp}};
    std::vector<IconGridReward> prizes;
    prizes.reserve(reward.items.size() + reward.crystals.size() + std::size(amounts));
    for (const auto& [id, quality, count] : reward.items) prizes.push_back({Kind::Item, count, id, quality});
    for (const auto& [id, count] : reward.crystals) prizes.push_back({Kind::Crystal, count, id});
    std::ranges::copy_if(amounts, std::back_inserter(prizes), [](const auto& prize) { return prize.count != 0; });
    // Without the minimum, `resize` would pad a shorter list with blank prizes.
    prizes.resize(std::min(prizes.size(), PRIZES_SHOWN));
    return prizes;
}

Node& addPrize(Node& cell, const IconGridReward& prize) {
    if (prize.type == IconGridReward::Kind::Item) {
        return cell.add<TooltipItemButton>(prize.id, prize.quality, prize.count);
    }
    const PrizeLook look = lookOf(prize);
    // A null `ingot` means either another kind of prize or no such item in the table; both fall
    // back to the picture from `lookOf`.
    const ItemConfig* ingot = prize.type == IconGridReward::Kind::Gold ? g_items.find(GOLD_INGOT) : nullptr;
    Button& button = cell.add<Button>();
    button.addFace<QualityFrame>(Face::Normal, 0).addPicture(ingot ? ingot->iconPath() : look.picture);
    // The closure belongs to the button it refers to, so the reference lasts as long as it is
    // needed; the text is stored ready-made.
    button.setOnTap([&button, line = fmt::format("{} * {}", look.name, prize.count)] {
        TipLayer::showMsgListTip({{line}}).placeNear(button);
    });
    return button;
}

void addClaim(Node& cell, const IconReward& reward) {
    if (reward.isClaimed()) {
        cell.add<DynamicSprite>("UI/ui_4_128.png").at(CLAIM_PLACE);
        return;
    }
    // Keeps just the id, so a later tap does not depend on the reward record still being in place.
    cell.add<PictureButton>(buttonTrio("UI/ui_7_66"), TextButton::USUAL_SIZE, [id = reward.id] { getReward(id); })
        .at(CLAIM_PLACE)
        .withPicture("UI/302.png")
        .setEnabled(canExchange(reward));
}

void fillCell(Node& cell, const IconReward& reward) {
    cell.add<DynamicScale9Sprite>("UI/ui_13_740.png", CELL).at(CELL.center());
    // Prizes stand at 28 and 74, left of the claim button at 138; a third would land at 120 and
    // run into it.
    double x = 28;
    for (const IconGridReward& prize : prizesOf(reward)) {
        addPrize(cell, prize).at(x, CLAIM_PLACE.y);
        x += 46;
    }
    addClaim(cell, reward);
    // Words count from 1, and the row stops at the smaller of the two limits. Their centres lie
    // 23.5 apart: 18.5, 42, 65.5.
    for (int word = 1; word <= std::min(wordCount(), EXCHANGED_WORDS); ++word) {
        const WordLook look = reward.icon_status.has(word) ? WordLook::Required : WordLook::NotRequired;
        cell.add<DynamicSprite>(wordPicture(word, look)).sized(21, 21).at(23.5 * word - 5, 16);
    }
}

}  // namespace

ShakeExchangePage::ShakeExchangePage() {
    updateExchangeUI();
    s2c_dispatch_all.listen<Packet_s2c_ShakeReward_GetReward>(*this, [this](const auto&) { updateExchangeUI(); });
    s2c_dispatch_all.listen<Packet_s2c_ShakeReward_IconRewards>(*this, [this](const auto&) { updateExchangeUI(); });
    // A batch goes on behind this page, and may complete a set.
    s2c_dispatch_all.listen<Packet_s2c_ShakeReward_Start>(*this, [this](const auto&) {
        // A shake that brought no icon leaves the grid as it is and spares the rebuild.
        if (lastShakeReward.icon_id != 0) updateExchangeUI();
    });
}

// Builds a whole new grid beside the old one instead of changing cells in place, so claimed marks,
// buttons and words all come from the current state.
void ShakeExchangePage::updateExchangeUI() {
    const GridLayout layout{
        .totalNumber = static_cast<int>(g_shake_icon.size()), .cellsNumber = 2, .cellSize = CELL, .spacing = 5};
    auto& cells = add<ScrollViewGenerator>(layout).at(VIEW.x, VIEW.top()).sized(VIEW.size());
    cells.passData([](Node& cell, int index) {
        fillCell(cell, g_shake_icon[index - 1]);
        return true;
    });
    if (grid) {
        // The old grid's scroll position has to be taken over before that grid is removed, or the
        // list would jump on each update. On the first call there is no old grid, and the new one
        // keeps its own position.
        cells.setOffset(grid->offset());
        grid->removeFromParent();
    }
    grid = cells;
}

const UnlistedScreen<ShakeExchangePage> unlisted{"the second page of the shake activity, opened from the first"};

}  // namespace ink
