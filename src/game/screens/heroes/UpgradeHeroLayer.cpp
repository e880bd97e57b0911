#include "game/screens/heroes/UpgradeHeroLayer.h"

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/Colors.h"
#include "game/formulas/HeroKinds.h"
#include "game/formulas/PartyTypes.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/screens/heroes/GeneralListLayer.h"
#include "game/screens/heroes/GodHeroLayer.h"
#include "game/screens/heroes/HeroValues.h"
#include "game/state/HeroChoices.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/SkillStore.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_skillconfig.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Style.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

constexpr Size FORM_PANEL{186, 190};
constexpr Point LEFT_PANEL{157, 174}, RIGHT_PANEL{371, 174};
constexpr double MIDDLE = (LEFT_PANEL.x + RIGHT_PANEL.x) / 2;

constexpr int FIRST_RECHARGE_CARD = 400604;

constexpr bool isEventCard(int cardId) {
    return cardId == 401070 || cardId == 401071;
}

constexpr bool isChampionshipCard(int cardId) {
    return cardId == 401025 || cardId == 401026;
}

/// What an upgrade leaves as it is.
struct Attainments {
    int level{}, skillLevel{};
    /// The names of the sects alone: the popup gives them no caption.
    std::string character;
};

Attainments attainmentsOf(int heroId, const HeroConfig& hero) {
    const LearntSkill* skill = findLearntSkill(heroId, hero.skill_id);
    // The names come each after a blank, for a caption to stand before them; alone, they start at the line's edge.
    const std::string parties = getPartyNameString(getPartyrestrictArray(hero.party));
    return {getHeroLevel(heroId), skill ? skill->level : 1, std::string(trim(parties))};
}

void addLine(Node& panel, std::string_view text, double fontSize, Color color, double y) {
    panel.add<Label>(text, fontSize, color).anchored(Anchor::Left).at(62, y).fitted(116);
}

void showForm(Node& panel, const HeroConfig& form, const Attainments& kept) {
    panel.add<HeroPortrait>(form.head).at(33, 157);
    addLine(panel, form.name, 12, qualityColor(form.quality), 172);
    addLine(panel, fmt::format("LV.{}", kept.level), 10, HERO_LEVEL_COLOR, 157);
    addLine(panel, kept.character, 10, HERO_LEVEL_COLOR, 143);
    for (const double y : {126, 66})
        panel.add<DynamicSprite>("UI/ui_13_25.png").sized(170, 1).at(FORM_PANEL.width / 2, y);
    panel.add<HeroValueTable>(form, 168).anchored(Anchor::Left).at(11, 96);

    const SkillConfig* skill = g_skillconfig.find(form.skill_id);
    if (!skill) return;
    panel.add<DynamicSprite>("UI/ui_4_67.png").at(33, 34);
    if (!skill->icon.empty()) panel.add<DynamicSprite>(skill->iconPath()).sized(38, 38).at(33, 34);
    addLine(panel, skill->name, 11, TEXT_PLAIN, 42);
    addLine(panel, fmt::format("LV.{}", kept.skillLevel), 10, HERO_LEVEL_COLOR, 26);
}

bool isOnCityOrOpenMap() {
    return isMapShown(MapKind::City) || isMapShown(MapKind::OpenMap);
}

}  // namespace

const ListedScreen<UpgradeHeroLayer> listed;

/// Closed, so that a god-hero screen beneath shows the new form too, and opened anew on it.
const ReplyListener<Packet_S2C_UpgradeHeroResult> upgraded{[](const Packet_S2C_UpgradeHeroResult& reply) {
    auto* open = findOpen<UpgradeHeroLayer>();
    if (reply.result != UpgradeHeroResult::Upgraded || !open) return;
    open->close();
    UpgradeHeroLayer::show();
}};

void UpgradeHeroLayer::show() {
    openScreen<UpgradeHeroLayer>();
}

UpgradeHeroLayer::UpgradeHeroLayer() : BaseDialog(""), content(panel().add<Node>()) {
    setTag(UPGRADE_HERO_LAYER_TAG);
    setTitle(commonText("upgradeHero.label.title"), 15).setY(FRAME.height - 25);
    panel().add<GeneralListLayer>(
        HeroListOptions{.onPicked = [this](int heroId) { updateHeroInfo(heroId); }, .omitsFirstHero = true});
}

void UpgradeHeroLayer::close() {
    removeFromParent();
    if (auto* godHeroes = findOpen<GodHeroLayer>()) godHeroes->inviteGodHeroResult();
}

void UpgradeHeroLayer::updateHeroInfo(int heroId) {
    content->removeAllChildren();
    const HeroConfig* hero = g_heroes.find(heroId);
    if (!hero) return;

    Node& now = content->add<DynamicSprite>("UI/hero_form.png").sized(FORM_PANEL).at(LEFT_PANEL);
    Node& next = content->add<DynamicSprite>("UI/hero_form.png").sized(FORM_PANEL).at(RIGHT_PANEL);
    content->add<DynamicSprite>("UI/hero_arrow.png").at(MIDDLE, LEFT_PANEL.y);

    const Attainments kept = attainmentsOf(heroId, *hero);
    showForm(now, *hero, kept);
    // A hero whose own skill the table lacks is offered no next form.
    if (!g_skillconfig.find(hero->skill_id)) return;

    const std::optional<UpgradeOffer> offer = upgradeOffer(heroId);
    if (!offer) {
        next.add<CaptionedSprite>("UI/ui_13_317.png", Size{176, 22},
                                  joinWords({commonText("tip.upgradeHero.max"), "!"}), 12, Color::YELLOW)
            .at(FORM_PANEL.center());
        return;
    }
    if (const HeroConfig* form = g_heroes.find(offer->upgrade.id)) showForm(next, *form, kept);
    addPrice(*offer);
    addButtons(*offer);
}

void UpgradeHeroLayer::addPrice(const UpgradeOffer& offer) {
    const HeroUpgrade& price = offer.upgrade;
    Node& row = content->add<Node>();
    row.add<Label>(withPlainColon(commonText("common.text.need")), 10, TEXT_PLAIN);
    row.add<IconLabel>("UI/ui_4_3.png", std::to_string(price.prestige), 10,
                       needColor(g_leadHero.prestige, price.prestige));
    row.add<Node>(Size{12, 0});
    row.add<Label>(withPlainColon(commonText("common.text.cost")), 10, TEXT_PLAIN);
    row.add<Label>(fmt::format("{}  {}/{}", offer.card_name, offer.card_count, price.count), 10, Color::YELLOW)
        .fitted(220);
    arrangeInRow(row, {MIDDLE, 63}, 4);
}

void UpgradeHeroLayer::addButtons(const UpgradeOffer& offer) {
    Node& row = content->add<Node>();
    const auto addButton = [&](std::string_view textKey, void (UpgradeHeroLayer::*act)(const UpgradeOffer&)) {
        row.add<TextButton>(
            commonText(textKey), [this, act, offer] { (this->*act)(offer); }, Size{84, 26});
    };
    // Its own key, worded as the cultivation's "got" in Chinese: that text also runs on inside sentences, where
    // Vietnamese writes it small, while a button's label starts with a capital.
    addButton("upgradeHero.label.getCards", &UpgradeHeroLayer::goForCards);
    addButton("upgradeHero.label.withCards", &UpgradeHeroLayer::upgradeHero);
    if (offersGoldUpgrade(offer.heroId)) addButton("upgradeHero.label.withGold", &UpgradeHeroLayer::upgradeHero_force);
    arrangeInRow(row, {MIDDLE, 31}, 24);
}

void UpgradeHeroLayer::upgradeHero(const UpgradeOffer& offer) {
    if (!offer.hasAllCards()) return showTip("tip.upgradeHero.notEnough");

    const std::string question =
        joinWords({commonText("common.alert.askCost"), fmt::format("{}*{}", offer.card_name, offer.upgrade.count),
                   commonText("tip.upgradeHero.upgrade"), "?"});
    const auto request = [offer] { requestUpgrade(offer, HeroUpgradePayment::CardsOnly); };
    confirm(g_upgradeHero_card, question, request, yesOrAskAgain(g_upgradeHero_card));
}

void UpgradeHeroLayer::upgradeHero_force(const UpgradeOffer& offer) {
    if (offer.hasAllCards()) return upgradeHero(offer);

    const std::string cards = offer.card_count > 0 ? fmt::format("{}*{}, ", offer.card_name, offer.card_count) : "";
    const std::string question = joinWords({commonText("common.alert.askCost"), cards, goldAmount(offer.goldCost),
                                            commonText("tip.upgradeHero.upgrade"), "?"});
    const auto request = [offer] { requestUpgrade(offer, HeroUpgradePayment::GoldForMissingCards); };
    confirm(g_upgradeHero_gold, question, request, yesOrAskAgain(g_upgradeHero_gold));
}

void UpgradeHeroLayer::goForCards(const UpgradeOffer& offer) {
    const int cardId = offer.upgrade.item;
    if (!isOnCityOrOpenMap()) return showTip("drift.label.exitScene");
    if (cardId == FIRST_RECHARGE_CARD) {
        close();
        return goTo(Destination::FirstRecharge);
    }
    if (isChampionshipCard(cardId)) return goTo(Destination::Championship);
    if (isEventCard(cardId) || isGodHero(offer.heroId)) return showTip("UPGRADE_HERO_24");

    const ItemConfig* card = g_items.find(cardId);
    // A card without a floor of its own opens the tower where it opens by itself.
    if (card && card->towerFloorID != 0) return take(TowerFloorEntry{.floor = card->towerFloorID});

    const std::optional<int> instanceId = instanceDropping(cardId);
    if (!instanceId) return showTip("text.upgradeHero.copy");
    take(StoryInstanceEntry{.instanceId = *instanceId});
}

}  // namespace ink
