/*
 * Collects a real name and an identity number, tests them locally and sends them for verification.
 * `filterNumber` runs as the number box changes and keeps the last acceptable text. `commit`
 * registers this form as the asker before it sends, and the answer's handler relies on that to
 * ignore answers to other forms. A refusal leaves the form open, a success closes it.
 */
#include "game/screens/accounts/FCMAuthLayer.h"

#include "game/formulas/identityNumber.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_s2c.h"
#include "game/state/RealNameStore.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TextColumn.h"
#include "platform/base/Clock.h"
#include "platform/base/LocalTime.h"
#include "platform/engine/EditBox.h"

namespace ink {
namespace {

constexpr Size FORM{415, 272.5};
constexpr Size BUTTON{110, 26};
constexpr Color EXAMPLE_GREY{170, 170, 170};

int currentYear() {
    // Read again at each commit, so a form left open over New Year is tested against the new year.
    return localDateTime(Clock::seconds()).year;
}

}  // namespace

void FCMAuthLayer::show() {
    openScreen<FCMAuthLayer>();
}

void FCMAuthLayer::showAuthResult(bool verified) {
    if (!verified) return showTip("fcm.label.IDerror");
    close();
    showTip("fcm.label.authSuccess");
}

FCMAuthLayer::FCMAuthLayer() : Dialog(FORM, "UI/ui_13_403.png", Z_TIP) {
    setTitle(commonText("common.label.fcmSys"));
    addRules();
    nameBox = addField("fcm.label.name", "fcm.label.nameEg", 100);
    numberBox = addField("fcm.label.IDNO", "fcm.label.IDEg", 68).limited(IDENTITY_NUMBER_LENGTH);
    numberBox->changed.connect(*this, [this] { filterNumber(); });
    // The answer is of what this form holds: a form opened since holds nothing that it verified or refused.
    realNameAnswered.connect(*this, [this](const Asker& asker, bool verified) {
        if (asker.stillOn(*this)) showAuthResult(verified);
    });
    panel()
        .add<TextButton>(
            commonText("fcm.label.commit"), [this] { commit(); }, BUTTON)
        .at(FORM.width / 2, 30);
}

void FCMAuthLayer::addRules() {
    constexpr Size VIEW{371, 116};
    constexpr double INDENT = 16;
    auto& rules = panel().add<TextColumn>(VIEW).at(22, 122);
    for (const char* key : {"fcm.label.ruleTitle", "fcm.label.rule1", "fcm.label.rule2", "fcm.label.rule3"}) {
        const double top = rules.addText(commonText(key), 12, TEXT_PLAIN, INDENT, 4).position().y;
        // The bullet takes its height from the text just added, so it stays beside its rule
        // however many lines the earlier rules took.
        rules.column().add<DynamicSprite>("UI/ui_4_86_1.png").sized(10, 10).at(6, top - 7);
    }
    rules.finish();
}

EditBox& FCMAuthLayer::addField(const char* labelKey, const char* exampleKey, double y) {
    panel().add<Label>(commonText(labelKey), 12, TEXT_HEADING).anchored(Anchor::Right).at(92, y).fitted(74);
    panel().add<Label>(commonText(exampleKey), 10, EXAMPLE_GREY).anchored(Anchor::Left).at(264, y).fitted(134);
    return panel().add<EditBox>(Size{160, 24}).at(178, y);
}

void FCMAuthLayer::filterNumber() {
    // The whole text is checked, not only what it gained: a letter typed between digits, or over a selection that it
    // shortens, would otherwise stay.
    if (!mayBeInIdentityNumber(numberBox->text())) return numberBox->setText(acceptedNumber);
    acceptedNumber = numberBox->text();
}

void FCMAuthLayer::commit() {
    const Packet_C2S_AvoidSystemAuth request{.name = nameBox->text(), .idcard = numberBox->text()};
    if (request.name.empty() || !isAdultIdentityNumber(request.idcard, currentYear()))
        return showTip("fcm.label.IDerror");
    // Asked only after the local tests, so that a form they refuse leaves no asker behind. If
    // `begin` declines, nothing is sent.
    if (!realNameAskers.begin(Asker(*this))) return;
    sendAndWait<Packet_S2C_AvoidSystemAuthResult>(request);
}

const ListedScreen<FCMAuthLayer> listed;

}  // namespace ink
