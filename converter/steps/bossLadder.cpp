/*
 * Turns the boss ladder XML into a table whose "bossMsg" list has one row per bossfight element.
 * parse_boss_xml checks the ids, then readBoss builds each row and calls readDrops to flatten the
 * grouped reward items into one list of ids.
 */
#include <fmt/format.h>

#include "converter/Source.h"

namespace ink::convert {
namespace {

TableValue readDrops(const Element& rewards) {
    Elements drops;
    for (const Element& type : rewards.children("type")) {
        for (const Element& item : type.children("item")) drops.push_back(item);
    }
    return listOf(drops, integerOf("id"));
}

TableValue readBoss(const Element& boss) {
    TableValue row = boss.record("main_id");
    if (const auto special = boss.optionalChild("specialrewards")) {
        const TableValue items =
            listOf(special->children(), "id quality prob:number blessingprob:number blessingpoint");
        row.set("specialrewards", TableValue::table().set("item", items));
    }
    return row.set("body_id", fmt::format("Boss/{}.png", boss.text("body_id")))
        .set("desc", boss.child("desc").content())
        .set("name", boss.child("unit").text("name"))
        .set("item", readDrops(boss.child("rewards")));
}

TableValue parse_boss_xml(const Element& root) {
    const Elements bosses = root.child("fight").children("bossfight");
    std::int64_t position = 0;
    // The rows carry no id of their own, so a boss is found only by its place in the list. Ids
    // must therefore run 1, 2, 3 in file order; ids 1, 3 fail at the second boss, which should be
    // 2.
    for (const Element& boss : bosses) {
        if (boss.integer("id") != ++position) boss.fail(fmt::format("its id must be its position, {}", position));
    }
    return TableValue::table().set("bossMsg", listOf(bosses, readBoss));
}

const Source BOSS{40, "boss", "g_bossConfig", parse_boss_xml};

}  // namespace
}  // namespace ink::convert
