#include "game/protocol/protocol_c2s_suitstone.h"
#include "game/screens/forge/EquipmentList.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/suitstones/StoneDetailInfoLayer.h"
#include "game/screens/suitstones/SuitStoneCells.h"
#include "game/screens/suitstones/SuitStoneLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/Strengthening.h"
#include "game/state/SuitStoneStore.h"
#include "game/tables/xml_suitStone.h"
#include "game/toolkit/ItemCell.h"
#include "sandbox/SuitStones.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr SuitStoneId GREEN{1, 0};

class SuitStones : public Journey {
protected:
    void enterWithPage(Page page) {
        enterGameAsVeteran();
        BaseLayer::show(page);
        settle();
    }

    static Target listed(int index) { return a<ItemCell>().in(a<EquipmentList>()).nth(index); }
    static Target stone(int index) { return a<SuitStoneCell>().nth(index); }
    static ItemInstance& worn(int slot) { return *findOwnedItem(sortHeroEquipments(g_leadHero.hero_id).at(slot)); }

    /// The client's loose stones are the server's.
    void expectSameStones() {
        auto mine = g_stones.stones, theirs = server.player().state<sandbox::StoneHoard>().loose;
        std::ranges::sort(mine, {}, [](const StoneStack& stack) { return stack.stone_id; });
        std::ranges::sort(theirs, {}, [](const StoneStack& stack) { return stack.stone_id; });
        EXPECT_EQ(mine, theirs);
        expectSamePurse();
    }
};

TEST_BOTH_EDITIONS(SuitStones, InlaysAStoneWithoutBeingAskedAgainAndTakesItOut) {
    enterWithPage(Page::SuitStone);
    EXPECT_EQ(countOf(a<SuitStoneCell>()), 8) << "three of one id, one each of three, two that can advance";
    doubleTap(stone(7));
    EXPECT_TRUE(tipped("tip.unselect.inlayEquip"));

    tap(listed(0));
    doubleTap(stone(7));
    EXPECT_TRUE(tipped("tip.cant.inlayEquip")) << "the first piece holds a stone";

    tap(listed(3));
    const double money = g_leadHero.money;
    doubleTap(stone(7));
    tap("common.alert.notip");
    screenshot("suitstones/inlay-question");
    tap("common.label.yes");
    const auto& sent = server.last<Packet_C2S_SuitStoneInlay>();
    EXPECT_EQ(std::tuple(sent.stone_id, sent.item_id), std::tuple(GREEN, worn(3).id));
    EXPECT_EQ(worn(3).stone_id, GREEN.wire());
    EXPECT_EQ(countOf(a<SuitStoneCell>()), 7);
    EXPECT_DOUBLE_EQ(g_leadHero.money, money - g_suitStone->stones.at(GREEN.model).inlayCost.money);
    EXPECT_TRUE(tipped("tip.inlay.success"));
    EXPECT_TRUE(shows(picture("suitStone/stone_1_18.png").in(listed(3))));
    screenshot("suitstones/inlaid");

    tap("text.suit.sep");
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_SuitStoneRemove>().item_id, worn(3).id);
    EXPECT_EQ(worn(3).stone_id, NO_STONE);
    EXPECT_EQ(countOf(a<SuitStoneCell>()), 8);
    EXPECT_TRUE(tipped("IT_50"));

    // The choice not to be asked holds: the next inlay goes at once.
    doubleTap(stone(0));
    EXPECT_EQ(server.count<Packet_C2S_SuitStoneInlay>(), 2);
    EXPECT_EQ(worn(3).stone_id, (SuitStoneId{12, 0}.wire()));
    expectSameStones();
}

TEST_BOTH_EDITIONS(SuitStones, ATapOnAStoneShowsItAndATouchElsewhereClosesIt) {
    enterWithPage(Page::SuitStone);
    tap(stone(2));
    EXPECT_FALSE(shows(a<StoneDetailInfoLayer>())) << "a second tap may yet follow";
    advance(0.3);
    EXPECT_TRUE(shows(a<StoneDetailInfoLayer>()));
    EXPECT_TRUE(shows(containing("(LV.9)")));
    screenshot("suitstones/stone-popup");

    // The touch that closes it goes on to the stone below.
    tap(stone(7));
    EXPECT_FALSE(shows(a<StoneDetailInfoLayer>()));
    advance(0.3);
    EXPECT_TRUE(shows(containing("(LV.1)").in(a<StoneDetailInfoLayer>())));
    EXPECT_EQ(server.count<Packet_C2S_SuitStoneInlay>(), 0);
}

}  // namespace
}  // namespace ink::test
