/*
 * Plays a veteran's titles and costumes through the client's screens, with the sandbox server
 * answering. The tests enter the game, open the general info page and go from there to the title
 * tab or the costume popup. A tap is checked by the packet that the server received and by what
 * the client's stores and screens then show. Lists come either from the server itself or from a
 * push by the test, which leaves the server's own record as it was, so a title known only from a
 * pushed list can be asked for but is not granted. A screen that is open when a list arrives has
 * to follow it in place.
 */
#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_fashion.h"
#include "game/protocol/protocol_c2s_start.h"
#include "game/protocol/protocol_c2s_title.h"
#include "game/protocol/protocol_s2c_start.h"
#include "game/screens/bag/HeroPanel.h"
#include "game/screens/fashion/FashionLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/titles/TitleLayer.h"
#include "game/state/FashionStore.h"
#include "game/state/HeroLooks.h"
#include "game/state/HeroProperty.h"
#include "game/state/RoleStore.h"
#include "game/state/TitleStore.h"
#include "game/tables/xml_fashion.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_titles.h"
#include "game/toolkit/ItemIcon.h"
#include "sandbox/Adornments.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class AdornmentsJourney : public Journey {
protected:
    // The kind of role has to be set before enterGame(), which the test bodies call; the
    // constructor runs ahead of them, so each test here plays the veteran.
    AdornmentsJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    // Finds a row's button by the title's description beside it and not by its caption, which
    // turns to B_DOWN once the title is worn. Call it again after the tab has been rebuilt instead
    // of keeping the button it led to.
    Target rowButton(int typeId, int titleId) {
        return a<TextButton>().in(a<TitleLayer>()).near(text(g_titles.at(typeId).titles.at(titleId).desc));
    }
};

TEST_BOTH_EDITIONS(AdornmentsJourney, WearsTitlesThatTheMapFigureShows) {
    enterGame();
    BaseLayer::show(Page::GeneralInfo);
    tap("R_88");
    TitleLayer& tab = waitFor<TitleLayer>();
    EXPECT_EQ(countOf(a<TextButton>().in(tab)), 3);

    tap(rowButton(1, 1));
    EXPECT_EQ(server.last<Packet_c2s_Title_Wearon>().title, (TitleChoice{1, 1}));
    EXPECT_EQ(getTitleinfo(1, 1)->state, TitleWear::Worn);
    EXPECT_TRUE(shows(text("B_DOWN").near(text(g_titles.at(1).titles.at(1).desc))));

    tap(a<PictureButton>().near(text(g_titles.at(3).name)));
    EXPECT_EQ(tab.currentType(), 3);
    // The first kind had three buttons and this one has two, so the count also shows that the
    // former rows are gone.
    EXPECT_EQ(countOf(a<TextButton>().in(tab)), 2);
    EXPECT_FALSE(dynamic_cast<Button&>(waitFor(rowButton(3, 1))).isEnabled()) << "one that may not be worn";

    // A notice while the tab shows the third kind rebuilds that kind.
    push(Packet_S2C_TitlesChanged{{{1, 1, TitleWear::Worn}, {2, 3, TitleWear::Owned}}});
    EXPECT_EQ(tab.currentType(), 3);
    EXPECT_TRUE(dynamic_cast<Button&>(waitFor(rowButton(3, 2))).isEnabled());
    advance(1);
    screenshot("titles/tab");

    tap(rowButton(3, 2));
    // TitleChoice names the title first and the kind second, the reverse of rowButton(): row (3,
    // 2) goes out as {2, 3}. The {1, 1} checked earlier reads the same in both orders and cannot
    // tell them apart.
    EXPECT_EQ(server.last<Packet_c2s_Title_Wearon>().title, (TitleChoice{2, 3}));
    EXPECT_EQ(wornTitles().size(), 1U) << "the server had not given that one";
    tapClose(a<BaseLayer>());
    EXPECT_TRUE(shows(picture("Effect/" + g_titles.at(1).titles.at(1).icon)));
}

TEST_BOTH_EDITIONS(AdornmentsJourney, TheHuntsTitleGoesWhenTheNextHuntIsOverAndTheOpenTabFollows) {
    constexpr int HUNT = 2, SECOND_PLACE = 2;
    enterGame();
    BaseLayer::show(Page::GeneralInfo);
    tap("R_88");
    TitleLayer& tab = waitFor<TitleLayer>();
    tap(a<PictureButton>().near(text(g_titles.at(HUNT).name)));
    EXPECT_TRUE(dynamic_cast<Button&>(waitFor(rowButton(HUNT, SECOND_PLACE))).isEnabled());

    // The veteran's score of this hunt places nowhere near the top three.
    jump(2 * 60 * 60);
    settle();
    EXPECT_EQ(getTitleinfo(HUNT, SECOND_PLACE), nullptr);
    EXPECT_NE(getTitleinfo(1, 1), nullptr) << "the other kinds stay";
    // The layer found before the jump is read again through the same reference, so the new list
    // must refresh the tab in place and keep its kind selected.
    EXPECT_EQ(tab.currentType(), HUNT);
    // The row stays listed after the title is lost; its button is what changes.
    EXPECT_FALSE(dynamic_cast<Button&>(waitFor(rowButton(HUNT, SECOND_PLACE))).isEnabled());
}

TEST_BOTH_EDITIONS(AdornmentsJourney, WearsACostumeAndCountsItsTimeDown) {
    enterGame();
    BaseLayer::show(Page::GeneralInfo);
    tap(picture("UI/bag_costume_1.png"));
    waitFor<FashionLayer>();
    advance(1.5);
    EXPECT_TRUE(shows(containing(commonText("APP_TIAN"))));
    // The source line is the table's text alone.
    EXPECT_TRUE(shows(text(g_fashion.at(1).info).in(a<FashionLayer>())));

    tap("common.text.use");
    // No icon was tapped first: the popup opens on the first costume, so that is the id sent.
    EXPECT_EQ(server.last<Packet_C2S_Fashion_Wear>().fashion_id, 1);
    EXPECT_EQ(wornFashion()->fashion_id, 1);
    EXPECT_TRUE(tipped("FASHION_0"));
    EXPECT_TRUE(shows(text("common.label.cancel").in(a<FashionLayer>())));
    screenshot("fashion/worn");

    // The second is worn in the first's place; the third entry has no costume and no button.
    tap(a<ItemIcon>().in(a<FashionLayer>()).nth(1));
    tap("common.text.use");
    EXPECT_EQ(wornFashion()->fashion_id, 2);
    EXPECT_EQ(fashionState(1), FashionWear::Owned);
    tap(picture("UI/ui_4_280.png"));
    // The second costume is still worn, so its cancel label would show here if the third entry
    // kept a button.
    EXPECT_FALSE(shows(text("common.label.cancel").in(a<FashionLayer>())));
    EXPECT_EQ(g_fashionInfo.size(), server.player().state<sandbox::Wardrobe>().fashions.size());
    tapClose(a<FashionLayer>());
    waitUntilGone(a<FashionLayer>());

    // Behind it, the hero screen shows the lead hero in the costume he wears, and counts it in his power.
    EXPECT_EQ(getMainHeroActionPre(), fmt::format("NPCModel/{}_02_dj", g_heroes.at(g_leadHero.hero_id).model));
    EXPECT_TRUE(shows(picture(getMainHeroActionPre()).in(a<HeroPanel>())));
    // The cast drops the fraction, as the screen does: a potential of 1234.9 is looked for as
    // 1234.
    const std::string power = std::to_string(static_cast<int>(getHeroPropertyByID(g_leadHero.hero_id).potential));
    EXPECT_TRUE(shows(text(power).in(a<HeroPanel>()))) << power;
}

TEST_BOTH_EDITIONS(AdornmentsJourney, ACostumesTimeRunsOnTheServerTooAndAtZeroItGoes) {
    enterGame();
    constexpr int DAY = 24 * 60 * 60;
    // Asked an hour later, the server tells the time that is left then.
    jump(3600);
    send(Packet_C2S_FashionQuery{});
    advance(1);
    ASSERT_NE(findFashion(2), nullptr);
    // The hour has come off the server's count: 86461 seconds are left, so the costume began with
    // about 90061. The tolerance covers the seconds spent on entering and asking.
    EXPECT_NEAR(fashionTimeLeft(*findFashion(2)), DAY + 61, 2);

    BaseLayer::show(Page::GeneralInfo);
    tap(picture("UI/bag_costume_1.png"));
    waitFor<FashionLayer>();
    tap(a<ItemIcon>().in(a<FashionLayer>()).nth(1));
    tap("common.text.use");
    ASSERT_EQ(wornFashion()->fashion_id, 2);

    // At zero the server takes it off and tells the list without it.
    jump(DAY + 61);
    advance(1.5);
    EXPECT_EQ(findFashion(2), nullptr);
    // The costume was being worn when it ran out, so its loss must also clear what is worn, not
    // just shorten the list.
    EXPECT_EQ(wornFashion(), nullptr);
    EXPECT_EQ(g_fashionInfo.size(), server.player().state<sandbox::Wardrobe>().fashions.size());
    EXPECT_FALSE(shows(containing(commonText("APP_TIAN"))));
    screenshot("fashion/expired");
}

TEST_BOTH_EDITIONS(AdornmentsJourney, TheTimeLeftNamesDaysHoursMinutesAndSecondsAndStopsAtZero) {
    constexpr std::int32_t DAY = 24 * 60 * 60;
    enterGame();
    BaseLayer::show(Page::GeneralInfo);
    tap(picture("UI/bag_costume_1.png"));
    waitFor<FashionLayer>();
    push(Packet_S2C_FashionsChanged{
        {{.fashion_id = 1, .expire_time = 2}, {.fashion_id = 2, .expire_time = DAY + 3661}}});
    // Builds the expected line through joinWords() and the text table, since words and spacing
    // depend on the edition.
    const auto left = [](int days, int hours, int minutes, int seconds) {
        return joinWords({commonText("FASHION_2"), days, commonText("APP_TIAN"), hours, commonText("APP_H"), minutes,
                          commonText("APP_F"), seconds, commonText("APP_S")});
    };
    tap(a<ItemIcon>().in(a<FashionLayer>()).nth(1));
    // 90061 seconds are 86400 + 3600 + 60 + 1, hence one of each unit. The check comes before a
    // whole second has passed; after that the line would end in 0.
    EXPECT_TRUE(shows(text(left(1, 1, 1, 1)).in(a<FashionLayer>())));

    tap(a<ItemIcon>().in(a<FashionLayer>()).nth(0));
    // Four seconds outlast the two that the first costume had, so a countdown without a floor
    // would have gone below zero.
    advance(4);
    EXPECT_TRUE(shows(text(left(0, 0, 0, 0)).in(a<FashionLayer>())));
    EXPECT_EQ(fashionState(1), FashionWear::Owned) << "the server's next list tells what is left";
}

// A costume runs out while the popup shows it: the server's new list takes it away, and its button, which now reads
// that it is not owned, is as disabled as the button of a costume never owned.
TEST_BOTH_EDITIONS(AdornmentsJourney, DisablesTheButtonOfACostumeThatRunsOut) {
    enterGame();
    BaseLayer::show(Page::GeneralInfo);
    tap(picture("UI/bag_costume_1.png"));
    waitFor<FashionLayer>();
    // Looks the button up afresh at each call, as a new list may rebuild it. The return type is
    // spelled out because a plain auto return would try to copy the button.
    const auto button = [&]() -> Button& {
        return dynamic_cast<Button&>(waitFor(a<TextButton>().in(a<FashionLayer>())));
    };
    ASSERT_TRUE(button().isEnabled());

    push(Packet_S2C_FashionsChanged{
        {{.fashion_id = 1, .state = FashionWear::NotOwned}, {.fashion_id = 2, .expire_time = 3600}}});
    // Time has to pass before the checks: a countdown still running for the lost costume would
    // have written its line by now.
    advance(1.5);
    EXPECT_TRUE(shows(text("FASHION_5").in(a<FashionLayer>())));
    EXPECT_FALSE(button().isEnabled());
    EXPECT_FALSE(shows(containing(commonText("APP_TIAN")))) << "a costume not owned has no time";
    screenshot("fashion/ran-out");
    tap(button());
    EXPECT_EQ(server.count<Packet_C2S_Fashion_Wear>(), 0);

    // Given again, it may be worn again.
    push(Packet_S2C_FashionsChanged{{{.fashion_id = 1, .expire_time = 3600}, {.fashion_id = 2, .expire_time = 3600}}});
    // The popup still shows the first costume, so the new list alone must enable its button,
    // without another tap on the icon.
    EXPECT_TRUE(button().isEnabled());
    tap(button());
    EXPECT_EQ(server.last<Packet_C2S_Fashion_Wear>().fashion_id, 1);
}

}  // namespace
}  // namespace ink::test
