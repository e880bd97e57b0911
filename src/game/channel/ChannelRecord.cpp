/*
 * Builds the record that tells the rest of the game how this distribution channel's build behaves.
 * makeChannelRecord finds the channel's row, fills in what the families share with commonRecord,
 * lets one furnish function add to it or replace parts of it, and last applies the traits that
 * remove things. Hosts, pages and contacts come from the settings, where an absent optional one
 * leaves its field empty. selectChannel stores the result in g_platform and must run before
 * anything reads that record; serviceSettingsOf then derives from it which further settings have
 * to be present.
 */
#include "game/channel/ChannelRecord.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/channel/ChannelTable.h"
#include "game/channel/ServiceCall.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/Settings.h"

namespace ink {
namespace {

constexpr int TYPE_ID_IOS = 2;
constexpr int TYPE_ID_ANDROID = 3;
constexpr int SMALLEST_STORE_PURCHASE = 5;

struct ContactKind {
    std::string_view key, label;
};

// HOTLINE and PHONE read the same setting and differ just in the label: the maker's contacts use
// the first, the publisher's the second.
constexpr ContactKind SERVICE_QQ{"qq", "客服QQ:"}, HOTLINE{"phone", "客服热线:"}, PHONE{"phone", "客服电话:"},
    WECHAT{"wechat", "官方微信:"}, WEB_SITE{"site", "官方网站:"}, PLAYER_GROUP{"group", "玩家交流QQ群:"};

/// A deployment may leave out any page or contact, and with it the feature.
std::optional<std::string> optionalSetting(std::string_view key, std::string_view path = {}) {
    // A key that is present but empty counts as absent, and the path is added only to a real
    // value, so no bare path can pass for a page.
    const std::string value = settings().textOr(key, "");
    if (value.empty()) return std::nullopt;
    return value + std::string(path);
}

std::string resourceHost(std::string_view ownKey) {
    // The argument of value_or is evaluated first, so the shared resourceHost is read even when
    // the channel has its own.
    return optionalSetting(ownKey).value_or(settings().text("resourceHost"));
}

std::optional<std::string> contactLine(std::string_view company, const ContactKind& kind) {
    // For maker and SERVICE_QQ the key is maker.qq.
    const auto value = optionalSetting(fmt::format("{}.{}", company, kind.key));
    if (!value) return std::nullopt;
    return fmt::format("{} {}", kind.label, *value);
}

void setContacts(ChannelRecord& record, std::string_view company, std::initializer_list<ContactKind> kinds) {
    for (const ContactKind& kind : kinds) {
        if (const auto line = contactLine(company, kind)) record.contactUs.push_back(*line);
    }
    // The player group is set here for either company, so it doesn't belong in the list of kinds.
    record.group_qq = contactLine(company, PLAYER_GROUP);
}

SocialNetwork network(std::string_view company, std::string name) {
    // The key needs the name, so it is built before the name is moved out. A network without a
    // handle in the settings still gets its entry, with an empty key.
    std::string handle = settings().textOr(fmt::format("{}.sns.{}", company, name), "");
    return {std::move(name), std::move(handle)};
}

std::optional<std::string> makerGiftPage() {
    return optionalSetting("maker.page", "/gamecard/show/id/2");
}

void useMakerPages(ChannelRecord& record) {
    record.orgURL = optionalSetting("maker.site");
    record.gameURL = optionalSetting("maker.iosPage");
    record.giftUrl = makerGiftPage();
}

void usePublisherPages(ChannelRecord& record) {
    record.orgURL = record.gameURL = optionalSetting("publisher.page", "/ink");
    record.giftUrl = optionalSetting("publisher.page", "/ink/mobile/");
}

void furnishTest(ChannelRecord& record) {
    record.isAutoLogin = false;
    record.gameURL = optionalSetting("maker.page");
    record.giftUrl = makerGiftPage();
    // The external test builds have always answered a purchase with these words, the Vietnamese one in English.
    record.rechargeTip = record.edition == Edition::Vietnamese ? "not open!" : "外网测试服不支持充值!";
    // Just the INT build goes on to a resource host and a battle port of its own; the EXT builds
    // keep the common ones.
    if (record.startScreen != StartScreen::INT) return;
    record.ftpPath = resourceHost("testResourceHost");
    record.battlePath = fmt::format(":{}/battle_report/query?report_id=", settings().integer("testBattlePort"));
}

void furnishMaker(ChannelRecord& record, unsigned traits) {
    record.isSingleUser = false;
    record.isHaveGuest = record.accountSafe = record.rechargeNeedsAccount = true;
    record.championHost = optionalSetting("maker.championHost");
    record.sns = {network("maker", "qq"), network("maker", "sina")};
    if (traits & SNS_360) record.sns.push_back(network("maker", "360"));
    setContacts(record, "maker", {SERVICE_QQ, HOTLINE, WECHAT, WEB_SITE});
    useMakerPages(record);

    // The two ids come before the test of typeID, because both are iOS channels and would
    // otherwise take the general iOS pages.
    if (record.id == CHANNEL_APPSTORE) {
        record.championHost = optionalSetting("maker.iosChampionHost");
        record.aid = 0;
        record.sns_comment = record.type;
        record.appURL = record.reviewURL = optionalSetting("appStorePage");
    } else if (record.id == CHANNEL_KUAIYONG) {
        record.championHost = optionalSetting("maker.iosChampionHost");
        record.gameURL.reset();
        record.isHaveGuest = false;
        // Social networks and account safety are set aside: the values swap places, so sns is
        // empty and accountSafe false until the start screen puts them back.
        std::swap(record.sns, record.sns_temp);
        std::swap(record.accountSafe, record.accountSafe_temp);
    } else if (record.typeID == TYPE_ID_IOS) {
        record.appURL = record.gameURL = optionalSetting("maker.page", "/iphone/index.html");
    } else {
        record.gameURL = optionalSetting("maker.page", "/android/index.html");
    }
}

void furnishSdk(ChannelRecord& record, unsigned traits) {
    record.isHaveLoginSDK = true;
    record.championHost = optionalSetting("maker.championHost");
    if (traits & SITE) record.orgURL = optionalSetting("maker.site");
    if (traits & GIFT) record.giftUrl = makerGiftPage();
    // Comes after GIFT, so it would win if a row had both.
    if (traits & GIFT_91) record.giftUrl = optionalSetting("91.page", "/gift/");
    if (traits & BUG_REPORT) record.bugURL = "";
    if (traits & SHORT_CONTACTS) setContacts(record, "maker", {SERVICE_QQ, HOTLINE, WECHAT});
    if (traits & FULL_CONTACTS) setContacts(record, "maker", {SERVICE_QQ, HOTLINE, WECHAT, WEB_SITE});
}

std::optional<std::string> publisherLoginPlatform(StartScreen screen) {
    switch (screen) {
        case StartScreen::DromelWdj: return std::nullopt;
        case StartScreen::Sns360: return "360";
        case StartScreen::Xinma: return "xinma";
        default: return "dromel";
    }
}

void furnishPublisher(ChannelRecord& record, const ChannelRow& row) {
    record.aid = row.aid;
    record.loginPlatform = publisherLoginPlatform(row.startScreen);
    record.championHost = optionalSetting("publisher.championHost");
    record.sns = {network("publisher", "qq")};
    setContacts(record, "publisher", {SERVICE_QQ, PHONE, WEB_SITE});
    if (row.traits & OTHER_STORE) {
        record.minRecharge = SMALLEST_STORE_PURCHASE;
    } else {
        usePublisherPages(record);
    }

    const bool isXinma = row.startScreen == StartScreen::Xinma;
    if (isXinma) {
        // Adds to the path from commonRecord, giving the resource host followed by
        // /ink/inkm/xinma_test.
        record.ftpPath += "/xinma_test";
    } else {
        record.sns_comment = record.type;
    }
    // Has to follow usePublisherPages, which sets gameURL to the same page as orgURL; orgURL keeps
    // that one.
    if (isXinma || record.typeID == TYPE_ID_IOS) {
        record.gameURL = optionalSetting("publisher.page", "/ink/zt/mobile/index.html");
    }
}

void furnishVietnamese(ChannelRecord& record, const ChannelRow& row) {
    record.isAutoLogin = false;
    record.cp = row.cp;
    record.orgURL = optionalSetting("vi.site");
    record.championHost = optionalSetting("vi.championHost");
}

// Designated initialisers must keep the order in which ChannelRecord declares its fields, and
// fields left out keep their defaults. Any type other than android gets the iOS type id, the test
// builds' -a included. For row 20002 updatePath becomes /Update/vesk_android/, so the closing
// slash comes from the row's folder.
ChannelRecord commonRecord(const ChannelRow& row) {
    const bool vietnamese = row.family == ChannelFamily::Vietnamese || (row.traits & VIETNAMESE_TEXTS);
    return {
        .id = row.id,
        .name = std::string(row.name),
        .edition = vietnamese ? Edition::Vietnamese : Edition::Chinese,
        .startScreen = row.startScreen,
        .type = std::string(row.type),
        .typeID = row.type == "android" ? TYPE_ID_ANDROID : TYPE_ID_IOS,
        .flag = std::string(row.flag),
        .agent = std::string(row.agent),
        .game = settings().text("game"),
        .updatePath = fmt::format("/Update/{}", row.updateFolder),
        .version = row.version,
        .versionCode = versionText(row.version),
        .isAutoLogin = true,
        .isSingleUser = true,
        .isHaveGuest = (row.traits & GUESTS) != 0,
        .isHaveLoginSDK = (row.traits & LOGIN_SDK) != 0,
        .serverHost = settings().text("serverHost"),
        .ftpPath =
            vietnamese ? resourceHost("vi.resourceHost") + "/ink/VI" : settings().text("resourceHost") + "/ink/inkm",
        .battlePath = gameWebPort() + "/battle_report.php?report_id=",
        .recharge = row.recharge,
        .antiAddiction = (row.traits & ANTI_ADDICTION) != 0,
    };
}

}  // namespace

std::vector<int> allChannelIds() {
    std::vector<int> ids;
    for (const ChannelRow& row : channelTable()) ids.push_back(row.id);
    return ids;
}

ChannelRecord makeChannelRecord(int id) {
    const auto row = std::ranges::find(channelTable(), id, &ChannelRow::id);
    if (row == channelTable().end()) throw SettingsError(fmt::format("there is no channel {}", id));

    ChannelRecord record = commonRecord(*row);
    switch (row->family) {
        case ChannelFamily::Test: furnishTest(record); break;
        case ChannelFamily::Maker: furnishMaker(record, row->traits); break;
        case ChannelFamily::Sdk: furnishSdk(record, row->traits); break;
        case ChannelFamily::Publisher: furnishPublisher(record, *row); break;
        case ChannelFamily::Vietnamese: furnishVietnamese(record, *row); break;
    }
    // These run last because the family's function may have just filled the fields: channel 20010
    // gets the maker's contacts and group first and loses them here.
    if (row->traits & NO_CONTACTS) record.contactUs.clear();
    if (row->traits & NO_GROUP) record.group_qq.reset();
    if (row->traits & NO_SNS) record.sns.clear();
    return record;
}

std::vector<std::string_view> serviceSettingsOf(const ChannelRecord& record) {
    // The record doesn't hold its family, so the row is looked up again; an id without a row just
    // skips the family's keys.
    const auto row = std::ranges::find(channelTable(), record.id, &ChannelRow::id);
    // Every channel reports the steps of its logins.
    std::vector<std::string_view> keys{"gameStateKey"};
    if (row != channelTable().end() && row->family == ChannelFamily::Publisher) {
        keys.insert(keys.end(), {"publisherHost", "publisherSigningKey"});
    }
    if (row != channelTable().end() && row->family == ChannelFamily::Vietnamese) keys.emplace_back("viListHost");
    if (!record.contactUs.empty()) keys.emplace_back("feedbackHost");
    if (record.recharge == RechargeWay::ScratchCard) keys.emplace_back("topUpScheme");
    // accountSafe_temp counts too, since the kuaiyong start screen may turn account safety on
    // later in the run.
    if (record.accountSafe || record.accountSafe_temp) keys.emplace_back("phoneBindingKey");
    if (record.id == CHANNEL_APPSTORE || record.id == CHANNEL_KUAIYONG) keys.emplace_back("activationKey");
    return keys;
}

void selectChannel() {
    g_platform = makeChannelRecord(InkChannel_Help::getChannelID());
    // The version names the scripts that run: those of an update in the cache when it is newer than the package.
    g_platform.version = std::max(g_platform.version, installedVersion().value_or(Version{}));
    // commonRecord made this text from the packaged version, so it has to be made again once the
    // version is settled.
    g_platform.versionCode = versionText(g_platform.version);
    BATTLE_QUERY_PATH = g_platform.battlePath;
}

}  // namespace ink
