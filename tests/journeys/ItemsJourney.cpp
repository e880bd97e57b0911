#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/itemAttributes.h"
#include "game/formulas/skill_equip.h"
#include "game/formulas/suitStones.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_chat.h"
#include "game/protocol/protocol_c2s_item.h"
#include "game/protocol/protocol_s2c_item_notices.h"
#include "game/screens/bag/BagActions.h"
#include "game/screens/boss/BossPanels.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/chat/ChatList.h"
#include "game/screens/items/BlacksmithEquipDetailInfoLayer.h"
#include "game/screens/items/ChatEquipDetailInfoLayer.h"
#include "game/screens/items/EquipDetailInfoLayer.h"
#include "game/screens/items/EquipmentDetailInfoLayer.h"
#include "game/screens/items/ItemSheet.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/items/TargetEquipDetailInfoLayer.h"
#include "game/screens/quests/NewTipLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/HeroStore.h"
#include "game/state/ItemDetails.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Window.h"
#include "sandbox/ItemNotices.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr int PLAIN_SWORD = 400001;
constexpr int PINE_SWORD = 400636;
constexpr int FINEST_SWORD = 402050;
constexpr int BOOK = 400420;
constexpr int PILL = 403510;
constexpr int LEATHER = 400128;
constexpr int UNKNOWN = 987654;
constexpr int HERO = 100000;

const AttrList SWORD_ATTRS{{0, 120}, {1, 12}, {10, 0.125}, {7, 12.9}};

std::int16_t stone(int level) {
    return static_cast<std::int16_t>(SuitStoneId{1, level}.packed());
}

const std::string& nameOf(int modelId) {
    return g_items.at(modelId).itemName;
}

std::string wordsOf(const ChatMessage& line) {
    std::string words;
    for (const ChatMessagePart& part : line.msg) words += part.text;
    return words;
}

/// The popups over a window whose one button counts the taps that reach it.
class ItemPopups : public Journey {
protected:
    static constexpr Point BUTTON_BENEATH{440, 14};

    void start() {
        launchBare();
        g_leadHero.level = 30;
        auto& window = runningScene().add<ModalScreen>();
        window.add<ColorLayer>(Color{70, 60, 50});
        window.add<TextButton>("", [this] { ++tapsBeneath; }).at(BUTTON_BENEATH);
    }

    std::int64_t own(ItemInstance item) {
        item.id = std::ssize(allEquipments) + 1;
        item.count = 1;
        return allEquipments.emplace_back(std::move(item)).id;
    }

    /// A sword with every line that it can have, worn by a hero with that many stones.
    std::int64_t ownFinestSword(int stones) {
        for (int other = 1; other < stones; ++other)
            own({.model_id = PLAIN_SWORD, .hero_id = HERO, .stone_id = stone(0)});
        return own({.model_id = FINEST_SWORD,
                    .hero_id = HERO,
                    .lvl = 80,
                    .qnt_type = 5,
                    .attach_attr = sandbox::rollAttributes(FINEST_SWORD, 5),
                    .stone_id = stone(4)});
    }

    Color colorOf(const Target& label) { return dynamic_cast<Label&>(waitFor(label)).color(); }

    int tapsBeneath = 0;
};

TEST_BOTH_EDITIONS(ItemPopups, TheTooltipDescribesAModel) {
    start();
    int closings = 0;
    ItemsInformationLayer::show(FINEST_SWORD, 4, {.isShowAttr = true, .callFunc = [&] { ++closings; }});
    settle();
    EXPECT_EQ(countOf("EQUIP_ATTR_RANDOM"), 6);
    EXPECT_EQ(colorOf(containing(commonText("common.label.needLevel"))), Color::RED);
    // A plain colon and a blank before the level, in either edition.
    EXPECT_TRUE(shows(containing(joinWords({commonText("common.label.needLevel"), ": "}))));
    screenshot("items/tooltip-preview");
    // The description wraps 16 short of the panel.
    const Node* description = text(g_items.at(FINEST_SWORD).description).in(a<ItemsInformationLayer>()).find();
    ASSERT_NE(description, nullptr);
    EXPECT_DOUBLE_EQ(description->width(), description->parent()->width() - 16);

    Node& tooltip = waitFor<ItemsInformationLayer>();
    drag(SCREEN_CENTER, {1, 1});
    EXPECT_NEAR(tooltip.screenBounds().x, 0, 1e-9);
    EXPECT_NEAR(tooltip.screenBounds().y, 0, 1e-9);
    EXPECT_EQ(closings, 0);
    tapAt(BUTTON_BENEATH);
    EXPECT_FALSE(shows(a<ItemsInformationLayer>()));
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(tapsBeneath, 1);

    ItemsInformationLayer::show(PINE_SWORD, {},
                                {.kAttr = AttrList{{10, 0.09}, {0, 114.5}, {1, 11.5}}, .isShowAttr = true});
    EXPECT_THAT(shownTexts(), IsSupersetOf({"114", "11", "9.0%"}));
    EXPECT_EQ(colorOf(containing(commonText("common.label.needLevel"))), Color::WHITE);

    ItemsInformationLayer::show(BOOK, {}, {.isShowAttr = true});
    settle();
    EXPECT_EQ(countOf(a<ItemsInformationLayer>()), 1);
    EXPECT_TRUE(shows("bookshouse.label.canLearn"));
    EXPECT_FALSE(shows(containing(commonText("text.equip.potential"))));
    screenshot("items/tooltip-book");

    ItemsInformationLayer::show(UNKNOWN);
    EXPECT_TRUE(shows(nameOf(BOOK)));
}

// A given list is shown whatever the item, and takes the place of the preview even when it is empty. A material needs
// no level, so its price starts the line; a model that sells for nothing shows no price.
TEST_F(ItemPopups, TheTooltipShowsTheGivenListAndOnlyTheLinesTheModelHas) {
    start();
    const auto shownNoAttributes = [this] {
        return countOf("EQUIP_ATTR_RANDOM") == 0 && !shows("item.atk.value") &&
               !shows(containing(commonText("text.equip.potential")));
    };
    ItemsInformationLayer::show(FINEST_SWORD, 4, {.kAttr = AttrList{}, .isShowAttr = true});
    EXPECT_TRUE(shownNoAttributes()) << "an empty list given";
    ItemsInformationLayer::show(FINEST_SWORD, 4);
    EXPECT_TRUE(shownNoAttributes()) << "no list, no preview";

    ItemsInformationLayer::show(BOOK, {}, {.kAttr = AttrList{{0, 50}, {1, 5}, {6, 0}}});
    EXPECT_TRUE(shows("item.atk.value"));
    EXPECT_EQ(countOf("EQUIP_ATTR_RANDOM"), 1);
    EXPECT_TRUE(shows(containing(commonText("text.equip.potential"))));

    // A tap on the panel keeps it, and the window beneath sees nothing of it.
    tapAt(SCREEN_CENTER);
    EXPECT_TRUE(shows(a<ItemsInformationLayer>()));
    EXPECT_EQ(tapsBeneath, 0);

    const auto firstWith = [](auto wanted) {
        for (const auto& [id, item] : g_items) {
            if (wanted(item)) return static_cast<int>(id);
        }
        return 0;
    };
    ItemsInformationLayer::show(LEATHER);
    EXPECT_FALSE(shows(containing(commonText("common.label.needLevel"))));
    const Node* coin = picture("UI/ui_4_1.png").in(a<ItemsInformationLayer>()).find();
    ASSERT_NE(coin, nullptr);
    EXPECT_NEAR(coin->screenBounds().x, waitFor<ItemsInformationLayer>().screenBounds().x + ItemSheet::MARGIN, 0.5);

    const int priceless = firstWith([](const ItemConfig& item) { return item.sellPrice == 0; });
    ASSERT_NE(priceless, 0);
    ItemsInformationLayer::show(priceless);
    EXPECT_TRUE(shows(a<ItemsInformationLayer>()));
    EXPECT_FALSE(shows(picture("UI/ui_4_1.png")));
}

TEST_F(ItemPopups, TheBossBlessingPreviewsTheEquipmentItPromises) {
    start();
    // The ladder draws its rewards' icons from the interface pictures, which hold none of equipment.
    allowMissing("UI/" + g_items.at(FINEST_SWORD).itemIcon + ".png");
    auto& blessing = waitFor<ModalScreen>().add<BossBlessPanel>().at(200, 200);
    blessing.show(FINEST_SWORD, 4, 50);
    tap(picture("UI/" + g_items.at(FINEST_SWORD).itemIcon + ".png").in(blessing));
    waitFor<ItemsInformationLayer>();
    EXPECT_EQ(countOf("EQUIP_ATTR_RANDOM"), 6);
    EXPECT_TRUE(shows(containing(commonText("text.equip.potential"))));
}

TEST_BOTH_EDITIONS(ItemPopups, TheBagPopupShowsStonesBooksAndLimits) {
    start();
    const std::int64_t sword = ownFinestSword(4);
    EquipDetailInfoLayer::show(sword, 69);
    settle();
    // Every value starts in one column, 10 right of the widest caption (at least 45 wide).
    const AttrList attrs = strengthenedAttrs(findOwnedItem(sword)->attach_attr, 80);
    double widest = 45;
    for (const AttrEntry& attr : attrs)
        widest = std::max(widest, Label(attrName(attr.type), ItemSheet::FONT_SIZE).width());
    const double captionsLeft =
        waitFor(text(attrName(attrs.front().type)).in(a<EquipDetailInfoLayer>())).screenBounds().x;
    for (const AttrEntry& attr : attrs) {
        const Node& value = waitFor(text(formatAttrValue(attr.type, attr.val)).in(a<EquipDetailInfoLayer>()));
        EXPECT_NEAR(value.screenBounds().x, captionsLeft + widest + 10, 0.5) << attrName(attr.type);
    }
    // Chinese keeps its two blanks; Vietnamese writes one.
    EXPECT_TRUE(shows(nameOf(FINEST_SWORD) + worded("  +80", " +80")));
    EXPECT_TRUE(shows(containing(worded("(LV.8)  (4/8)", " (LV.8) (4/8)"))));
    EXPECT_TRUE(shows(worded("5级青岩石", "Đá Thanh Nham cấp 5")));
    EXPECT_EQ(countOf(picture("suitStone/stone_1_18.png")), 4);
    EXPECT_EQ(countOf(picture("UI/ui_4_184_1.png")), 2);
    EXPECT_TRUE(shows("4/8" + commonText("common.already.activate")));
    EXPECT_TRUE(shows("6/8" + commonText("common.text.activate")));
    EXPECT_EQ(colorOf(joinWords({commonText("text.need.level"), ":", 70})), (Color{255, 51, 51}));
    // The height: 12 for each flowing line (the extra attributes, the need line and the price), the stone set's
    // title and rows, and 105 for the head and the potential.
    const auto popupHeight = [this] { return waitFor(a<EquipDetailInfoLayer>()).height(); };
    const auto extraLines = std::ranges::count_if(attrs, [](const AttrEntry& attr) { return isExtraAttr(attr.type); });
    constexpr int SET_ROWS = 3;
    EXPECT_NEAR(popupHeight(), 12.0 * (extraLines + 2) + 12 * (SET_ROWS + 1) + 105, 0.5);
    // The link button is its 64 by 24 picture drawn at 0.8, under the icon and inside the frame.
    const Rect link = waitFor(a<PictureButton>().in(a<EquipDetailInfoLayer>())).screenBounds();
    const Rect icon = waitFor(a<QualityFrame>().in(a<EquipDetailInfoLayer>())).screenBounds();
    EXPECT_NEAR(link.width, 64 * 0.8, 0.01);
    EXPECT_NEAR(link.height, 24 * 0.8, 0.01);
    EXPECT_LT(link.top(), icon.y);
    EXPECT_LT(std::abs(link.center().x - icon.center().x), 5);
    EXPECT_LE(link.right(), waitFor(a<EquipDetailInfoLayer>()).screenBounds().right() - 2);
    screenshot("items/bag-sword");

    const std::int64_t book = own({.model_id = BOOK, .qnt_type = 1});
    EquipDetailInfoLayer::show(book, 1);
    EXPECT_FALSE(shows(a<EquipDetailInfoLayer>()));
    EquipDetailInfoLayer::show(book, 1);
    settle();
    EXPECT_TRUE(shows("text.kunfu.character"));
    // The two book lines count 12 each, like the need line and the price.
    const ItemConfig& bookModel = g_items.at(BOOK);
    const double bookText = text(bookModel.description).in(a<EquipDetailInfoLayer>()).find()->height();
    EXPECT_NEAR(popupHeight(), 12.0 * 4 + bookText + 95, 0.5);
    screenshot("items/bag-book");
    tapAt(BUTTON_BENEATH);
    EXPECT_EQ(tapsBeneath, 1);

    const std::int64_t pill = own({.model_id = PILL});
    EquipDetailInfoLayer::show(pill, 1);
    EXPECT_TRUE(shows("TIP_6"));
    tapAt(BUTTON_BENEATH);
    g_leadHero.xisui = {{PILL, 2}};
    EquipDetailInfoLayer::show(pill, 1);
    EXPECT_TRUE(shows(commonText("TIP_4") + "30"));
    // Without a potential, 95 with the head: here under the need line, the price and the use limit.
    const ItemConfig& pillModel = g_items.at(PILL);
    const int pillLines = (pillModel.useLevel > 0) + (itemSaleValue(pillModel, 0) > 0) + 1;
    const double description = text(pillModel.description).in(a<EquipDetailInfoLayer>()).find()->height();
    EXPECT_NEAR(popupHeight(), 12.0 * pillLines + description + 95, 0.5);
    tapAt(BUTTON_BENEATH);

    // A main attribute stands on the row of its place in the list: after an extra one, on the second row.
    const auto rowOf = [this](const std::string& caption) {
        const Rect popup = waitFor(a<EquipDetailInfoLayer>()).screenBounds();
        return popup.top() - text(caption).in(a<EquipDetailInfoLayer>()).find()->screenBounds().center().y;
    };
    EquipDetailInfoLayer::show(own({.model_id = PLAIN_SWORD, .attach_attr = {{0, 100}, {6, 5}}}), 1);
    const double firstRow = rowOf(attrName(0));
    tapAt(BUTTON_BENEATH);
    EquipDetailInfoLayer::show(own({.model_id = PLAIN_SWORD, .lvl = 3, .attach_attr = {{6, 5}, {0, 100}}}), 1);
    EXPECT_NEAR(rowOf(attrName(0)), firstRow + 12, 0.5);
    EXPECT_TRUE(shows(text("100").in(a<EquipDetailInfoLayer>())));
}

TEST_BOTH_EDITIONS(ItemPopups, ThePanelsShowTheLastItemFilledIn) {
    using Panel = EquipmentDetailInfoLayer;
    start();
    const std::int64_t finest = ownFinestSword(8);
    const std::int64_t pine = own({.model_id = PINE_SWORD, .lvl = 3, .qnt_type = 2, .attach_attr = SWORD_ATTRS});
    auto& embedded = runningScene().add<Panel>().at(10, 30).z(Z_POPUP);
    embedded.loadEquipDetailInfo(finest);
    embedded.loadEquipDetailInfo(pine);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"+3", "156", "12", "12.5%"}));
    EXPECT_FALSE(shows(nameOf(FINEST_SWORD)));
    EXPECT_TRUE(shows(commonText("text.equip.potential") + " " + formatWhole(getEquipPotential(pine))));
    // Each value follows its caption, and the extra lines start below the two rows of the main attribute, which
    // stay even when an item has no main attribute.
    const auto boundsOf = [&embedded](const std::string& shown) {
        return text(shown).in(embedded).find()->screenBounds();
    };
    const Rect attack = boundsOf(commonText("item.atk.value"));
    EXPECT_NEAR(boundsOf("156").x, attack.x + attack.width + 3, 0.5);
    const double firstExtraY = boundsOf(attrName(ATTR_CRIT_HURT)).y;
    embedded.loadEquipDetailInfo(own({.model_id = PINE_SWORD, .qnt_type = 2, .attach_attr = {{7, 12.9}}}));
    EXPECT_FALSE(shows(text(commonText("item.atk.value")).in(embedded)));
    EXPECT_DOUBLE_EQ(boundsOf(attrName(ATTR_CRIT_HURT)).y, firstExtraY);
    // A main attribute that the item carries stands even at 0, with its growth under it.
    embedded.loadEquipDetailInfo(own({.model_id = PINE_SWORD, .qnt_type = 2, .attach_attr = {{0, 0}, {1, 12}}}));
    ASSERT_TRUE(shows(text(commonText("item.atk.value")).in(embedded)));
    ASSERT_TRUE(shows(text(commonText("item.atk.grow")).in(embedded)));
    EXPECT_LT(boundsOf(commonText("item.atk.grow")).y, boundsOf(commonText("item.atk.value")).y);
    EXPECT_TRUE(shows(text("0").in(embedded)));
    embedded.loadEquipDetailInfo(own({.model_id = PINE_SWORD, .qnt_type = 2, .attach_attr = {{7, 12.9}}}));
    // That is 62 under the panel's top: the name takes one line, and the main rows stand beside and under the icon.
    EXPECT_NEAR(embedded.screenBounds().top() - boundsOf(attrName(ATTR_CRIT_HURT)).center().y,
                ItemSheet::FIRST_EXTRA_LINE, 0.5);
    EXPECT_DOUBLE_EQ(text(g_items.at(PINE_SWORD).description).in(embedded).find()->width(), 120);

    auto& recast = runningScene().add<Panel>(Panel::DetailType::Foundry).at(170, 30).z(Z_POPUP);
    auto& built = runningScene().add<BlacksmithEquipDetailInfoLayer>().at(330, 30).z(Z_POPUP);
    recast.loadEquipDetailInfo(pine);
    built.loadEquipDetailInfo(0, LEATHER);
    settle();
    EXPECT_EQ(countOf(containing(commonText("text.equip.potential"))), 1);
    // A recast item's need line stands 18 under the row that one more extra line would take, plus the description.
    const auto needLineDepth = [](const Node& panel, int modelId) {
        const Rect need = containing(commonText("text.need.level")).in(panel).find()->screenBounds();
        const Rect description = text(g_items.at(modelId).description).in(panel).find()->screenBounds();
        return panel.screenBounds().top() - need.center().y - description.height;
    };
    constexpr int PINE_EXTRA_LINES = 2;
    EXPECT_NEAR(needLineDepth(recast, PINE_SWORD),
                ItemSheet::FIRST_EXTRA_LINE + PINE_EXTRA_LINES * ItemSheet::LINE_HEIGHT + 18, 0.5);
    screenshot("items/panels");

    embedded.loadEquipDetailInfo(finest);
    recast.loadEquipDetailInfo(finest);
    built.loadEquipDetailInfo(finest, FINEST_SWORD);
    settle();
    EXPECT_FALSE(shows(nameOf(LEATHER)));
    // The built item's narrow panel starts its lines 8 in and wraps the description at 110.
    for (const std::string& line : {nameOf(FINEST_SWORD), g_items.at(FINEST_SWORD).description}) {
        const Node* label = containing(line).in(built).find();
        ASSERT_NE(label, nullptr) << line;
        EXPECT_DOUBLE_EQ(label->position().x, 8) << line;
    }
    EXPECT_DOUBLE_EQ(text(g_items.at(FINEST_SWORD).description).in(built).find()->width(), 110);
    screenshot("items/panels-full");

    // The built item's values follow their captions too, and its extra lines keep their height without a main one.
    built.loadEquipDetailInfo(pine, PINE_SWORD);
    // Its foot stands at fixed heights over the panel's bottom edge: the lowest separator's middle 20 up, and the
    // potential's 10.
    const auto heightOver = [&built](const Node* node) {
        return node->screenBounds().center().y - built.screenBounds().y;
    };
    const auto footSeparator = [&] {
        std::vector<double> heights;
        for (const Node* line : picture("UI/ui_13_25.png").in(built).all()) heights.push_back(heightOver(line));
        return heights.empty() ? 0 : std::ranges::min(heights);
    };
    EXPECT_NEAR(footSeparator(), 20, 0.01);
    EXPECT_NEAR(heightOver(containing(commonText("text.equip.potential")).in(built).find()), 10, 0.01);
    EXPECT_NEAR(needLineDepth(built, PINE_SWORD),
                ItemSheet::FIRST_EXTRA_LINE + PINE_EXTRA_LINES * ItemSheet::LINE_HEIGHT + 18, 0.5);
    const auto builtBounds = [&built](const std::string& shown) {
        return text(shown).in(built).find()->screenBounds();
    };
    const Rect builtAttack = builtBounds(commonText("item.atk.value"));
    EXPECT_NEAR(builtBounds("156").x, builtAttack.x + builtAttack.width + 3, 0.5);
    const double builtExtraY = builtBounds(attrName(ATTR_CRIT_HURT)).y;
    built.loadEquipDetailInfo(own({.model_id = PINE_SWORD, .qnt_type = 2, .attach_attr = {{7, 12.9}}}), PINE_SWORD);
    EXPECT_FALSE(shows(text(commonText("item.atk.value")).in(built)));
    EXPECT_DOUBLE_EQ(builtBounds(attrName(ATTR_CRIT_HURT)).y, builtExtraY);

    // Whatever was built, its need line stands as far under its head as an equipment's, whose main attribute keeps
    // two rows: a material leaves them empty.
    const auto needLineDrop = [&](int modelId, int extraLines) {
        return needLineDepth(built, modelId) - extraLines * ItemSheet::LINE_HEIGHT;
    };
    const double equipmentDrop = needLineDrop(PINE_SWORD, 1);
    built.loadEquipDetailInfo(0, LEATHER);
    EXPECT_DOUBLE_EQ(needLineDrop(LEATHER, 0), equipmentDrop);
    EXPECT_NEAR(footSeparator(), 20, 0.01);
    screenshot("items/built-material");

    embedded.loadEquipDetailInfo(0);
    EXPECT_FALSE(shows(text(nameOf(FINEST_SWORD)).in(embedded)));
}

// An inlaid stone takes the description's place: its set's level sum picks each bonus's entry, and the rows show the
// bonuses reached and the next one, the reached ones in green and white, the next one in grey.
TEST_BOTH_EDITIONS(ItemPopups, ThePanelShowsTheSetOfAnInlaidStone) {
    constexpr Color GREY{153, 153, 153};
    start();
    auto& panel = runningScene().add<EquipmentDetailInfoLayer>().at(10, 30).z(Z_POPUP);
    const auto within = [&panel](const std::string& shown) { return containing(shown).in(panel); };
    const SuitStoneConfig& stoneRow = g_suitStone->stones.at(1);
    const auto entry = [&stoneRow](int pieces, int levelSum) {
        const SuitStoneBonus& bonus = stoneRow.conditions.at(pieces);
        return stoneBonusText(bonus.id, bonus.value.at(levelSum));
    };
    const std::string filled = "suitStone/stone_1_18.png", empty = "UI/ui_4_184_1.png";

    // In the bag, a stone of stored level 2 counts alone, at level 3.
    panel.loadEquipDetailInfo(own({.model_id = PINE_SWORD, .qnt_type = 2, .stone_id = stone(2)}));
    const auto title = [&] { return dynamic_cast<const Label&>(waitFor(within(stoneRow.name))).text(); };
    EXPECT_THAT(title(), HasSubstr("3"));
    EXPECT_TRUE(shows(within(stoneSetTitle(stoneRow.description, 3, std::nullopt))));
    EXPECT_FALSE(shows(text(g_items.at(PINE_SWORD).description).in(panel)));
    EXPECT_EQ(countOf(picture(filled).in(panel)), 1);
    EXPECT_EQ(countOf(picture(empty).in(panel)), 1);
    EXPECT_EQ(colorOf(within(attrName(stoneRow.conditions.at(2).id))), GREY);
    EXPECT_EQ(colorOf(text(entry(2, 3)).in(panel)), GREY);
    EXPECT_EQ(colorOf(text("2/8" + commonText("common.text.activate")).in(panel)), GREY);
    EXPECT_FALSE(shows(containing("4/8").in(panel)));
    settle();
    screenshot("items/panel-stone-bag");

    // Worn, it counts with the hero's other stones of its model: three at stored levels 0, 1 and 4 sum to 8.
    own({.model_id = PLAIN_SWORD, .hero_id = HERO, .stone_id = stone(0)});
    own({.model_id = PLAIN_SWORD, .hero_id = HERO, .stone_id = stone(1)});
    panel.loadEquipDetailInfo(own({.model_id = PINE_SWORD, .hero_id = HERO, .qnt_type = 2, .stone_id = stone(4)}));
    EXPECT_THAT(title(), HasSubstr("5"));
    EXPECT_TRUE(shows(within(stoneSetTitle(stoneRow.description, 8, std::nullopt))));
    EXPECT_EQ(countOf(picture(filled).in(panel)), 3);
    EXPECT_EQ(countOf(picture(empty).in(panel)), 1);
    EXPECT_EQ(colorOf(within(attrName(stoneRow.conditions.at(2).id))), Color::GREEN);
    EXPECT_EQ(colorOf(text(entry(2, 8)).in(panel)), Color::WHITE);
    EXPECT_EQ(colorOf(text("2/8" + commonText("common.already.activate")).in(panel)), Color::GREEN);
    EXPECT_EQ(colorOf(text(entry(4, 8)).in(panel)), GREY);
    EXPECT_EQ(colorOf(text("4/8" + commonText("common.text.activate")).in(panel)), GREY);
    EXPECT_FALSE(shows(containing("6/8").in(panel)));
    settle();
    screenshot("items/panel-stone-worn");
}

TEST_BOTH_EDITIONS(ItemPopups, AnotherPlayersItemCountsThatPlayersStonesAndKeepsTheClosingTouch) {
    start();
    for (const int level : {1, 1, 2})
        g_otherHeroItemsInfo.push_back({PINE_SWORD, 3, HERO, 2, SWORD_ATTRS, stone(level)});
    runningScene().add<TargetEquipDetailInfoLayer>(g_otherHeroItemsInfo.front()).at(100, 40);
    settle();
    EXPECT_TRUE(shows(containing(worded("(LV.7)  (3/8)", " (LV.7) (3/8)"))));
    EXPECT_TRUE(shows("156"));
    // Three stones fill three of four slots; each bonus takes the seventh value of its list, that of 4 stones grey.
    const auto popup = a<TargetEquipDetailInfoLayer>();
    EXPECT_EQ(countOf(picture("suitStone/stone_1_18.png").in(popup)), 3);
    EXPECT_EQ(countOf(picture("UI/ui_4_184_1.png").in(popup)), 1);
    EXPECT_EQ(colorOf(text("+1185").in(popup)), Color::WHITE);
    EXPECT_EQ(colorOf(text("+3161").in(popup)), (Color{153, 153, 153}));
    // The tail always has the need line, against the viewer's own level, the price and the potential: 12 for each
    // flowing line, the set's title and rows, and 105 for the head and the potential.
    EXPECT_EQ(colorOf(text(joinWords({commonText("text.need.level"), ":", 30})).in(popup)), Color::WHITE);
    EXPECT_EQ(countOf(picture("UI/ui_4_17.png").in(popup)), 1);
    EXPECT_TRUE(shows(containing(commonText("text.equip.potential")).in(popup)));
    EXPECT_NEAR(waitFor(popup).height(), 12.0 * (2 + 2) + 12 * (2 + 1) + 105, 0.5);
    screenshot("items/other-player");
    tapAt(BUTTON_BENEATH);
    EXPECT_FALSE(shows(a<TargetEquipDetailInfoLayer>()));
    EXPECT_EQ(tapsBeneath, 0);

    g_leadHero.level = 29;
    runningScene().add<TargetEquipDetailInfoLayer>(g_otherHeroItemsInfo.front()).at(100, 40);
    EXPECT_EQ(colorOf(text(joinWords({commonText("text.need.level"), ":", 30})).in(popup)), (Color{255, 51, 51}));
    tapAt(BUTTON_BENEATH);

    // An item for every level that sells for nothing still has both lines: the need of 0 in white, the coin and 0.
    const auto free = std::ranges::find_if(
        g_items, [](const auto& row) { return row.second.useLevel == 0 && itemSaleValue(row.second, 0, 0) == 0; });
    ASSERT_NE(free, g_items.end());
    runningScene().add<TargetEquipDetailInfoLayer>(OtherPlayerItem{.model_id = static_cast<int>(free->first)});
    EXPECT_EQ(colorOf(text(joinWords({commonText("text.need.level"), ":", 0})).in(popup)), Color::WHITE);
    EXPECT_EQ(countOf(picture("UI/ui_4_17.png").in(popup)), 1);
    EXPECT_TRUE(shows(text("0").in(popup)));
}

TEST_BOTH_EDITIONS(ItemPopups, ALinkShowsWhatItCarriesUnlessItIsForged) {
    start();
    const LinkedItem forgeries[]{{.modelId = UNKNOWN},
                                 {.modelId = PINE_SWORD, .quality = 8},
                                 {.modelId = PINE_SWORD, .level = 2'000'000'000},
                                 {.modelId = PINE_SWORD, .level = -1},
                                 {.modelId = PINE_SWORD, .stoneId = stone(200)},
                                 {.modelId = PINE_SWORD, .attrs = {{0, std::nan("")}}}};
    for (const LinkedItem& link : forgeries) ChatEquipDetailInfoLayer::show(link);
    EXPECT_FALSE(shows(a<ChatEquipDetailInfoLayer>()));

    std::vector<bool> openings;
    const Owner listener;
    ChatEquipDetailInfoLayer::openChanged.connect(listener, [&](bool isOpen) { openings.push_back(isOpen); });
    ChatEquipDetailInfoLayer::show({PINE_SWORD, 2, 3, stone(4), {{0, 100}, {1, 12}, {6, 0}, {30, 77}}});
    EXPECT_THAT(shownTexts(), IsSupersetOf({std::string("100"), commonText("text.equip.potential") + " 10"}));
    EXPECT_THAT(shownTexts(), Not(Contains(commonText("item.text.crit"))));
    const std::string& setName = g_suitStone->stones.at(1).description;
    EXPECT_TRUE(shows(setName + worded("(LV.5)", " (LV.5)")));
    // The linked stone stands alone, whatever the sender's set: one slot of two filled, no count, and the bonus of two
    // stones grey at the fifth value of its list.
    const auto popup = a<ChatEquipDetailInfoLayer>();
    const auto rowOf = [&](const char* key) {
        return waitFor(text(commonText(key)).in(popup)).screenBounds().center().y;
    };
    const double firstRow = rowOf("item.text.atk"), secondRow = rowOf("item.atk.grow");
    EXPECT_EQ(countOf(picture("suitStone/stone_1_18.png").in(popup)), 1);
    EXPECT_EQ(countOf(picture("UI/ui_4_184_1.png").in(popup)), 1);
    EXPECT_EQ(colorOf(text("+807").in(popup)), (Color{153, 153, 153}));
    EXPECT_FALSE(shows(containing("/8)").in(popup)));
    settle();
    screenshot("items/chat-link");
    tapAt(BUTTON_BENEATH);
    EXPECT_THAT(openings, ElementsAre(true, false));
    EXPECT_EQ(tapsBeneath, 1);

    // Defence alone, its growth given first, takes the first two rows in the order of the types.
    ChatEquipDetailInfoLayer::show({PINE_SWORD, 2, 0, NO_STONE, {{3, 4}, {2, 40}}});
    EXPECT_NEAR(rowOf("item.text.def"), firstRow, 0.5);
    EXPECT_NEAR(rowOf("item.def.grow"), secondRow, 0.5);
    tapAt(BUTTON_BENEATH);

    // What is not equipment has no potential.
    ChatEquipDetailInfoLayer::show({PILL, 1, 0, NO_STONE, {}});
    waitFor(popup);
    EXPECT_FALSE(shows(containing(commonText("text.equip.potential")).in(popup)));
}

/// A role that is logged in, whose items the sandbox changes.
class ItemNotices : public Journey {
protected:
    ItemNotices() { server.playerKind = sandbox::RoleKind::Veteran; }

    sandbox::Inventory& inventory() { return server.player().state<sandbox::Inventory>(); }

    void expectBothSidesAgree() {
        settle();
        const auto stacksOf = [](const std::vector<ItemInstance>& items) {
            std::vector<std::tuple<std::int64_t, int, bool>> stacks;
            stacks.reserve(items.size());
            for (const ItemInstance& item : items) stacks.emplace_back(item.id, item.count, item.isInBag());
            return stacks;
        };
        EXPECT_EQ(stacksOf(allEquipments), stacksOf(inventory().items));
    }
};

TEST_F(ItemNotices, GiftsOverflowIntoTheTemporaryPackageAndArePickedUp) {
    enterGame();
    EXPECT_GT(inventory().freeCells(), 10);
    ASSERT_TRUE(sandbox::takeItem(server.session(), LEATHER, inventory().countOf(LEATHER)));
    sandbox::giveItems(server.session(), {{LEATHER, 2}, {LEATHER, 3}, {PILL, 4}, {PINE_SWORD, 2}});
    expectBothSidesAgree();
    EXPECT_TRUE(tipped(nameOf(LEATHER) + " * 5"));
    EXPECT_TRUE(tipped(nameOf(PILL) + " * 4"));

    const auto fragment = std::ranges::find_if(g_items, [](const auto& row) { return row.second.compositeID != 0; });
    sandbox::giveItem(server.session(), fragment->first, fragment->second.stackLimit);
    expectBothSidesAgree();
    EXPECT_TRUE(tipped(nameOf(fragment->second.compositeID)));

    auto& role = server.player().state<sandbox::RoleRecord>();
    role.bag_count -= inventory().freeCells();
    const std::int64_t waiting = sandbox::giveItem(server.session(), PINE_SWORD, 1, 4);
    // The client does not know that the server's bag is full: the pick-up goes out, and is refused.
    drawItem(waiting);
    expectBothSidesAgree();
    EXPECT_TRUE(tipped("tip.enter.tempPackage"));
    EXPECT_TRUE(tipped("common.label.getFailed"));
    EXPECT_FALSE(ProgressHUD::isOpen());

    ++role.bag_count;
    drawItem(waiting);
    expectBothSidesAgree();
    EXPECT_TRUE(allEquipments.back().isInBag());
    EXPECT_EQ(allEquipments.back().qnt_type, 4);

    // Answers that no pick-up asked for tell nothing and book nothing.
    const auto stored = allEquipments.size();
    push(Packet_S2C_PickUpEquipResult{.res = ItemResult::RESULT_FAILED, .equip_id = waiting});
    push(Packet_S2C_PickUpEquipResult{
        .changes = {.new_items = {{.new_item_id = 1, .new_model_id = BOOK, .new_count = 150}}}});
    EXPECT_FALSE(tipped("common.label.getFailed"));
    EXPECT_EQ(allEquipments.size(), stored);

    server.answerWith<Packet_C2S_PickUpEquip>(Packet_S2C_PickUpEquipResult{
        .changes = {.new_items = {{.new_item_id = 1, .new_model_id = BOOK, .new_count = 150}}}});
    drawItem(waiting);
    settle();
    server.restore<Packet_C2S_PickUpEquip>();
    EXPECT_EQ(allEquipments.back().count, 99);
}

TEST_F(ItemNotices, TheServerTellsEveryoneOfAFindInABox) {
    constexpr int GOLD_EGG = 400832, EGG_TREASURE = 402030;
    enterGame();
    // A box yields its entries in turn: only the third of a go gives the treasure that the table announces.
    sandbox::giveItem(server.session(), GOLD_EGG, 5);
    settle();
    const auto broadcasts = [] {
        return std::ranges::count(g_chatMsg, ChatChannel::CC_ALL_SERVER, &ChatMessage::channel_id);
    };
    const auto before = broadcasts();
    send(Packet_C2S_OpenItem{*getCurrentItemId(GOLD_EGG), 2});
    settle();
    EXPECT_EQ(broadcasts(), before);

    send(Packet_C2S_OpenItem{*getCurrentItemId(GOLD_EGG), 3});
    settle();
    ASSERT_EQ(broadcasts(), before + 1);
    const auto told =
        std::ranges::find(g_chatMsg | std::views::reverse, ChatChannel::CC_ALL_SERVER, &ChatMessage::channel_id);
    EXPECT_EQ(wordsOf(*told),
              commonText("EGG_11", g_leadHero.rolename, nameOf(GOLD_EGG), " [" + nameOf(EGG_TREASURE) + "*1] "));
}

TEST_F(ItemNotices, OpeningABoxPostsWhatItGaveAsASystemLine) {
    constexpr int GOLD_EGG = 400832;
    enterGame();
    sandbox::giveItem(server.session(), GOLD_EGG, 5);
    settle();
    const auto& entries = g_items.at(GOLD_EGG).obtain;
    std::vector<int> held;
    for (const ItemObtainEntry& entry : entries) held.push_back(getCurrentItemCount(entry.id));
    const std::size_t lines = g_chatMsg.size();
    send(Packet_C2S_OpenItem{*getCurrentItemId(GOLD_EGG), 2});
    settle();

    // The line names what the bag gained, in the box's order.
    std::string gains;
    for (std::size_t at = 0; at < held.size(); ++at) {
        const int gained = getCurrentItemCount(entries.at(at).id) - held[at];
        if (gained > 0) gains += (gains.empty() ? "" : " ") + nameOf(entries.at(at).id) + "*" + std::to_string(gained);
    }
    ASSERT_FALSE(gains.empty());
    const auto told =
        std::ranges::find(g_chatMsg.begin() + lines, g_chatMsg.end(), ChatChannel::CC_SYSTEM, &ChatMessage::channel_id);
    ASSERT_NE(told, g_chatMsg.end());
    EXPECT_EQ(wordsOf(*told), commonText("NOTICE_USE_ITEM", 2, nameOf(GOLD_EGG), gains));
}

TEST_F(ItemNotices, ANewcomerIsPointedToTheFirstNewItem) {
    enterGame();
    g_leadHero.level = 5;
    sandbox::giveItems(server.session(), {{PINE_SWORD}, {PLAIN_SWORD}});
    settle();
    EXPECT_FALSE(shows(a<NewTipLayer>()));
    sandbox::giveItem(server.session(), PLAIN_SWORD);
    waitFor<NewTipLayer>();
}

// A card for an id that the store lacks is left blank, and slides in to the right edge and out again all the same:
// 2 seconds after it came, the slide in included.
TEST_F(ItemNotices, ACardForAnUnknownItemIsBlankAndStillLeaves) {
    enterGame();
    NewTipLayer::show(UNKNOWN);
    const NewTipLayer& card = waitFor<NewTipLayer>();
    EXPECT_FALSE(shows(a<CommonItemIcon>().in(card)));
    EXPECT_FALSE(shows(picture("UI/104.png").in(card)));
    EXPECT_FALSE(shows(text(commonText("new.prop.text")).in(card)));
    EXPECT_FALSE(shows(text(commonText("new.equip.text")).in(card)));
    advance(1);
    EXPECT_EQ(card.screenBounds().x, SCREEN.width - ItemCard::SIZE.width);
    EXPECT_EQ(card.screenBounds().y, 60);
    NewTipLayer::show(UNKNOWN);
    EXPECT_EQ(countOf(a<NewTipLayer>()), 1);
    waitUntilGone(a<NewTipLayer>(), 1.6);
}

TEST_F(ItemNotices, ALinkIsPostedAtMostEveryFourSeconds) {
    enterGame();
    push(Packet_S2C_BuyEquipResult{.changes = {.new_items = {{1, PINE_SWORD, 2, 1, 0, 3, {{0, 120}, {1, 12}}}}}});
    EquipDetailInfoLayer::show(1, 1);
    tap(picture("UI/260.png"));
    EXPECT_THAT(server.last<Packet_C2S_ChatMsg>().message,
                HasSubstr("{'m_stoneID':-1,'m_PropertyList':{'0':156.000000,'1':12.000000},'m_ModelID':400636,"
                          "'m_Level':3,'m_Quality':2}"));
    jump(2);
    tap(picture("UI/260.png"));
    EXPECT_TRUE(tipped("show.equip.frequent"));
    jump(2);
    tap(picture("UI/260.png"));
    EXPECT_EQ(server.count<Packet_C2S_ChatMsg>(), 2);
}

// A link goes out as markup on the channel last chosen in the chat window; only in private talk does it name the
// partner last talked to.
TEST_F(ItemNotices, ALinkGoesToTheChannelLastChosen) {
    enterGame();
    push(Packet_S2C_BuyEquipResult{.changes = {.new_items = {{1, PINE_SWORD, 2, 1, 0, 3, {{0, 120}}}}}});
    g_lastPrivateTalkName = "乙";
    for (const auto& [channel, partner] : {std::pair{ChatChannel::Private, "乙"}, std::pair{ChatChannel::Gang, ""}}) {
        SCOPED_TRACE(static_cast<int>(channel));
        g_lastChannelID = channel;
        jump(4);
        EquipDetailInfoLayer::show(1, 1);
        tap(picture("UI/260.png"));
        const auto& sent = server.last<Packet_C2S_ChatMsg>();
        EXPECT_EQ(sent.channel_id, channel);
        EXPECT_TRUE(sent.is_html);
        EXPECT_EQ(sent.receiveUser, partner);
        EXPECT_THAT(sent.message, testing::StartsWith(R"(<a href="event:3__itemInfo||{'m_stoneID':-1,)"));
        closeScreen<EquipDetailInfoLayer>();
        settle();
    }
}

TEST_BOTH_EDITIONS(ItemPopups, BroadcastsBecomeChatLinesInWhichANameIsOnlyAName) {
    start();
    const auto lastLine = [] {
        std::string words;
        for (const ChatMessagePart& part : g_chatMsg.back().msg) words += part.text;
        return words;
    };
    const std::string name = "<a href='x'>{2}</a>";
    s2c_dispatch_all.deliver(Packet_S2C_EquipmentBroadcast{EquipBroadcastKind{2}, name, PINE_SWORD, 3});
    EXPECT_EQ(lastLine(), joinWords({name, commonText("equipment.label.boardType0"), "[" + nameOf(PINE_SWORD) + "]"}));
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_SYSTEM);
    // The line is markup as the handler made it, not wrapped again as a plain text would be.
    EXPECT_THAT(g_chatMsg.back().message, testing::StartsWith(ChatNameLink(name, 0).str()));

    using Kind = GoodThing::Kind;
    s2c_dispatch_all.deliver(Packet_S2C_BroadcastOpenGoodThing{400832,
                                                               name,
                                                               1,
                                                               {{Kind::Currency, 1, 5'000'000'000},
                                                                {Kind::Currency, 7, 1},
                                                                {Kind::Item, BOOK, 2, 99},
                                                                {Kind::Scroll, UNKNOWN, 3}}});
    // Chinese sets each reward off by a blank on either side; Vietnamese joins them by its rule.
    std::string rewards;
    for (const std::string& reward :
         {commonText("common.label.gold") + "*5000000000", std::string("*1"), nameOf(BOOK) + "*2", std::string("*3")}) {
        if (!writesWordsApart()) {
            rewards += " [" + reward + "] ";
        } else {
            rewards += (rewards.empty() ? "[" : " [") + reward + "]";
        }
    }
    EXPECT_EQ(lastLine(), commonText("EGG_11", name, nameOf(400832), rewards));
    // A quality that the colour list lacks gives the blank colour text; one it holds, that colour.
    EXPECT_THAT(g_chatMsg.back().message, HasSubstr("[<font color='0xffffff'>" + nameOf(BOOK) + "*2</font>]"));
    EXPECT_THAT(g_chatMsg.back().message,
                HasSubstr("[<font color='" + colorToHex(qualityColor(0), true) + "'>*1</font>]"));
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_ALL_SERVER);
    ChatLayer::show();
    waitFor<ChatList>();
    screenshot("items/broadcasts");
}

}  // namespace

}  // namespace ink::test
