#include "game/screens/bag/ItemUsing.h"

#include <algorithm>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/heartMethods.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_skill.h"
#include "game/protocol/protocol_c2s_xinfa.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/protocol/protocol_s2c_skill.h"
#include "game/screens/bag/BagActions.h"
#include "game/screens/bag/CountPopups.h"
#include "game/screens/bag/GeneralInfoLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/HeroStore.h"
#include "game/state/HeroSummary.h"
#include "game/state/ItemStore.h"
#include "game/state/ItemUseRules.h"
#include "game/state/SkillStore.h"
#include "game/tables/xml_heroes.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/shell/InkAlertLayer.h"

namespace ink {
namespace {

/// Some requests carry their count in 16 bits.
constexpr int MAX_SHORT_COUNT = std::numeric_limits<std::int16_t>::max();

void waitForUse(ItemType kind, double seconds) {
    const Wait wait{.timeout = seconds};
    switch (kind) {
        case ItemType::Costume: return waitFor<Packet_S2C_UseFashionItemResult>(wait);
        case ItemType::PetCostume: return waitFor<Packet_S2C_UsePetSuitItemResult>(wait);
        case ItemType::TowerStone: return waitFor<Packet_S2C_UseAddTowerAtkItemResult>(wait);
        case ItemType::MarrowPill: return waitFor<Packet_S2C_UseXisuidanItemResult>(wait);
        case ItemType::PetFruit: return waitFor<Packet_S2C_UseZhuguoItemResult>(wait);
        default: return;
    }
}

// Using some items is a step of a guide, and an invitation brings its hero to the formation.
// The guide's steps are done by an item or a book that the player used: an answer to no use, or a skill that the
// server teaches unasked, completes none.
const bool expGuide = (experienceItemUsed.connect(Owner::forever(), [] { NewGuideLayer::completeIfAt({604}); }), true);
const bool skillGuide = (skillBookStudied.connect(Owner::forever(), [] { NewGuideLayer::completeIfAt({551}); }), true);

// The hero is welcomed over the hero window that used his invitation, which closes for the talk. An answer that comes
// once the player gave up waiting, and went on in that window or closed it for another window or another scene, is
// booked and opens nothing there.
void welcome(int heroId, const Asker& usedFrom) {
    if (!isStillOpen(usedFrom)) return;
    const HeroConfig& hero = g_heroes.at(heroId);
    closeScreen<BaseLayer>();
    const auto showFormation = [] { BaseLayer::show(Page::Formation); };
    NPCTalkDialog::show({hero.bodyPic, hero.name, hero.text}, {.onContinue = showFormation, .onClose = showFormation});
}
const int welcomesInvitedHeroes = (heroInvited.connect(Owner::forever(), welcome), 0);

void sendRequest(const ItemUse& use) {
    const std::int64_t id = use.itemId;
    const auto shortCount = static_cast<std::int16_t>(use.count);
    switch (use.model().itemType) {
        case ItemType::SkillBook: return send(Packet_C2S_SkillBookStudy{use.heroId, id});
        case ItemType::Consumable:
            return send(Packet_C2S_UseItem{id, use.count, givesExperience(use.model()) ? use.heroId : 0});
        case ItemType::RandomBox: return send(Packet_C2S_OpenItem{id, use.count});
        case ItemType::FixedBox: return send(Packet_C2S_OpenChestItem{id, use.count});
        case ItemType::HeroInvitation: return send(Packet_C2S_OpenInviteHeroItem{id});
        case ItemType::HeartMethod: return send(Packet_c2s_XinFa_Add{id});
        case ItemType::DriftTicket: return send(Packet_C2S_DriftWarUseTicket{id, use.count});
        case ItemType::PetEgg: return send(Packet_C2S_UsePetItem{id});
        case ItemType::PetCostume: return send(Packet_C2S_UsePetSuitItem{id});
        case ItemType::TowerStone: return send(Packet_C2S_UseAddTowerAtkItem{id, shortCount});
        case ItemType::SuitStonePack: return send(Packet_C2S_UseAddStoneItem{id, shortCount});
        case ItemType::CrystalPack: return send(Packet_C2S_UseAddCrystalItem{id, shortCount});
        case ItemType::ServantCard: return send(Packet_C2S_EstateServantCardUpdate{static_cast<std::int32_t>(id)});
        case ItemType::Exchangeable: return send(Packet_C2S_ItemExchange{id, shortCount});
        case ItemType::Costume: return send(Packet_C2S_UseFashionItem{id});
        case ItemType::MarrowPill: return send(Packet_C2S_UseXisuidanItem{id, use.count});
        case ItemType::PetFruit: return send(Packet_C2S_UseZhuguoItem{id, use.count});
        case ItemType::GodWeapon: return send(Packet_C2S_UseGodWeaponItem{id});
        case ItemType::DailyTask: return send(Packet_C2S_UseDailyTaskItem{});
        default: return;
    }
}

void confirmUseItemWithID(ItemUse use, int count = 1) {
    use.count = count;
    const ItemType kind = use.model().itemType;
    // The gain of a pill or a fruit is told on the hero page that used it.
    if (kind == ItemType::MarrowPill || kind == ItemType::PetFruit) {
        if (auto* page = BaseLayer::findPage<GeneralInfoLayer>()) use.asker = Asker(*page);
    }
    const std::optional<double> busy = busySeconds(kind);
    if (!bagRequests.beginUse(kind, use, busy.value_or(REPLY_TIMEOUT))) return;
    if (busy) waitForUse(kind, *busy);
    sendRequest(use);
}

void useCounted(const ItemUse& use, int pieces) {
    if (pieces <= 1) return confirmUseItemWithID(use);
    const int most = std::clamp(useLimitOf(use).value_or(pieces), 0, pieces);
    openScreen<UseCountPopup>(use.model(), pieces, most, [use](int count) { confirmUseItemWithID(use, count); });
}

void exchangeItem(const ItemUse& use) {
    if (use.model().exchangeCount == 0) return;
    const int most = std::min(getCurrentItemCount(use.modelId), MAX_SHORT_COUNT) / PIECES_PER_EXCHANGE;
    openScreen<ExchangePopup>(use.model(), most,
                              [use](int times) { confirmUseItemWithID(use, times * PIECES_PER_EXCHANGE); });
}

void useItemBook(const Owner& screen, const ItemUse& use) {
    const auto study = [use] {
        if (findLearntSkill(use.heroId, use.model().skillID)) return showTip("general.tip.havestudied");
        confirmUseItemWithID(use);
    };
    const std::string question = joinWords({commonText("general.tip.letornot"), summarizeHero(use.heroId).name,
                                            commonText("general.tip.studykunfu", use.model().itemName)});
    confirm(screen, question, study, {commonText("common.text.yes"), commonText("common.text.no")});
}

void useItemForFixedProp(const ItemUse& use, int pieces) {
    NewGuideLayer::completeIfAt({613}, [] {
        if (auto* page = BaseLayer::findPage<GeneralInfoLayer>()) page->loadGuidePopCallBack();
    });
    confirmUseItemWithID(use, pieces);
}

void openInviteHeroItem(ItemUse use) {
    if (auto* window = findOpen<BaseLayer>()) use.asker = Asker(*window);
    confirmUseItemWithID(use);
    if (recruitedHeroCount() >= MAX_COUNT_RECRUITE_HEROES) showTip("tip.recurite.full");
}

void useXinfaItem(const Owner& screen, const ItemUse& use) {
    const std::optional<int> methodId = heartMethodTaughtBy(use.modelId);
    if (!methodId) return;
    const HeartMethodConfig& method = g_xinfa->at(*methodId);
    const bool isKnown = std::ranges::count(ownedHeartMethods, *methodId, &OwnedHeartMethod::id) > 0;

    const std::string question =
        isKnown ? joinWords(
                      {commonText("tip.already.study"), method.name, commonText("tip.xinfa.xiuwei", "", method.price)})
                : joinWords({commonText("tip.xinfa_item.study"), method.name, commonText("tip.xinfa.text")});
    const auto study = [use, isKnown] {
        confirmUseItemWithID(use);
        if (!isKnown) NewGuideLayer::completeIfAt({752});
    };
    confirm(screen, question, study, yesOrNo());
    NewGuideLayer::completeIfAt({751}, [] { NewGuideLayer::show(*findOpen<InkAlertLayer>(), 752); });
}

// The cultivation window takes the hero window's place with no loading box first: its pages fetch what pictures they
// lack as they show. It comes once the tap that used the item is over, since a hero window closed while the tap
// begins would leave the tap to the map under it, and the hero would walk off to where the bag was.
void openCultivation() {
    runningScene().after(0, [] { BaseLayer::show(Page::InnerForce); });
}

}  // namespace

void useItemWithID(Owner& screen, const BagCell& cell, int heroId, std::optional<int> slot) {
    // An answer that comes once the player gave up waiting tells nothing over the bag that he stayed in.
    const ItemUse use{
        .itemId = cell.itemId, .modelId = getItemModelId(cell.itemId), .heroId = heroId, .asker = Asker(screen)};
    if (!g_items.find(use.modelId)) return;
    if (const auto refusal = refusalOf(use)) return showTipText(*refusal);

    switch (use.model().itemType) {
        case ItemType::Equipment:
            return changeGeneralEq(heroId, cell.itemId,
                                   use.model().equipType == EARRING_EQUIP_TYPE ? slot : std::nullopt);
        case ItemType::Material:
            if (use.modelId == INNER_FORCE_ITEM) openCultivation();
            return;
        case ItemType::SkillBook: return useItemBook(screen, use);
        case ItemType::FixedBox: return useItemForFixedProp(use, cell.pieces);
        case ItemType::HeroInvitation: return openInviteHeroItem(use);
        case ItemType::HeartMethod: return useXinfaItem(screen, use);
        case ItemType::Exchangeable: return exchangeItem(use);
        case ItemType::Consumable:
        case ItemType::RandomBox:
        case ItemType::DriftTicket:
        case ItemType::TowerStone:
        case ItemType::CrystalPack:
        case ItemType::MarrowPill:
        case ItemType::PetFruit: return useCounted(use, cell.pieces);
        case ItemType::PetEgg:
        case ItemType::PetCostume:
        case ItemType::SuitStonePack:
        case ItemType::ServantCard:
        case ItemType::Costume:
        case ItemType::GodWeapon:
        case ItemType::DailyTask: return confirmUseItemWithID(use);
        default: return;
    }
}

}  // namespace ink
