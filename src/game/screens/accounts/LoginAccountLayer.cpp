/*
 * Logs the player in on the start screen, by name and password or through a social network. The
 * account type, fixed when the form is built, picks the name field's label and the service that is
 * asked. A password login stores its account and empties the social id before it ends in finish; a
 * social success arrives through the channel's callback and goes straight there. finish raises
 * isLoggedIn, which makes later answers fall away, then slides the form out and sends the signals.
 */
#include "game/screens/accounts/LoginAccountLayer.h"

#include <algorithm>

#include "game/channel/ChannelRecord.h"
#include "game/channel/MakerService.h"
#include "game/screens/accounts/RegisterAccountLayer.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Digest.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

struct SocialButton {
    std::string_view name;
    SnsNetwork network;
    const char* picture;
};

// The order here is the order on screen, whatever the order of the channel's own list.
constexpr SocialButton SOCIAL_BUTTONS[] = {
    {"qq", SnsNetwork::SNS_TENCENT, "UI/login_qq.png"},
    {"sina", SnsNetwork::SNS_SINA, "UI/login_sina.png"},
    {"360", SnsNetwork::SNS_360, "UI/login_360.png"},
};

AccountType accountTypeOfChannel() {
    if (g_platform.id == CHANNEL_APPSTORE) return storedAccountType();
    return g_platform.loginPlatform == "dromel" ? AccountType::Publisher : AccountType::Maker;
}

std::string accountLabel(AccountType type) {
    if (type == AccountType::Publisher) return commonText("account.name.dromel");
    return g_platform.id == CHANNEL_APPSTORE ? commonText("account.name.vesk") : commonText("common.label.account");
}

}  // namespace

void LoginAccountLayer::show(Entry entry) {
    openScreen<LoginAccountLayer>(entry);
}

LoginAccountLayer::LoginAccountLayer(Entry entry) : SlidingForm("UI/3200.png"), accountType(accountTypeOfChannel()) {
    InkChannel_Help::sharedInstance().insertFuncForKey(*this, SnsEvent::SNS_BIND_RESULT,
                                                       [this](const SnsResult& result) { onSocialResult(result); });
    fields->addName(accountLabel(accountType));
    fields->addPassword(commonText("common.label.password"));

    // With social buttons the whole row of three moves up, not the log-in button alone: the strip above the social
    // buttons takes the height where the other two would stand.
    const double y = g_platform.sns.empty() ? 70 : 112;
    addButton("UI/form_back.png", [this] { slideOut(BELOW); }).at(88, y);
    addButton("UI/078.png", [this] { logIn(); }).at(PANEL.width / 2, y);
    addButton("UI/255.png", [this] {
        slideOut(TO_THE_LEFT, [type = accountType] { RegisterAccountLayer::show(type); });
    }).at(PANEL.width - 88, y);
    if (!g_platform.sns.empty()) addSocialButtons();

    slideIn(entry == Entry::FromBelow ? BELOW : TO_THE_LEFT);
}

void LoginAccountLayer::addSocialButtons() {
    constexpr double SPACING = 50;
    panel->add<DynamicSprite>("UI/ui_13_371.png").sized(340, 18).at(PANEL.width / 2, 76);
    panel->add<Label>(commonText("login.label.sns"), 11, TEXT_PLAIN).at(PANEL.width / 2, 76).fitted(300);

    // The start is a screen position, turned into a panel one by taking off the margin beside a
    // centred panel. On the App Store three buttons stand at 220, 270 and 320, less that margin.
    double x = (g_platform.id == CHANNEL_APPSTORE ? 220 : 170) - (SCREEN.width - PANEL.width) / 2;
    for (const SocialButton& button : SOCIAL_BUTTONS) {
        // A network that the channel lacks is passed over before x moves on, so the row has no
        // holes.
        if (std::ranges::count(g_platform.sns, button.name, &SocialNetwork::name) == 0) continue;
        const auto onTap = [this, network = button.network] { logInThrough(network); };
        panel->add<PictureButton>(ButtonArt{button.picture}, Size{38, 38}, onTap).at(x, 40);
        x += SPACING;
    }
}

void LoginAccountLayer::logIn() {
    if (!fields->check()) return;
    // Copies are taken now, since the fields may be edited again before a late answer comes, and
    // the account stored must be the one that was asked for.
    const std::string name = fields->name();
    const std::string password = fields->password();

    // Once the wait has given up the form is the player's again: a refusal that comes then tells nothing over it.
    if (accountType == AccountType::Maker) {
        return curl_vesk_login(*this, name, password,
                               AccountFields::whileWaiting([this, name, password](const auto& reply, bool waited) {
                                   if (isLoggedIn || !fields->wentThrough(reply, waited)) return;
                                   storeMakerAccount(name, password);
                                   finishPasswordLogin();
                               }));
    }
    curl_dromel_login(*this, name, md5(password),
                      AccountFields::whileWaiting([this, password](const auto& reply, bool waited) {
                          if (isLoggedIn || !fields->wentThrough(reply, waited)) return;
                          // The reply itself is read here, so this line relies on wentThrough
                          // having turned an empty one away.
                          storePublisherAccount(*reply, password);
                          finishPasswordLogin();
                      }));
}

void LoginAccountLayer::finishPasswordLogin() {
    preferences().setString(pref::SNS_ID, "");
    preferences().flush();
    // The start screen hears of the account first; only then is any channel login ended.
    finish([] { InkChannel_Help::sharedInstance().loginout(); });
}

// The order counts: accountStored goes out before afterTelling ends a channel login, and
// accountFormLeft goes last. A social login passes no afterTelling, so the channel login just made
// is not ended.
void LoginAccountLayer::finish(const std::function<void()>& afterTelling) {
    isLoggedIn = true;
    slideOut(BELOW);
    accountStored.emit();
    if (afterTelling) afterTelling();
    accountFormLeft.emit();
}

void LoginAccountLayer::logInThrough(SnsNetwork network) {
    // While a 360 login is under way, a tap on any social button is dropped. The other networks
    // set no such hold, so a second tap on them asks again.
    if (is360LoginUnderWay) return;
    is360LoginUnderWay = network == SnsNetwork::SNS_360;
    InkChannel_Help::sharedInstance().bindSNS(network, true);
}

void LoginAccountLayer::onSocialResult(const SnsResult& result) {
    constexpr double TIP_DELAY = 1;
    constexpr double PAUSE_AFTER_360 = 4;
    // A button tapped twice is answered twice: once the account is in, the other answer is not told.
    if (isLoggedIn) return;
    // After a success the form has gone by then.
    if (!result.message.empty()) {
        scheduler().after(Owner::forever(), TIP_DELAY, [message = result.message] { showTipText(message); });
    }
    // The hold is lifted four seconds after a 360 answer, success or failure; an answer from
    // another network leaves it as it is.
    if (result.network == SnsNetwork::SNS_360) after(PAUSE_AFTER_360, [this] { is360LoginUnderWay = false; });
    if (result.success) finish();
}

const UnlistedScreen<LoginAccountLayer> unlisted{"comes before the city"};

}  // namespace ink
