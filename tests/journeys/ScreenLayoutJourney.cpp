#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/entry/GameInit.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/unlocking.h"
#include "game/protocol/protocol_c2s_alliance.h"
#include "game/screens/alliance/AllianceLayer.h"
#include "game/screens/bars/LevelUpCelebration.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/estate/SelfEstateLayer.h"
#include "game/screens/map/MapAvatar.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/MenuSlots.h"
#include "game/state/Notices.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_world.h"
#include "game/toolkit/ListedScene.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Window.h"
#include "platform/engine/Director.h"
#include "platform/shell/InkTipLayer.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;

/// Opens every listed screen, and every unlisted one that has a way to open on made-up data, as the veteran in the
/// city, and checks its texts where they stand: inside the window and their panel, within their boxes, clear of each
/// other and of all that is drawn over them, off the edges of their cells and buttons, the captions drawn as pictures
/// within their buttons, and the names over the figures clear of each other; in Vietnamese, also how their pieces join
/// and that they show no Chinese characters nor marks. A screen with faults leaves a screenshot in
/// build/screens/layout/.
///
/// What lies over a text on purpose, where the screens place both: a screen and the end of the covering node's path.
struct PlacedOver {
    std::string_view screen, coveredBy;
};
/// None today: each screen places its texts clear of all that is drawn over them.
const std::vector<PlacedOver> PLACED_OVER{};

bool placedOver(std::string_view screen, std::string_view fault) {
    return std::ranges::any_of(PLACED_OVER, [&](const PlacedOver& placed) {
        return placed.screen == screen && fault.ends_with(placed.coveredBy);
    });
}

/// Screens whose words have one edition, as the Vietnamese edition never shows them: the share screen opens only for a
/// social network of the channel, and the Vietnamese builds have none.
constexpr std::string_view CHINESE_ONLY[] = {"ShareSNSLayer"};

/// Countdowns that show nothing until their first tick, as these screens' own design has it: the bird hunt's time left
/// and the open-server lottery's.
constexpr std::string_view BLANK_UNTIL_FIRST_TICK[] = {"ink::HuntBirdLayer", "ink::openServerRewardLayer"};

class ScreenLayoutJourney : public Journey {
protected:
    void check(const std::string& name, const Node& window) {
        // A tip that the world raised meanwhile passes in a moment.
        waitUntil([] { return InkTipLayer::sharedTip().children().empty(); });
        std::vector<std::string> faults = layoutFaults(window);
        std::vector<std::string> covered = coverFaults(window, {&runningScene(), &director().overlay()});
        for (auto found : {edgeFaults(window), letteringFaults(window), figureNameFaults(window)}) {
            covered.insert(covered.end(), found.begin(), found.end());
        }
        std::erase_if(covered, [&](const std::string& fault) { return placedOver(name, fault); });
        faults.insert(faults.end(), covered.begin(), covered.end());
        if (writesWordsApart()) {
            const bool chineseOnly = std::ranges::find(CHINESE_ONLY, name) != std::end(CHINESE_ONLY);
            for (auto found : {joinFaults(window), unitCaseFaults(window),
                               chineseOnly ? std::vector<std::string>() : scriptFaults(window)}) {
                faults.insert(faults.end(), found.begin(), found.end());
            }
        }
        if (faults.empty()) return;
        saveScreen("layout/" + name);
        ADD_FAILURE() << name << " has " << faults.size() << " texts out of place:\n  "
                      << fmt::format("{}", fmt::join(faults, "\n  "));
    }

    void openAndCheck(const std::type_info& type, const std::function<void()>& open, bool (*isOne)(const Node&)) {
        const std::string name = typeName(type);
        open();
        const Node& screen = waitFor(Target(name, isOne));
        if (countdownsOnly) {
            // Once the answers to what it asked have come, before its first second passes.
            settle();
            const Node& window = windowOf(waitFor(Target(name, isOne)));
            if (std::ranges::find(BLANK_UNTIL_FIRST_TICK, name) == std::end(BLANK_UNTIL_FIRST_TICK)) {
                EXPECT_THAT(countdownFaults(window), testing::IsEmpty()) << name;
            }
        } else {
            // Windows grow into place.
            advance(1);
            check(name.substr(name.rfind(':') + 1), windowOf(screen));
        }
        closeListed({&type, open, isOne});
        settle();
        if (!findOpen<SceneLayer>()) {
            GameInit::gameStart();
            waitUntil([] { return findOpen<SceneLayer>() != nullptr; });
        }
    }

    /// The countdowns under `node` that count but show nothing yet, or a count of naught: a count shows its first
    /// second as it starts.
    static std::vector<std::string> countdownFaults(const Node& node) {
        std::vector<std::string> faults;
        const auto* label = dynamic_cast<const CountdownLabel*>(&node);
        if (label && label->isShown() && label->isCounting() && label->left() > 0) {
            const std::string text = label->shownText();
            if (text.find_first_not_of("0: ") == std::string::npos) {
                faults.push_back(fmt::format("a count of {} seconds shows \"{}\"", label->left(), text));
            }
        }
        for (const Node* child : node.children()) {
            const std::vector<std::string> found = countdownFaults(*child);
            faults.insert(faults.end(), found.begin(), found.end());
        }
        return faults;
    }

    bool countdownsOnly = false;

    /// The window that holds a screen or a page: the branch of the scene that it is on.
    static const Node& windowOf(const Node& screen) {
        const Node* window = &screen;
        while (window->parent() && window->parent() != &runningScene()) window = window->parent();
        return *window;
    }
};

TEST_BOTH_EDITIONS(ScreenLayoutJourney, EveryScreenHasItsTextsInPlace) {
    enterGameAsVeteran();
    advance(1);
    check("city", runningScene());
    for (const ScreenEntry& screen : listedScreens()) openAndCheck(*screen.type, screen.open, screen.isOne);
    for (const UnlistedEntry& screen : unlistedScreens()) {
        if (screen.fixture) openAndCheck(*screen.type, screen.fixture, screen.isOne);
    }
}

// A screen's countdowns show their first second as the screen opens, neither nothing nor a count of naught until the
// first tick.
TEST_F(ScreenLayoutJourney, EveryCountdownShowsItsFirstSecondAtOnce) {
    countdownsOnly = true;
    enterGameAsVeteran();
    for (const ScreenEntry& screen : listedScreens()) openAndCheck(*screen.type, screen.open, screen.isOne);
    for (const UnlistedEntry& screen : unlistedScreens()) {
        if (screen.fixture) openAndCheck(*screen.type, screen.fixture, screen.isOne);
    }
}

// Each city has NPCs and signs of its own, and the plate of its name, which the cities' names make long or short: the
// veteran walks into every city that is open to him, the gang's stronghold among them, and each is checked as the
// first one is.
TEST_BOTH_EDITIONS(ScreenLayoutJourney, EveryCityHasItsTextsInPlace) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    int checked = 0;
    for (const auto& [sceneID, entry] : g_worldConfig) {
        const bool isCity = entry.type == WorldEntryType::City || entry.type == WorldEntryType::GangStronghold;
        if (!isCity || !isWorldEntryOpen(entry, roleProgress()) || sceneID == g_leadHero.map_id) continue;
        WorldMapLayer::enterCity(sceneID);
        waitUntil([sceneID] {
            const auto* city = findOpen<SceneLayer>();
            return g_leadHero.map_id == sceneID && city && city->ownAvatar();
        });
        advance(1);
        check(fmt::format("city-{}", sceneID), runningScene());
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

TEST_F(ScreenLayoutJourney, FindsNamesOverFiguresThatMeet) {
    enterGameAsVeteran();
    auto* city = findOpen<SceneLayer>();
    ASSERT_NE(city, nullptr);
    const Point place = city->ownAvatar()->position();
    for (const std::int64_t id : {9001, 9002}) {
        AvatarInfo stranger = AvatarInfo::ofLeadHero();
        stranger.id = id;
        stranger.name = fmt::format("stranger {}", id);
        city->addHero(stranger, place + Point{static_cast<double>(id - 9001) * 12, 0});
    }
    advance(1);
    const std::vector<std::string> faults = figureNameFaults(*city);
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr("stranger 9001"), HasSubstr("stranger 9002"))));
}

TEST_BOTH_EDITIONS(ScreenLayoutJourney, GainTipsStandClearOfTheLevelUpRows) {
    enterGameAsVeteran();
    // A task's reward raises its tips around the level that it brings.
    raiseGainTip(commonText("common.label.money"), 2000);
    auto& celebration = runningScene().add<LevelUpCelebration>(g_leadHero.level - 1);
    raiseGainTip(commonText("common.label.gold"), 20);
    advance(1);
    screenshot("layout/level-up-with-tips");

    const std::vector<Node*> tips = InkTipLayer::sharedTip().children();
    ASSERT_EQ(tips.size(), 2U);
    for (const Node* tip : tips) {
        for (const Node* row : celebration.template findChild<Node>()->children()) {
            EXPECT_FALSE(tip->screenBounds().intersects(row->screenBounds()))
                << "a tip at " << tip->screenBounds().y << " meets a row at " << row->screenBounds().y;
        }
    }
}

// The made-up way into the alliance map brings no players onto it: through the world map's way in, the own figure
// arrives where the server puts it, and the name over it is checked there.
TEST_BOTH_EDITIONS(ScreenLayoutJourney, TheOwnAllianceBaseHasItsTextsInPlace) {
    enterGameAsVeteran();
    AllianceLayer::loadAlliance(AlliEnterWay::FromWorldMap, g_leadHero.alliance_id);
    waitUntil([] { return findOpen<AllianceLayer>() && findOpen<AllianceLayer>()->ownAvatar(); });
    advance(1);
    check("alliance-base", windowOf(*findOpen<AllianceLayer>()));
}

// The estate's ground is no listed screen: its draw box, the merchant's name and the rest are checked where they stand.
TEST_BOTH_EDITIONS(ScreenLayoutJourney, TheOwnEstateHasItsTextsInPlace) {
    enterGameAsVeteran();
    tapMenu(MenuSlot::Estate);
    const Node& ground = waitFor<SelfEstateLayer>();
    waitWhileBusy();
    advance(1);
    check("estate", windowOf(ground));
}

}  // namespace
}  // namespace ink::test
