#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_event_offers.h"
#include "game/protocol/protocol_c2s_status_events.h"
#include "game/screens/events/EventPanel.h"
#include "game/screens/events/WonderfulActivityLayer.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_godWeapon.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/TextLayout.h"
#include "sandbox/Belongings.h"
#include "sandbox/EventOffers.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int SPECIAL_OFFER = 403553, CHEAP = 400220;
constexpr int SPECIAL_PRICE = 2888, CHEAP_PRICE = 15;

class EventOffersJourney : public Journey {
protected:
    EventOffersJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    WonderfulActivityLayer& openEvent(int eventId) {
        tap(picture("UI/003.png"));
        tap(picture("UI/065.png"));
        auto& window = waitFor<WonderfulActivityLayer>();
        waitUntil([&window] { return window.selectedEvent() != 0; });
        waitWhileBusy();
        Button* entry = window.entryOf(eventId);
        EXPECT_TRUE(entry) << eventId;
        if (entry) tap(*entry);
        waitWhileBusy();
        return window;
    }

    static std::string left(int remaining, int limit) {
        return commonText("INCENTIVE_6") + std::to_string(remaining) + "/" + std::to_string(limit);
    }

    /// The special offer's count stands apart from its caption, which comes with the heading.
    static Target specialLeft(int remaining, int limit) {
        return text(std::to_string(remaining) + "/" + std::to_string(limit))
            .near(text(captionBeforeValue(commonText("INCENTIVE_6"))));
    }

    static Target inPage(const WonderfulActivityLayer& window, const Target& target) {
        return target.in(window.pageBox());
    }

    /// The claim buttons of the weapons' rows, from the top.
    static ClaimButton& claimOfRow(const WonderfulActivityLayer& window, int row) {
        return static_cast<ClaimButton&>(*a<ClaimButton>().in(window.pageBox()).nth(row).find());
    }
};

// The special offer and the listed ones show what is left of their limits; a purchase counts down its own, a refusal
// tips, and either way the gold is the server's.
TEST_BOTH_EDITIONS(EventOffersJourney, BuysTheRebatesOffersUntilTheirLimits) {
    enterGame();
    WonderfulActivityLayer& window = openEvent(DISCOUNT_CONSUMPTION);
    EXPECT_EQ(server.count<Packet_c2s_Rebate_Query_SellNum>(), 1);
    EXPECT_TRUE(shows(inPage(window, "INCENTIVE_5")));
    EXPECT_TRUE(shows(inPage(window, specialLeft(3, 5))));
    EXPECT_TRUE(shows(inPage(window, left(0, 50)))) << "sold out";
    EXPECT_TRUE(shows(inPage(window, left(50, 50))));
    screenshot("events/rebate");
    // The normal price stands five blanks after its caption.
    const Node* normalCaption = text("INCENTIVE_7").near(text("INCENTIVE_5")).in(window.pageBox()).find();
    const Node* normalPrice = text("5776").in(window.pageBox()).find();
    ASSERT_TRUE(normalCaption && normalPrice);
    EXPECT_NEAR(normalPrice->screenBounds().x - normalCaption->screenBounds().right(), textWidth("     ", 8), 0.01);
    // Each offer's icon is ringed while it is held, as the other pages' icons are.
    const Target offerIcons{"an offer's icon", [](const Node& node) {
                                const auto* icon = dynamic_cast<const Button*>(&node);
                                const Node* face = icon ? icon->face(Face::Normal) : nullptr;
                                return face && face->picturePath().starts_with("Equipment/11000");
                            }};
    const std::vector<Node*> icons = offerIcons.in(window.pageBox()).all();
    EXPECT_GE(icons.size(), 4u) << "the special offer and the listed ones in view";
    for (const Node* icon : icons) {
        const Node* held = static_cast<const Button*>(icon)->face(Face::Selected);
        ASSERT_NE(held, nullptr);
        EXPECT_TRUE(std::ranges::any_of(held->children(),
                                        [](const auto& child) { return child->picturePath() == "UI/ui_4_62.png"; }));
    }

    const Target specialBuy = inPage(window, text("INCENTIVE_8").near(text("INCENTIVE_5")));
    const Target cheapBuy = inPage(window, text("INCENTIVE_8").in(a<EventRowList>()).nth(1));
    const double golds = g_leadHero.golds;
    g_leadHero.golds = CHEAP_PRICE - 1;
    tap(cheapBuy);
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_EQ(server.count<Packet_c2s_Rebate_Get_Gift>(), 0);
    g_leadHero.golds = golds;

    tap(text("INCENTIVE_8").in(a<EventRowList>()).nth(0));
    EXPECT_EQ(server.count<Packet_c2s_Rebate_Get_Gift>(), 0) << "a sold-out offer's button is closed";

    tap(cheapBuy);
    EXPECT_EQ(server.last<Packet_c2s_Rebate_Get_Gift>().model_id, CHEAP);
    EXPECT_EQ(server.last<Packet_c2s_Rebate_Get_Gift>().count, 1);
    waitWhileBusy();
    EXPECT_TRUE(shows(inPage(window, left(49, 50))));
    tap(specialBuy);
    EXPECT_EQ(server.last<Packet_c2s_Rebate_Get_Gift>().model_id, SPECIAL_OFFER);
    waitWhileBusy();
    EXPECT_TRUE(shows(inPage(window, specialLeft(2, 5))));
    EXPECT_EQ(g_leadHero.golds, golds - CHEAP_PRICE - SPECIAL_PRICE);

    // The server has sold the rest meanwhile: it refuses, and its gold still counts.
    server.player().state<sandbox::RebateSales>().sold[SPECIAL_OFFER] = 5;
    record().golds += 100;
    tap(specialBuy);
    waitWhileBusy();
    EXPECT_TRUE(tipped("SEARCH_REWARD_RESULT_1"));
    EXPECT_TRUE(shows(inPage(window, specialLeft(2, 5))));
    expectSamePurse();
    screenshot("events/rebate-bought");
}

// Each weapon's row shows its suppressions, the share of its gifts reached and its boxes; one claim takes every gift
// that can be taken, and the event's glow goes out with the last of them.
TEST_BOTH_EDITIONS(EventOffersJourney, ClaimsTheGodWeaponsGiftsRowByRow) {
    enterGame();
    WonderfulActivityLayer& window = openEvent(GODWEAPONSUPPRESS_ID);
    EXPECT_EQ(server.count<Packet_c2s_GodWeaponSuppress_Query>(), 1);
    EXPECT_TRUE(window.glows(GODWEAPONSUPPRESS_ID));
    const std::string first = data_Utils_xmlUtils_getGodWeaponById(1)->name;
    EXPECT_TRUE(shows(inPage(window, first + commonText("INCENTIVE_13") + "36/80")));
    EXPECT_EQ(countOf(inPage(window, picture("UI/ui_4_221_6.png"))), 4) << "three gifts of one, one of the other";
    EXPECT_EQ(claimOfRow(window, 0).look(), ClaimButton::Look::Claimable);
    EXPECT_EQ(countOf(inPage(window, commonText("item.text.draw"))), 2) << "one caption on each row's claim button";
    screenshot("events/suppress");

    // The first box of the first row holds the reward whose id is 1.
    tap(inPage(window, picture("UI/ui_4_221_6.png")).nth(0));
    EXPECT_TRUE(shows(commonText("common.label.money") + "*10000"));
    {
        Node* tip = a<TipLayer>().find();
        Node* box = inPage(window, picture("UI/ui_4_221_6.png")).nth(0).find();
        ASSERT_TRUE(tip && box);
        const Point away = tip->screenBounds().center() - box->screenBounds().center();
        EXPECT_LT(std::abs(away.x) + std::abs(away.y), 1) << "the list is centred on the box";
    }
    screenshot("events/suppress-rewards");
    tapAt({240, 300});

    tap(claimOfRow(window, 0).button());
    EXPECT_EQ(server.last<Packet_c2s_GodWeaponSuppress_Get_Gift>().weapon_id, 1);
    waitWhileBusy();
    EXPECT_EQ(claimOfRow(window, 0).look(), ClaimButton::Look::Waiting);
    EXPECT_EQ(countOf(inPage(window, picture("UI/ui_4_221_6.png"))), 5);
    EXPECT_TRUE(window.glows(GODWEAPONSUPPRESS_ID)) << "the second weapon has a gift to take";

    tap(claimOfRow(window, 1).button());
    waitWhileBusy();
    EXPECT_FALSE(window.glows(GODWEAPONSUPPRESS_ID));
    EXPECT_FALSE(server.player().state<sandbox::WeaponSuppression>().hasClaimable());
    screenshot("events/suppress-claimed");
}

}  // namespace
}  // namespace ink::test
