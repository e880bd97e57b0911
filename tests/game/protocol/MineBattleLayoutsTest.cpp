/*
 * Pins the byte layout of the mine battle messages by decoding hand-written hex and encoding
 * filled structs, then comparing them with literal values. Numbers of several bytes are written
 * lowest byte first. The last test takes a long message the whole way: encoded, cut into chunks,
 * joined again by the assembly and decoded.
 */
#include <gtest/gtest.h>

#include "game/protocol/protocol_s2c_minebattle.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

// Id 9, a mask of the hero (bit 1), the place (bit 6) and the health (bit 11), then the camp's four bytes.
const std::string PLAYER = "0900000000000000 42080000 a1860100 2c01 6400 3201 0c 09 19 02";

// The mask 42080000 reads as 0x842, which is bits 1, 6 and 11, so just those three groups lie
// between the id and the camp's bytes. A reader that took one group too many or too few would
// shift mineCD, maxMineCD, mineInterval and side.
TEST(MineBattleLayouts, APlayerIsTheMaskedBlockFollowedByItsGatheringAndCamp) {
    const auto notice = fromBytes<Packet_S2C_MineBattle_PlayerNtf>(PLAYER);
    const MineBattlePlayerInfo& info = notice.info;
    EXPECT_EQ(info.player.charac_id, 9);
    EXPECT_EQ(info.player.hero_id, 100001);
    ASSERT_TRUE(info.player.src);
    EXPECT_EQ(info.player.src->x, 300);
    EXPECT_EQ(info.player.src->y, 100);
    ASSERT_TRUE(info.player.health);
    EXPECT_EQ(info.player.health->hp, 0x32);
    EXPECT_EQ(info.player.health->dead, 1);
    EXPECT_FALSE(info.player.name) << "a group the mask leaves out";
    EXPECT_EQ(info.mineCD, 12);
    EXPECT_EQ(info.maxMineCD, 9);
    EXPECT_EQ(info.mineInterval, 25);
    EXPECT_EQ(info.side, 2);

    // The second record starts right where the first one's camp bytes end, so a wrong record
    // length would show up in the fields read after it.
    const auto fight = fromBytes<Packet_S2C_MineBattle_Atk>("00 02 0700000000000000" + PLAYER + PLAYER);
    EXPECT_TRUE(fight.attackerWon());
    EXPECT_EQ(fight.report_id, 7);
    EXPECT_EQ(fight.target.side, 2);
}

TEST(MineBattleLayouts, BoxesStateAndScoresReadAsTheirFieldsSay) {
    const auto boxes =
        fromBytes<Packet_S2C_MineBattle_GetMaterialsInfo>("02 05000000 04 6400 c800 03 06000000 01 0a00 1400 00");
    ASSERT_EQ(boxes.materials.size(), 2U);
    EXPECT_EQ(boxes.materials[0].id, 5);
    EXPECT_EQ(boxes.materials[0].type, 4);
    EXPECT_EQ(boxes.materials[0].y, 200);
    EXPECT_EQ(boxes.materials[0].leftTime, 3);
    EXPECT_TRUE(fromBytes<Packet_S2C_MineBattle_GetMaterialsInfo>("00").materials.empty());

    const auto state = fromBytes<Packet_S2C_MineBattle_StateNtf>("01 0f00 5a00");
    EXPECT_EQ(state.state.result, MINEBATTLE_STATE_READY);
    EXPECT_EQ(state.state.retryCD, 15);
    EXPECT_EQ(state.state.start_time, 90);
    EXPECT_EQ(hexOf(Packet_S2C_MineBattle_GetBattleInfo{3, 105, 600}), hex("03000000 69000000 58020000"));
    EXPECT_EQ(hexOf(Packet_S2C_MineBattle_MineResult{MineBattleResult::GatherFailed, 5, 2}), hex("07 05 02"));
}

TEST(MineBattleLayouts, ThePlayersListJoinsItsChunksAndReadsRecordsToTheEndWhateverItsCount) {
    Packet_S2C_MineBattle_GetPlayersInfo whole{.player_num = 1};
    for (std::int64_t id = 1; id <= 6; ++id) {
        // Sides alternate with the id: id 1 gives 1 + 1 = 2 and id 6 gives 1 + 0 = 1, the value
        // checked at the end.
        MineBattlePlayerInfo player{.side = static_cast<std::int8_t>(1 + id % 2)};
        player.player.charac_id = id;
        player.player.name = "P" + std::to_string(id);
        whole.players.push_back(player);
    }
    const ProtocolPacket body = encode(whole);
    // Rounding the size up keeps the cut at three chunks: a body of 100 bytes is cut at 34 into
    // 34, 34 and 32, where 33 would leave a fourth chunk of one byte.
    const std::vector<ProtocolPacket> chunks = cutIntoChunks(body, body.buffer().size() / 3 + 1);
    ASSERT_EQ(chunks.size(), 3U);

    ChunkAssembly assembly;
    EXPECT_FALSE(assembly.accept(chunks[0], Chunking::Joined));
    EXPECT_FALSE(assembly.accept(chunks[1], Chunking::Joined)) << "nothing before the last chunk";
    const std::optional<ProtocolPacket> joined = assembly.accept(chunks[2], Chunking::Joined);
    ASSERT_TRUE(joined);
    const auto read = decode<Packet_S2C_MineBattle_GetPlayersInfo>(*joined);
    ASSERT_EQ(read.players.size(), 6U) << "the count of the first chunk bounds nothing";
    EXPECT_EQ(read.players[3].player.name, "P4");
    EXPECT_EQ(read.players[5].side, 1);
}

}  // namespace
}  // namespace ink::test
