/*
 * Pins the byte layouts of the estate messages and their numbers. Requests are encoded and
 * compared with hex text, while replies are mostly decoded from hex text, through readBytes or
 * fromBytes, and checked field by field. Numbers are written low byte first, and spaces in the hex
 * text only mark field borders. A field read at the wrong width shifts the ones after it, so the
 * checks on later fields also guard the earlier ones. The last test compares the catalogue's
 * numbers in the estate range with a fixed set.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/protocol/MessageCatalogue.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_estate_booths.h"
#include "game/protocol/protocol_c2s_estate_commodity.h"
#include "game/protocol/protocol_c2s_estate_hall.h"
#include "game/protocol/protocol_c2s_estate_shops.h"
#include "game/protocol/protocol_c2s_estate_visits.h"
#include "game/protocol/protocol_c2s_estate_wing.h"
#include "game/protocol/protocol_c2s_estate_workshop.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/protocol/protocol_s2c_estate_booths.h"
#include "game/protocol/protocol_s2c_estate_commodity.h"
#include "game/protocol/protocol_s2c_estate_hall.h"
#include "game/protocol/protocol_s2c_estate_servant.h"
#include "game/protocol/protocol_s2c_estate_shops.h"
#include "game/protocol/protocol_s2c_estate_wing.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// The requests that name a role put it first, and the widths differ from one request to the next.
TEST(EstateLayouts, RequestsWriteTheirFieldsInOrderAndAtTheirOwnWidths) {
    // Each request is encoded to text while the table is built, which lets unrelated types share
    // it. A small number takes one byte in EstateWingPrac (02) but four in EstateWingOpenBox
    // (04000000), and a field left unset is still written, as the leading 0000 of ProduceCancel
    // shows. Negative ids are two's complement: -2 becomes fe followed by seven ff.
    const std::pair<std::string, std::string> cases[] = {
        {hexOf(Packet_C2S_ProduceCancel{.res_id = 7}), "0000 07000000"},
        {hexOf(Packet_c2s_EstateBuildingLevelupByGold{EstateBuilding::Foundry}), "04"},
        {hexOf(Packet_C2S_EstateWingPrac{2}), "02"},
        {hexOf(Packet_C2S_EstateWingActive{3}), "03"},
        {hexOf(Packet_C2S_EstateWingOpenBox{4}), "04000000"},
        {hexOf(Packet_C2S_EstateServantCardUpdate{0x01020304}), "04030201"},
        {hexOf(Packet_C2S_EstateBuyCommodity{5}), "05"},
        {hexOf(Packet_C2S_BuildItem{10, 11, 12}), "0a000000 0b00000000000000 0c00000000000000"},
        {hexOf(Packet_c2s_EstateBoothCreate{.masterID = 9, .itemType = 2}), "0900000000000000 0200"},
        {hexOf(Packet_c2s_EstateBoothForceRemove{.boothID = 3}), "03"},
        {hexOf(Packet_C2S_ProcessVisitorMessage{9, VisitorMessageType::GuestMade, 1}), "0900000000000000 01 01"},
        {hexOf(Packet_C2S_EstateGangMember{{.page_num = 1, .page_count = 6}}), "0100 0600"},
        {hexOf(Packet_C2S_VisitWorkshopFinished{.visitor_id = -2}), "feffffffffffffff"},
        // The post comes before the role here, nine bytes in all.
        {hexOf(Packet_C2S_ChangeVisitorPosition{GuestPost::Escort, 0x0102030405060708}), "03 0807060504030201"},
        {hexOf(Packet_c2s_EstateBoothRemove{.masterID = 9, .boothID = -1}), "0900000000000000 ff"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, hex(expected));

    EXPECT_EQ(Packet_C2S_GetEstateInfo::MESSAGE, 1464);
    EXPECT_EQ(Packet_C2S_ProduceCancel::MESSAGE, 1499);
    EXPECT_EQ(Packet_c2s_EstateBoothForceRemoveCdKill::MESSAGE, 1519);
    EXPECT_EQ(Packet_C2S_EstateServantCardUpdate::MESSAGE, 1530);
    EXPECT_EQ(Packet_C2S_EstateWingQueryBox::MESSAGE, 1531);
    // The outer parentheses are needed: the preprocessor does not treat braces or angle brackets
    // as grouping, so the commas inside would split the macro's arguments.
    EXPECT_EQ((std::array{Packet_C2S_QueryCommodity::MESSAGE, Packet_C2S_EstateBuyCommodity::MESSAGE,
                          Packet_S2C_GetEstateEventResult::MESSAGE, Packet_S2C_EstateQueryCommodityResult::MESSAGE,
                          Packet_S2C_EstateBuyCommodityResult::MESSAGE}),
              (std::array<MessageType, 5>{1524, 1525, 3129, 3181, 3182}));
}

TEST(EstateLayouts, AVisitorMessageKeepsTheFirstThirtyBytesOfALongName) {
    const auto read = [](std::string_view spaced) {
        ProtocolPacket packet(Packet_S2C_VisitorMessageInfoNtf::MESSAGE, bytesOf(spaced));
        return readRecord<Packet_S2C_VisitorMessageInfoNtf>(packet).message;
    };
    // A two-byte count of 1, type 0, an eight-byte id of 9, then a two-byte length of 3 and the
    // letters abc.
    const VisitorMessage request = read("0100 00 0900000000000000 0300 616263");
    EXPECT_EQ(request.message_type, VisitorMessageType::Request);
    EXPECT_EQ(request.visitor_id, 9);
    EXPECT_EQ(request.visitor_name, "abc");
    EXPECT_EQ(read("0000").message_count, 0) << "no message, and nothing after the count";

    // The length 2300 is 35, and 35 letters follow, so the name is cut by the limit and not by the
    // end of the packet.
    std::string longName = "0100 01 0900000000000000 2300";
    for (int letter = 0; letter < 35; ++letter) longName += " 61";
    EXPECT_EQ(read(longName).visitor_name, std::string(30, 'a'));
}

// Builds a packet under the record's own message number from spaced hex text and reads the record
// from it. Record cannot be deduced from the argument, so callers name it.
template <typename Record>
Record readBytes(std::string_view spaced) {
    ProtocolPacket packet(Record::MESSAGE, bytesOf(spaced));
    return readRecord<Record>(packet);
}

TEST(EstateLayouts, HallRepliesKeepTheirFieldOrder) {
    // No guests: the master count follows at once.
    const auto hall = readBytes<Packet_S2C_VisitorInfoNtf>(
        "00 02 0100000000000000 0a000000 01 0100 61 0200000000000000 0b000000 03 0100 62");
    // The first 00 is the guest count and 02 the master count. Each master is an eight-byte id, a
    // four-byte number, a one-byte post and a name behind a two-byte length, so the second master
    // comes out right only if the first was consumed exactly.
    EXPECT_TRUE(hall.visitors.empty());
    ASSERT_EQ(hall.masters.size(), 2u);
    EXPECT_EQ(hall.masters[1].roleId, 2);
    EXPECT_EQ(hall.masters[1].position_type, GuestPost::Escort);
    EXPECT_EQ(hall.masters[1].name, "b");

    // A draw refused for its cooldown still carries every field.
    const auto draw =
        readBytes<Packet_S2C_GetEstateRewardResult>("1d 64000000 00000000 0200 00000000 13000000 01 3c000000");
    EXPECT_EQ(draw.result, EstateResult::ESTATE_ERR_GET_REWARD_CDTIME);
    EXPECT_EQ(draw.leftFreeCount, 2);
    EXPECT_EQ(draw.cd_id, 19);
    EXPECT_EQ(draw.cd_time, 60);
}

TEST(EstateLayouts, BoothRepliesReadEveryFieldWhateverTheResult) {
    // Result 0 is a failure here, yet the booth, cost, name, cooldown and hero after it are still
    // read. 64000000 is 100 and 10270000 is 10000.
    const auto created = readBytes<Packet_s2c_EstateBoothCreate>("00 03 64000000 0300 616263 10270000 05000000");
    EXPECT_EQ(created.result, EstateResult::ESTATE_ERR);
    EXPECT_EQ(created.boothID, 3);
    EXPECT_EQ(created.cost, 100);
    EXPECT_EQ(created.targetName, "abc");
    EXPECT_EQ(created.cdTime, 10000);
    EXPECT_EQ(created.heroID, 5);

    // The ratios are 64-bit floats.
    const auto driven = readBytes<Packet_s2c_EstateBoothForceRemove>("01 000000000000e03f 2c010000 02");
    // The bytes 000000000000e03f are 0x3fe0000000000000, exactly 0.5 as an IEEE 754 double, so
    // EXPECT_EQ needs no tolerance. The ending f83f further down gives 1.5.
    EXPECT_EQ(driven.rewardRatio, 0.5);
    EXPECT_EQ(driven.cdTime, 300);
    EXPECT_EQ(driven.boothID, 2);
    EXPECT_EQ(readBytes<Packet_s2c_EstateBoothRemove>("01 000000000000e03f 04 0300").itemType, 3);
    EXPECT_EQ(readBytes<Packet_s2c_EstateManageManager>("01 000000000000f83f").rewardRatio, 1.5);

    EXPECT_EQ(hexOf(Packet_s2c_EstateSysRemoveMaster{.boothID = 5}), hex("05"));
    EXPECT_EQ(hexOf(Packet_s2c_EstateManageInfo{1, 2, 3, 4, 5, 6}), hex("01000000 02 03 04 05 06"));
    EXPECT_EQ(hexOf(Packet_s2c_EstateBoothClean{EstateResult::ESTATE_OK, 7, 8, 9, 10}),
              hex("01 07000000 0800000000000000 0900000000000000 0a"));
}

TEST(EstateLayouts, TheOwnEstatesRecordReadsItsBytesInOrderAndTheLastFightNameUnsigned) {
    // Name, the three buildings, thefts and raids, the day's booth counters, one own booth, none of others', the
    // servant's day, and a last fight's name of 32768 bytes, whose length reads as a short below zero.
    const std::string head =
        "0200 6162  0a000000 05000000 02000000 00000000 03000000 07000000"
        "02000000 2c010000 01000000 00000000  01 03000000 01 02 03 3c000000"
        "0100 01 0200 0900000000000000 0100 78 00 3c000000 a1860100  0000  04 01 02 03";
    // The length 0080 is 0x8000, 32768 unsigned but -32768 as a signed short. The 01 after the
    // name lands in isLastMolestSuc only if all 32768 letters were consumed.
    const auto estate = fromBytes<Packet_S2C_GetEstateInfoResult>(head + "0080" + repeated("7a", 32768) + "01");
    EXPECT_EQ(estate.estateName, "ab");
    EXPECT_EQ(estate.workshop_exp, 5);
    EXPECT_EQ(estate.foundryShop_exp, 7);
    EXPECT_EQ(estate.filch_cd_time, 300);
    EXPECT_EQ(estate.hallLvl, 3);
    EXPECT_EQ(estate.forceRemoveTimes, 3);
    EXPECT_EQ(estate.forceRemoveCDTime, 60);
    ASSERT_EQ(estate.ownnerBooths.size(), 1U);
    EXPECT_EQ(estate.ownnerBooths[0].itemType, 2);
    EXPECT_EQ(estate.ownnerBooths[0].targetID, 9);
    // The bytes a1860100 are 0x000186a1, that is 100001. They end the booth's row, so its
    // one-letter name (0100 78) and the fields after that must have been read at their own widths.
    EXPECT_EQ(estate.ownnerBooths[0].heroID, 100001);
    EXPECT_TRUE(estate.targetBooths.empty());
    EXPECT_EQ(estate.servantLvl, 4);
    EXPECT_EQ(estate.molestTimes, 3);
    EXPECT_EQ(estate.lastMolestName.size(), 32768U);
    EXPECT_EQ(estate.isLastMolestSuc, 1);
}

TEST(EstateLayouts, ServantRepliesReadEveryFieldWhateverTheResult) {
    // A raise's level is a short; the money after a raise is unsigned, after a fight signed.
    const auto raised = readBytes<Packet_s2c_EstateServantMoneyUpdate>("06 0701 00000080");
    EXPECT_EQ(raised.result, EstateResult::ESTATE_ERR_MONEY);
    // The bytes 0701 are 0x0107, or 263. That is too large for one byte: a level read as a byte
    // would show 7 and shift the money.
    EXPECT_EQ(raised.servantLvl, 263);
    // The highest bit is set, so a signed field would hold a negative number; in the fight reply
    // below, ffffffff is expected to come out as -1.
    EXPECT_EQ(raised.curMoney, 0x80000000U);
    EXPECT_EQ(readBytes<Packet_s2c_EstateServantGoldUpdate>("01 0600 e8030000").curGold, 1000U);
    const auto card = readBytes<Packet_s2c_EstateServantCardUpdate>("1b 0900000000000000 0500 02000000");
    EXPECT_EQ(card.id, 9);
    EXPECT_EQ(card.servantLvl, 5);
    EXPECT_EQ(card.curCard, 2U);
    EXPECT_EQ(readBytes<Packet_s2c_EstateServantMassage>("15 2d00").curStamina, 45) << "refused, still read";
    EXPECT_EQ(readBytes<Packet_s2c_EstateServantDance>("01 64000000").curXiuwei, 100U);
    EXPECT_EQ((std::array{Packet_s2c_EstateServantMoneyUpdate::MESSAGE, Packet_s2c_EstateServantMassage::MESSAGE,
                          Packet_s2c_EstateServantDance::MESSAGE, Packet_s2c_EstateServantMolest::MESSAGE,
                          Packet_s2c_EstateServantGoldUpdate::MESSAGE, Packet_s2c_EstateServantCardUpdate::MESSAGE}),
              (std::array<MessageType, 6>{3170, 3171, 3172, 3173, 3177, 3187}));
    const auto fight = readBytes<Packet_s2c_EstateServantMolest>("01 02 0700000000000000 ffffffff");
    EXPECT_EQ(fight.pkResult, 2);
    EXPECT_EQ(fight.reportID, 7);
    EXPECT_EQ(fight.curMoney, -1);
}

TEST(EstateLayouts, WingRepliesStopAfterARefusalAndReadFourBoxesAlways) {
    EXPECT_EQ((std::array{Packet_S2C_EstateWingQueryInfoResult::MESSAGE, Packet_S2C_EstateWingPracResult::MESSAGE,
                          Packet_S2C_EstateWingActiveResult::MESSAGE, Packet_S2C_EstateWingOpenBox::MESSAGE,
                          Packet_S2C_EstateWingQueryBox::MESSAGE}),
              (std::array<MessageType, 5>{3178, 3179, 3180, 3184, 3189}));
    EXPECT_EQ(readBytes<Packet_S2C_EstateWingQueryInfoResult>("0100 0200 0300").times,
              (std::array<std::int16_t, 3>{1, 2, 3}));
    // A practice refused for its cooldown is its result alone.
    EXPECT_EQ(readBytes<Packet_S2C_EstateWingPracResult>("23").result, EstateResult::ESTATE_ERR_WING_PRAC_CDTIME);
    // After the result come two single bytes, the four-byte cooldown id 20, a one-byte state, the
    // four-byte 100 and a one-byte reward id. The lone 23 above has none of these, so the result
    // must be tested before reading on.
    const auto practised = readBytes<Packet_S2C_EstateWingPracResult>("01 02 01 14000000 01 64000000 03");
    EXPECT_EQ(practised.wing_lvl, 2);
    EXPECT_EQ(practised.is_next_wing_active, 1);
    EXPECT_EQ(practised.cd_id, 20);
    EXPECT_EQ(practised.state, 1);
    EXPECT_EQ(practised.cd_time, 100);
    EXPECT_EQ(practised.rwd_id, 3);
    // Activation follows the same rule: 22 is 34, a refusal with no level byte behind it, while
    // the successful 01 03 carries one.
    EXPECT_EQ(static_cast<int>(readBytes<Packet_S2C_EstateWingActiveResult>("22").result), 34);
    EXPECT_EQ(readBytes<Packet_S2C_EstateWingActiveResult>("01 03").wing_lvl, 3);
    // An opening reads its whole-number level whatever the result.
    const auto opened = readBytes<Packet_S2C_EstateWingOpenBox>("24 05000000 02000000");
    EXPECT_EQ(opened.reward_id, 5);
    EXPECT_EQ(opened.level, 2);
    // After the first byte come two four-byte numbers, 1 and 2, then four boxes of three four-byte
    // numbers: {1, 0, 5}, {2, 1, 0}, {3, 0, 7} and {4, 0, 2}. The resource_count of 2 does not
    // limit how many are read.
    const auto boxes = readBytes<Packet_S2C_EstateWingQueryBox>(
        "00 01000000 02000000 01000000 00000000 05000000 02000000 01000000 00000000"
        "03000000 00000000 07000000 04000000 00000000 02000000");
    EXPECT_EQ(boxes.box_open_times, 1);
    EXPECT_EQ(boxes.resource_count, 2);
    EXPECT_EQ(boxes.box_open_status[1].status, 1);
    EXPECT_EQ(boxes.box_open_status[2].value, 7) << "four boxes whatever the count";
    EXPECT_EQ(boxes.box_open_status[3], (WingBox{4, 0, 2}));
}

TEST(EstateLayouts, EveryReplyOfTheSegmentIsReadAndTheDailyResetAndTheSweeperAreNot) {
    // Those with handlers of their own, then those read whole and left.
    const std::set<MessageType> expected{
        3112, 3113, 3114, 3115, 3116, 3117, 3118, 3119, 3120, 3129, 3135, 3136, 3137, 3138, 3139, 3140, 3141, 3146,
        3147, 3148, 3151, 3155, 3156, 3157, 3159, 3160, 3161, 3162, 3163, 3164, 3165, 3166, 3168, 3169, 3170, 3171,
        3172, 3173, 3174, 3175, 3176, 3177, 3178, 3179, 3180, 3181, 3182, 3183, 3184, 3187, 3189, 3121, 3122, 3123,
        3124, 3125, 3130, 3131, 3132, 3133, 3134, 3142, 3143, 3145, 3149, 3150, 3152, 3153, 3154, 3167, 3185, 3186};
    // Gathers the catalogue's numbers from the range of 100 that starts at S2C_ESTATE_SEGMENT,
    // upper end excluded. Both sides are sets, so the catalogue's order does not matter.
    std::set<MessageType> listed;
    for (const MessageKind* kind : allMessageKinds()) {
        if (kind->type >= S2C_ESTATE_SEGMENT && kind->type < S2C_ESTATE_SEGMENT + 100) listed.insert(kind->type);
    }
    // Equality works both ways: a reply dropped from the catalogue fails, and so does a new one in
    // the range until expected lists it.
    EXPECT_EQ(listed, expected);
    // Already implied by the equality above, but a failure here says which message is concerned.
    EXPECT_FALSE(listed.contains(3127)) << "the daily reset";
    EXPECT_FALSE(listed.contains(3158)) << "the sweeper's odd job";

    // The paid building raise alone reads its answer unsigned.
    EXPECT_EQ(static_cast<int>(readBytes<Packet_s2c_EstateBuildingLevelupByGold>("ff 01 00000000").result), 255);
    // The same ff byte is 255 when unsigned and -1 when signed; the cast to int makes the sign
    // visible.
    EXPECT_EQ(static_cast<int>(readBytes<Packet_s2c_EstateManageManager>("ff 0000000000000000").result), -1);
}

}  // namespace
}  // namespace ink::test
