// The web hosts that take the client's reports and the player's feedback, and the real-name check.
#include <algorithm>

#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_s2c.h"
#include "platform/base/Clock.h"
#include "platform/base/LocalTime.h"
#include "platform/base/Numbers.h"
#include "sandbox/Accounts.h"
#include "sandbox/Belongings.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

WebReply receipt(bool isGenuine) {
    return isGenuine ? WebReply("ok") : WebReply("wrong signature", WebReply::FORBIDDEN);
}

constexpr double HOUR = 3600;

/// Each hour online, a role under the play-time rules is told how many it has played, until it proves its age.
void remindOfPlayTime(Session& session, int hours) {
    session.after(HOUR, [hours](Session& later) {
        RoleRecord& role = later.state<RoleRecord>();
        if (role.fcm != 1) return;
        // Kept on the record, as the rewards that the rules stop read it.
        role.wallowStat = static_cast<std::int8_t>(std::min(hours + 1, 127));
        later.send(Packet_S2C_AvoidSystemTip{role.wallowStat, static_cast<std::int32_t>((hours + 1) * HOUR)});
        remindOfPlayTime(later, hours + 1);
    });
}

void countPlayTime(Session& session, const Packet_C2S_Login&) {
    RoleRecord& role = session.state<RoleRecord>();
    role.wallowStat = 0;
    if (role.fcm == 1) remindOfPlayTime(session, 0);
}

/// The device compares only the years; the register knows the birthday, and 18 comes on it.
bool isAdultByBirthday(const std::string& idcard) {
    if (idcard.size() != static_cast<std::size_t>(MAX_IDCARD_LEN)) return false;
    const auto birth = parseInteger(std::string_view(idcard).substr(6, 8));
    if (!birth) return false;
    const LocalDateTime today = localDateTime(Clock::seconds());
    constexpr int ADULT_AGE = 18;
    return *birth <= (today.year - ADULT_AGE) * 10'000 + today.month * 100 + today.day;
}

void verifyRealName(Session& session, const Packet_C2S_AvoidSystemAuth& request) {
    constexpr std::int8_t REFUSED = 1;
    if (!isAdultByBirthday(request.idcard)) return session.send(Packet_S2C_AvoidSystemAuthResult{REFUSED});
    session.state<RoleRecord>().fcm = 0;
    session.send(Packet_S2C_AvoidSystemAuthResult{});
}

const Feature reports([](Sandbox& sandbox) {
    const std::string activationKey = sandbox.secret("activationKey");
    for (const char* path : {"/morvane/client/", "/wanpu/client/", "/domob/client"}) {
        sandbox.web.route(path, [=](const WebRequest& report) {
            return receipt(isSigned(report, {"appid", "mac", "idfa"}, activationKey));
        });
    }
    sandbox.web.route("/datacount/IosDeviceVerifyEx/", [=](const WebRequest& report) {
        return receipt(isSigned(report, {"mac_a", "guid", "timestamp"}, activationKey));
    });
    sandbox.web.route("/Datacount/IosDeviceVerifyExByCPS/", [=](const WebRequest& report) {
        return receipt(isSigned(report, {"mac_a", "guid", "appId", "actimestamp", "channel"}, activationKey));
    });
    sandbox.web.route("/state.php", [key = sandbox.secret("gameStateKey")](const WebRequest& report) {
        return receipt(isSigned(report, {"name", "platform", "step", "source", "rolename"}, key));
    });

    sandbox.settings["feedbackHost"] = sandbox.web.address();
    sandbox.web.route("/game/feedback", [](const WebRequest&) { return "ok"; });
    sandbox.on(verifyRealName);
    sandbox.alsoOn(countPlayTime);
});

}  // namespace
}  // namespace ink::sandbox
