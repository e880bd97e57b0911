/*
 * Pins the numbers and layouts of the item and equipment messages. Requests are written and
 * compared with expected hex, replies likewise, and a page of the item list is read back from
 * bytes. Widths matter most here, since item ids take eight bytes while model ids, hero ids and
 * counts mostly take fewer; a wrong width shifts the fields behind it.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "game/protocol/protocol_c2s_equipment.h"
#include "game/protocol/protocol_c2s_item.h"
#include "game/protocol/protocol_c2s_item_list.h"
#include "game/protocol/protocol_s2c_equipment.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/protocol/protocol_s2c_item_list.h"
#include "game/protocol/protocol_s2c_item_notices.h"
#include "tests/game/protocol/Bytes.h"

namespace ink::test {
namespace {

constexpr ItemResult OK = ItemResult::RESULT_OK;
constexpr ItemResult FAILED = ItemResult::RESULT_FAILED;
// 1.5 as an eight-byte IEEE double, lowest byte first. It is exact in binary, so equality holds
// after reading.
const std::string ONE_AND_A_HALF = "000000000000f83f";

// The material list has four places of eight bytes whatever its count says: two ids leave 16 zero
// bytes, one id leaves 24. The count before it tells used places from empty ones.
TEST(ItemLayouts, EmptyPlacesOfARequestTravelAsZeros) {
    EXPECT_EQ(hexOf(Packet_C2S_StrengthenEquip{7, 3}), hex("0700000000000000 0300") + zeros(27));
    EXPECT_EQ(hexOf(Packet_C2S_EquipComposite{1, 2, 3, true, {8, 9}}),
              hex("01000000 0200 03000000 0100 0200 0800000000000000 0900000000000000") + zeros(16));
    EXPECT_EQ(hexOf(Packet_C2S_EquipCompositeProb{1, 2, 3, {8}}),
              hex("01000000 0200 03000000 0100 0800000000000000") + zeros(24));
}

// Each request has its own number in the segment, and its fields their widths: an item id 1 travels in 8 bytes, a
// 4-byte field holds 2 and a 2-byte one 3.
TEST(ItemLayouts, EachItemRequestHasItsNumberAndItsFieldsWidths) {
    const std::string ID = "0100000000000000", INT = "02000000", SHORT = "0300";
    // request is a const reference, so its type must be decayed before the static MESSAGE can be
    // named.
    const auto laid = [](const auto& request) {
        return std::pair(std::decay_t<decltype(request)>::MESSAGE, hexOf(request));
    };
    // Each row pairs what the code produces with the number and body expected of it. The pieces
    // ID, INT and SHORT differ in value as well as width, so a swapped order shows too.
    const std::pair<MessageType, std::string> cases[][2] = {
        {laid(Packet_C2S_SellEquip{1, 2}), {267, ID + INT}},
        {laid(Packet_C2S_EquipHeroNtf{2, 1, 1}), {269, INT + ID + ID}},
        {laid(Packet_C2S_TakeOffHeroNtf{1}), {270, ID}},
        {laid(Packet_C2S_PickUpEquip{1}), {271, ID}},
        {laid(Packet_C2S_FoundEquip{1, 1, 1}), {273, ID + ID + ID}},
        {laid(Packet_C2S_DemotionEquip{1, 2}), {274, ID + INT}},
        {laid(Packet_C2S_UseItem{1, 2, 2}), {276, ID + INT + INT}},
        {laid(Packet_C2S_OpenItem{1, 2}), {277, ID + INT}},
        {laid(Packet_C2S_OpenChestItem{1, 2}), {278, ID + INT}},
        {laid(Packet_C2S_ItemExchange{1, 3}), {279, ID + SHORT}},
        {laid(Packet_C2S_WholeBodyStrengthenEquip{2}), {280, INT}},
        {laid(Packet_C2S_OpenInviteHeroItem{1}), {281, ID}},
        {laid(Packet_C2S_UsePetItem{1}), {284, ID}},
        {laid(Packet_C2S_UsePetSuitItem{1}), {285, ID}},
        {laid(Packet_C2S_UseAddTowerAtkItem{1, 3}), {286, ID + SHORT}},
        {laid(Packet_c2s_SwapHeroItem{2, 2}), {287, INT + INT}},
        {laid(Packet_C2S_ReplaceEquipAttr{1, 2}), {288, ID + INT}},
        {laid(Packet_C2S_SaveEquipAttr{1}), {289, ID}},
        {laid(Packet_C2S_UseAddStoneItem{1, 3}), {290, ID + SHORT}},
        {laid(Packet_C2S_UseAddCrystalItem{1, 3}), {291, ID + SHORT}},
        {laid(Packet_C2S_UseFashionItem{1}), {292, ID}},
        {laid(Packet_C2S_UseXisuidanItem{1, 2}), {293, ID + INT}},
        {laid(Packet_C2S_UseZhuguoItem{1, 2}), {294, ID + INT}},
        {laid(Packet_C2S_UseGodWeaponItem{1}), {295, ID}},
        // Only the count travels, and it is always 1.
        {laid(Packet_C2S_UseDailyTaskItem{}), {296, "01000000"}},
    };
    // The number is printed on failure because one line checks the whole table and would not
    // otherwise name the row.
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected) << expected.first;
    // The rest carry no body, or lists that the test above pins.
    EXPECT_EQ(Packet_C2S_GetAllItem::MESSAGE, 264);
    EXPECT_EQ(Packet_C2S_BuyPos::MESSAGE, 265);
    EXPECT_EQ(Packet_C2S_StrengthenEquip::MESSAGE, 272);
    EXPECT_EQ(Packet_C2S_EquipComposite::MESSAGE, 282);
    EXPECT_EQ(Packet_C2S_EquipCompositeProb::MESSAGE, 283);
    // The segment starts at 264 and is a hundred wide, so its end is 364.
    EXPECT_EQ(C2S_EQUIPMENT_SEGMENT_END, 364);
}

// What survives a failure differs by reply: the picked-up item's id is still sent after the
// result, the opened item's list is not, and the whole-body reply keeps the number that stands
// before its result.
TEST(ItemLayouts, AFailedReplyEndsEarly) {
    EXPECT_EQ(hexOf(Packet_S2C_PickUpEquipResult{FAILED, 7}), hex("01 0700000000000000"));
    EXPECT_EQ(hexOf(Packet_S2C_OpenItemResult{FAILED, {{1, 2}}}), "01");
    EXPECT_EQ(hexOf(Packet_S2C_WholeBodyStrengthenEquipResult{5, FAILED}), hex("05000000 01"));
    EXPECT_EQ(hexOf(Packet_S2C_WholeBodyStrengthenEquipResult{5, OK, 1.5, {{7, 2}}}),
              hex("05000000 00" + ONE_AND_A_HALF + "01 0700000000000000 02000000"));
    // EquipResult counts the other way round from ItemResult: here 00 is the error and 01 the
    // success, whereas ItemResult sends 00 for success. Mixing the two types would turn failures
    // into successes.
    EXPECT_EQ(hexOf(Packet_S2C_ReplaceEquipAttrResult{EquipResult::RET_EQUIP_ERR, {{6, 1.5}}}), "00");
    EXPECT_EQ(hexOf(Packet_S2C_ReplaceEquipAttrResult{EquipResult::RET_EQUIP_OK, {{6, 1.5}}}),
              hex("01 01 06" + ONE_AND_A_HALF));
}

// The notice holds two lists, each with a two-byte count. The -1 travels as ffffffff, a signed
// four-byte number, and four zero bytes close the message although the initializer gives no value
// for them.
TEST(ItemLayouts, Notices) {
    EXPECT_EQ(
        hexOf(Packet_S2C_AutoCompositeNtf{{{{7, -1}}, {{8, 9, 2, 3, 4, 5, {{6, 1.5}}}}}}),
        hex("0100 0700000000000000 ffffffff 0100 0800000000000000 09000000 02 03000000 04000000 05000000 0100 0600" +
            ONE_AND_A_HALF + "00000000"));
    EXPECT_EQ(hexOf(Packet_S2C_EquipmentBroadcast{EquipBroadcastKind::EQUIP_BC_COMPOSITE, "A", 2, 3, 4, 5, {}, 6}),
              hex("01 0100 41 02000000 0300 0400 0500 0000 06000000"));
    // The list count takes four bytes here, not two as in the notices above, and Scroll travels as
    // 2.
    EXPECT_EQ(hexOf(Packet_S2C_BroadcastOpenGoodThing{1, "A", 2, {{GoodThing::Kind::Scroll, 3, 4, 5}}, 6}),
              hex("01000000 0100 41 0200 01000000 02000000 03000000 0400000000000000 05000000 06000000"));
}

// A page of the item list holds whole records until its end, with no count; each ends in two limits that are not kept.
TEST(ItemLayouts, AnItemListPageReadsRecordsToItsEnd) {
    // The header's offset of 5 makes this a later page. In the first record 09000000 08000000 are
    // the two limits: they must be read past, or the second item would start eight bytes early.
    const auto page = fromBytes<Packet_S2C_GetAllItemResult>(
        "00 05000000 0000"
        "0700000000000000 0a000000 03000000 00000000 3c000000 02000000 04 0100 0600" +
        ONE_AND_A_HALF + "0101 09000000 08000000" +
        "0800000000000000 0b000000 01000000 a5860100 00000000 00000000 00 0000 ffff 00000000 00000000");
    EXPECT_FALSE(page.header.isFirst());
    ASSERT_EQ(page.items.size(), 2u);
    const ItemInstance& timed = page.items[0];
    // Comparing tuples checks six fields at once; hero id 0 belongs to the first item, while the
    // second has a5860100, which is 100005.
    EXPECT_EQ(std::tie(timed.id, timed.model_id, timed.count, timed.hero_id, timed.expire_time, timed.lvl),
              std::tuple(7, 10, 3, 0, 60, 2));
    EXPECT_EQ(timed.qnt_type, 4);
    ASSERT_EQ(timed.attach_attr.size(), 1u);
    EXPECT_EQ(timed.attach_attr[0].type, 6);
    EXPECT_EQ(timed.attach_attr[0].val, 1.5);
    EXPECT_EQ(timed.stone_id, 0x0101);
    EXPECT_EQ(page.items[1].hero_id, 100005);
    // An item without a stone sends ffff rather than zero, and that value is NO_STONE.
    EXPECT_EQ(page.items[1].stone_id, NO_STONE);
}

}  // namespace

}  // namespace ink::test
