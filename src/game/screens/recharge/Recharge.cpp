/*
 * Sends the player to the one form of purchase that the platform record names. recharge() is also
 * registered as the entrance of Destination::Recharge, so it must stay callable without arguments.
 */
#include "game/screens/recharge/Recharge.h"

#include "game/channel/ChannelRecord.h"
#include "game/entry/Navigation.h"
#include "game/screens/accounts/AccountRegisterLayer.h"
#include "game/screens/recharge/IAPLayer.h"
#include "game/screens/recharge/RechargeLayer.h"
#include "game/toolkit/Messages.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

constexpr int SDK_PAYMENT_KIND = 0;
constexpr int SDK_PAYMENT_AMOUNT = 100;

const Entrance toRecharge{Destination::Recharge, recharge};

}  // namespace

void recharge() {
    // Checked ahead of the switch so that it holds for each way of paying. The call ends with the
    // register screen and starts no purchase.
    if (g_platform.rechargeNeedsAccount && preferences().getString(pref::USER_ID).empty()) {
        return AccountRegisterLayer::show();
    }
    switch (g_platform.recharge) {
        case RechargeWay::SdkPayment:
            return InkChannel_Help::sharedInstance().recharge(SDK_PAYMENT_KIND, SDK_PAYMENT_AMOUNT);
        case RechargeWay::PackageList: return IAPLayer::showPackageList();
        case RechargeWay::AmountEntry: return IAPLayer::showAmountEntry();
        case RechargeWay::ScratchCard: return RechargeLayer::show();
        case RechargeWay::TestTip: return showTipText(g_platform.rechargeTip);
    }
}

}  // namespace ink
