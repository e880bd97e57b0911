#include <fmt/format.h>

#include "game/protocol/protocol_c2s_champion.h"
#include "game/protocol/protocol_c2s_escapekill.h"
#include "game/protocol/protocol_c2s_intruder.h"
#include "game/screens/championship/BracketReports.h"
#include "game/screens/championship/ChampionshipLayer.h"
#include "game/screens/championship/EliminationRecord.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/halloffame/HallOfFameLayer.h"
#include "game/screens/intruder/IntruderLayer.h"
#include "game/screens/mapevents/EscapeKillLayer.h"
#include "game/state/ChampionStore.h"
#include "game/state/EscapeKillStore.h"
#include "game/state/IntruderStore.h"
#include "game/tables/xml_escapeKill.h"
#include "sandbox/Championship.h"
#include "tests/journeys/ChampionshipWay.h"
#include "tests/support/Journey.h"

// A player who wanders through the championship, the hall of fame and the timed maps by the ways the other journeys
// leave aside: an empty record, the hall of fame and back, the round tabs, and leaving a map as soon as it opens.
namespace ink::test {
namespace {

using TournamentAndEventsTour = ChampionshipWay;

TEST_BOTH_EDITIONS(TournamentAndEventsTour, AnEmptyRecordTheHallAndBackAndEveryRoundTab) {
    tournament().eliminationFights.clear();
    enterGame();
    openChampionship();
    settle();

    // No fights yet: the server's one empty chunk opens an empty record at once, well before the busy sign gives up.
    tap("CHAMPIONSHIP_3");
    EliminationRecord& record = waitFor<EliminationRecord>(2);
    EXPECT_EQ(record.rowCount(), 0);
    ASSERT_TRUE(championState.eliminationFights);
    EXPECT_TRUE(championState.eliminationFights->empty());
    screenshot("tour/empty-record");
    tap(text("common.label.close").in(a<EliminationRecord>()));
    waitUntilGone(a<EliminationRecord>());

    // The hall of fame opens over the championship, and its close leads back there, not to the city.
    tap(text("champion.label.hallOfFame").in(a<ChampionshipLayer>()));
    waitFor<HallOfFameLayer>();
    waitWhileBusy();
    advance(1);
    screenshot("tour/hall");
    tap(picture("UI/ui_7_56_1.png").in(a<HallOfFameLayer>()));
    waitUntilGone(a<HallOfFameLayer>());
    EXPECT_TRUE(shows(a<ChampionshipLayer>()));

    // The bracket's rounds, each tab that is open in turn; then the championship's own way out.
    tap(picture("UI/684_1.png"));
    waitFor<BracketReports>();
    settle();
    for (int tab = 1; tab <= 6; ++tab) {
        const Target button = picture(fmt::format("UI/542_1_{}.png", tab)).in(a<BracketReports>());
        if (shows(button)) tap(button);
    }
    EXPECT_TRUE(shows(a<BracketReports>()));
    screenshot("tour/rounds");
    tap(picture("UI/ui_7_55_1.png").in(a<BracketReports>()));
    waitUntilGone(a<BracketReports>());
    tap(picture("UI/ui_7_55_1.png").in(a<ChampionshipLayer>()));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_c2s_ChampionExist>(), 1);
}

// The escape kill's map is left while the round is still only getting ready, after one question; the intruder map at
// once. Each leaves for the city and tells the server so.
TEST_BOTH_EDITIONS(TournamentAndEventsTour, LeavesEachTimedMapAsSoonAsItOpens) {
    enterGameAsVeteran();
    ASSERT_TRUE(g_escapeKill);
    EscapeKillLayer::loadEscape();
    tap(text(g_escapeConfig->text.enter_confirm));
    tap("common.label.yes");
    EscapeKillLayer& escape = waitFor<EscapeKillLayer>();
    advance(1);
    EXPECT_EQ(escape.killerList().size(), g_escapeKillField.players.size()) << "the map shows the field";
    screenshot("tour/escape");
    tap(picture("UI/ui_7_56_1.png").in(a<EscapeKillLayer>()));
    EXPECT_TRUE(shows(text(g_escapeConfig->text.states.at(ESCAPE_KILL_READY).leave_confirm)));
    tap("common.label.ok");
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_EscapeKillLeave>(), 1);

    IntruderLayer::loadIntruder();
    waitFor<IntruderLayer>();
    advance(1);
    screenshot("tour/intruder");
    tap(picture("UI/ui_7_56_1.png").in(a<IntruderLayer>()));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_IntruderExit>(), 1);
    ASSERT_TRUE(g_IntruderInfo) << "the event's record outlasts its map";
}

}  // namespace
}  // namespace ink::test
