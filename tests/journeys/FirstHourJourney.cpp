// A new player's first hour, played as one game: from the start screen to the end of the second chapter.
//
// The player (tests/support/Player.h) does what the game points at, and nothing it does not: the guide's bubble, the
// talk, the tracker, the popups that a fight or a reward brings. So a step that leads nowhere, or a screen that keeps
// its player, stops the journey where it happened.

#include <algorithm>

#include "game/state/ItemStore.h"
#include "game/state/LoginState.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/ServerState.h"
#include "game/state/SkillStore.h"
#include "game/tables/xml_items.h"
#include "platform/base/Utf8.h"
#include "platform/engine/EditBox.h"
#include "sandbox/Accounts.h"
#include "sandbox/Belongings.h"
#include "tests/support/Player.h"

namespace ink::test {
namespace {

/// The book that the skill lesson of the second chapter has the player read.
constexpr int GUIDE_SKILL_BOOK = 400420;

class FirstHourJourney : public Journey {
protected:
    /// Plays on until the story reaches that task.
    void playUntil(QuestPosition goal) {
        player.playUntil([goal] { return currentTask.position() >= goal; });
    }

    Player player{*this};
};

TEST_BOTH_EDITIONS(FirstHourJourney, PlaysTheFirstTwoChapters) {
    launch();
    screenshot("first-hour/start");
    // A guest plays at once: the Chinese start screen offers the recommended server and a name, the Vietnamese
    // its list of servers and an empty field.
    if (edition == Edition::Vietnamese) {
        tap(server.state<sandbox::GameServers>().viList.back().name);
        type(waitFor<EditBox>(), "MinhAn");
    } else {
        tap(picture("UI/ui_7_35_1.png"));
    }
    screenshot("first-hour/new-role");
    tap("login.label.create");
    waitUntil([] { return g_isLoginInGame; }, 60);
    screenshot("first-hour/city");

    playUntil({1, 4});
    advance(3);
    screenshot("first-hour/chapter-1");
    playUntil({2, 1});
    EXPECT_TRUE(functionIsOpen(GameFunction::Equip)) << "the first chapter opens strengthening";
    playUntil({3, 1});
    advance(5);
    screenshot("first-hour/chapter-3");

    // The city's notice comes from the edition's own servers, in its language alone.
    ASSERT_FALSE(g_systemNotice.empty());
    for (const SystemNotice& notice : g_systemNotice) {
        const std::u32string letters = toCodePoints(notice.content);
        const bool hasHan =
            std::ranges::any_of(letters, [](char32_t letter) { return letter >= 0x4E00 && letter <= 0x9FFF; });
        const bool hasVietnamese =
            std::ranges::any_of(letters, [](char32_t letter) { return letter >= 0xC0 && letter <= 0x1EF9; });
        EXPECT_EQ(hasHan, edition == Edition::Chinese) << notice.content;
        EXPECT_EQ(hasVietnamese, edition == Edition::Vietnamese) << notice.content;
    }

    // The two chapters' rewards and lessons show on the player, as the server booked them.
    const auto& record = server.player().state<sandbox::RoleRecord>();
    EXPECT_EQ(g_leadHero.level, record.level);
    EXPECT_EQ(g_leadHero.money, record.money);
    EXPECT_GE(g_leadHero.level, 7);
    EXPECT_GT(g_leadHero.potential, 0) << "the status bar shows the formation's power";
    EXPECT_TRUE(std::ranges::any_of(allEquipments, [](const ItemInstance& item) {
        return item.isWorn() && item.lvl > 1;
    })) << "the strengthening lessons raised the worn items";
    const LearntSkill* bookSkill = findLearntSkill(g_leadHero.hero_id, g_items.at(GUIDE_SKILL_BOOK).skillID);
    EXPECT_TRUE(bookSkill && bookSkill->pos.has(SkillSlot::First)) << "the skill lesson put the book's skill in a slot";
    EXPECT_TRUE(std::ranges::any_of(allSkillInfo, [](const LearntSkill& skill) { return skill.level > 1; }))
        << "the skill lessons raised a skill";
}

}  // namespace
}  // namespace ink::test
