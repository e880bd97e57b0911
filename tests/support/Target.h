#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/Node.h"

namespace ink::test {

/// Something on screen, named as a player would. Only what is visible counts; of several, the topmost is meant.
class Target {
public:
    using Where = std::source_location;
    using Test = std::function<bool(const Node&)>;

    /// A key of the text table, whose placeholders match anything, or else the whole text as it is shown.
    Target(const char* keyOrText, Where caller = Where::current()) : Target(std::string(keyOrText), caller) {}
    Target(const std::string& keyOrText, Where caller = Where::current());
    Target(const Node& node, Where caller = Where::current());
    Target(std::string name, Test matches, Where caller = Where::current());

    /// Only inside one of those, such as `text("common.label.ok").in(a<ArenaLayer>())`.
    Target in(const Target& container) const;
    /// The one nearest to another target: the button of a row, by the row's name.
    Target near(const Target& landmark) const;
    /// Counted from 0 in reading order: from the top, and in a row from the left.
    Target nth(int index) const;

    /// In drawing order.
    std::vector<Node*> all() const;
    /// Null when it is not on screen.
    Node* find() const;

    std::string description;
    Where where;

private:
    Target refined(const std::string& detail, std::function<std::vector<Node*>(std::vector<Node*>)> narrow) const;

    std::function<std::vector<Node*>()> search;
};

Target text(const std::string& keyOrText, Target::Where where = Target::Where::current());
Target containing(const std::string& part, Target::Where where = Target::Where::current());
/// By the end of its path: "UI/ui_13_14.png" or "ui_13_14.png".
Target picture(const std::string& path, Target::Where where = Target::Where::current());
Target tagged(int tag, Target::Where where = Target::Where::current());

/// Whether a shown text is that of a key, or else that very text.
bool reads(std::string_view shown, const std::string& keyOrText);

std::string typeName(const std::type_info& type);

/// A screen or a widget by its class.
template <typename T>
Target a(Target::Where where = Target::Where::current()) {
    return {typeName(typeid(T)), [](const Node& node) { return dynamic_cast<const T*>(&node) != nullptr; }, where};
}

/// The part of a node that the screen and its clipping ancestors leave.
Rect visibleArea(const Node& node);

/// Every text on screen, in drawing order.
std::vector<std::string> shownTexts();

}  // namespace ink::test
