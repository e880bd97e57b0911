#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/channel/Version.h"
#include "game/tables/Edition.h"

namespace ink {

/// Which start screen a build opens.
enum class StartScreen {
    INT,
    EXT,
    Xinma,
    Appstore,
    Vesk,
    Kuaiyong,
    Dromel,
    Vi,
    Sdk91,
    PPHelp,
    TBT,
    XY,
    Baidu,
    Mengbaogu,
    Dianjin,
    Sdk360,
    Xiaomi,
    Wdj,
    Meizu,
    Lenovo,
    DromelWdj,
    DromelMmy,
    Sns360,
    DromelTencentGuanDiantong,
};

/// How a purchase starts; `recharge()` in screens/recharge/Recharge.h acts on it.
enum class RechargeWay { SdkPayment, PackageList, AmountEntry, ScratchCard, TestTip };

/// The channels that other code singles out.
inline constexpr int CHANNEL_APPSTORE = 10001;
inline constexpr int CHANNEL_KUAIYONG = 10005;
inline constexpr int CHANNEL_VI_APPSTORE = 10006;
inline constexpr int CHANNEL_XY = 10011;
inline constexpr int CHANNEL_MENGBAOGU = 20004;
inline constexpr int CHANNEL_DROMEL_WDJ = 20015;
inline constexpr int CHANNEL_WDJ = 20023;

struct SocialNetwork {
    /// "qq", "sina" or "360".
    std::string name;
    /// The handle of the game's account there.
    std::string key;
};

/// What sets one distribution channel's build apart. An absent value or an empty list switches its feature off.
struct ChannelRecord {
    static constexpr int FIRST_PUBLIC_ID = 10000;

    bool isTestBuild() const { return id < FIRST_PUBLIC_ID; }
    /// The Vietnamese publisher's builds; the Vietnamese test build is not one of them.
    bool isVi() const { return name == "vi"; }

    int id{};
    std::string name;
    Edition edition = Edition::Chinese;
    StartScreen startScreen{};

    // How the build names itself to the services
    /// "android", "ios", or "-a" for a test build.
    std::string type;
    int typeID{};
    std::string flag, agent, game;
    std::optional<int> aid;
    std::optional<std::string> loginPlatform, sns_comment, cp;
    int fcm{};

    // Updates
    bool autoUpdate = true;
    std::string updatePath;
    /// The build's script version, or that of a newer update in the cache.
    Version version{};
    std::string versionCode;

    // Signing in
    bool isAutoLogin{};
    /// One login id per account, rather than one per role.
    bool isSingleUser{};
    bool isHaveGuest{};
    /// The channel's SDK holds the account.
    bool isHaveLoginSDK{};

    // Endpoints and pages
    std::string serverHost, ftpPath, battlePath;
    std::optional<std::string> championHost, orgURL, gameURL, appURL, reviewURL, giftUrl;

    // Entries of the settings screen
    std::vector<std::string> contactUs;
    std::optional<std::string> group_qq;
    /// A page to open, or the empty text for the bridge's own problem report.
    std::optional<std::string> bugURL;
    std::vector<SocialNetwork> sns;
    bool accountSafe{};
    /// What the kuaiyong start screen puts into `sns` and `accountSafe` for a maker account.
    std::vector<SocialNetwork> sns_temp;
    bool accountSafe_temp{};

    // Purchases
    RechargeWay recharge{};
    /// A guest is sent to the registration form instead.
    bool rechargeNeedsAccount{};
    std::optional<int> minRecharge;
    /// What a test build says in place of a purchase, in its own words whatever the edition's texts.
    std::string rechargeTip;

    /// The channel shows its own anti-addiction alert in place of the game's tip.
    bool antiAddiction{};
};

/// The record of this run. Some start screens change it as the player changes the kind of account.
inline ChannelRecord g_platform;
/// `battlePath` as it was at the start.
inline std::string BATTLE_QUERY_PATH;

std::vector<int> allChannelIds();
/// Takes hosts, pages and contact lines from the settings. Throws for an unknown id.
ChannelRecord makeChannelRecord(int id);

/// Sets `g_platform` by the bridge's channel id.
void selectChannel();

/// The keys of the settings that a channel's services read, beyond the hosts and secrets that every channel needs.
std::vector<std::string_view> serviceSettingsOf(const ChannelRecord& record);

}  // namespace ink
