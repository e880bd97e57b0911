/*
 * Pins the bytes of the replies about inner force and hero training, mostly by writing a record
 * and comparing its hex. The cases chosen are those where the layout changes with the result,
 * where the same kind of value has another width in another message, or where a list stands before
 * a fixed field.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/protocol/protocol_s2c_innerforce.h"
#include "game/protocol/protocol_s2c_training.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// Takes the digits in pairs, so the spaces in the literals are only for the reader and may stand
// anywhere.
template <typename Record>
Record readHex(std::string_view spaced) {
    const std::string digits = hex(spaced);
    std::string bytes;
    for (std::size_t at = 0; at + 1 < digits.size(); at += 2)
        bytes.push_back(static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    ProtocolPacket packet(Record::MESSAGE, bytes);
    return readRecord<Record>(packet);
}

TEST(CultivationLayouts, TheNextRoundReplyCarriesOneIntWhenRefusedAndThreeOtherwise) {
    EXPECT_EQ(hexOf(Packet_S2C_ChangeToNextRoundResult{.result = NextRoundResult::Refused, .failed_reason = 7}),
              hex("00000000 07000000"));
    // The result is not set here, yet 1 is written for it, so a reply that is given a round needs
    // nothing more to count as accepted.
    EXPECT_EQ(hexOf(Packet_S2C_ChangeToNextRoundResult{.round = NewRound{1, 2, 3}}),
              hex("01000000 01000000 02000000 03000000"));

    // Any result but 0 is a change of round.
    const auto changed = readHex<Packet_S2C_ChangeToNextRoundResult>("05000000 02000000 01000000 00000000");
    ASSERT_TRUE(changed.round);
    EXPECT_EQ(changed.round->new_round, 2);
    EXPECT_FALSE(changed.failed_reason);
}

TEST(CultivationLayouts, LevelsAreShortExceptInTheNextRoundReply) {
    // The level 12 takes two bytes, 0c00, and so does the 41 in the broadcast below, 2900, while
    // the round before it takes four.
    EXPECT_EQ(hexOf(Packet_S2C_PracticeInnerForceResult{PracticeResult::Ok, 12, 300, PracticeKind::Gold, 4, 1}),
              hex("01 0c00 2c010000 0300 04000000 01000000"));
    EXPECT_EQ(hexOf(Packet_S2C_BroadcastPlayerChangeRound{"ab", 2, 41}), hex("0200 6162 02000000 2900"));
    // The count of gold practices is unsigned.
    EXPECT_EQ(readHex<Packet_S2C_InnerForceQuery>("00000080").count, 2'147'483'648u);
}

TEST(CultivationLayouts, AFastTrainingListsEachTrainingBeforeTheSlot) {
    // The list's count takes four bytes, and each training is one byte for its kind and then four
    // for its amount. The slot follows the last training, so its position depends on the count.
    const Packet_S2C_HeroCultureFastTrainResult reply{.trainings = {{TrainingHit::Normal, 10}, {TrainingHit::Big, 20}},
                                                      .pos = 3};
    EXPECT_EQ(hexOf(reply), hex("01 02000000 01 0a000000 02 14000000 03000000"));
    EXPECT_EQ(hexOf(Packet_S2C_HeroCultureTrainResult{TrainingResult::Ok, 10, 1, 2}), hex("01 0a000000 01 02000000"));
}

}  // namespace
}  // namespace ink::test
