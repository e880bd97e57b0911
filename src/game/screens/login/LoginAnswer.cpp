#include "game/channel/AccountReply.h"
#include "game/channel/PublisherApi.h"
#include "game/entry/Connection.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/screens/login/GameLoadingLayer.h"
#include "game/screens/login/RegisterLayer.h"
#include "game/state/LoginState.h"
#include "game/toolkit/ProgressHUD.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

constexpr std::int8_t ROLE_EXISTS = 1;

/// A new role is created first; the first login of a run shows the loading before the role record.
void enterAfterLogin(const Packet_S2C_LoginResult& reply) {
    ProgressHUD::closeForever();
    if (reply.result != LoginResult::Accepted) return;
    if (reply.isnew != ROLE_EXISTS) return RegisterLayer::show();

    if (storedAccountType() == AccountType::Publisher)
        curl_dromel_history_server(preferences().getString(pref::SER_ID));
    if (g_isFirstLoginGame) return GameLoadingLayer::show();
    askForRoleRecord();
}
const int entersAfterLogin = (loginAnswered.connect(Owner::forever(), enterAfterLogin), 0);

}  // namespace
}  // namespace ink
