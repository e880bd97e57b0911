#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EditBox.h"

namespace ink {

/// The labelled boxes of an account form, in rows downwards from the node's position, which is the first row's middle.
/// Its checks raise the tip and mend the box at fault.
class AccountFields : public Node {
public:
    static constexpr double ROW_HEIGHT = 42;

    void addName(const std::string& label);
    /// The longest password fits, whatever the limit's margin.
    EditBox& addPassword(const std::string& label, int limit = 30);
    /// Asks for the password of the row above once more.
    void addRepetition(const std::string& label);

    std::string name() const { return nameBox->text(); }
    /// The last one asked for.
    std::string password() const { return passwordBox->text(); }

    /// Checks the name, the last password and its repetition, as far as the form has them.
    bool check();
    static bool checkPassword(EditBox& box);

    /// Hidden boxes take no input.
    void setBoxesShown(bool shown);
    /// An alert, for as long as which the boxes are hidden.
    void showFailure(const std::string& message);

private:
    EditBox& addRow(const std::string& label);

    std::vector<Handle<EditBox>> boxes;
    Handle<EditBox> nameBox, passwordBox, repetitionBox;
};

}  // namespace ink
