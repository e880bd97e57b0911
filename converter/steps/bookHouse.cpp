/*
 * Builds two tables: the books with what they need, and the book house with its draws, guardians,
 * rewards and houses. Repeated elements mostly become maps by `id`, with a reader of its own for a
 * level that nests further. The book house parser fills one table section by section, so single
 * values from small sections lie at the top level beside the nested maps.
 */
#include "converter/Source.h"

namespace ink::convert {
namespace {

TableValue parse_books_xml(const Element& root) {
    int index = 0;
    // Books are numbered from 1 as they are read, apart from their `id`, which is the key. `needs`
    // maps an `id` to a count: 3 of number 7 is stored as 3 under 7.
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

/// Each house and the whole source are read in the order of the file, so a source that lacks several sections is
/// refused for the first.
TableValue readHouse(const Element& house) {
    // The point of `enter` joins the house row as `enter_x` and `enter_y`, so it needs no table of
    // its own.
    TableValue row = house.record("id name:text map_id role_level sound:text drawlots lots_type tip:text")
                         .merge(house.child("enter").record("enter_x=x enter_y=y"));
    const Element areas = house.child("areas");
    // The values of `areas` itself get an `area_` prefix in the house row, while the single `area`
    // elements are nested under `kAreas`.
    return row.merge(areas.record("area_px=px area_py=py area_a=a area_b=b"))
        .set("kAreas", mapOf(areas.children("area"), "id", "id npcgroup reward x y r"));
}

TableValue parse_bookshouse_xml(const Element& root) {
    TableValue house = root.record("keyModelID keyTips:text sound:text hung_cost free_key_count free_key_tips:text");
    const Element times = root.child("cdtime");
    // The times are the content of elements, so `asNumber` converts them. A text that is not a
    // number as a whole gives an empty value.
    house.set("cd_total", asNumber(times.child("total").content()))
        .set("cd_fight", asNumber(times.child("fight").content()))
        .set("cd_life", asNumber(times.child("life").content()));
    const Element ui = root.child("ui");
    house.set("entry_background", ui.child("entry").text("background"))
        .set("exchanged_background", ui.child("exchanged").text("background"));
    const Element dialog = root.child("dialog");
    // The name and the content stay text; only the head is stored as a number.
    house.set("dialog_name", dialog.child("name").content())
        .set("dialog_head", asNumber(dialog.child("head").content()))
        .set("dialog_content", dialog.child("content").content());
    const Elements lots = root.child("draw").child("drawlotses").child("drawlots").children("lots");
    house.set("kDrawLots", mapOf(lots, "id", "id price tip:text maxTips:text name:text buy_type"));
    // Held in a variable because the rows and the count both come from it. The count is one of
    // elements, and `std::ssize` gives it as a signed number.
    const Elements guardians = root.child("npcgroups").children("npcgroup");
    house.set("kNpcGroup", mapOf(guardians, "id", "id name:text model_id"))
        .set("iNpcGroupCount", std::ssize(guardians))
        .set("kRewards", mapOf(root.child("rewards").children("reward"), "id", readFloorResources));
    const Elements houses = root.child("houses").children("house");
    return house.set("kHouses", mapOf(houses, "id", readHouse)).set("iHouseCount", std::ssize(houses));
}

// The numbers 19 and 43, not the order of these lines, decide when the two sources are converted.
const Source BOOKS{19, "books", "g_books", parse_books_xml};
const Source BOOK_HOUSE{43, "bookshouse", "g_bookshouse", parse_bookshouse_xml};

}  // namespace
}  // namespace ink::convert
