#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/MessageCatalogue.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/screens/alliance/AllianceLayer.h"
#include "game/screens/alliance/SealPanels.h"
#include "game/screens/battle/BattleField.h"
#include "game/screens/battle/BattleViewer.h"
#include "game/screens/battle/ResultPopup.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/battlefield/CityWarLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/drift/DriftFightLayer.h"
#include "game/screens/events/WonderfulActivityLayer.h"
#include "game/screens/huntbird/HuntBirdLayer.h"
#include "game/screens/huntbird/HuntBirdMainLayer.h"
#include "game/state/DriftStore.h"
#include "game/state/GangWarStore.h"
#include "game/toolkit/LoadingNode.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/Window.h"
#include "platform/net/GameConnection.h"
#include "sandbox/Fights.h"
#include "tests/support/CityWarChallenger.h"
#include "tests/support/FuzzRounds.h"
#include "tests/support/Journey.h"
#include "tests/support/MessageBodies.h"

namespace ink::test {
namespace {

// Every reply that the client handles, thrown at it in three situations: whole ones that nobody asked for, ones cut at
// every byte, and ones with extreme numbers in every place. Nothing may crash, hang, leak or block the screen for good,
// and since none of them was asked for, none may open a screen.
// A short run in `./dev test`; `./dev fuzz` raises INK_FUZZ_ROUNDS for more bodies and every extreme at every place.

constexpr std::size_t PLAUSIBLE_BODY = 256;
constexpr int BANDIT = 200001, WOLF = 200003;
constexpr int FIGHT_ROUNDS = 60;
/// A city that another gang holds, and when a war for it gets ready after the application.
constexpr int HELD_CITY = 2;
constexpr double UNTIL_CITY_WAR_READY = 20 * 60 + 1;

/// Little-endian bytes that stand for the extremes of one-, two-, four- and eight-byte numbers.
const std::vector<std::string> EXTREMES{std::string("\xff\xff\xff\xff", 4),
                                        std::string("\xff\xff\xff\x7f", 4),
                                        std::string("\x00\x00\x00\x80", 4),
                                        std::string("\xff\xff\xff\xff\xff\xff\xff\x7f", 8),
                                        std::string("\x00\x00\x00\x00\x00\x00\x00\x80", 8),
                                        std::string("\xff\x7f", 2),
                                        std::string("\x80", 1),
                                        std::string("\xff", 1)};

/// The replies that open a screen of their own: a deleted event its window, the seal's end its outcome.
const std::map<std::string, std::string> OPENS_UNASKED{{"ink::Packet_s2c_ActivityDelete", "WonderfulActivityLayer"},
                                                       {"ink::Packet_s2c_AlliSealEndRoleNtf", "AlliSealResultPanel"}};

bool opensUnasked(const MessageKind& kind, const std::string& screen) {
    const auto found = OPENS_UNASKED.find(kind.name());
    return found != OPENS_UNASKED.end() && screen.find(found->second) != std::string::npos;
}

/// A broadcast that arrives inside the chat packet, under its inner type.
bool isWrappedBroadcast(const MessageKind& kind) {
    return kind.name().starts_with("ink::Update_") && chatBroadcastHandlers.contains(kind.type);
}

std::vector<const MessageKind*> replyKinds() {
    std::vector<const MessageKind*> replies;
    for (const MessageKind* kind : allMessageKinds()) {
        // Replies are named Packet_S2C_ or Packet_s2c_.
        const std::string name = kind->name();
        // Two gang replies carry no direction in their names.
        const bool isReply = name.find("_S2C_") != std::string::npos || name.find("_s2c_") != std::string::npos ||
                             name.starts_with("ink::Packet_Gang_");
        if (isReply || isWrappedBroadcast(*kind)) replies.push_back(kind);
    }
    std::ranges::sort(replies, {}, &MessageKind::type);
    return replies;
}

/// The emptiest record, then records of mostly small numbers, so that lists have a few rows.
std::set<std::string> wellFormedBodies(const MessageKind& kind, std::mt19937& random) {
    std::set<std::string> bodies;
    if (auto empty = rewritten(kind, std::string(PLAUSIBLE_BODY, '\0'))) bodies.insert(*empty);
    const int plausible = 1 + fuzzRounds(0) / 25000;
    for (int round = 0; round < plausible; ++round) {
        std::string body(PLAUSIBLE_BODY, '\0');
        for (char& byte : body) byte = static_cast<char>(random() % 3 == 0 ? random() % 4 : 0);
        if (auto written = rewritten(kind, body)) bodies.insert(*written);
    }
    return bodies;
}

class RepliesFuzz : public Journey {
protected:
    /// The result that a fight shows when it has been played to its end.
    static Target fightResults() { return a<ResultPopup>().in(a<BattleViewer>()); }

    RepliesFuzz() {
        // Extreme ids name rows, pictures and texts that no table has; the traps log them and carry on.
        expectError("");
        allowMissing("");
    }

    /// Throws every reply at the client, or those that `only` picks, calling `restore` after each type in case the
    /// situation has gone.
    void throwEveryReply(const std::function<void()>& restore,
                         const std::function<bool(const MessageKind&)>& only = {}) {
        std::mt19937 random(7);
        int sent = 0;
        for (const MessageKind* kind : replyKinds()) {
            if (only && !only(*kind)) continue;
            SCOPED_TRACE(kind->name());
            const std::multiset<std::string> screens = openScreens();
            for (const std::string& body : wellFormedBodies(*kind, random)) {
                deliver(*kind, body);
                for (std::size_t length = 0; length < body.size(); ++length) deliver(*kind, body.substr(0, length));
                for (std::size_t at = 0; at < body.size(); ++at) {
                    for (std::size_t which = 0; which < EXTREMES.size(); ++which) {
                        // In a short run each place gets one of the extremes in turn; in a long one it gets all.
                        if (!isLongFuzzRun() && which != at % EXTREMES.size()) continue;
                        std::string changed = body;
                        changed.replace(at, EXTREMES[which].size(), EXTREMES[which]);
                        deliver(*kind, changed.substr(0, body.size()));
                    }
                }
                sent += 1;
            }
            try {
                advance(0.1);
                for (const std::string& screen : openScreens()) {
                    EXPECT_TRUE(screens.contains(screen) || opensUnasked(*kind, screen))
                        << kind->name() << " opens " << screen;
                }
                restore();
            } catch (const std::exception&) {
                ADD_FAILURE() << "after " << kind->name();
                throw;
            }
        }
        EXPECT_GT(sent, 0);
    }

    /// Time for every wait to run out, then the way out of whatever the replies opened: back closes every dialog.
    void expectNothingLockedForGood() {
        advance(2 * PATIENCE);
        EXPECT_FALSE(ProgressHUD::isOpen());
        EXPECT_FALSE(shows(a<LoadingNode>()));
        // The events window that a deleted event shows closes as the player closes it.
        if (shows(a<WonderfulActivityLayer>())) tapClose(a<WonderfulActivityLayer>());
        // The seal's outcome, which its end shows, goes by its own button.
        if (shows(a<AlliSealResultPanel>())) tap(text("common.label.ok").in(a<AlliSealResultPanel>()));
        for (int press = 0; press < 40 && shows(a<ModalScreen>()); ++press) pressBack();
        for (int press = 0; press < 40 && shows(a<Dialog>()); ++press) pressBack();
        EXPECT_FALSE(shows(a<Dialog>()));
    }

private:
    /// The screens that replies may have opened. A fight that runs to its end while they come opens its own result,
    /// which is the fight's doing: a long run passes enough frames for that.
    std::multiset<std::string> openScreens() const {
        const std::vector<Node*> fightsOwn = fightResults().all();
        std::multiset<std::string> classes;
        for (const Node* node : a<Screen>().all()) {
            if (std::ranges::find(fightsOwn, node) == fightsOwn.end()) classes.insert(typeName(typeid(*node)));
        }
        return classes;
    }

    /// A reply that sends requests is answered before the next, as the client handles its messages in order.
    void deliver(const MessageKind& kind, const std::string& body) {
        const auto sent = [] {
            GameConnection* connection = GameConnection::sharedGameConnection();
            return connection ? connection->traffic().bytesSent : 0;
        };
        const auto before = sent();
        if (isWrappedBroadcast(kind)) {
            s2c_dispatch_all.deliver(Packet_S2C_ChatMsgData{ChatChannel::Gang, kind.type, {body.begin(), body.end()}});
        } else {
            s2c_dispatch_all.dispatch(ProtocolPacket(kind.type, body));
        }
        if (sent() != before) settle();
    }
};

TEST_F(RepliesFuzz, InTheCity) {
    enterGameAsVeteran();
    throwEveryReply([this] {
        for (int press = 0; press < 5 && !shows(a<SceneLayer>()); ++press) pressBack();
    });
    expectNothingLockedForGood();
}

TEST_F(RepliesFuzz, InAFight) {
    enterGameAsVeteran();
    // Long enough to outlast the replies: its own end would open the popup of a won fight.
    const ReportID report =
        sandbox::recordFight(server.player(), {.opponents = {BANDIT, WOLF}, .money = 70, .rounds = FIGHT_ROUNDS});
    const auto watch = [this, report] {
        if (shows(a<BattleField>()) && !shows(fightResults())) return;
        if (auto* ended = findOpen<BattleViewer>()) ended->removeFromParent();
        SingleBattleLayer::playReport({.id = report});
        settle();
    };
    watch();
    waitFor<BattleField>();
    throwEveryReply(watch);
    expectNothingLockedForGood();
}

// The bird hunt's field follows its store while it shows: its replies must find their birds by what is booked.
TEST_F(RepliesFuzz, OnTheBirdField) {
    enterGameAsVeteran();
    const auto onTheField = [this] {
        if (shows(a<HuntBirdMainLayer>())) return;
        for (int press = 0; press < 5 && !shows(a<SceneLayer>()); ++press) pressBack();
        if (auto* lobby = findOpen<HuntBirdLayer>()) lobby->removeFromParent();
        HuntBirdLayer::loadHuntBird();
        waitFor<HuntBirdLayer>().openTab(HuntBirdTab::Hunt);
        settle();
    };
    onTheField();
    throwEveryReply(onTheField);
    expectNothingLockedForGood();
}

TEST_F(RepliesFuzz, OnTheAllianceMap) {
    enterGameAsVeteran();
    const auto onTheMap = [this] {
        if (shows(a<AllianceLayer>())) return;
        for (int press = 0; press < 5 && shows(a<ModalScreen>()); ++press) pressBack();
        AllianceLayer::loadAlliance(AlliEnterWay::FromWorldMap, 1);
        waitFor<AllianceLayer>();
        settle();
    };
    onTheMap();
    throwEveryReply(onTheMap);
    expectNothingLockedForGood();
}

// The notices of a war's field while the field is open, where they move figures, forts and the ranking.
TEST_F(RepliesFuzz, OnACityWarsField) {
    server.playerKind = sandbox::RoleKind::Veteran;
    chairTheChallengingGang(record(), server.state<sandbox::GangWorld>(), edition);
    enterGame();
    send(Packet_C2S_CityWarApply{.cityID = HELD_CITY});
    advance(1);
    jump(UNTIL_CITY_WAR_READY);
    advance(1);
    CityWarLayer::loadCityWar(HELD_CITY);
    waitFor<CityWarLayer>();
    ASSERT_TRUE(g_cityWarInfo && g_cityWarInfo->joined);
    const CityWarSnapshot joined = *g_cityWarInfo->joined;
    throwEveryReply(
        [this, joined] {
            if (findOpen<CityWarLayer>()) return;
            CityWarLayer::show(joined);
            settle();
        },
        [](const MessageKind& kind) {
            const std::string name = kind.name();
            return name.find("CityWar") != std::string::npos || name.find("MapRole") != std::string::npos;
        });
    expectNothingLockedForGood();
}

// The raft's notices while a run is on, where they walk, fight and score its figures. The end and exit notices, which
// end the run and open its panel or the lobby, are thrown in the city, where no run is on.
TEST_F(RepliesFuzz, OnTheRaft) {
    enterGameAsVeteran();
    const auto onTheRaft = [this] {
        if (findOpen<DriftFightLayer>() && isDriftRunOn()) return;
        if (!sceneId) sceneId = 1;
        DriftRun run{.members = {{.member = ownDriftMember(), .x = 600, .y = 600}}, .started = true};
        run.monsters[1] = {.npc_id = 1, .model_id = 10101, .x = 700, .y = 560, .dstX = 700, .dstY = 560};
        driftRun = std::move(run);
        openAsScene<DriftFightLayer>();
        settle();
    };
    onTheRaft();
    throwEveryReply(onTheRaft, [](const MessageKind& kind) {
        const std::string name = kind.name();
        if (name.ends_with("DriftWarEndNtf") || name.ends_with("DriftWarExitNtf")) return false;
        return name.find("DriftWar") != std::string::npos || name.find("MapRole") != std::string::npos;
    });
    expectNothingLockedForGood();
}

TEST_F(RepliesFuzz, WithNoScene) {
    launchBare();
    throwEveryReply([] {});
    expectNothingLockedForGood();
}

}  // namespace
}  // namespace ink::test
