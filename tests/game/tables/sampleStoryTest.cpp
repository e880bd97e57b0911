/*
 * Walks one role through the story's tables in order and asks the game's own formulas at each
 * point whether the role can go on. StoryWalker keeps the level, the spare experience and the
 * completed instances from task to task, so tasks must be played in story order. For each task it
 * moves the role's quest mark first, then checks the talk, fight or hunt, and pays the reward
 * last. Two further tests need no walker: one looks up starting points and exits in the walkable
 * paths, the other fills the role name into talk lines in both editions. That last test switches
 * the shared tables and texts and must switch them back.
 */
#include <algorithm>

#include "game/formulas/StoryRecruits.h"
#include "game/formulas/instances.h"
#include "game/formulas/openMaps.h"
#include "game/formulas/questText.h"
#include "game/formulas/unlocking.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_exp.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_sects.h"
#include "game/tables/xml_tasks.h"
#include "game/tables/xml_world.h"
#include "platform/base/Files.h"
#include "tests/game/tables/RulesTest.h"

namespace ink::test {
namespace {

/// A role that earns nothing but the rewards of the story, and checks that each task is within its reach.
class StoryWalker {
public:
    // Plays accept, running and hand-in in that order. The reward comes after the loop, so the
    // task's own experience cannot help to reach its level or places.
    void play(int chapter, const TaskConfig& task) {
        SCOPED_TRACE(fmt::format("chapter {}, task {}", chapter, task.id));
        EXPECT_GE(role.level, task.level);
        for (const int step : {TASK_STEP_ACCEPT, TASK_STEP_RUNNING, TASK_STEP_HAND_IN}) {
            // The quest mark must move before the checks below, because the opening formulas read
            // it from the role.
            role.quest = {chapter, task.id, step};
            // A task always talks at accept and hand-in. In between, a Talk task talks once more,
            // while the other types fight or hunt.
            if (step != TASK_STEP_RUNNING || task.target.type == TaskTargetType::Talk) {
                talk(task.target.step.at(step));
            } else if (task.target.type == TaskTargetType::StoryFight) {
                fight(task.target);
            } else {
                hunt(task.target);
            }
        }
        gain(task.reward.exp);
        // The level is checked after the experience is added, so an item may need a level that
        // this same task brings.
        for (const ItemReward& item : task.reward.item) EXPECT_GE(role.level, g_items.at(item.id).useLevel) << item.id;
    }

private:
    void talk(const TaskStep& step) const {
        EXPECT_TRUE(isWorldEntryOpen(g_worldConfig.at(step.map), role)) << step.map;
        const SceneNpcConfig& npc = g_sceneConfig.at(step.map).npc.at(step.npcid);
        EXPECT_TRUE(isSceneNpcShown(npc, role));
        EXPECT_FALSE(npc.fun) << "a function NPC never talks of quests";
        EXPECT_EQ(step.dialog.at(1).name, npc.name) << "the tracker shows the first speaker";
    }

    // Checks a story instance and then counts it as won, which is why this method, unlike talk and
    // hunt, is not const.
    void fight(const TaskTarget& target) {
        // The formula gets the instances won so far and must name the target itself. Any other
        // answer means that the story has not yet led the role through an instance that comes
        // first.
        const StoryCopyConfig& copy = *nextCopyToward(target.trackmapid, completed);
        EXPECT_EQ(copy.id, target.trackmapid);
        EXPECT_TRUE(role.quest.isAtOrAfter(copy.opensAt));
        EXPECT_TRUE(isWorldEntryOpen(g_worldConfig.at(copy.mapid), role));
        completed.insert(copy.id);

        // The opponent's talk, where there is one, is held by an opponent of that instance.
        const TaskStep& talk = target.step.at(TASK_STEP_OPPONENT);
        // NO_PLACE marks a fight without an opponent's talk, so there is no speaker to look for.
        if (talk.map == TaskStep::NO_PLACE) return;
        EXPECT_EQ(talk.map, copy.id);
        EXPECT_TRUE(std::ranges::any_of(copy.level.npc, [&](const CopyNpc& npc) { return npc.id == talk.npcid; }));
    }

    // A hunt has three gates, all checked here: the world map entry, the open map and, where the
    // floor sets a condition, the floor's level.
    void hunt(const TaskTarget& target) const {
        EXPECT_TRUE(target.step.contains(TASK_STEP_OPPONENT));
        const OpenMapConfig& map = g_openedCopyConfig->copyList.at(target.trackmapid);
        EXPECT_TRUE(isWorldEntryOpen(g_worldConfig.at(map.id), role));
        EXPECT_TRUE(canEnterOpenMap(map, role));
        const OpenMapFloor& floor = map.floor.at(target.trackfloorid);
        if (floor.condition) {
            EXPECT_GE(role.level, floor.condition->level);
        }
        // The tracked value is compared with a figure's npcId, not with a model number, whatever
        // its name suggests.
        EXPECT_TRUE(std::ranges::any_of(
            monsterFigures(floor), [&](const auto& figure) { return figure.second.npcId == target.trackmodelid; }));
    }

    void gain(int points) {
        // The body subtracts the cost of the old level before the level rises, so one reward can
        // bring several levels. With costs of 100 and 150 for levels 1 and 2, 260 points leave 160
        // at level 2, then 10 at level 3.
        for (exp += points; exp >= g_expConfig.at(role.level); ++role.level) exp -= g_expConfig.at(role.level);
    }

    RoleProgress role{.level = 1};
    // What is left over towards the next level; after gain it is below the cost of the current
    // level.
    int exp = 0;
    std::set<int> completed;
};

TEST(SampleStory, CanBePlayedToItsEndOnItsOwnRewards) {
    StoryWalker walker;
    // The story moves on to the next id, of a task and then of a chapter, so a gap would end it early.
    int chapterId = 0;
    for (const auto& [id, chapter] : *g_tasksConfig) {
        // Ids must run 1, 2, 3 without a gap: ids 1, 2, 4 fail at the third, where 3 is expected.
        // The task counter starts again in each chapter.
        EXPECT_EQ(id, ++chapterId);
        int taskId = 0;
        for (const auto& [key, task] : chapter.tasks) {
            EXPECT_EQ(key, ++taskId) << "chapter " << id;
            walker.play(id, task);
        }
    }
    // The heroes who join after these two put on their rewards.
    for (const StoryRecruit& recruit : STORY_RECRUITS) EXPECT_NE(findTask(recruit.task), nullptr) << recruit.heroId;
}

TEST(SampleStory, StartsAndExitsLieOnWalkableGround) {
    for (const auto& [id, city] : g_sceneConfig) {
        // A city holds two points, and both are tested against its own path.
        EXPECT_TRUE(city.path.isWalkableAt(city.x, city.y)) << id;
        EXPECT_TRUE(city.path.isWalkableAt(city.tx, city.ty)) << id;
    }
    for (const auto& [id, copy] : g_copyConfig->story) {
        const Road& road = copy.level.road;
        EXPECT_TRUE(road.path.isWalkableAt(road.x, road.y)) << id;
    }
    for (const auto& [id, sect] : g_sectsConfig->list) {
        for (const auto& [floorId, floor] : sect.scene) {
            for (const FloorPortal& exit : floor.entry) EXPECT_TRUE(floor.road.path.isWalkableAt(exit.x, exit.y)) << id;
        }
    }
}

/// The name joins a talk line as any value joins its text, so a line says it between words: never at either end,
/// and never beside a stop or a comma, which would leave a blank before them.
TEST(SampleStory, TalkLinesSayTheRoleNameBetweenWords) {
    const auto expectTidy = [](std::string_view line) {
        // Lines without the placeholder are left out, empty ones included, so the rules on blanks
        // bind only lines that take the name.
        if (line.find("[name]") == std::string_view::npos) return;
        const std::string said = withRoleName(line, "Name");
        EXPECT_NE(said.front(), ' ') << said;
        EXPECT_NE(said.back(), ' ') << said;
        EXPECT_EQ(said.find("  "), std::string::npos) << said;
        // Both half-width and full-width stops are listed. The last two entries also catch a blank
        // after a full-width comma or stop.
        for (const std::string_view stop : {" ,", " .", " !", " ?", " ，", " 。", " ！", " ？", "， ", "。 "}) {
            EXPECT_EQ(said.find(stop), std::string::npos) << said;
        }
    };
    for (const auto& [edition, language] : {std::pair{"zh", Edition::Chinese}, std::pair{"vi", Edition::Vietnamese}}) {
        SCOPED_TRACE(edition);
        useTables(edition);
        loadTexts(language, {appPackageFolder()});
        for (const auto& [chapterId, chapter] : g_tasksConfig) {
            for (const auto& [taskId, task] : chapter.tasks) {
                for (const auto& [stepId, step] : task.target.step) {
                    for (const TalkLine& talk : step.dialog) expectTidy(talk.text);
                }
            }
        }
        for (const auto& [id, city] : g_sceneConfig) {
            for (const auto& [npcId, npc] : city.npc) expectTidy(npc.dialog);
        }
        for (const char* key : {"guide.label.start", "guide.labe.ten"}) expectTidy(commonText(key));
    }
    // The loop ends on the Vietnamese edition, so the Chinese tables and texts are loaded again
    // for whatever runs next.
    useTables("zh");
    loadTexts(Edition::Chinese, {appPackageFolder()});
}

}  // namespace
}  // namespace ink::test
