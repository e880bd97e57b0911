#include "game/screens/settings/AccountSafeLayer.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/state/Store.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/Clocks.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/EditBox.h"
#include "platform/shell/Credentials.h"

namespace ink {
namespace {

constexpr int RESEND_SECONDS = 60;
constexpr double CHECK_PATIENCE = 5;
constexpr double CODE_PATIENCE = 2;
constexpr double BIND_PATIENCE = 10;
constexpr double MIDDLE = SettingsDialog::PANEL.width / 2;
constexpr Color HINT{255, 249, 207};
constexpr Color CALM{0, 204, 102};
constexpr Color STRESSED{204, 51, 0};

/// It goes on while the screen is closed.
auto& resendWait = runStore<Countdown>();

struct BindingReward {
    std::string name, icon;
    int quality{}, count{};
};

std::vector<BindingReward> bindingRewards() {
    std::vector<BindingReward> rewards{{commonText("common.label.gold"), "Equipment/1180003.png", 4, 100},
                                       {commonText("common.label.money"), "Equipment/1180004.png", 0, 500'000}};
    for (const int id : {400241, 400144}) {
        if (const ItemConfig* item = g_items.find(id))
            rewards.push_back({item->itemName, item->iconPath(), item->quality, 10});
    }
    return rewards;
}

/// The words in braces stand out.
std::vector<TextRun> stressBraces(const std::string& text) {
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) return {{text, CALM}};
    return {{text.substr(0, open), CALM},
            {text.substr(open + 1, close - open - 1), STRESSED},
            {text.substr(close + 1), CALM}};
}

/// Tells of a network failure, while the player still waits.
template <typename Reply>
bool hasArrived(const std::optional<Reply>& reply, bool waited = true) {
    if (!reply && waited) showTip("network.tip.error1");
    return reply.has_value();
}

/// A status that the texts do not name yet is told as the request's failure, rather than as a missing text.
void showCodeTip(int status) {
    const std::string* text = findText(fmt::format("phone.tip.error{}", status));
    showTipText(text ? *text : commonText("phone.tip.error"));
}

/// Only success, a wrong code and an expired one have words of their own; every other status is a failed binding.
void showBindingTip(int status) {
    const bool hasOwnWords = status == 0 || status == 4 || status == 5;
    showTip(hasOwnWords ? fmt::format("verify.tip.error{}", status) : std::string("verify.tip.error"));
}

}  // namespace

const ListedScreen<AccountSafeLayer> listed;

void AccountSafeLayer::show() {
    // The hub that asked has closed: a failure is told whenever it comes, but an answer after the wait gave up opens
    // nothing over where the player has gone on.
    curl_check_bind_phone(runningScene(), storedUserID(),
                          busyUntilAnswered({.timeout = CHECK_PATIENCE}, [](const auto& state, bool waited) {
                              if (hasArrived(state) && waited) openScreen<AccountSafeLayer>(*state);
                          }));
}

AccountSafeLayer::AccountSafeLayer(PhoneState state) : SettingsDialog("UI/474.png", Z_POPUP) {
    useWindowCloseButton();
    panel().add<Label>(stressBraces(commonText("account.label.safeTip1")), 11).at(MIDDLE, 234).fitted(375);
    panel().add<Label>(stressBraces(commonText("account.label.safeTip2")), 11).at(MIDDLE, 218).fitted(375);
    for (const double y : {206, 102}) panel().add<DynamicSprite>("UI/ui_13_404.png").sized(380, 2).at(MIDDLE, y);

    if (state == PhoneState::Bound) {
        addBoundView();
    } else {
        addForm();
    }
    addRewards(state);
}

void AccountSafeLayer::addBoundView() {
    // The name's placeholder is the second.
    const auto bound = coloredText("account.label.safeTip3", HINT, {{}, {storedUserID(), Color::GREEN}});
    panel().add<Label>(bound, 13).at(MIDDLE, 170).fitted(370);
    panel().add<Label>(commonText("account.label.safeTip4"), 12, HINT).at(MIDDLE, 136).boxed({360, 36});
}

void AccountSafeLayer::addForm() {
    passwordBox = addRow(commonText("common.label.password"), 185, 30).masked();
    passwordHint = addHint(commonText("account.label.safeTip5"), 185);
    if (isSocialLogin()) {
        passwordBox->setText(readCredential());
        passwordBox->setEnabled(false);
    }

    phoneBox = addRow(commonText("account.label.phone"), 154, 16);
    const ButtonArt art = buttonTrio("UI/ui_7_65");
    codeButton = panel()
                     .add<TextButton>(
                         art, "", [this] { requestCode(); }, Size{96, 24})
                     .anchored(Anchor::Left)
                     .at(266, 154);
    startResendClock();
    resendClock->showNow();

    codeBox = addRow(commonText("account.label.verify"), 123, 16);
    codeHint = addHint(commonText("account.label.safeTip6"), 123);
    panel()
        .add<PictureButton>(buttonPair("UI/ui_7_36"), Size{96, 32}, [this] { checkPasswordAndBind(); })
        .at(345, 56)
        .withPicture("UI/475.png");
}

EditBox& AccountSafeLayer::addRow(const std::string& label, double y, int limit) {
    panel().add<Label>(label, 12, TEXT_HEADING).anchored(Anchor::Right).at(100, y).fitted(80);
    return panel().add<EditBox>(Size{150, 24}).at(182, y).limited(limit);
}

Label& AccountSafeLayer::addHint(const std::string& text, double y) {
    return panel().add<Label>(text, 10, HINT).anchored(Anchor::Left).at(266, y).fitted(132);
}

void AccountSafeLayer::addRewards(PhoneState state) {
    const std::vector<BindingReward> rewards = bindingRewards();
    const bool isSpread = state == PhoneState::Bound;
    const double step = isSpread ? PANEL.width / static_cast<double>(rewards.size() + 1) : 66;
    double x = isSpread ? step : 54;
    for (const BindingReward& reward : rewards) {
        auto& frame = panel().add<QualityFrame>(reward.quality).at(x, 70);
        frame.addPicture(reward.icon);
        if (state == PhoneState::Unbound)
            frame.add<DynamicActionSprite>("Effect/1320104", 0.1).at(QualityFrame::SIZE.center());
        panel()
            .add<Label>(fmt::format("{}*{}", reward.name, reward.count), 9, qualityColor(reward.quality))
            .at(x, 33)
            .boxed({64, 28}, Align::Center, VerticalAlign::Top);
        x += step;
    }
}

void AccountSafeLayer::startResendClock() {
    resendClock = std::make_unique<CountdownCaption>(
        std::vector<Button*>{&*codeButton}, [] { return resendWait; },
        CountingCaption{.words = [](int seconds) { return std::to_string(seconds); }, .fontSize = 12},
        [this] { showCodeButton(); });
}

void AccountSafeLayer::showCodeButton() {
    codeButton->setEnabled(true);
    codeButton->captioned(commonText("account.label.getPhoneCode"), 11, HINT);
}

void AccountSafeLayer::requestCode() {
    if (phoneBox->text().empty()) return showTip("account.label.safeTip7");
    resendWait = Countdown::startingNow(RESEND_SECONDS);
    // The wait's second starts with the request, and the count shows from its first tick on: until then the button
    // keeps its words, in red.
    startResendClock();
    codeButton->setEnabled(false);
    codeButton->caption().setColor(Color::RED);
    codeWait = WaitingAsker(*this, CODE_PATIENCE);
    curl_get_phone_code(*this, storedUserID(), phoneBox->text(),
                        busyUntilDone({.timeout = CODE_PATIENCE}, [this](const auto& reply) {
                            // Once the wait has given up the form is the player's again: a late answer keeps its code
                            // for the binding, and tells nothing over the form.
                            const bool waited = codeWait.isWaiting();
                            if (!hasArrived(reply, waited)) return;
                            if (waited) showCodeTip(reply->status);
                            if (reply->smsid) smsid = reply->smsid;
                        }));
}

bool AccountSafeLayer::checkFields() {
    passwordHint->setColor(HINT);
    codeHint->setColor(HINT);
    // A social login may have no password at all, and cannot type one.
    if (passwordBox->text().empty() && !isSocialLogin()) {
        passwordHint->setColor(Color::RED);
        showTip("user.tip.emptyLoginPwd");
    } else if (phoneBox->text().empty()) {
        showTip("account.label.safeTip7");
    } else if (codeBox->text().empty()) {
        codeHint->setColor(Color::RED);
        showTip("account.label.safeTip8");
    } else {
        return true;
    }
    return false;
}

void AccountSafeLayer::checkPasswordAndBind() {
    if (!checkFields()) return;
    // A social login has no password to check, and waits for its binding with no indicator.
    if (isSocialLogin()) return bind(bindings, std::nullopt);

    // One indicator waits for the check and the binding; when no code has been sent, nothing more is asked and it
    // stays up to its time-out.
    const ProgressHUD::Hold wait = busyUntilReleased({.timeout = BIND_PATIENCE});
    bindWait = WaitingAsker(*this, BIND_PATIENCE);
    curl_vesk_login(*this, storedUserID(), passwordBox->text(),
                    [this, wait, boundWhenAsked = bindings](const auto& reply) {
                        if (const auto refusal = failureText(reply)) {
                            wait.release();
                            if (bindWait.isWaiting()) showTipText(*refusal);
                            return;
                        }
                        bind(boundWhenAsked, wait);
                    });
}

void AccountSafeLayer::bind(int boundWhenAsked, std::optional<ProgressHUD::Hold> wait) {
    if (!smsid) return;
    const PhoneBinding binding{.userID = storedUserID(),
                               .loginID = storedLoginID(),
                               .serverID = storedServerID(),
                               .phoneNum = phoneBox->text(),
                               .vdcode = codeBox->text(),
                               .smsid = *smsid};
    curl_bind_phone(*this, binding, [this, wait, boundWhenAsked](const auto& reply) {
        if (wait) wait->release();
        // A social login waits with no indicator, and so never stops waiting.
        const bool waited = !wait || bindWait.isWaiting();
        if (bindings != boundWhenAsked || !hasArrived(reply, waited)) return;
        if (reply->status == 0) ++bindings;
        if (waited) showBindingTip(reply->status);
    });
}

}  // namespace ink
