#include <functional>
#include <numeric>

#include <gtest/gtest.h>

#include "game/formulas/WordSpacing.h"
#include "game/screens/roulette/RouletteLayer.h"
#include "game/state/ChampionStore.h"
#include "game/state/ChatMarkup.h"
#include "game/tables/Texts.h"

namespace ink::test {
namespace {

std::string joined(const std::array<std::string, 5>& words) {
    return std::accumulate(words.begin(), words.end(), std::string{});
}

// Lines built of a text and what follows it read as one sentence: Chinese runs on as it stands, Vietnamese goes on
// after a comma in small letters, or after a colon with no blank before it, rather than starting a second phrase.
TEST(NoticeSentence, ATextAndWhatFollowsItReadAsOneSentence) {
    struct Case {
        const char* what;
        std::function<std::string()> line;
        std::string chinese, vietnamese;
    };
    const std::vector<Case> cases{
        {"another player's win on the wheel",
         [] { return joined(rouletteLogWords(commonText("roulette.label.minite", 5), "Lan", "Vàng * 10")); },
         "5分钟前恭喜Lan获得了Vàng * 10", "5 phút trước, chúc mừng Lan nhận được Vàng * 10"},
        {"the player's own win on the wheel",
         [] { return joined(rouletteLogWords(commonText("roulette.label.hour", 2), "", "Vàng * 10")); },
         "2小时前获得了Vàng * 10", "2 giờ trước, nhận được Vàng * 10"},
        {"a timed notice of the championship, its text as each edition's table gives it",
         [] {
             return championNoticeLine(MASTER_MATCH, writesWordsApart() ? ": sắp hết hạn đăng ký." : "报名即将截止。")
                 .str();
         },
         "宗师论剑报名即将截止。", "Luận Kiếm Tông Sư: sắp hết hạn đăng ký."},
    };
    for (const Edition edition : {Edition::Chinese, Edition::Vietnamese}) {
        loadTexts(edition, {appPackageFolder()});
        for (const Case& entry : cases)
            EXPECT_EQ(entry.line(), edition == Edition::Chinese ? entry.chinese : entry.vietnamese) << entry.what;
    }
    loadTexts(Edition::Chinese, {appPackageFolder()});
}

}  // namespace
}  // namespace ink::test
