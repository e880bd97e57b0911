#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "game/formulas/Attributes.h"
#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/itemAttributes.h"
#include "game/formulas/reroll.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/SuitStoneRecords.h"
#include "game/protocol/protocol_c2s_boss.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_estate_shops.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_s2c_equipment.h"
#include "game/protocol/protocol_s2c_estate_shops.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/estate/SelfEstateLayer.h"
#include "game/screens/forge/BlacksmithShopLayer.h"
#include "game/screens/forge/EquipCompositeLayer.h"
#include "game/screens/forge/EquipStrengthenLayer.h"
#include "game/screens/forge/EquipmentList.h"
#include "game/screens/forge/FoundryShopLayer.h"
#include "game/screens/forge/MaterialSourcePanel.h"
#include "game/screens/forge/RefinePanel.h"
#include "game/screens/forge/WorkButton.h"
#include "game/screens/forge/WorkCell.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/GuideBubble.h"
#include "game/screens/heroes/HeroHead.h"
#include "game/screens/instances/InstanceListLayer.h"
#include "game/screens/items/BlacksmithEquipDetailInfoLayer.h"
#include "game/screens/items/ChatEquipDetailInfoLayer.h"
#include "game/screens/items/EquipDetailInfoLayer.h"
#include "game/screens/items/EquipmentDetailInfoLayer.h"
#include "game/screens/items/ItemSheet.h"
#include "game/state/CityTaskStore.h"
#include "game/state/EstateStore.h"
#include "game/state/ItemStore.h"
#include "game/state/Refining.h"
#include "game/state/RoleStore.h"
#include "game/state/Strengthening.h"
#include "game/tables/xml_blacksmithshop.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_vip.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Estate.h"
#include "sandbox/Inventory.h"
#include "sandbox/ItemNotices.h"
#include "tests/support/Journey.h"

namespace ink::test {

namespace {

constexpr int WHITE_SWORD = 402000;
constexpr int PURPLE_SWORD = 402030;
constexpr int ORANGE_SWORD = 402040;
constexpr int ORE = 402103;
constexpr int BOSS_GOOD = 400131;
constexpr int CRYSTAL = 400062;

class Forge : public Journey {
protected:
    void enterWithPage(Page page) {
        enterGameAsVeteran();
        open(page);
    }

    void open(Page page) {
        BaseLayer::show(page);
        settle();
    }

    void openSmith() {
        EquipCompositeLayer::show();
        settle();
    }

    static Target icon(int modelId) { return picture(g_items.at(modelId).iconPath()); }
    static Target listed(int index) { return a<ItemCell>().in(a<EquipmentList>()).nth(index); }
    static Target owned(int modelId) { return icon(modelId).in(a<ItemPager>()); }
    static Target lock(int row) { return picture("UI/ui_15_1.png").in(a<RefinePanel>()).nth(row); }
    static ItemInstance& worn(int slot) { return *findOwnedItem(sortHeroEquipments(g_leadHero.hero_id).at(slot)); }

    void fillOrangeRecipe() {
        tap(g_equipComposite->layer.at(2).name);
        tap(g_items.at(ORANGE_SWORD).itemName);
        for (const int material : {PURPLE_SWORD, ORE, BOSS_GOOD}) doubleTap(owned(material));
    }

    /// Turns the foundry's pages until the item shows.
    void placeInFoundry(int modelId) {
        auto& pager = waitFor<ItemPager>();
        pager.showPage(0);
        while (!shows(owned(modelId)) && pager.page() + 1 < pager.pageCount()) {
            drag(pager, {-90, 0});
            advance(0.3);
        }
        doubleTap(owned(modelId));
    }

    /// Sends the recast of a white sword with a crystal, and gives up waiting for its answer, which is held.
    void recastAndGiveUpWaiting() {
        enterWithPage(Page::Foundry);
        placeInFoundry(WHITE_SWORD);
        placeInFoundry(CRYSTAL);
        server.holdReplies();
        tap(picture("UI/forge_recast.png"));
        jump(REPLY_TIMEOUT + 1);
    }

    /// What lies on the foundry's bench: its cells beside those of its item list.
    int itemsOnBench() {
        return countOf(a<WorkCell>().in(a<FoundryShopLayer>())) - countOf(a<WorkCell>().in(a<ItemPager>()));
    }

    /// The client has booked exactly what the server has.
    void expectSameBooks() {
        expectSamePurse();
        EXPECT_EQ(g_leadHero.foundry_score, record().foundry_score);

        const auto& estate = server.player().state<sandbox::EstateRecord>();
        EXPECT_EQ(EstateInfo.blacksmithShop,
                  (EstateShopProgress{estate.blacksmithShop_lvl, estate.blacksmithShop_exp}));
        EXPECT_EQ(EstateInfo.foundryShop, (EstateShopProgress{estate.foundryShop_lvl, estate.foundryShop_exp}));

        const auto summary = [](const std::vector<ItemInstance>& items) {
            std::vector<std::tuple<std::int64_t, int, int, int, AttrMap>> rows;
            rows.reserve(items.size());
            for (const auto& item : items)
                rows.emplace_back(item.id, item.count, item.lvl, item.qnt_type, itemAttrTable(item.attach_attr));
            return rows;
        };
        EXPECT_TRUE(summary(allEquipments) == summary(server.player().state<sandbox::Inventory>().items));
    }
};

TEST_BOTH_EDITIONS(Forge, StrengthensDemotesAndRefinesWithALock) {
    enterWithPage(Page::Strengthen);
    tap(text("text.strengthen.label").nth(1));
    EXPECT_EQ(worn(0).lvl, 11);
    EXPECT_TRUE(shows(picture("Effect/1320021")));
    advance(1);
    screenshot("forge/strengthen");
    // An inlaid stone shows on its small round badge in the list; the middle shows the item's icon alone.
    EXPECT_EQ(countOf(a<ItemCell>().in(a<EquipStrengthenLayer>())), countOf(a<ItemCell>().in(a<EquipmentList>())));
    ASSERT_NE(worn(0).stone_id, NO_STONE);
    EXPECT_EQ(countOf(picture("UI/ui_13_413.png").in(a<EquipmentList>())),
              std::ranges::count_if(sortHeroEquipments(g_leadHero.hero_id),
                                    [](std::int64_t id) { return findOwnedItem(id)->stone_id != NO_STONE; }));

    // The empty slots behind the hero's items are their picture (44 units) at four fifths, smaller than an item.
    const Rect slotFrame = waitFor(picture("UI/ui_4_34.png").in(a<EquipmentList>())).screenBounds();
    EXPECT_NEAR(slotFrame.width / waitFor(listed(0)).screenBounds().width, 44 * 0.8 / ItemCell::SIZE.width, 1e-9);

    tap(listed(1));
    tap("text.lower.label");
    EXPECT_EQ(worn(1).lvl, 9);
    tap("text.lower.whole");
    tap("text.lower.label");
    EXPECT_TRUE(tipped("text.alert.mintip"));

    tap("text.alert.strengthenbody");
    tap("common.text.no");
    EXPECT_EQ(g_leadHero.guid_step, -1) << "a guide that is over stays over";
    tap("common.text.bag");
    auto& firstInBag = *findOwnedItem(waitFor<EquipmentList>().items().front());
    const int bookedLevel = firstInBag.lvl;
    // Up to the role's level asks for the sum; one level short is strengthened at once, as by the strengthen button.
    for (const int below : {2, 1, 0}) {
        firstInBag.lvl = g_leadHero.level - below;
        const int sentBefore = server.count<Packet_C2S_StrengthenEquip>();
        tap(listed(0));
        tap("text.alert.strengthenbody");
        EXPECT_EQ(shows(containing(commonText("common.alert.askCost"))), below == 2) << below;
        EXPECT_EQ(tipped("text.alert.maxtip"), below == 0) << below;
        EXPECT_EQ(server.count<Packet_C2S_StrengthenEquip>() - sentBefore, below == 1 ? 1 : 0) << below;
        if (below != 2) continue;
        advance(3);
        screenshot("forge/strengthen-bag-ask");
        tap("common.text.no");
    }
    advance(1);
    firstInBag.lvl = bookedLevel;
    if (const ItemInstance* booked = server.player().state<sandbox::Inventory>().find(firstInBag.id))
        firstInBag.lvl = booked->lvl;
    tap(listed(0));
    // The bag's pages bear no number.
    EXPECT_FALSE(shows(containing("/").in(a<EquipmentList>())));
    const auto page = [this] { return waitFor<EquipmentList>().page(); };
    drag(a<ItemPager>(), {-45, 0});
    EXPECT_EQ(page(), 0);
    advance(0.3);
    drag(a<ItemPager>(), {-46, 0});
    EXPECT_EQ(page(), 1);
    // A swipe anywhere else on the page turns them as well, and one too short does not.
    for (const auto& [pulled, shown] : {std::pair{45, 1}, {46, 0}, {-46, 1}}) {
        advance(0.3);
        drag(picture("UI/ui_13_71.png"), {static_cast<double>(pulled), 0});
        EXPECT_EQ(page(), shown) << pulled;
    }
    advance(3);
    screenshot("forge/strengthen-bag");

    tap("text.equip.replace");
    // Here the bag's pages scroll freely.
    tap("common.text.bag");
    EXPECT_TRUE(shows(listed(0)));
    tap(text("text.strengthen.label").nth(0));
    tap("text.equip.replace");
    tap(listed(0));
    // Here the list marks a stone by its small picture alone; the chosen item's slot gives it its glow and its badge.
    const std::string stone = fmt::format("suitStone/stone_{}_18.png", SuitStoneId::unpacked(worn(0).stone_id).model);
    EXPECT_TRUE(shows(picture(stone).in(listed(0))));
    EXPECT_EQ(countOf(picture("UI/ui_13_413.png").in(a<EquipmentList>())), 0);
    EXPECT_EQ(countOf(picture("Effect/1320105").in(a<EquipmentList>())), 0);
    EXPECT_EQ(countOf(picture("UI/ui_13_413.png")), 1);
    EXPECT_EQ(countOf(picture("Effect/1320105")), 1);
    const AttrMap before = extraAttrsOf(worn(0).attach_attr);
    tap(lock(0));
    tap(picture("UI/335.png"));
    EXPECT_EQ(server.last<Packet_C2S_ReplaceEquipAttr>().attrs, 1 << before.begin()->first);
    EXPECT_TRUE(shows(picture("UI/ui_4_84.png")));
    // A row of the new attributes reads its name, its mark, its value and its maximum, from left to right.
    const auto [lockedType, lockedValue] = *before.begin();
    const Target rolledPanel = a<RefinePanel>().nth(1);
    const Rect mark = waitFor(picture("UI/ui_4_84.png")).screenBounds();
    EXPECT_LE(waitFor(text(attrName(lockedType)).in(rolledPanel)).screenBounds().right(), mark.x);
    EXPECT_LE(mark.right(), waitFor(text(formatAttrValue(lockedType, lockedValue)).in(rolledPanel)).screenBounds().x);
    // Unlike the strengthen page's list, this one bears no hint under it.
    EXPECT_FALSE(shows("text.select.equip"));
    screenshot("forge/refine");
    tap("equipReplace.rule.text");
    for (const std::string& point : rerollRuleLines()) EXPECT_TRUE(shows(point));
    screenshot("forge/refine-rules");
    // A no to leaving the unsaved reroll for another item keeps the list's frame on the item that is refined.
    tap(listed(1));
    tap("common.label.no");
    EXPECT_TRUE(shows(picture("UI/ui_4_19.png").in(listed(0))));
    EXPECT_FALSE(shows(picture("UI/ui_4_19.png").in(listed(1))));
    tapClose();
    tap("common.label.no");
    tap(picture("UI/383.png"));
    const AttrMap after = extraAttrsOf(worn(0).attach_attr);
    EXPECT_NE(after, before);
    EXPECT_EQ(*after.begin(), *before.begin());
    EXPECT_FALSE(shows(picture("UI/ui_15_2.png")));
    expectSameBooks();

    for (int row = 0; row < std::ssize(after); ++row) tap(lock(row));
    EXPECT_TRUE(tipped("equip.replace.canntLockTip"));
    g_leadHero.foundry_score = server.player().state<sandbox::RoleRecord>().foundry_score = 0;
    // A lock taken off and put back prices the reroll again, now in gold.
    tap(lock(0));
    tap(lock(0));
    // The gold picture, 32 by 28 pixels of two to a unit, is drawn at 0.58 of its size.
    const Rect gold = waitFor(picture("UI/ui_4_2.png")).screenBounds();
    EXPECT_NEAR(gold.width, 16 * 0.58, 0.01);
    EXPECT_NEAR(gold.height, 14 * 0.58, 0.01);
    tap(picture("UI/335.png"));
    // The two prices of the question stand apart in Vietnamese.
    if (edition == Edition::Vietnamese) {
        EXPECT_TRUE(shows(containing("bạc, ")));
    }
    advance(3);
    screenshot("forge/refine-gold");
    tap("common.label.yes");
    tap(text("text.strengthen.label").nth(0));
    tap("common.label.yes");
    EXPECT_EQ(extraAttrsOf(worn(0).attach_attr), after) << "the second reroll was abandoned";

    const double wholeBodyCost = strengthenWholeBodyCost(g_leadHero.hero_id);
    const double left = g_leadHero.money - wholeBodyCost;
    tap("text.alert.strengthenbody");
    // In Chinese the question ends in the button's own words.
    if (edition == Edition::Chinese) {
        EXPECT_TRUE(shows(commonText("common.alert.askCost") + silverAmount(wholeBodyCost) +
                          commonText("text.alert.strengthenbody")));
    }
    tap("common.text.yes");
    EXPECT_EQ(g_leadHero.money, left);
    EXPECT_EQ(worn(0).lvl, g_leadHero.level);
    expectSameBooks();

    // With nothing left to raise the page asks for nothing, and a server refuses a request that raises nothing.
    const int asked = server.count<Packet_C2S_WholeBodyStrengthenEquip>();
    tap("text.alert.strengthenbody");
    EXPECT_EQ(server.count<Packet_C2S_WholeBodyStrengthenEquip>(), asked);
    std::vector<ItemResult> answers;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_WholeBodyStrengthenEquipResult>(
        listener, [&](const Packet_S2C_WholeBodyStrengthenEquipResult& reply) { answers.push_back(reply.result); });
    send(Packet_C2S_WholeBodyStrengthenEquip{.hero_id = g_leadHero.hero_id});
    waitUntil([&] { return !answers.empty(); });
    EXPECT_THAT(answers, testing::ElementsAre(ItemResult::RESULT_FAILED));
    EXPECT_EQ(g_leadHero.money, left);
    expectSameBooks();

    // Nor does it reroll a white item, or one with every extra attribute locked, and it charges nothing for either.
    std::vector<EquipResult> rerolls;
    s2c_dispatch_all.listen<Packet_S2C_ReplaceEquipAttrResult>(
        listener, [&](const Packet_S2C_ReplaceEquipAttrResult& reply) { rerolls.push_back(reply.result); });
    std::int32_t everyExtra = 0;
    for (const auto& [type, value] : extraAttrsOf(worn(0).attach_attr)) everyExtra |= 1 << type;
    const auto white = std::ranges::find(allEquipments, WHITE_SWORD, &ItemInstance::model_id);
    ASSERT_NE(white, allEquipments.end());
    ASSERT_EQ(white->qnt_type, 0);
    send(Packet_C2S_ReplaceEquipAttr{.item_id = worn(0).id, .attrs = everyExtra});
    send(Packet_C2S_ReplaceEquipAttr{.item_id = white->id});
    waitUntil([&] { return rerolls.size() == 2; });
    EXPECT_THAT(rerolls, testing::Each(EquipResult::RET_EQUIP_ERR));
    expectSameBooks();
}

TEST_BOTH_EDITIONS(Forge, ComposesAndLinksTheResult) {
    enterGameAsVeteran();
    openSmith();
    EXPECT_TRUE(shows("equipComposite.label.selectedNull"));
    tap(g_equipComposite->layer.at(2).name);
    tap(g_items.at(ORANGE_SWORD).itemName);
    tap(picture("UI/ui_13_384.png").nth(1));
    screenshot("forge/composite-source");
    EXPECT_TRUE(shows(a<MaterialSourcePanel>()));
    // The sources run past their box, which ends between two lines, so that none is cut across at its foot.
    const auto& sources = dynamic_cast<const ScrollView&>(waitFor(a<ScrollView>().in(a<MaterialSourcePanel>())));
    const auto& lines = dynamic_cast<const Label&>(*sources.content().children().front());
    const double line = LINE_HEIGHT * lines.layout().fontSize;
    EXPECT_GT(lines.height(), sources.height());
    EXPECT_NEAR(sources.height() / line, std::round(sources.height() / line), 1e-6);
    EXPECT_FALSE(shows(g_equipComposite->npc.dialog));

    for (const int material : {PURPLE_SWORD, ORE, BOSS_GOOD}) doubleTap(owned(material));
    EXPECT_TRUE(shows(g_equipComposite->npc.dialog));
    EXPECT_EQ(server.count<Packet_C2S_EquipCompositeProb>(), 1);
    EXPECT_TRUE(shows(g_items.at(ORANGE_SWORD).itemName + " 30%"));
    screenshot("forge/composite");

    // The server makes nothing of a high composite below VIP level 6, nor of materials out of their slots' order.
    const auto asked = server.last<Packet_C2S_EquipCompositeProb>();
    std::vector<ItemResult> refusals;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_EquipCompositeResult>(
        listener, [&](const Packet_S2C_EquipCompositeResult& reply) { refusals.push_back(reply.result); });
    auto& vip = server.player().state<sandbox::RoleRecord>().vip_level;
    const int ownVip = std::exchange(vip, 5);
    std::vector<std::int64_t> reversed = asked.item_ids;
    std::ranges::reverse(reversed);
    for (const auto& [high, materials] : {std::pair{true, asked.item_ids}, {false, reversed}}) {
        send(Packet_C2S_EquipComposite{.npc_id = asked.npc_id,
                                       .layer_id = asked.layer_id,
                                       .item_model_id = asked.item_model_id,
                                       .isAdvancedComposite = high,
                                       .item_ids = materials});
    }
    waitUntil([&] { return refusals.size() == 2; });
    EXPECT_THAT(refusals, testing::Each(ItemResult::RESULT_FAILED));
    vip = ownVip;
    expectSameBooks();

    // Gold short of the price by one is told, and nothing is sent. The Vietnamese tip names gold as this world does
    // ("vàng"), not by the currency that "xu" names here.
    const double gold = g_leadHero.golds;
    const int composites = server.count<Packet_C2S_EquipComposite>();
    g_leadHero.golds = 199;
    tap(picture("UI/403.png"));
    tap("common.label.yes");
    EXPECT_TRUE(shows(worded("元宝不足", "Không đủ vàng")));
    settle();
    EXPECT_EQ(server.count<Packet_C2S_EquipComposite>(), composites);
    g_leadHero.golds = gold;
    tapAt({200, 300});

    tap(picture("UI/403.png"));
    tap("common.label.yes");
    EXPECT_EQ(g_leadHero.golds, gold - 200);
    EXPECT_EQ(allEquipments.back().qnt_type, 4);
    EXPECT_EQ(countOf(picture("UI/ui_13_384.png")), 3);
    expectSameBooks();
    // The server tells everyone of the orange sword, its maker too, with a link to it.
    ASSERT_FALSE(g_chatMsg.empty());
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_SYSTEM);
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr(commonText("equipment.label.boardType1")));
    EXPECT_THAT(g_chatMsg.back().message,
                testing::HasSubstr(fmt::format("'m_ModelID':{},'m_Level':0,'m_Quality':4", ORANGE_SWORD)));

    std::vector<std::string> values;
    for (const auto& [type, value] : extraAttrsOf(allEquipments.back().attach_attr))
        values.push_back(formatAttrValue(type, value));
    ASSERT_FALSE(values.empty());
    for (const std::string& value : values) EXPECT_TRUE(shows(containing(value).in(a<EquipDetailInfoLayer>())));
    screenshot("forge/composed");
    tap(picture("UI/260.png"));
    tapAt({200, 300});
    tapClose();
    ChatLayer::show();
    settle();
    screenshot("forge/composed-chat");
    tap(containing("[" + g_items.at(ORANGE_SWORD).itemName + "]").in(a<ChatLayer>()));
    for (const std::string& value : values) EXPECT_TRUE(shows(containing(value).in(a<ChatEquipDetailInfoLayer>())));
    screenshot("forge/composed-link");
}

TEST_BOTH_EDITIONS(Forge, BuildsAndRecasts) {
    enterWithPage(Page::Blacksmith);
    EXPECT_EQ(countOf(text("blacksmithshop.text.build")), 3);
    // A refused build shows nothing, and only its time-out takes the busy indicator away.
    server.answerWith<Packet_C2S_BuildItem>(Packet_S2C_BuildItemResult{.result = BuildResult::ESTATE_RESULT_FAILED});
    tap(text("blacksmithshop.text.build").nth(0));
    settle();
    EXPECT_TRUE(ProgressHUD::isOpen());
    jump(REPLY_TIMEOUT - 1);
    EXPECT_TRUE(ProgressHUD::isOpen());
    jump(2);
    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_FALSE(shows(picture("UI/ui_13_25.png").in(a<BlacksmithEquipDetailInfoLayer>())));
    server.restore<Packet_C2S_BuildItem>();
    // What the blacksmith builds counts for a running supply task of the gang's city.
    server.player().state<sandbox::CityBoard>().tasks.at(0) = {
        .type = CityTaskType::Supply, .status = CityTaskStatus::Accepted, .max_count = 2};
    tap(text("blacksmithshop.text.build").nth(0));
    EXPECT_EQ(cityTaskAt(1)->count, 1);
    EXPECT_FALSE(ProgressHUD::isOpen());
    const std::int64_t built = allEquipments.back().id;
    const int model = getItemModelId(built);
    EXPECT_TRUE(shows(icon(model).in(a<BlacksmithEquipDetailInfoLayer>())));
    screenshot("forge/blacksmith");
    // The server builds nothing from goods that are not the recipe's.
    std::vector<BuildResult> builds;
    const Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_BuildItemResult>(
        listener, [&](const Packet_S2C_BuildItemResult& reply) { builds.push_back(reply.result); });
    send(Packet_C2S_BuildItem{model, built, built});
    waitUntil([&] { return !builds.empty(); });
    EXPECT_THAT(builds, testing::ElementsAre(BuildResult::ESTATE_RESULT_FAILED));
    expectSameBooks();
    // A good tells its name and where it comes from, in a small white tip at its icon.
    const int good = g_blacksmithshop->produce_item.at(g_blacksmithshop->produce_level.at(20).item.at(1)).good.at(1);
    tap(icon(good).in(a<ScrollView>()).nth(0));
    for (const std::string& line : {g_items.at(good).itemName, g_blacksmithshop->produce_good.at(good).sourceHint()}) {
        const auto& label = dynamic_cast<const Label&>(waitFor(text(line).in(a<TipLayer>())));
        EXPECT_EQ(label.layout().fontSize, 9) << line;
        EXPECT_EQ(label.color(), Color::WHITE) << line;
    }
    screenshot("forge/blacksmith-good-tip");
    tapAt({20, 20});

    tap(picture("UI/forge_levelup_1.png"));
    // The question names the shop inside its sentence, in small letters in Vietnamese, in a centred box of 240 by 35.
    const auto& question = dynamic_cast<const Label&>(
        waitFor(containing(uncapitalized(commonText("common.text.blacksmith"))).in(a<InkAlertLayer>())));
    EXPECT_EQ(question.size(), (Size{240, 35}));
    EXPECT_LE(question.layout().fontSize, 12);
    screenshot("forge/levelup-question");
    tap("common.label.yes");
    EXPECT_TRUE(tipped(commonText("workshop.can.buildNextlevel", 80)));
    // A bought level that opens a produce level rebuilds the strip and leaves the recipes listed, with no tab lit
    // until the next one is chosen.
    {
        const Target firstTab = text(commonText("common.label.grade", 20)).in(a<BlacksmithShopLayer>());
        EXPECT_FALSE(waitFor(firstTab).findAncestor<Button>()->isSelected());
        EXPECT_TRUE(shows(icon(model).in(a<ScrollView>())));
    }
    // Below VIP level 2 the server sells no level, and takes no gold.
    {
        std::vector<BuildingLevelupResult> answers;
        const Owner levelListener;
        s2c_dispatch_all.listen<Packet_s2c_EstateBuildingLevelupByGold>(
            levelListener, [&](const auto& reply) { answers.push_back(reply.result); });
        auto& vip = server.player().state<sandbox::RoleRecord>().vip_level;
        const int ownVip = std::exchange(vip, 1);
        for (const EstateBuilding building : {EstateBuilding::Blacksmith, EstateBuilding::Foundry}) {
            send(Packet_c2s_EstateBuildingLevelupByGold{building});
        }
        waitUntil([&] { return answers.size() == 2; });
        EXPECT_THAT(answers, testing::Each(BuildingLevelupResult::ESTATE_ERR));
        vip = ownVip;
        expectSameBooks();
    }
    tap(picture("UI/forge_next_1.png"));
    tap(commonText("common.label.grade", 80));
    EXPECT_FALSE(shows(icon(model).in(a<ScrollView>())));

    tap("common.text.foundry");
    {
        // The put button with nothing chosen puts nothing, and the bench shows nothing until the first placing.
        waitFor<ItemPager>();
        tap("foundry.text.put");
        EXPECT_FALSE(shows("inpup.enquip.stone"));
    }
    {
        // A swipe turns the list's page at once, with no glide.
        auto& pager = waitFor<ItemPager>();
        ASSERT_GT(pager.pageCount(), 1);
        drag(pager, {-90, 0});
        EXPECT_EQ(pager.pageText(), fmt::format("2/{}", pager.pageCount()));
        const Point landed = pager.findCell(16)->screenBounds().center();
        advance(0.3);
        EXPECT_EQ(pager.findCell(16)->screenBounds().center(), landed);
    }
    placeInFoundry(model);
    EXPECT_TRUE(shows("inpup.enquip.stone"));
    placeInFoundry(CRYSTAL);
    tap("foundry.text.put");
    // Level 5 and two stones of 30 lie 20/75 of the way from green to purple.
    EXPECT_TRUE(shows(g_items.at(model).itemName + "  26%"));
    EXPECT_TRUE(shows(g_items.at(model).itemName + "  74%"));
    advance(3);
    EXPECT_FALSE(shows(a<EquipDetailInfoLayer>()));
    screenshot("forge/foundry");

    const int crystals = getCurrentItemCount(CRYSTAL);
    tap(picture("UI/forge_recast.png"));
    EXPECT_EQ(findOwnedItem(built)->qnt_type, 2);
    EXPECT_EQ(getCurrentItemCount(CRYSTAL), crystals - 2);
    EXPECT_TRUE(shows(icon(model).in(a<EquipmentDetailInfoLayer>())));
    screenshot("forge/recast");
    expectSameBooks();

    // A recast that makes no sense gets no answer and uses nothing up: one of equipment that is white no more, one
    // without a stone, and one with a piece of equipment in a stone's place.
    int recasts = 0;
    bool estateTold = false;
    s2c_dispatch_all.listen<Packet_S2C_GetFoundEquipResult>(listener, [&](const auto&) { ++recasts; });
    s2c_dispatch_all.listen<Packet_S2C_GetEstateInfoResult>(listener, [&](const auto&) { estateTold = true; });
    const auto white = std::ranges::find_if(
        allEquipments, [](const ItemInstance& item) { return item.model_id == WHITE_SWORD && item.qnt_type == 0; });
    const auto crystal = std::ranges::find(allEquipments, CRYSTAL, &ItemInstance::model_id);
    ASSERT_NE(white, allEquipments.end());
    ASSERT_NE(crystal, allEquipments.end());
    for (const Packet_C2S_FoundEquip& senseless :
         {Packet_C2S_FoundEquip{crystal->id, crystal->id, built}, Packet_C2S_FoundEquip{0, 0, white->id},
          Packet_C2S_FoundEquip{built, 0, white->id}}) {
        send(senseless);
    }
    // The server answers in turn: once it has told of the estate, it has passed over the recasts.
    send(Packet_C2S_GetEstateInfo{});
    waitUntil([&] { return estateTold; });
    EXPECT_EQ(recasts, 0);
    EXPECT_EQ(findOwnedItem(white->id)->qnt_type, 0);
    expectSameBooks();

    tap("common.label.ok");
    tap(owned(CRYSTAL));
    waitFor<EquipDetailInfoLayer>(0.5);
    tapAt({240, 20});
    tap("foundry.challenge.boss");
    EXPECT_EQ(server.count<Packet_C2S_EnterBossNtf>(), 1);
}

TEST_BOTH_EDITIONS(Forge, AMaterialsGetButtonLeadsToItsFirstSourceOnly) {
    enterGameAsVeteran();
    const auto showSources = [this](int slot) {
        openSmith();
        EXPECT_TRUE(shows("equipComposite.label.selectedNull"));
        // The smith keeps the set opened before.
        if (countOf(g_items.at(ORANGE_SWORD).itemName) == 0) tap(g_equipComposite->layer.at(2).name);
        tap(g_items.at(ORANGE_SWORD).itemName);
        tap(picture("UI/ui_13_384.png").nth(slot));
    };
    const auto getFrom = [&](int slot) {
        showSources(slot);
        tap("equip.label.getMatrial");
        settle();
    };
    // A material made by composition tells so in a tip, with no panel and no button.
    showSources(0);
    EXPECT_TRUE(shows(a<TipLayer>()));
    EXPECT_TRUE(shows(g_equipComposite->npc.dialog));
    EXPECT_EQ(countOf(a<MaterialSourcePanel>()), 0);
    screenshot("forge/composite-made-tip");
    tapAt({200, 300});
    tapClose();
    // Dropped in an instance, then found in a story instance: the instance list opens over the smith.
    getFrom(1);
    EXPECT_TRUE(shows(a<InstanceListLayer>()));
    EXPECT_TRUE(shows(a<MaterialSourcePanel>()));
    EXPECT_EQ(server.count<Packet_C2S_EnterBossNtf>(), 0);
    tapClose();
    // Built at the blacksmith, then won from bosses: the own estate, and no boss ladder is asked for.
    getFrom(2);
    waitFor<SelfEstateLayer>();
    EXPECT_FALSE(shows(a<InstanceListLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_EnterBossNtf>(), 0);
}

TEST_F(Forge, BooksWhatWasSentAfterTheScreenHasClosed) {
    const auto closeBeforeReply = [this](const std::function<void()>& act) {
        server.holdReplies();
        act();
        if (ProgressHUD::isOpen()) jump(REPLY_TIMEOUT + 1);
        tapClose();
        if (shows("equip.alert.saveNewAttr")) tap("common.label.yes");
        server.releaseReplies();
        settle();
        expectSameBooks();
    };

    enterWithPage(Page::Strengthen);
    closeBeforeReply([this] {
        tap(text("text.strengthen.label").nth(1));
        tap(text("text.strengthen.label").nth(1));
        tap(listed(1));
        tap("text.lower.label");
        tap(listed(2));
        tap("text.lower.whole");
    });
    EXPECT_EQ(std::tuple(worn(0).lvl, worn(1).lvl, worn(2).lvl), std::tuple(11, 9, 10));

    open(Page::Refine);
    closeBeforeReply([this] {
        tap(listed(0));
        tap(picture("UI/335.png"));
        tap(lock(0));
        tap(picture("UI/335.png"));
    });
    EXPECT_EQ(server.count<Packet_C2S_ReplaceEquipAttr>(), 1);

    open(Page::Refine);
    tap(listed(1));
    tap(picture("UI/335.png"));
    closeBeforeReply([this] { tap(picture("UI/383.png")); });
    EXPECT_EQ(server.count<Packet_C2S_SaveEquipAttr>(), 1);

    openSmith();
    fillOrangeRecipe();
    closeBeforeReply([this] {
        tap(picture("UI/403.png"));
        tap("common.label.yes");
    });
    EXPECT_EQ(allEquipments.back().model_id, ORANGE_SWORD);

    open(Page::Blacksmith);
    closeBeforeReply([this] { tap(text("blacksmithshop.text.build").nth(0)); });
    EXPECT_GT(EstateInfo.blacksmithShop.exp, 0);

    open(Page::Foundry);
    placeInFoundry(WHITE_SWORD);
    placeInFoundry(CRYSTAL);
    closeBeforeReply([this] { tap(picture("UI/forge_recast.png")); });
    EXPECT_GT(EstateInfo.foundryShop.exp, 0);
}

// A hero who wears nothing: every button is off, the middle is empty and no cost is named until an item is chosen.
TEST_BOTH_EDITIONS(Forge, AHeroWhoWearsNothingOffersNothingToStrengthen) {
    enterGameAsVeteran();
    for (ItemInstance& item : allEquipments) {
        if (item.hero_id == g_leadHero.hero_id) item.hero_id = 0;
    }
    open(Page::Strengthen);
    ASSERT_EQ(countOf(listed(0)), 0);
    for (const char* key :
         {"text.strengthen.label", "text.alert.strengthenbody", "text.lower.label", "text.lower.whole"})
        EXPECT_FALSE(dynamic_cast<const Button&>(waitFor(a<TextButton>().near(key))).isEnabled()) << key;
    EXPECT_EQ(countOf(a<CommonItemIcon>().in(a<EquipStrengthenLayer>())), 0) << "the middle is empty";
    EXPECT_FALSE(shows(containing(commonText("text.strengthen.cost"))));

    tap("common.text.bag");
    EXPECT_TRUE(shows(containing(commonText("text.strengthen.cost"))));
    EXPECT_TRUE(dynamic_cast<const Button&>(waitFor(a<TextButton>().near("text.lower.label"))).isEnabled());
}

// A strengthening answered after its time-out raises the item it named, but its glow does not light the item that the
// player has chosen since.
TEST_F(Forge, ALateStrengtheningLightsNotTheItemChosenSince) {
    enterWithPage(Page::Strengthen);
    const int before = worn(0).lvl;
    server.holdReplies();
    tap(text("text.strengthen.label").nth(1));
    jump(REPLY_TIMEOUT + 1);
    tap(listed(1));
    server.releaseReplies();
    waitUntil([&] { return worn(0).lvl == before + 1; });
    EXPECT_FALSE(shows(picture("Effect/1320021")));
    expectSameBooks();
}

// A demotion tells its refund on the page that asked for it; one answered after its time-out lowers the item it named,
// but a page opened since tells nothing of it.
TEST_F(Forge, ALateDemotionIsToldNotOnAPageOpenedSince) {
    enterWithPage(Page::Strengthen);
    const auto refundTip = [](int fromLevel) {
        return joinWords({commonText("text.demotion.success"), commonText("text.demotion.back"),
                          formatWhole(strengthenCost(worn(0), fromLevel)),
                          uncapitalized(commonText("common.label.money"))});
    };
    const int before = worn(0).lvl;
    tap("text.lower.label");
    EXPECT_TRUE(tipped(refundTip(before)));

    server.holdReplies();
    tap("text.lower.label");
    jump(REPLY_TIMEOUT + 1);
    tapClose();
    open(Page::Strengthen);
    server.releaseReplies();
    settle();
    EXPECT_EQ(worn(0).lvl, before - 2);
    EXPECT_FALSE(tipped(refundTip(before - 1)));
    expectSameBooks();
}

// A recast answered after its time-out books what it used up, but a foundry opened since, on which the player has
// laid a stone of their own, keeps its bench and opens no result.
TEST_F(Forge, ALateRecastLeavesAFoundryOpenedSinceAsThePlayerLaidIt) {
    recastAndGiveUpWaiting();
    tapClose();

    open(Page::Foundry);
    placeInFoundry(CRYSTAL);
    ASSERT_EQ(itemsOnBench(), 1);
    server.releaseReplies();
    settle();

    EXPECT_FALSE(shows(a<EquipmentDetailInfoLayer>()));
    EXPECT_TRUE(shows("foundry.challenge.boss"));
    EXPECT_EQ(itemsOnBench(), 1);
    expectSameBooks();
}

// A recast answered after its time-out, over the foundry that stayed as it sent it, books what it used up and clears
// the bench, but opens no result: the player has given up waiting for it.
TEST_F(Forge, ALateRecastOpensNoResultOverTheFoundryThatStayed) {
    recastAndGiveUpWaiting();
    server.releaseReplies();
    settle();

    EXPECT_FALSE(shows(a<EquipmentDetailInfoLayer>()));
    EXPECT_TRUE(shows("foundry.challenge.boss"));
    EXPECT_EQ(itemsOnBench(), 0);
    EXPECT_TRUE(shows("inpup.enquip.stone"));
    expectSameBooks();
}

// A recast answered after its time-out, once the player has sent another of other equipment, uses up its own stones
// and opens no result: the answer to the second closes the wait and opens its result.
TEST_F(Forge, ARecastSentAgainAfterATimeOutIsBookedByItsOwnAnswer) {
    constexpr int WHITE_HELMET = 402001, SMALL_CRYSTAL = 400061;
    enterWithPage(Page::Foundry);
    placeInFoundry(WHITE_SWORD);
    placeInFoundry(CRYSTAL);
    server.holdReplies();
    tap(picture("UI/forge_recast.png"));
    jump(REPLY_TIMEOUT + 1);

    // The helmet takes the sword's place, and the small stone lies beside the first.
    placeInFoundry(WHITE_HELMET);
    placeInFoundry(SMALL_CRYSTAL);
    tap(picture("UI/forge_recast.png"));
    server.releaseReplies();
    settle();

    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_TRUE(shows(icon(WHITE_HELMET).in(a<EquipmentDetailInfoLayer>())));
    EXPECT_FALSE(shows(icon(WHITE_SWORD).in(a<EquipmentDetailInfoLayer>())));
    expectSameBooks();
}

// A reroll answered after its time-out is paid for, but a refine page opened since, on which the player has chosen
// the same item, shows no new attributes of it and offers nothing to save.
TEST_F(Forge, ALateRerollOffersNothingOnARefinePageOpenedSince) {
    enterWithPage(Page::Refine);
    tap(listed(0));
    tap(lock(0));
    server.holdReplies();
    tap(picture("UI/335.png"));
    jump(REPLY_TIMEOUT + 1);
    tapClose();

    open(Page::Refine);
    tap(listed(0));
    server.releaseReplies();
    settle();

    expectSameBooks();
    EXPECT_FALSE(shows(picture("UI/ui_4_84.png")));
    tap(text("text.strengthen.label").nth(0));
    EXPECT_FALSE(shows("equip.alert.saveNewAttr")) << "nothing was rerolled on this page";
}

// A build answered after its time-out gains its experience, but the blacksmith's page opened since has built nothing
// and keeps its panel empty; a build made there then fills it.
TEST_F(Forge, ALateBuildLeavesThePanelOfAPageOpenedSinceEmpty) {
    enterWithPage(Page::Blacksmith);
    const EstateShopProgress before = EstateInfo.blacksmithShop;
    server.holdReplies();
    tap(text("blacksmithshop.text.build").nth(0));
    jump(REPLY_TIMEOUT + 1);
    tapClose();
    open(Page::Blacksmith);
    server.releaseReplies();
    settle();

    EXPECT_NE(EstateInfo.blacksmithShop, before);
    EXPECT_FALSE(shows(a<ItemSheet>().in(a<BlacksmithEquipDetailInfoLayer>())));
    expectSameBooks();
    tap(text("blacksmithshop.text.build").nth(0));
    EXPECT_TRUE(shows(icon(allEquipments.back().model_id).in(a<BlacksmithEquipDetailInfoLayer>())));
}

// The panel of what was just built: an equipment's level stands after its name in the name's colour, and only an
// equipment shows attributes and a potential; any other item shows its plain sale price. Each fill replaces the last.
TEST_F(Forge, TheBuiltItemPanelShowsWhatOnlyAnEquipmentHas) {
    enterWithPage(Page::Blacksmith);
    tap(text("blacksmithshop.text.build").nth(0));
    ItemInstance& built = *findOwnedItem(allEquipments.back().id);
    const Target panel = a<BlacksmithEquipDetailInfoLayer>();
    EXPECT_FALSE(shows(containing("+").in(panel))) << "level 0 shows no level";
    const std::string potential = commonText("text.equip.potential");
    EXPECT_TRUE(shows(containing(potential).in(panel)));

    built.lvl = 2;
    built.qnt_type = 3;
    auto& layer = dynamic_cast<BlacksmithEquipDetailInfoLayer&>(*panel.find());
    layer.loadEquipDetailInfo(built.id, built.model_id);
    settle();
    const Node* level = containing("+2").in(panel).find();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->color(), qualityColor(3));
    EXPECT_TRUE(shows(containing(commonText("item.atk.value")).in(panel)));

    // A forging stone that the store does not hold yet: quality 0, no attributes, no potential.
    constexpr int STONE = 400144;
    constexpr std::int64_t NOT_STORED = 987654321;
    ASSERT_FALSE(g_items.at(STONE).isEquipment());
    layer.loadEquipDetailInfo(NOT_STORED, STONE);
    settle();
    EXPECT_EQ(countOf(a<ItemSheet>().in(panel)), 1);
    const Node* name = text(g_items.at(STONE).itemName).in(panel).find();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->color(), qualityColor(0));
    EXPECT_FALSE(shows(containing(commonText("item.atk.value")).in(panel)));
    EXPECT_FALSE(shows(containing(potential).in(panel)));
    EXPECT_TRUE(shows(text(formatWhole(g_items.at(STONE).sellPrice)).in(panel)));
    EXPECT_TRUE(shows(containing(commonText("text.need.level")).in(panel)));
}

// A build that climbs past a level that opens a produce level, without landing on it, tells nothing and adds the tab
// only when the page opens again.
TEST_F(Forge, ABuildClimbingPastAnOpeningLevelAddsItsTabAtTheNextOpening) {
    enterGameAsVeteran();
    const auto& levels = g_blacksmithshop->upgrade_level;
    const EstateShopProgress nearlyEleven{9, levels.at(9).exp + levels.at(10).exp - 5};
    auto& estate = server.player().state<sandbox::EstateRecord>();
    estate.blacksmithShop_lvl = nearlyEleven.level;
    estate.blacksmithShop_exp = nearlyEleven.exp;
    EstateInfo.blacksmithShop = nearlyEleven;
    open(Page::Blacksmith);
    const std::string opened = commonText("common.label.grade", 35);
    EXPECT_FALSE(shows(text(opened)));

    tap(text("blacksmithshop.text.build").nth(0));
    EXPECT_EQ(EstateInfo.blacksmithShop.level, 11);
    EXPECT_FALSE(tipped(commonText("workshop.can.buildNextlevel", 35)));
    EXPECT_FALSE(shows(text(opened)));
    expectSameBooks();
    tapClose();
    open(Page::Blacksmith);
    EXPECT_TRUE(shows(text(opened)));
}

// A build that lands on a level opening a produce level tells so and adds its tab at once; the strip goes back to its
// first page, and the recipes chosen stay listed with their tab highlighted.
TEST_F(Forge, ABuildLandingOnAnOpeningLevelAddsItsTabAndKeepsTheChosenRecipes) {
    enterGameAsVeteran();
    const auto& levels = g_blacksmithshop->upgrade_level;
    const EstateShopProgress nearlyFifty{49, levels.at(49).exp - 1};
    auto& estate = server.player().state<sandbox::EstateRecord>();
    estate.blacksmithShop_lvl = nearlyFifty.level;
    estate.blacksmithShop_exp = nearlyFifty.exp;
    EstateInfo.blacksmithShop = nearlyFifty;
    const BlacksmithProduct& recipe =
        g_blacksmithshop->produce_item.at(g_blacksmithshop->produce_level.at(70).item.at(1));
    sandbox::giveItems(server.session(), {{recipe.good.at(1)}, {recipe.good.at(2)}});
    open(Page::Blacksmith);
    const auto tab = [](int level) {
        return text(commonText("common.label.grade", level)).in(a<BlacksmithShopLayer>());
    };
    EXPECT_FALSE(shows(tab(80)));
    // The fifth tab, 70, stands on the strip's second page.
    tap(picture("UI/forge_next_1.png"));
    tap(tab(70));
    tap(text("blacksmithshop.text.build").nth(0));

    EXPECT_EQ(EstateInfo.blacksmithShop.level, 50);
    EXPECT_TRUE(tipped(commonText("workshop.can.buildNextlevel", 80)));
    const ItemPager& tabs = *waitFor(tab(20)).findAncestor<ItemPager>();
    EXPECT_EQ(tabs.page(), 0);
    EXPECT_EQ(tabs.pageCount(), 2);
    EXPECT_TRUE(shows(icon(recipe.id).in(a<ScrollView>())));
    tap(picture("UI/forge_next_1.png"));
    EXPECT_TRUE(waitFor(tab(70)).findAncestor<Button>()->isSelected());
    EXPECT_TRUE(shows(tab(80)));
    expectSameBooks();
}

// A composite answered after its time-out uses up what it was sent with, but a smith opened since keeps the material
// that the player has laid there and opens no popup of the made item.
TEST_F(Forge, ALateCompositeLeavesASmithOpenedSinceAsThePlayerLaidIt) {
    enterGameAsVeteran();
    openSmith();
    fillOrangeRecipe();
    server.holdReplies();
    tap(picture("UI/262.png"));
    jump(REPLY_TIMEOUT + 1);
    tapClose();

    openSmith();
    tap(g_items.at(ORANGE_SWORD).itemName);
    doubleTap(owned(ORE));
    const auto ore = std::ranges::find(allEquipments, ORE, &ItemInstance::model_id);
    ASSERT_NE(ore, allEquipments.end());
    ASSERT_GT(ore->count, 1);
    ASSERT_EQ(countOf(picture("UI/ui_13_384.png")), 2);
    server.releaseReplies();
    settle();

    EXPECT_FALSE(shows(a<EquipDetailInfoLayer>()));
    EXPECT_EQ(countOf(picture("UI/ui_13_384.png")), 2);
    expectSameBooks();
}

// The smith lists the bag's own items, a worn one or one of the temporary package never, and one bearing a stone with
// its stone, but refuses to lay that one in. Of two taps in quick succession the second decides what moves.
TEST_F(Forge, ListsTheBagAloneAndRefusesAnItemWithAStone) {
    enterGameAsVeteran();
    const auto sword = std::ranges::find_if(
        allEquipments, [](const ItemInstance& item) { return item.model_id == PURPLE_SWORD && item.isInBag(); });
    ASSERT_NE(sword, allEquipments.end());
    ItemInstance stoned = *sword, expiring = *sword, worn = *sword;
    stoned.id = 880001;
    stoned.stone_id = 5 * 256 + 2;
    expiring.id = 880002;
    expiring.expire_time = 3600;
    worn.id = 880003;
    worn.hero_id = g_leadHero.hero_id;
    const auto inBag = std::ranges::count_if(
        allEquipments, [](const ItemInstance& item) { return item.model_id == PURPLE_SWORD && item.isInBag(); });
    allEquipments.insert(allEquipments.end(), {stoned, expiring, worn});

    openSmith();
    tap(g_equipComposite->layer.at(2).name);
    tap(g_items.at(ORANGE_SWORD).itemName);
    EXPECT_EQ(countOf(owned(PURPLE_SWORD)), inBag + 1);
    EXPECT_EQ(countOf(picture("suitStone/stone_5_18.png").in(a<ItemPager>())), 1);
    doubleTap(owned(PURPLE_SWORD).nth(inBag));
    EXPECT_TRUE(tipped("tip.equip.cantCompWithStone"));
    EXPECT_EQ(countOf(picture("UI/ui_13_384.png")), 3);

    doubleTap(owned(PURPLE_SWORD).nth(0));
    EXPECT_EQ(countOf(picture("UI/ui_13_384.png")), 2);
    tap(owned(ORE));
    tap(icon(PURPLE_SWORD).nth(0));
    advance(0.5);
    EXPECT_EQ(countOf(picture("UI/ui_13_384.png")), 3) << "the tap on the slot took the sword out";
    EXPECT_EQ(countOf(owned(PURPLE_SWORD)), inBag + 1);
}

// Tapping the chosen recipe again empties its slots; eight candidates fill one page of the owned grid and a ninth
// starts a second, opened at the first. A second opening leaves one smith, fresh, and the category opened stays open
// after closing and after a new login.
TEST_F(Forge, ARecipeTappedAgainEmptiesItsSlotsAndAnOpenedCategoryStaysOpen) {
    enterGameAsVeteran();
    openSmith();
    const std::string recipe = g_items.at(ORANGE_SWORD).itemName;
    fillOrangeRecipe();
    ASSERT_EQ(countOf(picture("UI/ui_13_384.png")), 0);
    tap(recipe);
    EXPECT_EQ(countOf(picture("UI/ui_13_384.png")), 3) << "every slot emptied";

    const auto sword = std::ranges::find_if(
        allEquipments, [](const ItemInstance& item) { return item.model_id == PURPLE_SWORD && item.isInBag(); });
    ASSERT_NE(sword, allEquipments.end());
    const ItemInstance spare = *sword;
    const int listed = countOf(a<WorkCell>().in(a<ItemPager>()));
    ASSERT_LE(listed, 8);
    for (const int total : {8, 9}) {
        for (int more = countOf(a<WorkCell>().in(a<ItemPager>())); more < total; ++more) {
            ItemInstance copy = spare;
            copy.id = 890000 + more;
            allEquipments.push_back(copy);
        }
        tap(recipe);
        const auto& pager = dynamic_cast<const ItemPager&>(waitFor(a<ItemPager>()));
        EXPECT_EQ(pager.pageCount(), total == 8 ? 1 : 2);
        EXPECT_EQ(pager.page(), 0);
    }

    EquipCompositeLayer::show();
    settle();
    EXPECT_EQ(countOf(a<EquipCompositeLayer>()), 1);
    EXPECT_TRUE(shows("equipComposite.label.selectedNull"));
    EXPECT_TRUE(shows(recipe)) << "the category is still open";
    tapClose();
    server.dropConnections();
    tap("common.label.connAgain");
    EXPECT_EQ(server.count<Packet_C2S_LoginCompleteNtf>(), 2);
    settle();
    openSmith();
    EXPECT_TRUE(shows(recipe)) << "open after a new login";
}

// A normal composite uses up one of each material and no gold. The high composite asks first, with the price of the
// latest odds and the result's name: a no forgets a ticked box, and a yes with the box ticked asks no more.
TEST_F(Forge, ANormalCompositeCostsNoGoldAndATickedYesAsksNoMore) {
    enterGameAsVeteran();
    openSmith();
    fillOrangeRecipe();
    waitWhileBusy();
    const std::vector<std::int64_t> used = server.last<Packet_C2S_EquipCompositeProb>().item_ids;
    std::map<std::int64_t, int> counts;
    for (const std::int64_t id : used) counts[id] = findOwnedItem(id)->count;
    const double gold = g_leadHero.golds;
    tap(picture("UI/262.png"));
    waitWhileBusy();
    EXPECT_FALSE(server.last<Packet_C2S_EquipComposite>().isAdvancedComposite);
    EXPECT_EQ(g_leadHero.golds, gold);
    for (const auto& [id, count] : counts) {
        const ItemInstance* left = findOwnedItem(id);
        EXPECT_EQ(left ? left->count : 0, count - 1) << id;
    }
    expectSameBooks();
    // The made item's popup goes with a touch outside it, here on the smith's words.
    tap(g_equipComposite->npc.dialog);
    waitUntilGone(a<EquipDetailInfoLayer>());

    // Materials of the client's own, which the server is told to refuse, so that nothing is booked.
    for (const int model : {PURPLE_SWORD, ORE, BOSS_GOOD}) {
        const auto some = std::ranges::find(allEquipments, model, &ItemInstance::model_id);
        ASSERT_NE(some, allEquipments.end());
        ItemInstance copy = *some;
        copy.id = 891000 + model;
        copy.count = 1;
        copy.hero_id = 0;
        copy.expire_time = 0;
        copy.stone_id = NO_STONE;
        allEquipments.push_back(copy);
    }
    constexpr int PRICE = 321;
    server.answerWith<Packet_C2S_EquipCompositeProb>(
        Packet_S2C_EquipCompositeProbResult{.quality_type = 3, .prob = 40, .advanced_composite_need_gold = PRICE});
    server.answerWith<Packet_C2S_EquipComposite>(Packet_S2C_EquipCompositeResult{.result = ItemResult::RESULT_FAILED});
    g_leadHero.vip_level = 6;
    tap(text(g_items.at(ORANGE_SWORD).itemName).in(a<EquipCompositeLayer>()));
    for (const int model : {PURPLE_SWORD, ORE, BOSS_GOOD}) {
        doubleTap(icon(model).in(a<ItemPager>()).nth(countOf(owned(model)) - 1));
    }
    waitWhileBusy();
    const int sent = server.count<Packet_C2S_EquipComposite>();
    tap(picture("UI/403.png"));
    EXPECT_TRUE(shows(containing(formatWhole(PRICE)).in(a<InkAlertLayer>())));
    EXPECT_TRUE(shows(containing(g_items.at(ORANGE_SWORD).itemName + "?").in(a<InkAlertLayer>())));
    tap("common.alert.notip");
    tap("common.label.no");
    settle();
    EXPECT_EQ(server.count<Packet_C2S_EquipComposite>(), sent);
    tap(picture("UI/403.png"));
    ASSERT_TRUE(shows(a<InkAlertLayer>())) << "the no forgot the box";
    tap("common.alert.notip");
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_EquipComposite>(), sent + 1);
    EXPECT_TRUE(server.last<Packet_C2S_EquipComposite>().isAdvancedComposite);
    EXPECT_EQ(g_leadHero.golds, gold) << "a refused composite costs nothing";
    tap(picture("UI/403.png"));
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_EquipComposite>(), sent + 2);
    server.restore<Packet_C2S_EquipCompositeProb>();
    server.restore<Packet_C2S_EquipComposite>();
}

// The high composite waits for the odds, and is offered from VIP level 6 only where the other outcome is orange.
TEST_F(Forge, OffersTheHighCompositeForAChanceOfOrangeFromVipSix) {
    enterGameAsVeteran();
    const auto highComposite = [this] {
        return dynamic_cast<const Button&>(waitFor(a<WorkButton>().near(picture("UI/403.png")))).isEnabled();
    };
    struct Case {
        int prob, quality, vip, lines;
        bool offered;
    };
    for (const Case& odds :
         {Case{100, 3, 6, 1, false}, {40, 2, 6, 2, false}, {40, 3, 5, 2, false}, {40, 3, 6, 2, true}}) {
        SCOPED_TRACE(testing::Message() << odds.prob << "% of quality " << odds.quality << " at VIP " << odds.vip);
        g_leadHero.vip_level = odds.vip;
        server.answerWith<Packet_C2S_EquipCompositeProb>(Packet_S2C_EquipCompositeProbResult{
            .quality_type = static_cast<std::int8_t>(odds.quality), .prob = odds.prob});
        openSmith();
        if (!shows(g_items.at(ORANGE_SWORD).itemName)) tap(g_equipComposite->layer.at(2).name);
        tap(g_items.at(ORANGE_SWORD).itemName);
        for (const int material : {PURPLE_SWORD, ORE}) doubleTap(owned(material));
        EXPECT_FALSE(highComposite());
        doubleTap(owned(BOSS_GOOD));
        EXPECT_EQ(countOf(containing("%").in(a<EquipCompositeLayer>())), odds.lines);
        EXPECT_EQ(highComposite(), odds.offered);
        tapClose();
    }
}

// A white item is not refined, and the item chosen before stays chosen; a lock beyond what the VIP level allows is
// refused with that allowance, and the reroll goes out with the locks that were taken.
TEST_F(Forge, RefusesAWhiteItemAndALockBeyondTheVipAllowance) {
    server.playerKind = sandbox::RoleKind::Veteran;
    server.player().state<sandbox::RoleRecord>().vip_level = 0;
    enterGameAsVeteran();
    open(Page::Refine);
    tap("common.text.bag");
    const std::vector<std::int64_t> bag = bagEquipment();
    const auto white = std::ranges::find_if(bag, [](std::int64_t id) {
        const ItemInstance& item = *findOwnedItem(id);
        return item.model_id == WHITE_SWORD && item.qnt_type == 0;
    });
    ASSERT_NE(white, bag.end());
    const auto whiteIndex = static_cast<int>(white - bag.begin());
    ASSERT_GE(findOwnedItem(bag.at(0))->qnt_type, 1);
    tap(listed(0));
    waitFor<ItemPager>().showPage(whiteIndex / 8);
    settle();
    tap(icon(WHITE_SWORD).in(a<EquipmentList>()));
    EXPECT_TRUE(tipped("equip.replace.rule"));
    tap(picture("UI/335.png"));
    EXPECT_EQ(server.last<Packet_C2S_ReplaceEquipAttr>().item_id, bag.at(0));

    tap(text("text.strengthen.label").nth(0));
    tap("common.label.yes");
    tap("text.equip.replace");
    tap(listed(0));
    const int allowance = vipPrivilegeAt(0, VipPrivilege::RefineLocks);
    ASSERT_LT(allowance + 1, std::ssize(extraAttrsOf(worn(0).attach_attr)));
    for (int row = 0; row <= allowance; ++row) tap(lock(row));
    EXPECT_TRUE(tipped(commonText("equip.replace.vipMax", allowance)));
    tap(picture("UI/335.png"));
    EXPECT_EQ(std::popcount(static_cast<std::uint32_t>(server.last<Packet_C2S_ReplaceEquipAttr>().attrs)), allowance);
}

TEST_F(Forge, SellsAShopLevelFromVipTwoAndAsksUntilAYesWithTheBoxTicked) {
    server.playerKind = sandbox::RoleKind::Veteran;
    server.player().state<sandbox::RoleRecord>().vip_level = 1;
    enterGameAsVeteran();
    open(Page::Foundry);
    const Target levelUp = picture("UI/forge_levelup_1.png").in(a<FoundryShopLayer>());
    const auto sent = [this] { return server.count<Packet_c2s_EstateBuildingLevelupByGold>(); };

    // Below VIP level 2 only the first line of the refusal shows.
    tap(levelUp);
    const std::string refusal = commonText("MOUNTAIN_VILLA_134");
    ASSERT_NE(refusal.find("<br>"), std::string::npos);
    EXPECT_TRUE(tipped(refusal.substr(0, refusal.find("<br>"))));
    EXPECT_FALSE(shows(a<InkAlertLayer>()));

    server.player().state<sandbox::RoleRecord>().vip_level = 2;
    g_leadHero.vip_level = 2;
    // A no forgets the ticked box.
    tap(levelUp);
    EXPECT_TRUE(shows(containing(uncapitalized(commonText("common.text.foundry"))).in(a<InkAlertLayer>())));
    tap("common.alert.notip");
    tap("common.label.no");
    tap(levelUp);
    ASSERT_TRUE(shows(a<InkAlertLayer>()));
    // A yes with it ticked buys the level, and the next press asks no more.
    tap("common.alert.notip");
    tap("common.label.yes");
    waitUntil([&] { return EstateInfo.foundryShop.level == 6; });
    tap(levelUp);
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    waitUntil([&] { return EstateInfo.foundryShop.level == 7; });
    EXPECT_EQ(sent(), 2);
    // Gold short of the price is told, and nothing is sent.
    g_leadHero.golds = foundryShop().levelUpPrice() - 1;
    tap(levelUp);
    EXPECT_TRUE(tipped("gang.label.goldNotEnough"));
    settle();
    EXPECT_EQ(sent(), 2);
}

TEST_F(Forge, FollowsTheGuideAndRecoversFromARefusedDemotion) {
    server.playerKind = sandbox::RoleKind::Veteran;
    server.player().state<sandbox::RoleRecord>().guid_step = 451;
    enterGameAsVeteran();
    ExpandMenuLayer::open(MenuSlot::Strengthen);
    settle();

    const auto follow = [this](const Target& control, int nextStep) {
        const Rect area = waitFor(control).screenBounds();
        const Point spot = waitFor<GuideBubble>().toScreen({});
        // The bubble may stand beside the control, so as to leave its cost in sight, but it points at it.
        const Rect reach{area.origin() - Point{12, 12}, Size{area.width + 24, area.height + 24}};
        EXPECT_TRUE(reach.contains(spot)) << control.description;
        screenshot(fmt::format("forge/guide-{}", g_leadHero.guid_step));
        tap(control);
        EXPECT_EQ(g_leadHero.guid_step, nextStep);
    };
    follow(text("text.alert.strengthenbody").in(a<Button>()), 452);
    follow("common.text.yes", 453);

    // A refused demotion leaves its button off until a list is loaded again, here the bag's.
    const auto demote = [this]() -> Button& {
        return dynamic_cast<Button&>(waitFor(a<TextButton>().near("text.lower.label")));
    };
    server.answerWith<Packet_C2S_DemotionEquip>(Packet_S2C_DemotionEquipResult{.result = ItemResult::RESULT_FAILED});
    const int level = worn(0).lvl;
    tap(demote());
    EXPECT_EQ(server.count<Packet_C2S_DemotionEquip>(), 1);
    EXPECT_EQ(worn(0).lvl, level);
    EXPECT_FALSE(demote().isEnabled());
    tap("text.lower.whole");
    EXPECT_EQ(server.count<Packet_C2S_DemotionEquip>(), 2) << "the other button stays usable";
    tap("common.text.bag");
    EXPECT_TRUE(demote().isEnabled());
    tap(a<HeroHead>().nth(0));
    ASSERT_TRUE(demote().isEnabled());
    EXPECT_EQ(worn(0).lvl, level);

    // One that is never answered shows no indicator: its button stays off until the request gives up on it, and the
    // rest of the page takes taps meanwhile (the bag's list, which turns the buttons on).
    server.holdReplies();
    tap(demote());
    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_FALSE(demote().isEnabled());
    jump(REPLY_TIMEOUT - 1);
    EXPECT_FALSE(demote().isEnabled());
    jump(2);
    EXPECT_TRUE(demote().isEnabled());
    tap(demote());
    EXPECT_FALSE(demote().isEnabled());
    tap("common.text.bag");
    EXPECT_TRUE(demote().isEnabled());
    server.releaseReplies();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_DemotionEquip>(), 4);
    EXPECT_EQ(worn(0).lvl, level);
    tapClose();
    EXPECT_EQ(g_leadHero.guid_step, 1);
}

// Two touches within the double-tap time place what the second one hits; a finger that strays sideways or upward
// opens nothing, one that slides downward alone still taps. A worn white equipment is listed with its wearer's name,
// and an empty list reads 1/1.
TEST_F(Forge, TheFoundrysTouchesAndItsListsEdges) {
    enterWithPage(Page::Foundry);
    const Point first = waitFor(owned(CRYSTAL - 1)).screenBounds().center();
    const Point second = waitFor(owned(CRYSTAL)).screenBounds().center();
    advance(1);
    tapAt(first);
    tapAt(second);
    advance(1);
    EXPECT_EQ(itemsOnBench(), 1);
    EXPECT_TRUE(shows(icon(CRYSTAL).in(a<FoundryShopLayer>()).nth(1)));
    EXPECT_FALSE(shows(a<EquipDetailInfoLayer>()));

    const struct {
        Point by;
        bool opens;
    } slides[] = {{{7, 0}, false}, {{-7, 0}, false}, {{0, 7}, false}, {{0, -7}, true}};
    for (const auto& [by, opens] : slides) {
        director().touchDown(first);
        advance(0.05);
        director().touchMove(first + by);
        advance(0.05);
        director().touchUp(first + by);
        advance(1);
        EXPECT_EQ(shows(a<EquipDetailInfoLayer>()), opens) << by.x << ' ' << by.y;
        if (opens) tapAt({240, 20});
    }
    tapClose();

    const auto wornEquipment = std::ranges::find_if(allEquipments, [](const ItemInstance& item) {
        return item.hero_id == g_leadHero.hero_id && g_items.at(item.model_id).isEquipment();
    });
    ASSERT_NE(wornEquipment, allEquipments.end());
    wornEquipment->qnt_type = 0;
    open(Page::Foundry);
    EXPECT_TRUE(shows(text(g_leadHero.rolename).in(a<ItemPager>())));
    tapClose();

    allEquipments.clear();
    open(Page::Foundry);
    EXPECT_EQ(waitFor<ItemPager>().pageText(), "1/1");
    EXPECT_TRUE(shows("1/1"));
}

}  // namespace

}  // namespace ink::test
