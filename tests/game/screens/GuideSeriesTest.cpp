#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/formulas/unlocking.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/guide/GuideSeries.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/tables/xml_exp.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_tasks.h"
#include "tests/game/tables/RulesTest.h"

namespace ink::test {
namespace {

// Each series of the guide can be played to its end where the story starts it, by a role that earns nothing but the
// story's rewards: a lesson that asks for what the role cannot do yet keeps a new player on it for good.

/// A task of the story, as the check reads it.
struct StoryTask {
    QuestPosition at;
    int level{};
    int exp{};
    std::vector<int> items;
};

/// The functions that open the screens of steps which no button of the menu leads to.
const std::map<std::string, GameFunction> SCREEN_GATES{
    {"TowerLayer", GameFunction::Tower},           {"DriftWarLayer", GameFunction::Torrent},
    {"EquipStrengthenLayer", GameFunction::Equip}, {"InnerForceLayer", GameFunction::InnerForce},
    {"XinfaLayer", GameFunction::HeartMethod},     {"SelfEstateLayer", GameFunction::MountainVillaMain},
};

/// Its steps raise what the hero wears to the role's level, and no further.
const std::string STRENGTHENING_SCREEN = "EquipStrengthenLayer";
/// Where new equipment stands.
constexpr int FIRST_ITEM_LEVEL = 1;

std::vector<StoryTask> sampleStory() {
    std::vector<StoryTask> story;
    for (const auto& [chapterId, chapter] : g_tasksConfig) {
        for (const auto& [taskId, task] : chapter.tasks) {
            StoryTask& told = story.emplace_back(StoryTask{{chapterId, taskId}, task.level, task.reward.exp, {}});
            for (const ItemReward& item : task.reward.item) told.items.push_back(item.id);
        }
    }
    return story;
}

/// What keeps a player from playing a series to its end, in words; or what keeps the story from its next task.
class SeriesCheck {
public:
    std::vector<std::string> obstacles(const std::vector<StoryTask>& story, std::span<const GuideSeries> series) {
        std::set<QuestPosition> starts;
        for (const StoryTask& task : story) {
            if (level < task.level)
                note(task, fmt::format(" asks for level {}, and the story gives {}", task.level, level));
            for (const GuideSeries& lesson : series) {
                if (lesson.startsAt == task.at) check(lesson, task);
            }
            starts.insert(task.at);
            gain(task);
        }
        for (const GuideSeries& lesson : series) {
            if (!starts.contains(lesson.startsAt))
                found.push_back(fmt::format("series {} has no task", lesson.firstBubble));
        }
        return found;
    }

private:
    /// `what` follows the task's number.
    void note(const StoryTask& task, const std::string& what) {
        found.push_back(fmt::format("task {}.{}{}", task.at.chapter, task.at.task, what));
    }

    void check(const GuideSeries& lesson, const StoryTask& task) {
        const RoleProgress role{.level = level, .quest = task.at};
        const auto needs = [&](GameFunction function, int step) {
            if (isFunctionOpen(function, role)) return;
            note(task, fmt::format(": step {} needs function {}, closed at level {}", step, function, level));
        };
        if (const std::optional<GameFunction> gate =
                lesson.button ? ExpandMenuLayer::gateOf(*lesson.button) : std::nullopt)
            needs(*gate, lesson.firstBubble);

        bool strengthens = false;
        std::set<int> seen;
        for (int step = lesson.firstBubble; step != GUIDE_BETWEEN_SERIES && seen.insert(step).second;) {
            const GuideStep* row = g_newGuid.find(step);
            if (!row) return note(task, fmt::format(": step {} has no row", step));
            if (const auto gate = SCREEN_GATES.find(row->ModuleName); gate != SCREEN_GATES.end())
                needs(gate->second, step);
            strengthens = strengthens || row->ModuleName == STRENGTHENING_SCREEN;
            if (const std::optional<int> item = guideItemOf(step)) {
                if (!given.contains(*item))
                    note(task, fmt::format(": step {} asks for item {}, not given yet", step, *item));
                const ItemConfig* model = g_items.find(*item);
                if (model && model->useLevel > level)
                    note(task, fmt::format(": step {} asks to use item {} at level {}", step, *item, level));
            }
            step = row->NextID;
        }
        if (!strengthens) return;
        if (level <= strengthenedTo)
            note(task, fmt::format(": series {} strengthens at level {}, as far as before", lesson.firstBubble, level));
        strengthenedTo = level;
    }

    void gain(const StoryTask& task) {
        for (exp += task.exp; exp >= g_expConfig.at(level); ++level) exp -= g_expConfig.at(level);
        given.insert(task.items.begin(), task.items.end());
    }

    int level = 1;
    int exp = 0;
    int strengthenedTo = FIRST_ITEM_LEVEL;
    std::set<int> given;
    std::vector<std::string> found;
};

class GuideSeriesCheck : public testing::Test {
protected:
    GuideSeriesCheck() { useTables("zh"); }
};

TEST_F(GuideSeriesCheck, EverySeriesOfTheSampleStoryCanBePlayedToItsEnd) {
    EXPECT_THAT(SeriesCheck().obstacles(sampleStory(), guideSeries()), testing::IsEmpty());
}

/// A short story in which the strengthening series and the skill-book series can be played, each broken in one way.
TEST_F(GuideSeriesCheck, FindsEachKindOfObstacleInABrokenStory) {
    constexpr int SKILL_BOOK = 400420;
    const std::vector<StoryTask> story{
        {{1, 6}, 1, g_expConfig.at(1) + g_expConfig.at(2) + g_expConfig.at(3) + g_expConfig.at(4)},
        {{2, 1}, 5, g_expConfig.at(5), {SKILL_BOOK}},
        {{2, 2}, 5},
        {{2, 6}, 6},
    };
    const std::vector<GuideSeries> lessons{
        {{2, 1}, 450, MenuSlot::Strengthen}, {{2, 2}, 500, MenuSlot::Strengthen}, {{2, 6}, 550, MenuSlot::Hero}};
    EXPECT_THAT(SeriesCheck().obstacles(story, lessons), testing::IsEmpty());

    struct Case {
        const char* fault;
        std::vector<StoryTask> story;
        std::vector<GuideSeries> lessons;
        std::string obstacle;
    };
    const auto changed = [&](const std::function<void(std::vector<StoryTask>&)>& change) {
        std::vector<StoryTask> broken = story;
        change(broken);
        return broken;
    };
    const Case cases[] = {
        {"the first strengthening leaves nothing to the second", changed([](auto& tasks) { tasks[1].exp = 0; }),
         lessons, "task 2.2: series 500 strengthens at level 5, as far as before"},
        {"a task beyond the story's experience", changed([](auto& tasks) { tasks[3].level = 7; }), lessons,
         "task 2.6 asks for level 7, and the story gives 6"},
        {"an item that the story gives too late",
         changed([](auto& tasks) { std::swap(tasks[1].items, tasks[3].items); }), lessons,
         "task 2.6: step 551 asks for item 400420, not given yet"},
        {"a button of a function still closed",
         story,
         {{{1, 6}, 450, MenuSlot::Strengthen}},
         "task 1.6: step 450 needs function 0, closed at level 1"},
        {"a series at no task", story, {{{9, 1}, 450, MenuSlot::Strengthen}}, "series 450 has no task"},
    };
    for (const Case& test : cases) {
        EXPECT_THAT(SeriesCheck().obstacles(test.story, test.lessons), testing::Contains(test.obstacle)) << test.fault;
    }
}

}  // namespace
}  // namespace ink::test
