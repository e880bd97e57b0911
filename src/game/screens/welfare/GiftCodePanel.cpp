/*
 * Takes a gift code from the player and sends it to be redeemed. The text is checked for being
 * empty or too long before a request goes out, and each failed check ends in a tip with the panel
 * still open. An accepted code comes back by a signal, which closes the panel only if it is the
 * one that asked.
 */
#include "game/screens/welfare/GiftCodePanel.h"

#include "game/channel/ChannelRecord.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_s2c.h"
#include "game/state/GiftCodeStore.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/WebPage.h"
#include "platform/engine/EditBox.h"

namespace ink {
namespace {

constexpr Size FRAME{300, 150};
constexpr Size FIELD{204, 27.5};
constexpr Point FIELD_CENTER{180, 74};
constexpr Size BUTTON{80, 24};

}  // namespace

const ListedScreen<GiftCodePanel> listed;

void GiftCodePanel::show() {
    openScreen<GiftCodePanel>();
}

GiftCodePanel::GiftCodePanel() : Dialog(FRAME, "UI/ui_13_405.png") {
    setTitle(commonText("gift.label.name")).setY(FRAME.height - 19);
    panel().add<DynamicSprite>("UI/ui_13_407.png").sized(56, 56).at(44, 82);
    panel().add<Label>(commonText("gift.label.putIn"), 11, TEXT_PLAIN).anchored(Anchor::Left).at(80, 100).fitted(200);
    panel().add<DynamicSprite>("UI/ui_13_406.png").sized(FIELD).at(FIELD_CENTER);
    field = panel().add<EditBox>(FIELD).at(FIELD_CENTER).bare();

    Node& buttons = panel().add();
    const auto redeemCode = [this] { redeem(); };
    const ButtonArt art = buttonTrio("UI/ui_7_42");
    buttons.add<TextButton>(art, commonText("gift.label.getGift"), redeemCode, BUTTON);
    // The button to the gift page exists only where the platform names such a page; its address is
    // copied into the handler.
    if (g_platform.giftUrl) {
        const auto openGiftPage = [page = *g_platform.giftUrl] { openWebPage(page); };
        buttons.add<TextButton>(art, commonText("gift.label.newGet"), openGiftPage, BUTTON);
    }
    // Called after the buttons are added, so that one button or two are centred alike.
    arrangeInRow(buttons, {FRAME.width / 2, 30}, 24);

    // A code redeemed closes the panel that sent it and waits for it, not one opened since.
    giftCodeRedeemed.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this)) closeScreen<GiftCodePanel>();
    });
}

void GiftCodePanel::redeem() {
    // Read once, so the checks and the request see the same text. The length is counted in bytes:
    // a character of several bytes counts as several, and a code of exactly MAX_GIFT_TICKET_LEN
    // still passes.
    const std::string code = field->text();
    if (code.empty()) return showTip("gift.label.noNumber");
    // Cut to the request's field, it would be another code.
    if (std::ssize(code) > MAX_GIFT_TICKET_LEN) return showTip("gift.label.illegal");

    // If begin refuses the asker, no request goes out.
    if (!giftCodeAskers.begin(Asker(*this))) return;
    sendAndWait<Packet_S2C_ExternalAccountGiftPayResult>(Packet_C2S_ExternalAccountGiftPay{code});
}

}  // namespace ink
