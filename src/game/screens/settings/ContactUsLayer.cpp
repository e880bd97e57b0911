/*
 * Builds the feedback form beside the channel's contact lines and sends what the player writes.
 * The form's state is a draft kept outside the screen: the category buttons and both text fields
 * write into it as they change, showDraft() puts it back into the widgets, and send() takes the
 * letter from it. The reply to a send records the time of a successful delivery, which holds off
 * the next send, and empties the draft if its wording is still the one that was sent.
 */
#include "game/screens/settings/ContactUsLayer.h"

#include "game/channel/ChannelRecord.h"
#include "game/channel/Reports.h"
#include "game/screens/accounts/AccountRegisterLayer.h"
#include "game/state/RoleStore.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Clock.h"
#include "platform/engine/EditBox.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr int CATEGORY_COUNT = 3;
constexpr int SECONDS_BETWEEN_SENDS = 180;
constexpr double FIELD_LEFT = 48;
constexpr double CATEGORY_Y = 222, TITLE_Y = 190, CONTENT_Y = 158;

struct Draft {
    int category = 0;
    std::string title, content;
};

// Both references lead to values held outside the layer, so closing the screen touches neither,
// and a reply that arrives with no screen open can still use them. lastDelivery stays empty until
// a first delivery succeeds.
auto& draft = runStore<Draft>();
auto& lastDelivery = runStore<std::optional<std::int64_t>>();

}  // namespace

const ListedScreen<ContactUsLayer> listed;

void ContactUsLayer::show() {
    openScreen<ContactUsLayer>();
}

ContactUsLayer::ContactUsLayer() : SettingsDialog("UI/545.png") {
    for (const auto& [key, y] : {std::pair{"battle.label.type", CATEGORY_Y},
                                 {"contact.us.title", TITLE_Y},
                                 {"mail.label.content", CONTENT_Y}}) {
        panel()
            .add<Label>(commonText(key), 11, TEXT_HEADING)
            .anchored(Anchor::Right)
            .at(FIELD_LEFT - 2, y)
            .boxed({36, 28});
    }
    addCategories();
    addFields();
    addContactLines();
    // Reaches through the handles that addCategories() and addFields() fill, so it has to come
    // after both.
    showDraft();

    const ButtonArt art = buttonPair("UI/ui_7_65");
    panel()
        .add<TextButton>(
            art, commonText("common.label.close"), [this] { close(); }, Size{80, 26})
        .at(140, 28);
    panel()
        .add<TextButton>(
            art, commonText("battle.label.sendreport"), [this] { send(); }, Size{80, 26})
        .at(275, 28);
}

void ContactUsLayer::addCategories() {
    categories = panel().add<InkSingleMenu>();
    for (int category = 0; category < CATEGORY_COUNT; ++category) {
        // The marks stand at x 57, 129 and 201. A caption starts 10 further right and is fitted to
        // 42, so the first ends at 109, short of the second mark's left edge at 121.
        const double x = FIELD_LEFT + 9 + 72 * category;
        constexpr Size MARK{16, 16};
        auto& choice = categories->add<PictureButton>(ButtonArt{"UI/ui-12-01.png", "UI/ui-12-01.png"}, MARK,
                                                      [category] { draft.category = category; });
        choice.at(x, CATEGORY_Y)
            .face(Face::Selected)
            ->add<DynamicSprite>("UI/ui-12-02.png")
            .sized(MARK)
            .at(MARK.center());
        panel()
            .add<Label>(numberedText("contact.us.tip", category), 10, TEXT_PLAIN)
            .anchored(Anchor::Left)
            .at(x + 10, CATEGORY_Y)
            .fitted(42);
    }
}

void ContactUsLayer::addFields() {
    // The box is 6 smaller than its frame each way and centred in it, leaving a rim of 3 all
    // round: a frame of 204.5 by 28.5 gets a box of 198.5 by 22.5.
    const auto addField = [this](const std::string& frame, Size size, double top, const std::string& hint) -> EditBox& {
        Node& back = panel().add<DynamicScale9Sprite>(frame, size).anchored(Anchor::TopLeft).at(FIELD_LEFT, top);
        return back.add<EditBox>(Size{size.width - 6, size.height - 6}, hint, 10).at(size.center()).bare();
    };
    titleBox = addField("UI/ui_13_409.png", {204.5, 28.5}, TITLE_Y + 14, {}).limited(20);
    contentBox = addField("UI/ui_13_634.png", {204.5, 93.5}, CONTENT_Y + 12, commonText("contact.us.tipAdvice"));
    contentBox->limited(130).multiline();
    // Both fields are kept as they are typed, so the letter that is sent is the one that the player sees.
    titleBox->changed.connect(*this, [this] { draft.title = titleBox->text(); });
    contentBox->changed.connect(*this, [this] { draft.content = contentBox->text(); });
}

void ContactUsLayer::addContactLines() {
    // Ten units short of the picture's own 158.5 by 168, which would run over the panel's right border from here.
    panel().add<DynamicSprite>("UI/ui_13_635.png").sized(148, 157).anchored(Anchor::TopLeft).at(256, 233);
    // The picture is a plain frame; a letter on its upper half, clear of the contact lines, says what it is for.
    panel().add<DynamicSprite>("UI/contact_emblem.png").at(330, 188);
    double y = 134;
    for (const std::string& line : g_platform.contactUs) {
        panel().add<Label>(line, 9, TEXT_PLAIN).anchored(Anchor::Left).at(261, y).fitted(138);
        y -= 15;
    }
    if (!g_platform.group_qq) return;
    // From 48, a width of 204 ends at 252, just left of the contact picture, which starts at 256.
    panel().add<Label>(*g_platform.group_qq, 11, Color::YELLOW).anchored(Anchor::Left).at(FIELD_LEFT, 62).fitted(204);
}

void ContactUsLayer::showDraft() {
    // at() throws for an index without a button, so the draft's category has to stay between 0 and
    // CATEGORY_COUNT - 1.
    categories->singleSelectItem(*categories->items().at(draft.category));
    titleBox->setText(draft.title);
    contentBox->setText(draft.content);
}

void ContactUsLayer::send() {
    if (isPlayingAsGuest()) {
        close();
        return showNotice(runningScene(), commonText("contact.tip.bindAccount"), AccountRegisterLayer::show);
    }
    // Only a successful delivery starts this wait, so a failed send can be tried again at once.
    // Exactly 180 seconds after a delivery a send is still refused; at 181 it passes.
    if (lastDelivery && Clock::seconds() - *lastDelivery <= SECONDS_BETWEEN_SENDS) return showTip("contact.us.tipCD");
    if (draft.title.empty() || draft.content.empty()) return showTip("contact.us.null");

    // The form counts categories from 0 and the service's groups start at 1, so the third button,
    // category 2, goes out as group 3.
    const Feedback feedback{.group = draft.category + 1,
                            .serverID = storedServerID(),
                            .rolename = g_leadHero.rolename,
                            .title = draft.title,
                            .content = draft.content};
    // The reply may come after the screen has closed, so the callback captures a copy of the draft
    // and not the screen.
    sendFeedback(Owner::forever(), feedback, [sent = draft](bool delivered) {
        if (!delivered) return showTip("contact.us.failed");
        lastDelivery = Clock::seconds();
        showTip("contact.us.success");
        // What the player has begun to write since is another letter, which the delivery of this one must not wipe.
        if (draft.title != sent.title || draft.content != sent.content) return;
        // This also sets the category back to 0. An open form still shows the delivered letter, so
        // it has to be filled again from the empty draft.
        draft = {};
        if (auto* screen = findOpen<ContactUsLayer>()) screen->showDraft();
    });
}

}  // namespace ink
