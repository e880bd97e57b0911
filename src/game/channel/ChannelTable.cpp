/*
 * Holds one constant row for each distribution channel and hands the whole list out as a read-only
 * view. A row is raw material: makeChannelRecord looks it up by id and turns it into a
 * ChannelRecord, and the family picks the function that does the channel's special part. The
 * values are positional, so a row that needs an aid but no traits writes 0 for the traits, as
 * 20013 does, and the Vietnamese rows write an aid of 0 to reach cp. A new channel needs an id of
 * its own, because the search stops at the first match.
 */
#include "game/channel/ChannelTable.h"

namespace ink {
namespace {

using enum ChannelFamily;
using enum RechargeWay;
using enum StartScreen;

// commonRecord gives type id 3 to a row whose type is exactly android and 2 to any other, so a
// TEST row counts as iOS there. The text also becomes the record's type, which the App Store
// channel and the publisher's channels other than Xinma copy into sns_comment. In the rows below,
// ids from 10001 go with IOS and ids from 20001 with ANDROID, but the platform is taken from the
// type and not from the id. Whether a build is a test build goes the other way: the id decides,
// and those below 10000 are.
constexpr std::string_view ANDROID = "android", IOS = "ios", TEST = "-a";

// id, family, start screen, name, type, flag, agent, update folder, version, recharge, traits, aid, cp
// clang-format off
constexpr ChannelRow CHANNELS[]{
    {1, Test, INT, "INT", TEST, "inktest, test", "inktest", "", {1, 3, 3, 6}, PackageList},
    {2, Test, EXT, "EXT", TEST, "inktest, test", "inktest", "ext_vesk/", {10002, 3, 0, 8}, TestTip},
    {3, Test, EXT, "EXT", TEST, "inktest, test", "inktest", "ext_vi/", {1000, 2, 6, 0}, TestTip, VIETNAMESE_TEXTS},

    {10001, Maker, Appstore, "appstore", IOS, "veskink,app", "vesk", "appstore/", {1, 3, 5, 5}, PackageList},
    {10003, Maker, Vesk, "vesk", IOS, "veskink,ios", "vesk", "vesk_ios/", {1, 3, 5, 2}, SdkPayment},
    {10005, Maker, Kuaiyong, "kuaiyong", IOS, "veskink,app", "kyink", "kuaiyong/", {1, 3, 0, 15}, PackageList},
    {20002, Maker, Vesk, "vesk", ANDROID, "veskink,android", "vesk", "vesk_android/", {1, 3, 0, 13}, SdkPayment, SNS_360},
    {20010, Maker, Vesk, "huawei", ANDROID, "veskink,android", "huawei", "huawei/", {1, 3, 0, 12}, AmountEntry, NO_CONTACTS | NO_GROUP},
    {20014, Maker, Vesk, "sikai", ANDROID, "veskink,android", "kaisi", "vesk_android/", {1, 3, 0, 12}, SdkPayment},
    {20022, Maker, Vesk, "inkmly", ANDROID, "veskink,android", "inkmly", "vesk_android/", {1, 3, 0, 12}, SdkPayment},

    {10002, Sdk, Sdk91, "91", IOS, "ink91,ios", "ink91", "91_ios/", {1, 2, 9, 16}, SdkPayment, BUG_REPORT | GIFT_91},
    {10007, Sdk, PPHelp, "PPHelp", IOS, "veskink,ios", "pp", "PPHelp/", {1, 2, 2, 1}, AmountEntry, BUG_REPORT | SITE | GIFT},
    {10009, Sdk, TBT, "TBT", IOS, "veskink,ios", "pp", "TBT/", {1, 2, 2, 1}, SdkPayment, BUG_REPORT | SITE | GIFT},
    {10011, Sdk, XY, "xy", IOS, "inkxy,ios", "inkxy", "xy/", {1, 3, 5, 7}, PackageList, BUG_REPORT | GUESTS},
    {20001, Sdk, Sdk91, "91", ANDROID, "ink91,android", "ink91", "91_android/", {1, 2, 9, 16}, SdkPayment, GIFT_91},
    {20003, Sdk, Baidu, "baidu", ANDROID, "veskink,android", "bdink", "baidu/", {1, 3, 0, 13}, AmountEntry, SITE | SHORT_CONTACTS},
    {20004, Sdk, Mengbaogu, "mengbaogu", ANDROID, "mbgink,android", "mbgink", "mengbaogu/", {1, 2, 9, 16}, AmountEntry, GIFT},
    {20005, Sdk, Dianjin, "dianjin", ANDROID, "veskink,android", "mdong", "dianjin/", {1, 3, 0, 12}, SdkPayment, SITE | GIFT},
    {20007, Sdk, Sdk360, "360", ANDROID, "veskink,android", "p360", "360/", {1, 3, 0, 13}, SdkPayment, SITE | GIFT | ANTI_ADDICTION},
    {20017, Sdk, Xiaomi, "xiaomi", ANDROID, "xiaomiink,android", "xiaomi", "xiaomi/", {1, 2, 9, 16}, AmountEntry, GIFT | FULL_CONTACTS | NO_GROUP},
    {20023, Sdk, Wdj, "wdj", ANDROID, "veskink,android", "wdj2", "vesk_wdj/", {1, 3, 0, 12}, AmountEntry, SITE | SHORT_CONTACTS},
    {20035, Sdk, Meizu, "meizu", ANDROID, "veskink,android", "meizu", "vesk_android/", {1, 3, 5, 6}, SdkPayment, SITE | GIFT},
    {20036, Sdk, Lenovo, "lenovo", ANDROID, "veskink,android", "p360", "vesk_android/", {1, 3, 0, 13}, SdkPayment, SITE | GIFT},

    {10010, Publisher, Dromel, "dromel", IOS, "veskink,app", "vesk", "dromel_ios/", {1, 3, 3, 21}, SdkPayment},
    {20012, Publisher, Dromel, "dromel", ANDROID, "veskink,app", "vesk", "dromel_android/", {1, 3, 3, 21}, SdkPayment},
    {20013, Publisher, Dromel, "dromel", ANDROID, "veskink,app", "vesk", "dromel_android/", {1, 3, 3, 21}, SdkPayment, 0, 1487},
    {20015, Publisher, DromelWdj, "dromelwdj", ANDROID, "veskink,app", "vesk", "dromel_android/", {1, 3, 3, 21}, AmountEntry, LOGIN_SDK | OTHER_STORE | NO_SNS, 1493},
    {20016, Publisher, Dromel, "dromel", ANDROID, "veskink,app", "vesk", "dromel_android/", {1, 3, 3, 21}, SdkPayment, 0, 1509},
    {20018, Publisher, DromelMmy, "dromelmmy", ANDROID, "veskink,app", "vesk", "dromel_android/", {1, 3, 3, 21}, AmountEntry, LOGIN_SDK | OTHER_STORE | NO_SNS, 1510},
    {20019, Publisher, Dromel, "dromel", ANDROID, "veskink,app", "vesk", "dromel_android/", {1, 3, 3, 21}, SdkPayment, 0, 1511},
    {20020, Publisher, Dromel, "dromel", ANDROID, "veskink,app", "vesk", "dromel_android/", {1, 3, 3, 21}, SdkPayment, 0, 1493},
    {20021, Publisher, Dromel, "dromel", ANDROID, "veskink,app", "vesk", "dromel_android/", {1, 3, 3, 21}, SdkPayment, 0, 1538},
    {20028, Publisher, Dromel, "dromel", ANDROID, "veskink,app", "vesk", "dromel_android/", {1, 3, 3, 21}, SdkPayment, 0, 3657},
    {20029, Publisher, Dromel, "dromel", ANDROID, "veskink,app", "vesk", "dromel_android/", {1, 3, 3, 21}, SdkPayment, 0, 3658},
    {20030, Publisher, Dromel, "dromel", ANDROID, "veskink,app", "vesk", "dromel_android/", {1, 3, 3, 21}, SdkPayment, 0, 3659},
    {20031, Publisher, Dromel, "dromel", ANDROID, "veskink,app", "vesk", "dromel_android/", {1, 3, 3, 21}, SdkPayment, 0, 74040},
    {20032, Publisher, Sns360, "360sns", ANDROID, "veskink,android", "vesk", "dromel_android/", {1, 3, 3, 21}, SdkPayment, LOGIN_SDK | NO_CONTACTS | NO_SNS, 1},
    {20033, Publisher, DromelTencentGuanDiantong, "dromel", ANDROID, "veskink,app", "vesk", "dromel_android/", {1, 3, 3, 21}, SdkPayment, LOGIN_SDK},
    {20034, Publisher, Dromel, "dromel", ANDROID, "veskink,app", "vesk", "dromel_android/", {1, 3, 3, 21}, SdkPayment, 0, 98280},
    {20037, Publisher, Xinma, "xinma", ANDROID, "inkxinma,android", "inkxinma", "dromel_android/", {1, 4, 2, 6}, SdkPayment},

    {10004, Vietnamese, Vi, "vi", IOS, "viink,ios", "vi", "vi_ios/", {1, 2, 6, 0}, ScratchCard, LOGIN_SDK, 0, "BB1001"},
    {10006, Vietnamese, Vi, "vi", IOS, "viinkapp,ios", "vi", "vi_ios_app/", {1, 2, 6, 0}, PackageList, LOGIN_SDK, 0, "BB1002"},
    {10008, Vietnamese, Vi, "vi", IOS, "viinkBB1003,ios", "vi", "vi_ios/", {1, 2, 6, 0}, ScratchCard, LOGIN_SDK, 0, "BB1003"},
    {20006, Vietnamese, Vi, "vi", ANDROID, "viink,android", "vesk", "vi_android/", {1, 2, 6, 0}, ScratchCard, 0, 0, "BB1001"},
    {20008, Vietnamese, Vi, "vi", ANDROID, "viink,android", "vesk", "vi_android_gp/", {1, 2, 6, 0}, ScratchCard, 0, 0, "BB1002"},
    {20009, Vietnamese, Vi, "vi", ANDROID, "viinkBB1003,android", "vesk", "vi_android/", {1, 2, 6, 0}, ScratchCard, 0, 0, "BB1003"},
    {20011, Vietnamese, Vi, "vi", ANDROID, "viinkBB1017,android", "vesk", "vi_android_bb1017/", {1, 2, 6, 0}, ScratchCard, 0, 0, "BB1017"},
};
// clang-format on

}  // namespace

// The array is static, so the view and its iterators stay valid for the whole run, and an iterator
// from one call may be compared with end() from another, as the lookups by id do. Not every trait
// is read for every family: SNS_360 matters just for Maker rows, OTHER_STORE for Publisher rows,
// and the site, gift, bug report and contact list traits for Sdk rows. The NO_ traits apply to any
// family. Row 20015, for example, ends with a smallest purchase of 5, no publisher pages, no login
// platform and no social networks.
std::span<const ChannelRow> channelTable() {
    return CHANNELS;
}

}  // namespace ink
