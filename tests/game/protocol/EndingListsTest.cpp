/*
 * Checks that a server message ending in a list is still read when its count claims more rows than
 * the limit. endingList turns a message, an accessor for its rows and that limit into an
 * EndingList, whose check function encodes the message full, overwrites the count bytes, decodes
 * the altered bodies and hands the full and re-encoded bytes to a comparison. The test runs a
 * table of messages through an exact comparison, then one message whose count is stored apart from
 * its rows through a looser one.
 */
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "game/protocol/protocol_s2c_activeness.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/protocol/protocol_s2c_arena.h"
#include "game/protocol/protocol_s2c_bookshouse.h"
#include "game/protocol/protocol_s2c_citywar.h"
#include "game/protocol/protocol_s2c_equipment.h"
#include "game/protocol/protocol_s2c_escapekill.h"
#include "game/protocol/protocol_s2c_estate_commodity.h"
#include "game/protocol/protocol_s2c_estate_visits.h"
#include "game/protocol/protocol_s2c_instance.h"
#include "game/protocol/protocol_s2c_intruder.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "game/protocol/protocol_s2c_sects.h"
#include "game/protocol/protocol_s2c_task.h"
#include "game/protocol/protocol_s2c_tower.h"
#include "game/protocol/protocol_s2c_treasure.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

/// A message whose last list holds as many rows as it keeps, and the same message read back after its count has
/// been raised above that limit, once with no further rows and once with more of them.
struct EndingList {
    const char* name;
    // Hides the message type, so that lists of unrelated messages fit in one vector. The
    // comparison passed in runs once for each altered body, unless an assertion inside check fails
    // first and returns early.
    std::function<void(const std::function<void(const std::string& full, const std::string& read)>&)> check;
};

// Count is spelled out by the caller: it is the integer type the count has on the wire, and a
// wrong width would misplace countAt. The message must write the list as its very last field, and
// max must be at least 1, because max - 1 is unsigned and would wrap at zero.
template <typename Count, typename Message, typename Rows>
EndingList endingList(const char* name, Message message, Rows rows, std::size_t max) {
    return {name, [message, rows, max](const auto& compare) {
                const auto bodyWith = [&](std::size_t held) {
                    Message copy = message;
                    rows(copy).assign(held, {});
                    return encode(copy).buffer();
                };
                const std::string empty = bodyWith(0), full = bodyWith(max);
                // The full body is longer than the one with a row fewer by exactly one row. With a
                // 1-byte count, nothing before it, 3-byte rows and a max of 10, the sizes are 31
                // and 28, so the last 3 bytes are the row.
                const std::string lastRow = full.substr(bodyWith(max - 1).size());
                // Without rows the count is the last thing written, so it starts its own width
                // before the end.
                const std::size_t countAt = empty.size() - sizeof(Count);
                // Everything ahead of the count has to be independent of the rows; otherwise
                // countAt, found in the empty body, would not point at the count of the full one.
                ASSERT_EQ(full.substr(0, countAt), empty.substr(0, countAt));

                const auto largest = static_cast<std::size_t>(std::numeric_limits<Count>::max());
                // Five above the limit, or the highest number Count can hold if that is lower. For
                // int8_t, a limit of 10 gives 15 and a limit of 125 gives 127.
                const std::size_t said = std::min(max + 5, largest);
                ASSERT_GT(said, max);
                auto count = static_cast<Count>(said);
                std::string raised = full;
                // Swaps bytes for as many bytes, so the rows keep their place. The count goes in
                // with the host's byte order, which matches the wire on a little-endian machine.
                raised.replace(countAt, sizeof(Count), reinterpret_cast<const char*>(&count), sizeof(Count));
                // The first body claims said rows but holds max; the second really carries the
                // said - max extra rows, made by repeating the last one.
                for (const std::string& body : {raised, raised + repeated(lastRow, static_cast<int>(said - max))}) {
                    auto read = decode<Message>(ProtocolPacket(Message::MESSAGE, body));
                    ASSERT_EQ(rows(read).size(), max);
                    // Encoding the message again brings the fields ahead of the list into the
                    // comparison, not just the number of rows.
                    compare(full, encode(read).buffer());
                }
            }};
}

// A macro because the argument is a member path, such as snapshot->npc, and not a value. The auto&
// return type matters: plain auto would return a copy, and assign would fill that copy and leave
// the message without rows.
#define ROWS(member)             \
    [](auto& message) -> auto& { \
        return message.member;   \
    }

// A list that ends its message keeps its first rows when the count says more, whether the server sends the rows
// beyond the limit or stops at it: the rows read are the ones kept, and nothing after them is misread.
TEST(EndingLists, ACountAboveTheLimitStillGivesTheFirstRows) {
    Packet_S2C_TreasureWarJoinResult treasureJoin{};
    // The accessor goes through snapshot to reach npc, so snapshot has to hold a value before rows
    // are assigned; the same goes for the three messages below.
    treasureJoin.snapshot.emplace();
    Packet_S2C_WrestWarJoinResult wrestJoin{};
    wrestJoin.snapshot.emplace();
    Packet_S2C_IntruderJoinResult intruderJoin{};
    intruderJoin.field.emplace();
    Packet_S2C_MapSceneInfoNtf sceneInfo{.floorId = 3};
    sceneInfo.floor.emplace();

    // Each entry's Count must match the width of the count on the wire, and each message must be
    // in a state in which it writes its list, since countAt is measured from the end of the body
    // without rows.
    const std::vector<EndingList> cases = {
        endingList<std::int32_t>("city war query", Packet_S2C_CityWarQueryResult{}, ROWS(city_info),
                                 CITY_WAR_MAX_CITY_COUNT),
        endingList<std::int8_t>("city war NPC moves", Packet_S2C_CityWarNpcMoveNtf{}, ROWS(npc), WAR_MAX_NPC_COUNT),
        endingList<std::int8_t>("wrest war NPC moves", Packet_S2C_WrestWarNpcMoveNtf{}, ROWS(npc), WAR_MAX_NPC_COUNT),
        endingList<std::int8_t>("city war revivals", Packet_S2C_CityWarRecoverNtf{}, ROWS(role_ids),
                                WAR_MAX_PLAYER_COUNT),
        endingList<std::int8_t>("treasure war revivals", Packet_S2C_TreasureWarRecoverNtf{}, ROWS(role_ids),
                                WAR_MAX_PLAYER_COUNT),
        endingList<std::int8_t>("city war rewards", Packet_S2C_CityWarQueryRewardResult{}, ROWS(rewards),
                                MAX_REWARD_COUNT),
        endingList<std::int8_t>("city owners", Packet_S2C_CityQueryOwnerResult{}, ROWS(citys), CITY_WAR_MAX_CITY_COUNT),
        endingList<std::int8_t>("treasure war join", treasureJoin, ROWS(snapshot->npc), WAR_MAX_NPC_COUNT),
        endingList<std::int8_t>("wrest war join", wrestJoin, ROWS(snapshot->npc), WAR_MAX_NPC_COUNT),
        endingList<std::int8_t>("treasure war claim", Packet_S2C_TreasureWarRevRewardResult{}, ROWS(hero),
                                MAX_ARRAY_MEMBER_COUNT),
        endingList<std::int16_t>("escape kill join", Packet_S2C_EscapeKillJoinResult{}, ROWS(player),
                                 MAX_ESCAPEKILL_SCENE_COUNT),
        endingList<std::int8_t>("estate goods bought", Packet_S2C_EstateQueryCommodityResult{}, ROWS(pos_ids),
                                MAX_COMMODITY_RECORD_COUNT),
        endingList<std::int16_t>("estate visit", Packet_S2C_VisitResult{}, ROWS(targetBooths), MAX_BOOTH_COUNT),
        endingList<std::int8_t>("story instance win",
                                Packet_S2C_SingleInstanceFightResult{.result = InstanceFightResult::Won}, ROWS(hero),
                                MAX_ARRAY_MEMBER_COUNT),
        endingList<std::int16_t>("intruder join", intruderJoin, ROWS(field->npc), INTRUDER_MAX_NPC_COUNT),
        endingList<std::int16_t>("intruder moves", Packet_S2C_IntruderNpcMove{}, ROWS(npc), INTRUDER_MAX_NPC_COUNT),
        endingList<std::int8_t>("intruder rewards", Packet_S2C_IntruderRewardNtf{}, ROWS(rewards),
                                Packet_S2C_IntruderRewardNtf::MAX_REWARD_COUNT),
        endingList<std::int8_t>("intruder reward claim", Packet_S2C_IntruderRewardRecvResult{}, ROWS(exps),
                                MAX_ARRAY_MEMBER_COUNT),
        endingList<std::int8_t>("intruder fight reward", Packet_S2C_IntruderFightRewardNtf{}, ROWS(items),
                                MAX_REWARD_ITEM_COUNT),
        endingList<std::int16_t>("world map update", Packet_S2C_WordMapUpdateNtf{}, ROWS(enter),
                                 MAX_WORLDMAP_UPDATE_COUNT),
        endingList<std::int8_t>("players of a map", Packet_S2C_MapUserInfo{}, ROWS(users), MAX_MAP_USER_COUNT),
        endingList<std::int8_t>("role detail", Packet_S2C_MapUserDetailResult{}, ROWS(heroes), MAX_MAP_USER_HERO_COUNT),
        endingList<std::int16_t>("open floor", sceneInfo, ROWS(floor->boss_rewards), MAX_OPEN_SCENE_BOSS_COUNT),
        endingList<std::int8_t>("top ten", Packet_s2c_MapQueryTenRankResult{}, ROWS(places), 10),
        endingList<std::uint8_t>("boss chest", Packet_S2C_MapOpenSceneRecRewardResult{}, ROWS(item),
                                 MAX_BOSS_CHEST_ITEM_COUNT),
        endingList<std::int16_t>("boss countdowns", Packet_s2c_MapGetSceneBossCD{}, ROWS(bossInfos),
                                 MAX_BOSS_COUNTDOWN_COUNT),
        endingList<std::int16_t>("sect guide", Packet_S2C_Sects_Get_Npc_Guide{}, ROWS(entries), MAX_REPORT_SIZE),
        endingList<std::uint8_t>("task reward", Packet_S2C_GetRewardResult{}, ROWS(item),
                                 Packet_S2C_GetRewardResult::MAX_ITEM_COUNT),
        endingList<std::int8_t>("tower sweep", Packet_S2C_TowerHangUpAccumulateReward{}, ROWS(item),
                                MAX_TOWER_ACCUMULATE_REWARD_COUNT),
        endingList<std::int8_t>("arena state", Packet_S2C_LoginArenaResult{}, ROWS(info.first_report_list),
                                AREAN_MAX_FIRST_REPORT_COUNT),
        endingList<std::int8_t>("arena fight", Packet_S2C_ArenaPKResult{}, ROWS(receiver_list),
                                AREAN_MAX_RECEIVER_COUNT),
        endingList<std::int8_t>("arena fight notice", Packet_S2C_ArenaPKResultNtf{}, ROWS(receiver_list),
                                AREAN_MAX_RECEIVER_COUNT),
        endingList<std::int8_t>("alliance tasks", Packet_s2c_AlliGetTasks{}, ROWS(tasks), MAX_ALLI_TASK_COUNT),
        endingList<std::int8_t>("book house state", Packet_s2c_BooksHouse_Info{}, ROWS(kRoomId),
                                BOOKSHOUSE_MAX_ROOM_COUNT),
        endingList<std::int8_t>("book house hang-up run", Packet_s2c_BooksHouse_HangupRewardNtf{},
                                ROWS(info.reses_info), BOOKSHOUSE_RES_MAX_COUNT),
        endingList<std::int16_t>("activeness state", Packet_s2c_ActivenessQueryInfo{}, ROWS(rewards),
                                 MAX_ACTIVENESS_REWARD_COUNT),
        endingList<std::int8_t>("rerolled attributes",
                                Packet_S2C_ReplaceEquipAttrResult{.result = EquipResult::RET_EQUIP_OK}, ROWS(attr),
                                MAX_EQUIP_REFRESH_COUNT),
    };
    for (const EndingList& ending : cases) {
        SCOPED_TRACE(ending.name);
        // The comparison is with full, whose count is max, and not with the raised body: the count
        // written back must be the number of rows kept.
        ending.check([](const std::string& full, const std::string& read) { EXPECT_EQ(read, full); });
    }

    // The book house's hang-up count is a field of its own, the runs finished, which a hang-up of more runs than the
    // record lists keeps as sent: read back, the rows are the first ones, and the count alone differs.
    const EndingList hangUp = endingList<std::int16_t>("book house hang-up", Packet_s2c_BooksHouse_HangupQueryNtf{},
                                                       ROWS(record.item), BOOKSHOUSE_MAX_HANGUP_COUNT);
    SCOPED_TRACE(hangUp.name);
    hangUp.check([](const std::string& full, const std::string& read) {
        // The loop below indexes both strings by the same position, so it needs equal sizes.
        ASSERT_EQ(read.size(), full.size());
        std::size_t differing = 0;
        for (std::size_t at = 0; at < full.size(); ++at) differing += read[at] != full[at] ? 1 : 0;
        EXPECT_LE(differing, sizeof(std::int16_t)) << "more than the count differs";
    });
}

#undef ROWS

}  // namespace
}  // namespace ink::test
