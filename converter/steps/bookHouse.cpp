#include "converter/Source.h"

namespace ink::convert {
namespace {

TableValue parse_books_xml(const Element& root) {
    int index = 0;
    const auto readBook = [&index](const Element& book) {
        return book.record("name:text quality")
            .set("index", ++index)
            .set("needs", mapOf(book.child("needs").children(), "id", integerOf("count")));
    };
    return TableValue::table()
        .set("reses", mapOf(root.child("reses").children(), "id", "name:text icon:text"))
        .set("books", mapOf(root.child("books").children(), "id", readBook));
}

TableValue readResourceType(const Element& type) {
    return type.record("id").set("kItems", listOf(type.children("item"), "id"));
}

TableValue readFloorResources(const Element& reward) {
    return reward.record("id").set("kTypes", mapOf(reward.children("type"), "id", readResourceType));
}

TableValue readHouse(const Element& house) {
    const Element areas = house.child("areas");
    return house.record("id name:text map_id role_level sound:text drawlots lots_type tip:text")
        .merge(house.child("enter").record("enter_x=x enter_y=y"))
        .merge(areas.record("area_px=px area_py=py area_a=a area_b=b"))
        .set("kAreas", mapOf(areas.children("area"), "id", "id npcgroup reward x y r"));
}

TableValue parse_bookshouse_xml(const Element& root) {
    const Element times = root.child("cdtime");
    const Element ui = root.child("ui");
    const Element dialog = root.child("dialog");
    const Elements lots = root.child("draw").child("drawlotses").child("drawlots").children("lots");
    const Elements guardians = root.child("npcgroups").children("npcgroup");
    const Elements houses = root.child("houses").children("house");
    return root.record("keyModelID keyTips:text sound:text hung_cost free_key_count free_key_tips:text")
        .set("cd_total", asNumber(times.child("total").content()))
        .set("cd_fight", asNumber(times.child("fight").content()))
        .set("cd_life", asNumber(times.child("life").content()))
        .set("entry_background", ui.child("entry").text("background"))
        .set("exchanged_background", ui.child("exchanged").text("background"))
        .set("dialog_name", dialog.child("name").content())
        .set("dialog_head", asNumber(dialog.child("head").content()))
        .set("dialog_content", dialog.child("content").content())
        .set("kDrawLots", mapOf(lots, "id", "id price tip:text maxTips:text name:text buy_type"))
        .set("kNpcGroup", mapOf(guardians, "id", "id name:text model_id"))
        .set("iNpcGroupCount", std::ssize(guardians))
        .set("kRewards", mapOf(root.child("rewards").children("reward"), "id", readFloorResources))
        .set("kHouses", mapOf(houses, "id", readHouse))
        .set("iHouseCount", std::ssize(houses));
}

const Source BOOKS{19, "books", "g_books", parse_books_xml};
const Source BOOK_HOUSE{43, "bookshouse", "g_bookshouse", parse_bookshouse_xml};

}  // namespace
}  // namespace ink::convert
