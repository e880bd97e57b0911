/*
 * Converts the estate's rules and the texts of its screens, two separate sources. parse_estate_xml
 * starts from the record of the config element and adds the other sections to that same table, so
 * the config values lie beside "servant", "hallInfo" and the rest. parse_mountainvilla_xml does
 * the same for texts under the language element. Groups that belong to one row are often flattened
 * with a key prefix instead of being nested. The order of the reads matters in both, since it
 * decides which missing part a bad source is refused for.
 */
#include "converter/Source.h"
#include "converter/steps/Records.h"
#include "platform/base/Strings.h"

namespace ink::convert {
namespace {

// Shared by the managers, the booth rewards and the wing rewards, so a name added here is read
// from all of them.
constexpr std::string_view GAINS = "money exp gold prestige xiuwei";

TableValue readVisitorPosition(const Element& position) {
    constexpr std::string_view REWARD = "rewardType value percent";
    // Either side may be absent from a position, which is why both go through ifPresent.
    return position.record("id name:text")
        .set("self", ifPresent(position, "self", REWARD))
        .set("target", ifPresent(position, "target", REWARD));
}

TableValue readVisitorPositions(const Element& positions) {
    return mapOf(positions.children(), "id", readVisitorPosition);
}

TableValue readFoundLimit(const Element& limits) {
    return limits.record("comment:text").set("limit", listOf(limits.children(), "need_lvl quality"));
}

/// Cuts every "swf" together with the character before it.
std::string withoutSwfEnding(std::string name) {
    constexpr std::string_view ENDING = "swf";
    // The search starts at 1 so that there is a character to cut before the match; a name that
    // begins with "swf" keeps that beginning. "hero.swf" matches at 5, and four characters go from
    // 4 on, leaving "hero". The search then resumes at the same index, which lets "a.swfxswf"
    // shrink to "axswf" and then to "a".
    for (std::size_t at = name.find(ENDING, 1); at != std::string::npos; at = name.find(ENDING, at)) {
        name.erase(at - 1, ENDING.size() + 1);
    }
    return name;
}

TableValue readServant(const Element& level) {
    // The condition is read before the effect, so that a level without either is refused for its condition.
    TableValue servant = level.record("id name:text")
                             .set("imageIco", withoutSwfEnding(level.text("imageIco")))
                             .set("model", withoutSwfEnding(level.text("model")))
                             .merge(prefixed("cond_", level.child("condition").record("money gold needvilllevel")));
    // The prefixes keep the two groups apart once they are flat: the condition's money becomes
    // cond_money, and danceTimes becomes effect_danceTimes.
    return servant.merge(
        prefixed("effect_", level.child("effect").record("workshopRatio:number boothCDTimeRatio boothRewardAddtion "
                                                         "estateRewardAddtion foundryAddtion massageTimes staminaAdd "
                                                         "danceTimes xiuweiAdd molestTimes molestmoney")));
}

TableValue readManage(const Element& manage) {
    return manage.record("maxTimes maxManagedTimes")
        .set("manager", manage.child("manager").record(GAINS))
        .set("cleaner", manage.child("cleaner").record(GAINS));
}

TableValue readHall(const Element& level) {
    const auto place = [](const Element& pos) { return pos.record("x y"); };
    const auto buildings = [](const Element& places) { return listOf(places.children(), "id x y"); };
    // Booth places are keyed with mapOf and object places with mapByText, although both rows hold
    // just x and y. The conditions and the building places may be missing from a level; the other
    // sections are read as required.
    return TableValue::table()
        .set("conditions", ifPresent(level, "conditions", "money gold workshopLvl blacksmithLvl foundryLvl"))
        .set("boothsPos", mapOf(level.child("boothsPoses").children("boothsPos"), "id", place))
        .set("BuildingPos", ifPresent(level, "BuildingPos", buildings))
        .set("manage", readManage(level.child("manage")))
        .set("ObjPos", mapByText(level.child("ObjPos").children("pos"), "id", place));
}

TableValue readBooth(const Element& booth) {
    // The costs, the reward and the quality are read in this order: a booth without several is refused for the first.
    TableValue record = booth
                            .record(
                                "id name:text imageIco removeMasterRatio:number cleanRatio:number forcerRatio:number "
                                "forcedRatio:number cdTime ownLvl targetLvl boothImage:text forcedImage:text")
                            .merge(prefixed("costs_", booth.child("costs").record("money gold")));
    const Element reward = booth.child("reward");
    // The id is added by hand because the shared gains list has none. With the prefix the row gets
    // reward_money, reward_id and so on, next to the separate reward_item list.
    return record.merge(prefixed("reward_", reward.record(GAINS).set("id", reward.integer("id"))))
        .set("reward_item", listOf(reward.children("item"), "id quality count"))
        .merge(prefixed("quality_", booth.child("quality").record("id ImageIco namecolor:text")));
}

TableValue readScoreRow(const Element& row) {
    return row.record("val").set("quality", listOf(row.children("quality"), "val score"));
}

TableValue readScores(const Element& scores) {
    return mapOf(scores.children(), "val", readScoreRow);
}

TableValue readWingReward(const Element& reward) {
    return reward.record(GAINS)
        .set("probability", reward.number("probability"))
        .set("crystal", mapOf(reward.children("crystal"), "id", "value"));
}

TableValue readWingBox(const Element& box) {
    return box.record("probability:number needcount maxcount")
        .set("obtain", listOf(box.children("obtain"), "type id count quality"));
}

TableValue readWingLevel(const Element& info) {
    return info
        .record("name:text slaveylevel defactive costgold practiseCostMoney practiceTimes cdtime triggernextLevel")
        .set("cardArray", textList(matchesOf(info.text("cardArray"), "[0-9]*_[0-9]*")))
        .set("reward", mapOf(info.children("reward"), "id", readWingReward))
        .set("boxreward", mapOf(info.children("boxreward"), "levelid", readWingBox));
}

TableValue readWing(const Element& wing) {
    const Elements levels = wing.children("info");
    // iMaxLvl is the number of info elements, not the highest level found. Levels 1, 2, 4 would
    // give 3, so it names the top level only while the levels run from 1 without gaps. It shares
    // the table with the rows keyed by level, as escortTime does.
    return mapOf(levels, "level", readWingLevel).merge(wing.record("escortTime")).set("iMaxLvl", std::ssize(levels));
}

TableValue readServants(const Element& servant) {
    const Elements levels = servant.children("level");
    // The count of elements stands for the top level here as well, so the ids of the servant
    // levels have to run from 1 without gaps.
    return mapOf(levels, "id", readServant).set("iMaxLvl", std::ssize(levels));
}

/// Sections are read in the order of the file, so a source that lacks several is refused for the first of them.
TableValue parse_estate_xml(const Element& root) {
    return root.child("config")
        .record(
            "rewardTimes rewardTimesStep rewardTimeLimit rewardCDTime accTimes filchTimes raidTimes "
            "filchResourceCDTime trainProtectTime raidCDTime raidTrainInterval enemyRewardStart enemyRewardEnd "
            "enemyRewardCount wingPracCDLimit")
        .set("visitorPositions", ifPresent(root, "visitorPositions", readVisitorPositions))
        .set("foundLimit", ifPresent(root, "foundLimit", readFoundLimit))
        .set("servant", readServants(root.child("servant")))
        .set("hallInfo", mapOf(root.child("hallInfo").child("levels").children("level"), "level", readHall))
        .set("boothsItem", mapOf(root.child("boothsItem").children("boothItem"), "id", readBooth))
        .set("targetItemScore", ifPresent(root, "targetItemScore", readScores))
        .set("estateWing", readWing(root.child("wing")));
}

TableValue readLevelUpTexts(const Element& texts) {
    // Both "vlue" and "value" occur as attribute names in this source, depending on the section.
    // They are lookup keys, so a corrected spelling would no longer find the text.
    const auto lines = [](const Element& level) { return listOf(level.children(), textOf("vlue")); };
    return TableValue::table()
        .set("Level", mapOf(texts.children("Level"), "lev", lines))
        .set("MiniLevel", mapOf(texts.children("MiniLevel"), "lev", textOf("info")))
        .set("condition", texts.child("condition").record("need1:text need2:text tishi:text updateed:text"))
        .set("updatecondition", texts.child("updatecondition").record("condition:text"));
}

TableValue readServantTexts(const Element& servant) {
    const Element levels = servant.child("updateinfo");
    TableValue texts = TableValue::table();
    texts.set("updateinfo", mapOf(levels.children("info"), "level", textOf("value")).merge(levels.record("leading")));
    texts.set("info", mapByText(servant.children("info"), "id", textOf("vlue")));
    // The lines of talk do not go into this table, which stays empty; they are stored beside it
    // under keys of their own.
    texts.set("roletalk", TableValue::table());

    const Element talk = servant.child("roletalk");
    for (const char* kind : {"dalliance_1", "dalliance_0", "message", "danceTimes", "chat", "fight", "seechat"}) {
        // Only the output key loses its underscore; the element is still looked up by its full
        // name. "dalliance_1" is stored as roletalk_dalliance1, and the caller's prefix then makes
        // it Slavey_roletalk_dalliance1.
        texts.set("roletalk_" + replaceAll(kind, "_", ""), listOf(talk.children(kind), textOf("value")));
    }
    return texts;
}

/// The sections are read in the order of the file, so a source that lacks several is refused for the first.
TableValue parse_mountainvilla_xml(const Element& root) {
    const Element language = root.child("language");
    TableValue texts = TableValue::table();
    texts.set("Result", mapOf(language.child("Result").children("info"), "id", textOf("vlue")))
        .set("execresult", mapByText(language.child("execresult").children("info"), "id", textOf("vlue")))
        .set("exectip", mapByText(language.child("exectip").children("info"), "id", textOf("vlue")))
        .set("updatelevel", readLevelUpTexts(language.child("updatelevel")));
    // All servant texts move to the top level under the prefix, as in Slavey_info and
    // Slavey_updateinfo, so no "Slavey" table exists in the result.
    texts.merge(prefixed("Slavey_", readServantTexts(language.child("Slavey"))));
    return texts.set("wing", mapByText(language.child("wing").children("info"), "id", textOf("value")));
}

const Source ESTATE{23, "estate", "g_XmlEstate", parse_estate_xml};
const Source ESTATE_TEXTS{24, "MountainVilla", "g_XmlMountainVilla", parse_mountainvilla_xml};

}  // namespace
}  // namespace ink::convert
