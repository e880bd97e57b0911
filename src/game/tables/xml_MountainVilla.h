#pragma once

#include "game/tables/Table.h"

namespace ink {

using TextsByKey = TableMap<std::string, std::string>;

struct HallPriceTexts {
    /// The money and the gold price, each with "{0}".
    std::string need1;
    std::string need2;
    std::string tishi;
    std::string updateed;
};

struct HallConditionText {
    /// "{0}" to "{2}" take the levels of workshop, blacksmith and foundry, "{3}" the money.
    std::string condition;
};

struct HallLevelUpTexts {
    /// By hall level, what it opens.
    TableMap<List<std::string>> Level;
    TableMap<std::string> MiniLevel;
    HallPriceTexts condition;
    HallConditionText updatecondition;
};

/// By servant level.
struct ServantLevelTexts : TableMap<std::string> {
    /// Unread: every level's text is shown whole.
    int leading{};
};

/// The texts of the estate screens, with placeholders and "<br>" for line breaks.
struct EstateTexts {
    /// By the result code of a reply.
    TableMap<std::string> Result;
    TextsByKey execresult;
    TextsByKey exectip;
    HallLevelUpTexts updatelevel;
    ServantLevelTexts Slavey_updateinfo;
    TextsByKey Slavey_info;
    TextsByKey wing;

    // The servant's talk.
    List<std::string> Slavey_roletalk_dalliance1;
    List<std::string> Slavey_roletalk_dalliance0;
    List<std::string> Slavey_roletalk_message;
    List<std::string> Slavey_roletalk_danceTimes;
    List<std::string> Slavey_roletalk_chat;
    List<std::string> Slavey_roletalk_fight;
    List<std::string> Slavey_roletalk_seechat;
};

extern const Table<EstateTexts> g_XmlMountainVilla;

}  // namespace ink
