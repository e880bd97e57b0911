#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/state/GangStore.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"

namespace ink {

inline constexpr const char* GANG_FLAG_FRAME = "UI/ui_4_40.png";

/// The level plate of a gang level: one for each 20 levels, at most 5.
int gangLevelPlate(int gangLevel);

/// A gang's flag: the frame, the plate of its level, its icon and its one-character word, each centred on the last.
class GangFlag : public Node {
public:
    static constexpr Size SIZE{57, 57};

    GangFlag(const std::string& frame, int levelPlate, int icon, std::string_view word);
    /// The flag of a gang of the list or the own gang: its level plate, icon 1 until its page has arrived.
    static std::unique_ptr<GangFlag> of(const GangRecord& gang);
};

/// The panel of a gang's details: name, chairman, level, rank and members, alliance, and the declaration, which
/// takes a row of its own below the other six.
class GangDetails : public Node {
public:
    static constexpr Size SIZE{340.5, 75.5};
    enum Row {
        TEXTURE_LABEL_GANGNAME = 1,
        TEXTURE_LABEL_OWNER,
        TEXTURE_LABEL_GANGLEVEL,
        TEXTURE_LABEL_GANGRANK,
        TEXTURE_LABEL_MEMBERNUM,
        TEXTURE_LABEL_ALLIANCE,
        TEXTURE_LABEL_DECLARE
    };

    GangDetails(const std::string& declarationBackground, Size declarationRow, double captionRatio, double valueRatio);

    /// Fills the values from a gang; what its details alone give stays empty until they have arrived.
    void show(const GangRecord& gang);
    void clear();
    Label& value(Row row) { return *values.at(row - 1); }
    /// The middle of the declaration's value, for what lies over it.
    Point declarationValueCenter() const { return declarationCenter; }

private:
    std::array<Handle<Label>, 7> values;
    Point declarationCenter;
};

/// The upper part of the list and the information tabs: a gang's flag in its frame on the left, and its details. Its
/// origin is the page's.
class GangHeader : public Node {
public:
    GangHeader(const std::string& declarationBackground, double valueRatio);

    /// Shows a gang, or nothing.
    void show(const GangRecord* gang);
    GangDetails& details() { return *panel; }
    /// The middle of the declaration's value, in the page's coordinates.
    Point declarationValueCenter() const;

private:
    Handle<Node> flagHolder;
    Handle<GangDetails> panel;
};

/// The name of an alliance, 1 to 3; empty for any other.
std::string allianceName(int allianceId);

/// A gang skill's icon in its frame, by its position in the skill list, with a badge of its level when one is given.
/// `grey` tints it all, as a skill not yet learnt.
class GangSkillIcon : public Node {
public:
    static constexpr Size SIZE{46, 46};

    GangSkillIcon(int skillPosition, std::optional<int> level = std::nullopt, bool grey = false);
};

}  // namespace ink
