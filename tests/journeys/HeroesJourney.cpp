#include <gmock/gmock.h>

#include "game/formulas/PartyTypes.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Muting.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_inherit.h"
#include "game/protocol/protocol_c2s_start.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/heroes/FormationInfoLayer.h"
#include "game/screens/heroes/GeneralListLayer.h"
#include "game/screens/heroes/GodHeroLayer.h"
#include "game/screens/heroes/HeroCards.h"
#include "game/screens/heroes/HeroHead.h"
#include "game/screens/heroes/HeroPubLayer.h"
#include "game/screens/heroes/HeroValues.h"
#include "game/screens/heroes/InheritLayer.h"
#include "game/screens/heroes/TavernCard.h"
#include "game/screens/heroes/TavernPurse.h"
#include "game/screens/heroes/TokenExchangeLayer.h"
#include "game/screens/heroes/UpgradeHeroLayer.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/HeroChoices.h"
#include "game/state/HeroProperty.h"
#include "game/state/HeroStore.h"
#include "game/state/Inheritance.h"
#include "game/state/ItemStore.h"
#include "game/state/PendingRequest.h"
#include "game/state/Progress.h"
#include "game/state/Recruitment.h"
#include "game/state/RoleStore.h"
#include "game/state/SkillStore.h"
#include "game/state/TrainingStore.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_herogroup.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_skillconfig.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Strings.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/TextLayout.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/Belongings.h"
#include "sandbox/HeartMethods.h"
#include "sandbox/Inventory.h"
#include "sandbox/Skills.h"
#include "sandbox/Stones.h"
#include "sandbox/Training.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

constexpr int STRONGMAN = 100005, UPGRADED_STRONGMAN = 100105, STRONGMAN_CARD = 402301;
constexpr int LAST_SEAL = 100013, FIRST_GOD = 100165;
constexpr int TOKEN_HERO = 100017;
constexpr int NOVICE = 100028;

template <typename T>
Target ofHero(int heroId) {
    return {fmt::format("hero {}", heroId), [heroId](const Node& node) {
                const auto* shown = dynamic_cast<const T*>(&node);
                return shown && shown->heroId() == heroId;
            }};
}

class HeroesJourney : public Journey {
protected:
    void enterTavern() {
        ExpandMenuLayer::open(MenuSlot::Tavern);
        waitFor<HeroPubLayer>();
        advance(1);
        settle();
    }

    Target scrollToCard(int heroId) {
        auto& view = *findOpen<HeroPubLayer>()->findChild<ScrollView>();
        for (const Node* card : view.content().children()) {
            if (dynamic_cast<const TavernCard&>(*card).heroId() == heroId) view.reveal(*card);
        }
        settle();
        return ofHero<TavernCard>(heroId);
    }

    void recruit(int heroId) { tap(text("R_77").in(scrollToCard(heroId))); }

    Point cell(int number) { return waitFor<FormationInfoLayer>().cellOnScreen(number); }
    void dragToCell(int heroId, int number) {
        drag(waitFor(ofHero<HeroHead>(heroId)).screenBounds().center(), cell(number));
    }

    void chooseReceiver(int heroId) {
        tap(picture("UI/hero_chooser_1.png"));
        tap(containing(g_heroes.at(heroId).name).in(a<WordButton>()));
    }

    /// A paragraph of a hero card takes at least its row of 12.
    static double paragraphHeight(const Node& card, const std::string& words) {
        return std::max(text(words).in(card).find()->screenBounds().height, 12.0);
    }

    /// The client books most changes by itself, so it must end up where the server is.
    void expectBooksAgree() {
        const auto describe = [](const std::vector<OwnedHero>& heroes) {
            std::vector<std::array<int, 6>> rows;
            rows.reserve(heroes.size());
            for (const OwnedHero& h : heroes)
                rows.push_back({h.id, h.level, h.exp, h.pos, h.recruited, h.inherit_state});
            return rows;
        };
        EXPECT_EQ(describe(allHeros), describe(server.player().state<sandbox::Roster>().heroes));
        expectSameItems();
        expectSamePurse();
    }
};

TEST_BOTH_EDITIONS(HeroesJourney, ExchangesRecruitsArrangesDismissesAndCompletesAGodHero) {
    enterGameAsVeteran();
    enterTavern();
    tap(text("R_76"));
    // The rows name the tokens as the bag and the question before a recruitment do.
    for (int level = 1; level <= ORDER_TOKEN_LEVELS; ++level) {
        const std::string& name = g_items.at(orderTokenItem(level)).itemName;
        EXPECT_TRUE(shows(text(name).in(a<TokenExchangeLayer>()))) << name;
    }
    tap("R_80");
    EXPECT_TRUE(tipped("recurite.exchange.success"));
    EXPECT_THAT(heldOrderTokens(), ElementsAre(20, 15, 21, 50));
    EXPECT_TRUE(shows(text("21").in(a<TokenExchangeLayer>())));
    EXPECT_TRUE(shows(text("21").in(a<TavernPurse>())));
    advance(3);
    screenshot("heroes/exchange");
    tapClose(a<TokenExchangeLayer>());

    tap(a<PictureButton>().in(scrollToCard(100120)));
    screenshot("heroes/card");
    {
        // The card is 120 wider than the widest caption of its values, and the values of a column stand after its
        // widest caption, clear of the next column.
        const auto [base, growth] = HeroValueTable::widestCaptions();
        const auto& card = waitFor<HeroDetailInfoLayer>();
        EXPECT_GE(card.width(), std::max(base, growth) + 120);
        const Rect baseValue = text("188").in(card).find()->screenBounds();
        const Rect growthCaption = text("recurite.grow.atk").in(card).find()->screenBounds();
        const Rect growthValue = text("24").in(card).find()->screenBounds();
        EXPECT_LT(baseValue.right(), growthCaption.x);
        EXPECT_GE(growthValue.x, growthCaption.right());
        EXPECT_LE(growthValue.right(), card.screenBounds().right());
        // Room for a growth of four digits inside the card's margin, in the longer Vietnamese captions too.
        EXPECT_LE(growthValue.x + textWidth("8888", 9), card.screenBounds().right() - 4);
        // Opened low on the screen, it hangs from 280.
        EXPECT_DOUBLE_EQ(card.screenBounds().top(), 280);
        EXPECT_NEAR(a<HeroPortrait>().in(card).find()->screenBounds().width, HeroPortrait::SIZE.width * 1.15, 0.01);
        // 126 high beside the skill's description and the hero's story, and 24 more with the upgrade's two lines.
        const HeroConfig& hero = g_heroes.at(100120);
        ASSERT_TRUE(hero.upgrade);
        EXPECT_DOUBLE_EQ(card.height(), 126 + paragraphHeight(card, g_skillconfig.at(hero.skill_id).description) +
                                            paragraphHeight(card, hero.infotext) + 24);
    }
    // A server that finds the prestige short refuses: nothing is booked, and the busy indicator waits out its time.
    const int prestige = std::exchange(record().prestige, 0);
    recruit(TOKEN_HERO);
    EXPECT_FALSE(shows(a<HeroDetailInfoLayer>()));
    tap("common.label.ok");
    advance(1);
    EXPECT_FALSE(findOwnedHero(TOKEN_HERO));
    EXPECT_TRUE(shows(text("21").in(a<TavernPurse>())));
    EXPECT_TRUE(ProgressHUD::isOpen()) << "a refusal leaves the indicator to its time-out";
    advance(REPLY_TIMEOUT);
    EXPECT_FALSE(ProgressHUD::isOpen());
    record().prestige = prestige;

    recruit(TOKEN_HERO);
    {
        // The question names the count, the token's own name and the hero, and offers to ask no more.
        const RecruitTokens price = *g_heroes.at(TOKEN_HERO).cost.item;
        const std::string question =
            commonText("R_69", price.count, g_items.at(price.itemId()).itemName, g_heroes.at(TOKEN_HERO).name);
        EXPECT_TRUE(shows(text(question).in(a<InkAlertLayer>())));
        EXPECT_TRUE(shows(text("common.alert.notip").in(a<InkAlertLayer>())));
        screenshot("heroes/recruit-question");
    }
    tap("common.label.ok");
    EXPECT_TRUE(shows(text("6").in(a<TavernPurse>())));
    EXPECT_FALSE(shows(ofHero<TavernCard>(TOKEN_HERO)));
    screenshot("heroes/tavern");

    BaseLayer::show(Page::Formation);
    // The list's heads stand 48 units apart, across as well as down.
    const auto headAt = [](int nth) {
        return a<HeroHead>().in(a<FormationInfoLayer>()).nth(nth).find()->screenBounds();
    };
    EXPECT_EQ(headAt(1).x - headAt(0).x, 48);
    EXPECT_EQ(headAt(0).y - headAt(2).y, 48);
    dragToCell(TOKEN_HERO, 0);
    EXPECT_TRUE(shows("4 / 4"));
    dragToCell(NOVICE, 8);
    EXPECT_TRUE(tipped("R_74"));
    drag(cell(0), cell(5));
    EXPECT_EQ(findOwnedHero(TOKEN_HERO)->pos, 5);
    // The head of a hero who fights, dropped on another cell, only moves him; dropped on his own cell, it does nothing.
    const auto moves = [&] {
        return std::array{server.count<Packet_C2S_HeroUpFormationNtf>(),
                          server.count<Packet_C2S_HeroDownFormationNtf>(),
                          server.count<Packet_C2S_ExchangeHeroPosNtf>()};
    };
    const auto before = moves();
    dragToCell(TOKEN_HERO, 3);
    dragToCell(TOKEN_HERO, 3);
    EXPECT_EQ(moves(), (std::array{before[0], before[1], before[2] + 1}));
    EXPECT_EQ(findOwnedHero(TOKEN_HERO)->pos, 3);
    advance(3);
    tap(ofHero<HeroHead>(TOKEN_HERO));
    screenshot("heroes/formation");
    // The caption of the count explains the limit in a small white tip beside it, from an unseen button over it.
    const Node& countCaption = *containing(commonText("common.text.general")).in(a<FormationInfoLayer>()).find();
    EXPECT_EQ(countCaption.parent()->size(), (Size{70, 20}));
    tap(countCaption);
    const auto& limitTip = dynamic_cast<const Label&>(waitFor(text(commonText("M_ROLE_19", 4)).in(a<TipLayer>())));
    EXPECT_EQ(limitTip.layout().fontSize, 9);
    EXPECT_EQ(limitTip.color(), Color::WHITE);
    EXPECT_GE(limitTip.screenBounds().x, text("4 / 4").in(a<FormationInfoLayer>()).find()->screenBounds().right());
    screenshot("heroes/formation-limit-tip");
    // The speed's tip runs on from what the pet gives into the attribute's name, which Vietnamese writes small there.
    tap(containing(commonText("ATTR_5")).in(a<FormationInfoLayer>()));
    EXPECT_TRUE(
        shows(text(writesWordsApart() ? "Linh thú cung cấp tốc độ: 138" : "战宠提供速度: 138").in(a<TipLayer>())));
    drag(cell(7), {20, 10});
    EXPECT_TRUE(shows("3 / 4"));
    // The companion gives its cell up to a hero, who then counts among those who fight.
    dragToCell(NOVICE, 2);
    EXPECT_TRUE(shows("4 / 4"));
    EXPECT_FALSE(isHeroFight(BEAUTY_HERO_ID));
    advance(3);
    screenshot("heroes/formation-companion-replaced");
    expectBooksAgree();
    tapClose(a<BaseLayer>());

    int picked = 0;
    auto& host = openScreen<BaseDialog>("");
    host.panel().add<GeneralListLayer>(
        HeroListOptions{.onPicked = [&](int id) { picked = id; }, .offersDismissal = true});
    tap("general.ask.leave");
    EXPECT_TRUE(tipped("formation.tip.cantDownFormation"));
    tap(ofHero<HeroHead>(TOKEN_HERO));
    tap("general.ask.leave");
    // The question is followed by the hero's name, at its end.
    EXPECT_TRUE(shows(text(joinWords({commonText("tip.request.leave"), g_heroes.at(TOKEN_HERO).name}))));
    screenshot("heroes/dismissal-question");
    tap("common.label.yes");
    EXPECT_EQ(picked, g_leadHero.hero_id);
    EXPECT_FALSE(shows(ofHero<HeroHead>(TOKEN_HERO)));
    host.close();
    // The tavern lists him again once the hero window, which dismisses heroes, has closed over it.
    EXPECT_FALSE(shows(ofHero<TavernCard>(TOKEN_HERO)));
    tap(picture("UI/ui_4_12_1_1.png"));
    tapClose(a<BaseLayer>());
    recruit(TOKEN_HERO);
    EXPECT_EQ(server.last<Packet_C2S_HeroRecruit>().hero_id, TOKEN_HERO);

    tap(picture("UI/ui_7_183_1.png"));
    EXPECT_EQ(countOf(picture("UI/ui_13_685.png")), 1);
    EXPECT_FALSE(shows(text("R_77").in(a<GodHeroLayer>())));
    advance(3);
    tap(picture("UI/ui_13_682.png").nth(1));
    screenshot("heroes/god-sealed");
    {
        // The group's box: its name at 9.5 over lines at 9 and bonuses at 8, a line every 12 units.
        const CompanionGroup& group = g_herogroup.at(FIRST_GOD).groups.at(2);
        const auto& name = dynamic_cast<const Label&>(waitFor(text(group.name)));
        const auto& bonuses = dynamic_cast<const Label&>(waitFor(text(commonText("R_84"))));
        const auto& conditions = dynamic_cast<const Label&>(waitFor(text(commonText("R_85"))));
        EXPECT_EQ(name.layout().fontSize, 9.5);
        EXPECT_EQ(bonuses.layout().fontSize, 9);
        EXPECT_EQ(conditions.layout().fontSize, 9);
        EXPECT_DOUBLE_EQ(name.screenBounds().center().y - conditions.screenBounds().center().y,
                         12.0 * (2 + static_cast<double>(group.attries.size())));
        EXPECT_TRUE(shows(picture("UI/ui_13_72.png").near(name)));
    }
    tap(picture("UI/ui_7_185_1.png"));
    recruit(LAST_SEAL);
    tap(picture("UI/ui_7_183_1.png"));
    // The figure's button covers the figure's whole frame once it has come, above its middle too.
    const Rect figure = a<DynamicActionSprite>().in(a<GodHeroLayer>()).find()->screenBounds();
    ASSERT_GT(figure.top(), 230);
    tapAt({figure.center().x, 230});
    EXPECT_TRUE(shows("R_87"));
    {
        // The god's card: 126 high beside the skill's description, and 12 more for the title and for each talent.
        const auto& card = waitFor<HeroDetailInfoLayer>();
        const double talents = static_cast<double>(g_herogroup.at(FIRST_GOD).talents.size());
        EXPECT_DOUBLE_EQ(card.height(),
                         126 + paragraphHeight(card, g_skillconfig.at(g_heroes.at(FIRST_GOD).skill_id).description) +
                             12 * (1 + talents));
    }
    screenshot("heroes/god-unsealed");
    tap(text("R_77").in(a<GodHeroLayer>()));
    tap("common.label.ok");
    EXPECT_TRUE(findOwnedHero(FIRST_GOD));
    EXPECT_TRUE(shows(picture("UI/ui_4_245_1.png")));
    tap(picture("UI/ui_7_38_1.png"));
    {
        // The next god stands at the screen's middle at his own size, unnamed until his card is opened.
        const Node& next = *a<DynamicActionSprite>().in(a<GodHeroLayer>()).find();
        EXPECT_EQ(next.position(), SCREEN_CENTER);
        EXPECT_EQ(next.scaleX(), 1);
        EXPECT_FALSE(shows(text(g_heroes.at(100168).name).in(a<GodHeroLayer>())));
        advance(1);
        tapAt(SCREEN_CENTER);
        EXPECT_TRUE(shows(text(g_heroes.at(100168).name).in(a<HeroDetailInfoLayer>())));
        tapAt({20, 300});
    }
    tap(picture("UI/ui_7_55_1.png"));
    waitFor<SceneLayer>();
    expectBooksAgree();
}

TEST_BOTH_EDITIONS(HeroesJourney, UpgradesWithCardsAndGoldAndInherits) {
    enterGameAsVeteran();
    advance(5);
    HeroCardInfoLayer::show(STRONGMAN_CARD);
    settle();
    screenshot("heroes/upgrade-card");
    tapAt(SCREEN_CENTER);
    EXPECT_FALSE(shows(a<HeroCardInfoLayer>()));

    UpgradeHeroLayer::show();
    settle();
    EXPECT_FALSE(shows(ofHero<HeroHead>(g_leadHero.hero_id)));
    // Both forms name their sects alone, without the caption that the hero cards give them.
    const std::string parties = getPartyNameString(getPartyrestrictArray(g_heroes.at(STRONGMAN).party));
    const std::string sects{trim(parties)};
    EXPECT_EQ(countOf(text(sects).in(a<UpgradeHeroLayer>())), 2);
    EXPECT_FALSE(shows(containing(commonText("recurite.kunfu.character")).in(a<UpgradeHeroLayer>())));
    // Both forms' values keep their names' size, and no name or number runs into another.
    const std::vector<Node*> tables = a<HeroValueTable>().in(a<UpgradeHeroLayer>()).all();
    EXPECT_EQ(tables.size(), 2u);
    for (const Node* table : tables) {
        std::vector<const Label*> shown;
        for (const Node* child : table->children()) {
            const auto* label = dynamic_cast<const Label*>(child);
            if (!label) continue;
            EXPECT_DOUBLE_EQ(label->layout().fontSize, 9) << label->text();
            for (const Label* other : shown) {
                EXPECT_FALSE(label->screenBounds().intersects(other->screenBounds()))
                    << label->text() << " / " << other->text();
            }
            shown.push_back(label);
        }
        EXPECT_EQ(shown.size(), 12u);
    }
    screenshot("heroes/upgrade");
    completedInstance.clear();
    tap("upgradeHero.label.getCards");
    EXPECT_TRUE(tipped("text.upgradeHero.copy"));
    // A server that finds the prestige short refuses, and the refusal changes nothing.
    const int prestige = std::exchange(record().prestige, 0);
    tap("upgradeHero.label.withCards");
    tap("common.label.yes");
    settle();
    EXPECT_FALSE(tipped("tip.upgradeHero.upgradeSuccess"));
    EXPECT_TRUE(findOwnedHero(STRONGMAN));
    record().prestige = prestige;
    tap("upgradeHero.label.withCards");
    tap("common.label.yes");
    EXPECT_TRUE(tipped("tip.upgradeHero.upgradeSuccess"));
    EXPECT_TRUE(shows(containing("15/30")));

    tap("upgradeHero.label.withCards");
    EXPECT_TRUE(tipped("tip.upgradeHero.notEnough"));
    tap("upgradeHero.label.withGold");
    EXPECT_TRUE(shows(containing("*15, 300")));
    tap("common.label.yes");
    EXPECT_TRUE(shows(commonText("tip.upgradeHero.max") + "!"));
    EXPECT_FALSE(shows("upgradeHero.label.getCards"));
    advance(4);
    screenshot("heroes/upgrade-top");
    tapClose(a<UpgradeHeroLayer>());
    expectBooksAgree();
    // The top form wears the first form's heart method and trains in its slot, and both sides sum the same power.
    const int top = g_heroes.at(UPGRADED_STRONGMAN).upgrade->id;
    const auto wearers = [](const std::vector<OwnedHeartMethod>& methods) {
        std::vector<std::array<int, 2>> rows;
        for (const OwnedHeartMethod& method : methods) rows.push_back({method.id, method.hero_id});
        return rows;
    };
    EXPECT_EQ(wearers(ownedHeartMethods), wearers(server.player().state<sandbox::HeartMethodBook>().methods));
    EXPECT_TRUE(findWornHeartMethod(top));
    EXPECT_EQ(std::ranges::count(g_HeroCultrue, top, &HeroCultureSlot::hero_id), 1);
    EXPECT_FALSE(sandbox::trainingGainsOf(server.player(), top).empty());
    const OwnedHero& upgraded = *server.player().state<sandbox::Roster>().find(top);
    EXPECT_EQ(sandbox::heroPotential(server.player(), upgraded), std::lround(getHeroPropertyByID(top).potential));
    EXPECT_EQ(g_leadHero.potential, sandbox::formationPotential(server.player()));
    // The top form has the skills, with their levels, on both sides.
    const auto skillsOf = [](const std::vector<LearntSkill>& skills) {
        std::vector<std::array<int, 3>> rows;
        for (const LearntSkill& skill : skills) rows.push_back({skill.hero_id, skill.model_id, skill.level});
        std::ranges::sort(rows);
        return rows;
    };
    EXPECT_EQ(skillsOf(allSkillInfo), skillsOf(server.player().state<sandbox::LearntSkills>().skills));

    InheritLayer::show(GUIDE_HERO_ID);
    tap(text("inherit.label.text").in(a<TextButton>()));
    EXPECT_TRUE(tipped("inherit.tip.noTargetHero"));
    chooseReceiver(NOVICE);
    // Without the gold option it asks whether to go on, after the rule that each hero gives and receives once.
    tap(text("inherit.label.text").in(a<TextButton>()));
    EXPECT_TRUE(shows(joinWords({commonText("inherit.rule.two"), ",", worded("继续", "tiếp tục"), "?"})));
    tap("common.label.no");
    EXPECT_EQ(server.count<Packet_c2s_InheritRequest>(), 0);
    tap(a<Toggle>());
    advance(4);
    screenshot("heroes/inherit");
    tap(picture("UI/hero_chooser_1.png"));
    screenshot("heroes/inherit-choice");
    tap(text("inherit.label.text").in(a<TextButton>()));
    // The gold option's question reads as its line beside the box does: the cost runs on into the price in Chinese,
    // and stands a word apart in Vietnamese.
    EXPECT_TRUE(
        shows(worded("消耗50元宝额外获得10%传承经验", "Tiêu hao 50 vàng, nhận thêm 10% kinh nghiệm truyền thừa")));
    screenshot("heroes/inherit-gold-question");
    tap("common.label.yes");
    EXPECT_TRUE(tipped("inherit.tip.success"));
    EXPECT_FALSE(shows(a<InheritLayer>()));
    EXPECT_EQ(server.last<Packet_c2s_InheritRequest>().gold, 50);
    EXPECT_GT(getHeroLevel(NOVICE), 1);
    EXPECT_THAT(inheritCandidates(GUIDE_HERO_ID), testing::Not(testing::Contains(NOVICE)));
    expectBooksAgree();
}

TEST_F(HeroesJourney, AnInvitationAsksForTheHerosConditionsAndPaysOnlyWithHisKindOfToken) {
    enterGameAsVeteran();
    auto& bag = server.player().state<sandbox::Inventory>();
    const RecruitTokens price = *g_heroes.at(TOKEN_HERO).cost.item;
    const auto stackOf = [&](int level) { return *bag.findModel(orderTokenItem(level)); };
    const ItemInstance otherKind = stackOf(price.id == 1 ? 2 : 1);
    send(Packet_C2S_HeroInviteNtf{TOKEN_HERO, otherKind.id});
    settle();
    EXPECT_EQ(bag.find(otherKind.id)->count, otherKind.count);
    EXPECT_FALSE(server.player().state<sandbox::Roster>().find(TOKEN_HERO));

    const ItemInstance ownKind = stackOf(price.id);
    const int prestige = std::exchange(record().prestige, 0);
    const double money = record().money;
    send(Packet_C2S_HeroInviteNtf{TOKEN_HERO, ownKind.id});
    settle();
    EXPECT_EQ(bag.countOf(ownKind.model_id), ownKind.count);
    EXPECT_EQ(record().money, money);
    EXPECT_FALSE(server.player().state<sandbox::Roster>().find(TOKEN_HERO));

    record().prestige = prestige;
    send(Packet_C2S_HeroInviteNtf{TOKEN_HERO, ownKind.id});
    settle();
    EXPECT_EQ(bag.countOf(ownKind.model_id), ownKind.count - price.count);
    EXPECT_TRUE(server.player().state<sandbox::Roster>().find(TOKEN_HERO));
}

TEST_F(HeroesJourney, RepliesAreBookedByWhatWasSentAfterTheirScreensHaveClosed) {
    enterGameAsVeteran();
    server.holdReplies();

    InheritLayer::show(GUIDE_HERO_ID);
    chooseReceiver(NOVICE);
    tap(a<Toggle>());
    g_inherit_gold.setAsks(false);
    for (int time = 0; time < 2; ++time) tap(text("inherit.label.text").in(a<TextButton>()));
    EXPECT_EQ(server.count<Packet_c2s_InheritRequest>(), 1);
    tap(a<Toggle>());
    chooseReceiver(STRONGMAN);
    tapClose(a<InheritLayer>());

    UpgradeHeroLayer::show();
    tap("upgradeHero.label.withCards");
    tap("common.label.yes");
    tapClose(a<UpgradeHeroLayer>());

    HeroPubLayer::recruitedHeroByID(TOKEN_HERO);
    tap("common.label.ok");
    // The inheritance is answered while the player has another giver's popup open: that one stays.
    const auto otherGiver = std::ranges::find_if(allHeros, [](const OwnedHero& hero) {
        return hero.recruited && hero.level > 1 && hero.id != GUIDE_HERO_ID && hero.id != g_leadHero.hero_id &&
               hero.id != BEAUTY_HERO_ID && hero.id != STRONGMAN && !(hero.inherit_state & OwnedHero::GAVE_INHERITANCE);
    });
    ASSERT_NE(otherGiver, allHeros.end());
    InheritLayer::show(otherGiver->id);
    server.releaseReplies();
    settle();
    EXPECT_TRUE(tipped("inherit.tip.success"));
    EXPECT_TRUE(shows(a<InheritLayer>()));
    closeScreen<InheritLayer>();

    EXPECT_GT(getHeroLevel(NOVICE), 1);
    EXPECT_TRUE(findOwnedHero(UPGRADED_STRONGMAN));
    EXPECT_TRUE(findOwnedHero(TOKEN_HERO));
    EXPECT_FALSE(shows(a<UpgradeHeroLayer>()));
    EXPECT_FALSE(ProgressHUD::isOpen());
    expectBooksAgree();
}

// A preview that comes once its popup has closed shows nothing on the popup opened since for another receiver; that
// one's own preview shows there.
TEST_F(HeroesJourney, APreviewShowsOnlyOnThePopupOfItsOwnReceiver) {
    enterGameAsVeteran();
    const std::vector<int> receivers = inheritCandidates(GUIDE_HERO_ID);
    ASSERT_GE(receivers.size(), 2U);
    const Packet_s2c_InheritInfo preview{.normal_info = {.level = 7, .exp = 7654}, .usegold_info = {.level = 8}};
    answerAfterThePlayerWentOn<Packet_c2s_requestInheritInfo>(
        [&] {
            InheritLayer::show(GUIDE_HERO_ID);
            chooseReceiver(receivers[0]);
        },
        1,
        [&] {
            tapClose(a<InheritLayer>());
            waitUntilGone(a<InheritLayer>());
            InheritLayer::show(GUIDE_HERO_ID);
            chooseReceiver(receivers[1]);
        },
        preview);
    EXPECT_FALSE(shows(text("7654").in(a<InheritLayer>())));
    push(preview);
    EXPECT_TRUE(shows(text("7654").in(a<InheritLayer>())));
}

// The player gives up waiting for a paid invitation and invites a hero who costs no tokens: when both join, the
// tokens of the first are taken all the same.
TEST_F(HeroesJourney, AnInvitationAnsweredAfterTheWaitRanOutPaysItsOwnTokens) {
    enterGameAsVeteran();
    const auto costsNoTokens = [](int heroId) { return heroId != TOKEN_HERO && !recruitTerms(heroId).tokens; };
    const std::vector<int> offered = sorteRecuriteHeroesList();
    const auto free = std::ranges::find_if(offered, costsNoTokens);
    ASSERT_NE(free, offered.end());
    const RecruitTokens price = *g_heroes.at(TOKEN_HERO).cost.item;
    const int tokens = getCurrentItemCount(price.itemId());
    g_invite_hero.setAsks(false);

    server.holdReplies();
    HeroPubLayer::recruitedHeroByID(TOKEN_HERO);
    advance(REPLY_TIMEOUT + 1);
    HeroPubLayer::recruitedHeroByID(*free);
    server.releaseReplies();
    settle();

    EXPECT_TRUE(findOwnedHero(TOKEN_HERO));
    EXPECT_TRUE(findOwnedHero(*free));
    EXPECT_EQ(getCurrentItemCount(price.itemId()), tokens - price.count);
    expectBooksAgree();

    // The late answer of one hero ends no wait for another's.
    std::vector<int> stillFree;
    std::ranges::copy_if(sorteRecuriteHeroesList(), std::back_inserter(stillFree), costsNoTokens);
    ASSERT_GE(stillFree.size(), 2U);
    const int late = stillFree[0];
    server.holdReplies();
    HeroPubLayer::recruitedHeroByID(late);
    advance(REPLY_TIMEOUT + 1);
    server.ignore<Packet_C2S_HeroInviteNtf>();
    server.ignore<Packet_C2S_HeroRecruit>();
    HeroPubLayer::recruitedHeroByID(stillFree[1]);
    ASSERT_TRUE(ProgressHUD::isOpen());
    server.releaseReplies();
    settle();
    EXPECT_TRUE(findOwnedHero(late));
    EXPECT_TRUE(ProgressHUD::isOpen()) << "the wait is the second hero's";
    server.restore<Packet_C2S_HeroInviteNtf>();
    server.restore<Packet_C2S_HeroRecruit>();
}

TEST_F(HeroesJourney, ThePickCarriesOverAndTheGuidePlacesItsHero) {
    enterGameAsVeteran();
    std::vector<int> picks;
    const auto openPicker = [&] {
        const HeroListOptions options{.onPicked = [&](int id) { picks.push_back(id); },
                                      .onBag = [&] { picks.push_back(0); }};
        openScreen<BaseDialog>("").panel().add<GeneralListLayer>(options);
        settle();
    };
    openPicker();
    tap(ofHero<HeroHead>(STRONGMAN));
    tap(ofHero<HeroHead>(STRONGMAN));
    EXPECT_EQ(dynamic_cast<const Label&>(waitFor(text("LV.75").in(a<TipLayer>()))).layout().fontSize, 9);
    tap("common.text.bag");
    tap(ofHero<HeroHead>(STRONGMAN));
    openPicker();
    EXPECT_THAT(picks, ElementsAre(g_leadHero.hero_id, STRONGMAN, 0, STRONGMAN, STRONGMAN));
    closeScreen<BaseDialog>();

    NewGuideLayer::storeStep(601);
    BaseLayer::show(Page::Formation);
    advance(1.5);
    EXPECT_TRUE(isHeroFight(GUIDE_HERO_ID));
    EXPECT_FALSE(NewGuideLayer::isAt({601}));
}

TEST_F(HeroesJourney, AHeadTouchedWhileTheFingerMovesAlongTheStripIsPickedWithoutItsTip) {
    enterGameAsVeteran();
    std::vector<int> picks;
    openScreen<BaseDialog>("").panel().add<GeneralListLayer>(
        HeroListOptions{.onPicked = [&](int id) { picks.push_back(id); }});
    settle();
    // Too short a way for a drag of the strip, so the head still takes it as a tap.
    drag(ofHero<HeroHead>(STRONGMAN), {0, 5.5});
    EXPECT_THAT(picks, ElementsAre(g_leadHero.hero_id, STRONGMAN));
    EXPECT_FALSE(shows(a<TipLayer>()));
    tap(ofHero<HeroHead>(STRONGMAN));
    EXPECT_TRUE(shows(text("LV.75").in(a<TipLayer>())));
}

// A strip picks the hero last picked in any strip, tells its screen of him once and shows no tip; a tap on the picked
// head tells of him without loading him again. It shows ten heads at most, and one that leaves the remembered hero out
// picks its first.
TEST_F(HeroesJourney, AStripPicksTheRememberedHeroOnceAndATapOnHimOnlyTellsOfHim) {
    enterGameAsVeteran();
    for (OwnedHero& hero : allHeros) hero.recruited = true;
    const std::vector<int> order = sortRecuritedHeroes(true);
    ASSERT_GT(order.size(), 10u);
    g_remeber_hero_id = order.at(2);
    std::vector<int> picks;
    const auto& list = openScreen<BaseDialog>("").panel().add<GeneralListLayer>(
        HeroListOptions{.onPicked = [&](int id) { picks.push_back(id); }, .showsBeauty = true});
    settle();
    EXPECT_THAT(picks, ElementsAre(order.at(2)));
    EXPECT_FALSE(shows(a<TipLayer>()));
    EXPECT_DOUBLE_EQ(list.findChild<ScrollView>()->content().height(), 48 * 10 - 4);
    tap(ofHero<HeroHead>(order.at(2)));
    EXPECT_THAT(picks, ElementsAre(order.at(2)));
    EXPECT_TRUE(shows(a<TipLayer>()));

    g_remeber_hero_id = order.front();
    picks.clear();
    openScreen<BaseDialog>("").panel().add<GeneralListLayer>(
        HeroListOptions{.onPicked = [&](int id) { picks.push_back(id); }, .omitsFirstHero = true});
    settle();
    EXPECT_THAT(picks, ElementsAre(sortRecuritedHeroes(false).at(1)));
}

TEST_F(HeroesJourney, ADismissedHeroGivesUpHisHeartMethodTrainingSlotAndStonesOnBothSides) {
    constexpr int STONE = 605;
    server.playerKind = sandbox::RoleKind::Veteran;
    auto& stones = server.player().state<sandbox::StoneBag>();
    stones.slots.push_back({STRONGMAN, 600291, {{1, STONE}}});
    const std::uint32_t heldStones = stones.held(STONE);
    enterGame();
    ASSERT_TRUE(findWornHeartMethod(STRONGMAN));

    openScreen<BaseDialog>("").panel().add<GeneralListLayer>(
        HeroListOptions{.onPicked = [](int) {}, .offersDismissal = true});
    tap(ofHero<HeroHead>(STRONGMAN));
    tap("general.ask.leave");
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_HeroFireNtf>().hero_id, STRONGMAN);
    EXPECT_FALSE(findWornHeartMethod(STRONGMAN));
    expectBooksAgree();

    EXPECT_EQ(server.player().state<sandbox::HeartMethodBook>().find(4)->hero_id, 0);
    EXPECT_EQ(stones.held(STONE), heldStones + 1);
    EXPECT_FALSE(std::ranges::any_of(stones.slots, [](const auto& row) { return row.heroId == STRONGMAN; }));
    // Asked for anew, the training slots no longer hold him.
    send(Packet_C2S_HeroCultureQuery{});
    settle();
    EXPECT_FALSE(std::ranges::any_of(g_HeroCultrue, [](const auto& slot) { return slot.hero_id == STRONGMAN; }));
}

TEST_F(HeroesJourney, ADismissalLeavesTheStripShowingTheSameHeadsOrStillAtItsEnd) {
    enterGameAsVeteran();
    // A strip longer than its view by more than one head.
    for (OwnedHero& hero : allHeros) hero.recruited = true;
    GeneralListLayer* list = nullptr;
    const auto strip = [&]() -> ScrollView& { return *list->findChild<ScrollView>(); };
    const auto fromTop = [&] { return strip().offset().y - strip().minOffset().y; };
    // Picked while the top of the strip shows, dismissed from where the strip is left.
    const auto dismissFrom = [&](const std::function<void()>& scroll) {
        strip().scrollToStart();
        tap(ofHero<HeroHead>(sortRecuritedHeroes(true).at(2)));
        scroll();
        tap("general.ask.leave");
        tap("common.label.yes");
        settle();
    };
    list = &openScreen<BaseDialog>("").panel().add<GeneralListLayer>(
        HeroListOptions{.onPicked = [](int) {}, .offersDismissal = true});
    settle();
    ASSERT_GE(std::min<std::size_t>(sortRecuritedHeroes(true).size(), 10), 7u);

    dismissFrom([&] { strip().setOffset({0, strip().minOffset().y + 30}); });
    EXPECT_DOUBLE_EQ(fromTop(), 30);

    dismissFrom([&] { strip().scrollToEnd(); });
    EXPECT_TRUE(strip().isAtEnd());
    EXPECT_LE(strip().offset().y, strip().maxOffset().y);
}

TEST_F(HeroesJourney, TheTavernStaysWhereTheExchangeOrARecruitmentLeftItAndShowsTheTopOtherwise) {
    enterGameAsVeteran();
    enterTavern();
    auto& view = *findOpen<HeroPubLayer>()->findChild<ScrollView>();
    ASSERT_FALSE(view.isAtEnd()) << "the list must be longer than the view";
    // The list stands in the middle of the window.
    EXPECT_EQ(view.screenBounds(), (Rect{Point{22.5, 36.75}, Size{435, 246.5}}));
    const auto scrollDown = [&] {
        view.scrollToEnd();
        settle();
    };

    scrollDown();
    // Word of the lead hero's experience recruits nobody: the list stays where it was scrolled.
    push(Packet_S2C_GetReward{.exp = 10});
    EXPECT_FALSE(view.isAtStart());
    tap(text("R_76"));
    tapClose(a<TokenExchangeLayer>());
    EXPECT_FALSE(view.isAtStart());

    // A refused invitation books nothing and leaves the busy indicator to its time-out.
    server.answerWith<Packet_C2S_HeroInviteNtf>(
        Packet_S2C_HeroRecruiteResult{.ret = RecruitResult::Failed, .hero_id = TOKEN_HERO});
    recruit(TOKEN_HERO);
    tap("common.label.ok");
    advance(1);
    EXPECT_TRUE(ProgressHUD::isOpen()) << "a refusal ends no wait";
    waitWhileBusy();
    EXPECT_TRUE(shows(ofHero<TavernCard>(TOKEN_HERO)));
    server.restore<Packet_C2S_HeroInviteNtf>();

    recruit(TOKEN_HERO);
    tap("common.label.ok");
    EXPECT_FALSE(shows(ofHero<TavernCard>(TOKEN_HERO)));
    EXPECT_FALSE(view.isAtStart());

    // The kept offset counts from the list's bottom: the list that fills its last row again after a recruitment has
    // the offset moved up by one card, and one that does not keeps it as it was.
    for (const bool fillsItsRows : {true, false}) {
        const std::vector<int> listed = sorteRecuriteHeroesList();
        ASSERT_EQ((listed.size() - 1) % 3 == 0, fillsItsRows) << listed.size();
        const auto free = std::ranges::find_if(listed, [](int id) { return !recruitTerms(id).tokens; });
        ASSERT_NE(free, listed.end());
        view.setOffset({0, view.minOffset().y + 100});
        const double kept = view.offset().y;
        HeroPubLayer::recruitedHeroByID(*free);
        settle();
        EXPECT_DOUBLE_EQ(view.offset().y, kept + (fillsItsRows ? 79.5 : 0));
    }

    scrollDown();
    tap(picture("UI/ui_4_12_1_1.png"));
    tapClose(a<BaseLayer>());
    EXPECT_TRUE(view.isAtStart());

    // A refused invitation leaves its place to the next list, which is the next tavern's once the player has left.
    server.answerWith<Packet_C2S_HeroInviteNtf>(Packet_S2C_HeroRecruiteResult{.ret = RecruitResult::Failed});
    recruit(sorteRecuriteHeroesList().back());
    tap("common.label.ok");
    waitWhileBusy();
    server.restore<Packet_C2S_HeroInviteNtf>();
    for (const bool isKept : {true, false}) {
        tap(picture("UI/ui_7_55_1.png"));
        waitFor<SceneLayer>();
        enterTavern();
        EXPECT_EQ(findOpen<HeroPubLayer>()->findChild<ScrollView>()->isAtStart(), !isKept);
    }
}

// A finger that has gone more than 5 up or down is dragging, even before the list moves: the card it lifts from
// neither opens nor recruits. One that goes sideways still taps.
TEST_F(HeroesJourney, ATavernCardTakesNoTapFromAFingerThatMovedUpOrDown) {
    enterGameAsVeteran();
    enterTavern();
    const Target card = scrollToCard(TOKEN_HERO);
    const int invitations = server.count<Packet_C2S_HeroInviteNtf>();
    for (const Point by : {Point{0, 5.5}, Point{0, -5.5}}) drag(text("R_77").in(card), by);
    EXPECT_FALSE(shows("common.label.ok")) << "no question of tokens";
    EXPECT_EQ(server.count<Packet_C2S_HeroInviteNtf>(), invitations);
    for (const Point by : {Point{0, 5.5}, Point{0, -5.5}}) drag(a<PictureButton>().in(card), by);
    EXPECT_FALSE(shows(a<HeroDetailInfoLayer>()));

    drag(a<PictureButton>().in(card), {5.5, 5});
    EXPECT_TRUE(shows(a<HeroDetailInfoLayer>()));
}

// The exchange's answer names the four counts: a refusal leaves them as they are, and an answer after the popup has
// closed still reaches the tavern's bar, but not the bag. Away from the tavern it changes nothing. An answer that no
// exchange asked for is booked as the counts it names, and tells nothing.
TEST_F(HeroesJourney, TheTokenExchangesAnswerFillsTheTavernsBarOnlyWhenItIsGranted) {
    using Exchange = Packet_c2s_SuperHeroGroup_ExchangeToken;
    enterGameAsVeteran();
    enterTavern();
    tap(text("R_76"));
    const auto exchange = [this] { tap(text("R_79").in(a<TokenExchangeLayer>())); };
    server.answerWith<Exchange>(Packet_s2c_SuperHeroGroup_Token_Result{TokenExchangeResult::Failed, {1, 2, 3, 4}});
    exchange();
    EXPECT_TRUE(tipped("R_ERROR_2"));
    EXPECT_FALSE(shows(text("3").in(a<TavernPurse>())));
    EXPECT_FALSE(shows(text("3").in(a<TokenExchangeLayer>())));

    server.answerWith<Exchange>(
        Packet_s2c_SuperHeroGroup_Token_Result{TokenExchangeResult::Exchanged, {31, 32, 33, 34}});
    exchange();
    EXPECT_TRUE(tipped("recurite.exchange.success"));
    EXPECT_TRUE(shows(text("33").in(a<TokenExchangeLayer>())));
    server.ignore<Exchange>();
    exchange();
    tapClose(a<TokenExchangeLayer>());
    push(Packet_s2c_SuperHeroGroup_Token_Result{TokenExchangeResult::Exchanged, {7, 8, 9, 10}});
    EXPECT_TRUE(tipped("recurite.exchange.success"));
    for (const char* count : {"7", "8", "9", "10"}) EXPECT_TRUE(shows(text(count).in(a<TavernPurse>()))) << count;
    EXPECT_THAT(heldOrderTokens(), ElementsAre(20, 20, 20, 50));

    // Nothing asked for these: the granted one's counts are booked, and neither is told.
    push(Packet_s2c_SuperHeroGroup_Token_Result{TokenExchangeResult::Failed, {1, 2, 3, 4}});
    EXPECT_FALSE(tipped("R_ERROR_2"));
    push(Packet_s2c_SuperHeroGroup_Token_Result{TokenExchangeResult::Exchanged, {11, 12, 13, 14}});
    EXPECT_FALSE(tipped("recurite.exchange.success"));
    EXPECT_TRUE(shows(text("13").in(a<TavernPurse>())));

    // Over the hero window that the player opened from the tavern meanwhile, the bar is filled but nothing is told.
    tap(text("R_76"));
    exchange();
    tapClose(a<TokenExchangeLayer>());
    tap(picture("UI/ui_4_12_1_1.png"));
    waitFor<BaseLayer>();
    push(Packet_s2c_SuperHeroGroup_Token_Result{TokenExchangeResult::Exchanged, {5, 6, 7, 8}});
    EXPECT_FALSE(tipped("recurite.exchange.success"));
    EXPECT_EQ(exchangedOrderTokens[3], 8);
    tapClose(a<BaseLayer>());
    waitUntilGone(a<BaseLayer>());

    tap(text("R_76"));
    exchange();
    tapClose(a<TokenExchangeLayer>());
    tap(picture("UI/ui_7_55_1.png"));
    waitUntilGone(a<HeroPubLayer>());
    push(Packet_s2c_SuperHeroGroup_Token_Result{TokenExchangeResult::Exchanged, {1, 1, 1, 1}});
    EXPECT_FALSE(tipped("recurite.exchange.success"));
    server.restore<Exchange>();
}

// The map's traffic is dropped while the tavern stands and heard again back on the map; the scene's notice only moves
// the role's map and floor meanwhile. The server keeps ten heroes in the roster at most, for a request that the
// client's own check did not stop too, and keeps a hero's recruited time as its answer gives it.
TEST_F(HeroesJourney, TheTavernDropsTheMapsTrafficAndTheServerHoldsTheRosterAtTen) {
    enterGameAsVeteran();
    enterTavern();
    for (const MessageType type : {S2C_MAP_ROLE_LOGIN_NTF, S2C_MAP_ROLE_POSITIONS, S2C_MAP_ROLE_MOVE_NTF,
                                   S2C_MAP_ROLE_MOVE_STOP_RESULT, S2C_MAP_ROLE_LOGOUT_NTF}) {
        EXPECT_TRUE(isMuted(type)) << type;
    }
    EXPECT_TRUE(isMapTrafficMuted());

    auto& roster = server.player().state<sandbox::Roster>();
    const auto firstDismissed = [&] {
        const auto found = std::ranges::find_if(roster.heroes, [](const OwnedHero& hero) { return !hero.recruited; });
        return found == roster.heroes.end() ? 0 : found->id;
    };
    const int comingBack = firstDismissed();
    ASSERT_NE(comingBack, 0);
    recruit(comingBack);
    ASSERT_TRUE(findOwnedHero(comingBack)->recruited);
    EXPECT_EQ(roster.find(comingBack)->recruited_time, findOwnedHero(comingBack)->recruited_time);

    while (std::ranges::count_if(roster.heroes, &OwnedHero::recruited) < MAX_COUNT_RECRUITE_HEROES) {
        roster.find(firstDismissed())->recruited = true;
    }
    const int refused = firstDismissed();
    ASSERT_NE(refused, 0);
    send(Packet_C2S_HeroRecruit{refused});
    auto& bag = server.player().state<sandbox::Inventory>();
    const ItemInstance tokens = *bag.findModel(orderTokenItem(g_heroes.at(TOKEN_HERO).cost.item->id));
    const double money = record().money;
    send(Packet_C2S_HeroInviteNtf{TOKEN_HERO, tokens.id});
    settle();
    EXPECT_FALSE(roster.find(refused)->recruited);
    EXPECT_FALSE(roster.find(TOKEN_HERO));
    EXPECT_EQ(bag.find(tokens.id)->count, tokens.count);
    EXPECT_EQ(record().money, money);

    tap(picture("UI/ui_7_55_1.png"));
    waitFor<SceneLayer>();
    settle();
    EXPECT_FALSE(isMuted(S2C_MAP_ROLE_MOVE_NTF));
}

}  // namespace
}  // namespace ink::test
