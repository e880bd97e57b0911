#include "game/screens/innerforce/InnerForcePractice.h"

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_s2c_innerforce.h"
#include "game/state/CultivationChoices.h"
#include "game/state/InnerForceStore.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "platform/base/Numbers.h"

namespace ink {

void practiseInnerForce(const Owner& asker, PracticeKind kind, int count) {
    if (const auto refusal = practiceRefusal(kind, count)) return showTip(*refusal);

    const auto practise = [kind, count] {
        const Packet_C2S_PracticeInnerForce request{kind, count};
        if (innerForce.practice.begin(request, PRACTICE_TIMEOUT))
            sendAndWait<Packet_S2C_PracticeInnerForceResult>(request, {.timeout = PRACTICE_TIMEOUT});
    };
    if (kind == PracticeKind::Pills) return practise();
    const std::vector<TextRun> question{
        {commonText("item.is.cost"), Color::WHITE},
        {joinWords({formatWhole(goldPracticeTotal(count)), commonText("item.text.gold")}), Color::YELLOW},
        {commonText("inner.text.pratise"), Color::WHITE}};
    confirmPrice(asker, g_goldPractiseTip, question, practise, "common.text.yes", "common.text.no");
}

}  // namespace ink
