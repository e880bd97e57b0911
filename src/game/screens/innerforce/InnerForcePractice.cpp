/*
 * Takes one practice request from the check, through the question about gold, to the send; single
 * and batch practice differ only in `count`.
 */
#include "game/screens/innerforce/InnerForcePractice.h"

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_s2c_innerforce.h"
#include "game/state/CultivationChoices.h"
#include "game/state/InnerForceStore.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Label.h"

namespace ink {

void practiseInnerForce(Owner& asker, PracticeKind kind, int count, const std::function<void(bool)>& whileAsked) {
    constexpr double QUESTION_WIDTH = 233;
    if (const auto refusal = practiceRefusal(kind, count)) return showTip(*refusal);

    // Holds copies and an `Asker` instead of references to the arguments, because the question may
    // be answered long after this call has returned.
    const auto practise = [kind, count, sender = Asker(asker)] {
        const Packet_C2S_PracticeInnerForce request{kind, count};
        // Nothing is sent unless `practicesSent` accepts the entry. Both use the same timeout, so
        // the entry and the wait for its reply run equally long.
        if (practicesSent.begin({request, sender}, PRACTICE_TIMEOUT))
            sendAndWait<Packet_S2C_PracticeInnerForceResult>(request, {.timeout = PRACTICE_TIMEOUT});
    };
    // On this path `whileAsked` is never called.
    if (kind == PracticeKind::Pills || !g_goldPractiseTip.asks()) return practise();

    auto question = std::make_unique<Label>(std::vector<TextRun>{
        {commonText("item.is.cost"), Color::WHITE},
        {joinWords({formatWhole(goldPracticeTotal(count)), commonText("item.text.gold")}), Color::YELLOW},
        {commonText("inner.text.pratise"), Color::WHITE}});
    question->wrapped(QUESTION_WIDTH, Align::Center);
    // `whileAsked` is empty by default, and calling an empty `std::function` throws.
    const auto answered = [whileAsked] {
        if (whileAsked) whileAsked(false);
    };
    if (whileAsked) whileAsked(true);
    confirm(asker, g_goldPractiseTip, std::move(question),
            [practise, answered] {
                answered();
                practise();
            },
            {.yesLabel = commonText("common.text.yes"),
             .noLabel = commonText("common.text.no"),
             .onNo = answered,
             .checkLabel = commonText("item.no.tip")});
}

}  // namespace ink
