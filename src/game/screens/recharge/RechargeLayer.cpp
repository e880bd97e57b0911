/*
 * A form that tops up with a scratch card. The player picks a card type from a drop-down list and
 * enters serial and code; sendCard checks that they are filled in, sends the card and shows the
 * busy indicator. The answer may come after the wait has run out or the form has closed, so its
 * handler looks the form up again and either passes the answer to showAnswer or tells a refusal
 * directly. The form counts accepted cards and remembers the last one, to keep quiet about a
 * repeat of it that is refused.
 */
#include "game/screens/recharge/RechargeLayer.h"

#include "game/channel/TopUp.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/List.h"
#include "platform/base/Strings.h"
#include "platform/engine/EditBox.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

// Only operation is sent with the card; shown is just the text on screen and can be reworded
// freely.
struct CardType {
    const char* shown;
    const char* operation;
};

/// In the list's order; the position, from 1, is the chosen type.
const List<CardType> CARD_TYPES{{"Thẻ Viettel", "ViettelCard"}, {"Thẻ Mobi", "MobiCard"}, {"Thẻ Vina", "VinaCard"},
                                {"Thẻ VTC", "VtcCard"},         {"Thẻ Gate", "FptCard"},  {"Thẻ Mobay", "MCCard"}};

constexpr double CAPTION_X = 24;
constexpr double VALUE_X = 150;
constexpr Size FIELD{170, 24};
constexpr double TYPE_Y = 178;
/// Six lines of it end above the top-up button.
constexpr double LINE = 18;

// Lets a number be typed in groups: "1234 5678" becomes "12345678". Other white space stays.
std::string withoutSpaces(const std::string& text) {
    return replaceAll(text, " ", "");
}

/// A refused card says why, wherever the player has gone; an accepted one says nothing, as its gold tells of it.
void tellRefusal(const TopUpAnswer& answer) {
    switch (answer.outcome) {
        case TopUpAnswer::Outcome::Accepted: return;
        case TopUpAnswer::Outcome::Refused: return showTipText(answer.desc);
        case TopUpAnswer::Outcome::Failed: return showTip("network.tip.error1");
    }
}

}  // namespace

void RechargeLayer::show() {
    openScreen<RechargeLayer>();
}

RechargeLayer::RechargeLayer() : Dialog(SIZE) {
    setTitle("Hãy chọn loại thẻ.");
    panel().add<Label>("Thông tin nạp thẻ", 12, TEXT_HEADING).at(SIZE.width / 2, 208).fitted(SIZE.width - 40);

    addRow("Loại thẻ:", TYPE_Y);
    panel().add<DynamicScale9Sprite>("UI/ui_13_138.png", FIELD).anchored(Anchor::Left).at(VALUE_X, TYPE_Y);
    typeBox = panel().add<Label>("- Chọn loại thẻ -", 11).at(VALUE_X + FIELD.width / 2, TYPE_Y).fitted(FIELD.width - 8);
    panel()
        .add<PictureButton>(buttonPair("UI/ui_7_3"), Size{20, 20}, [this] { setState(!listOpen); })
        .at(VALUE_X + FIELD.width + 14, TYPE_Y);

    addRow("Serial:", 148);
    serialField = panel().add<EditBox>(FIELD).anchored(Anchor::Left).at(VALUE_X, 148);
    addRow("Mã thẻ:", 118);
    codeField = panel().add<EditBox>(FIELD).anchored(Anchor::Left).at(VALUE_X, 118);
    addRow("Tên tài khoản game:", 88);
    // Account and server are there for the player to read; sendCard puts neither into the card.
    accountName = panel()
                      .add<Label>(g_leadHero.rolename, 11, Color::YELLOW)
                      .anchored(Anchor::Left)
                      .at(VALUE_X, 88)
                      .fitted(FIELD.width);
    addRow("Server:", 64);
    serverName = panel()
                     .add<Label>(preferences().getString(pref::SER_NAME), 11, Color::YELLOW)
                     .anchored(Anchor::Left)
                     .at(VALUE_X, 64)
                     .fitted(FIELD.width);
    panel()
        .add<TextButton>(
            buttonPair("UI/ui_7_9"), "Nạp thẻ", [this] { sendCard(); }, Size{100, 30})
        .at(SIZE.width / 2, 28);

    // setState reaches into the list, both fields and both names, so it has to come after all of
    // them are built.
    addTypeList();
    setState(false);
}

void RechargeLayer::addRow(std::string_view caption, double y) {
    panel().add<Label>(caption, 11, TEXT_PLAIN).anchored(Anchor::Left).at(CAPTION_X, y).fitted(VALUE_X - CAPTION_X - 4);
}

void RechargeLayer::addTypeList() {
    // Six lines give 6 * 18 + 8 = 116. The list hangs from the type field's lower edge at 178 - 12
    // = 166 and so ends at 50, over the four rows below; the top-up button reaches up to 43.
    const double height = static_cast<double>(CARD_TYPES.size()) * LINE + 8;
    auto& list = panel().add<DynamicScale9Sprite>("UI/ui_13_13.png", Size{FIELD.width, height});
    list.anchored(Anchor::TopLeft).at(VALUE_X, TYPE_Y - FIELD.height / 2).z(1);
    for (int type = 1; type <= static_cast<int>(CARD_TYPES.size()); ++type) {
        // The type is captured by value, since the loop variable is gone when a line is tapped.
        auto& line = list.add<Button>(Size{FIELD.width - 8, LINE - 2}, [this, type] { chooseType(type); });
        line.at(FIELD.width / 2, height - 4 - (type - 0.5) * LINE);
        line.add<Label>(CARD_TYPES.at(type).shown, 11).at(line.size().center()).fitted(FIELD.width - 16);
    }
    typeList = list;
}

// The one place that switches between list and fields, so that listOpen and what is visible stay
// in step. The fields are disabled as well as hidden while the list lies over them.
void RechargeLayer::setState(bool open) {
    listOpen = open;
    typeList->setVisible(open);
    for (EditBox* field : {&*serialField, &*codeField}) {
        field->setVisible(!open);
        field->setEnabled(!open);
    }
    // The list's panel lets what lies under it show through.
    for (Label* name : {&*accountName, &*serverName}) name->setVisible(!open);
}

void RechargeLayer::chooseType(int type) {
    chosenType = type;
    typeBox->setText(CARD_TYPES.at(type).shown);
    setState(false);
}

void RechargeLayer::sendCard() {
    if (serialField->text().empty()) return showTip("user.tip.emptyLoginID");
    if (codeField->text().empty()) return showTip("user.tip.emptyLoginPwd");
    // Types count from 1, so 0 stands for no choice yet and must not reach CARD_TYPES below.
    if (chosenType == 0) return showTip("recharge.label.cardTypeNull");

    const ScratchCard card{.serial = withoutSpaces(serialField->text()),
                           .pin = withoutSpaces(codeField->text()),
                           .operation = CARD_TYPES.at(chosenType).operation};
    // The answer outlives the form: one that comes after the indicator gave up tells nothing over the form, which is
    // the player's again, but is told once the form that sent the card has closed.
    const WaitingAsker asker(*this, REPLY_TIMEOUT);
    // The handler holds copies and no pointer to the form, which may be closed before the answer
    // comes. The count of accepted cards is taken now, at sending, for showAnswer to compare with.
    sendScratchCard(
        Owner::forever(), card,
        busyUntilDone({.timeout = REPLY_TIMEOUT}, [asker, card, accepted = acceptances](const TopUpAnswer& answer) {
            RechargeLayer* form = findOpen<RechargeLayer>();
            // A form opened since is not the one that sent the card, so it gets no part in this
            // answer.
            if (!form || !asker.stillOn(*form)) return tellRefusal(answer);
            form->showAnswer(answer, card, accepted, asker.isWaiting());
        }));
}

void RechargeLayer::showAnswer(const TopUpAnswer& answer, const ScratchCard& card, int acceptedWhenSent, bool waited) {
    // Neither part contains a space any more, so the joined text is unambiguous: "12 3" and "1 23"
    // are different cards.
    const std::string sent = card.serial + ' ' + card.pin;
    // Covers a card sent twice because the first wait ran out. Both sendings note a count of 0;
    // the first is accepted and makes it 1, so the refusal of the second finds 1 against 0 and the
    // same card, and is dropped. Sent once more after that, the card notes 1, and its refusal is
    // told.
    if (answer.outcome != TopUpAnswer::Outcome::Accepted && acceptances != acceptedWhenSent && sent == lastAccepted) {
        return;
    }
    // The gold comes with the recharge notices.
    if (answer.outcome == TopUpAnswer::Outcome::Accepted) {
        // Counted before waited is looked at, as an acceptance that comes late must silence the
        // repeat too.
        ++acceptances;
        lastAccepted = sent;
    }
    if (waited) tellRefusal(answer);
}

const UnlistedScreen<RechargeLayer> unlisted{"the recharge of the Vietnamese builds; the test build lists packages",
                                             [] { RechargeLayer::show(); }};

}  // namespace ink
