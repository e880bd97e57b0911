#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/channel/AccountReply.h"
#include "game/toolkit/Requests.h"
#include "platform/engine/EditBox.h"

namespace ink {

/// The labelled boxes of an account form, in rows downwards from the node's position, which is the first row's middle.
/// Its checks raise the tip and mend the box at fault.
class AccountFields : public Node {
public:
    static constexpr double ROW_HEIGHT = 42;
    static constexpr int PASSWORD_LIMIT = 30;
    /// Seconds that the busy indicator waits for a form's reply.
    static constexpr double PATIENCE = 20;

    void addName(const std::string& label);
    EditBox& addPassword(const std::string& label, int limit = PASSWORD_LIMIT);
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
    /// Shows the busy indicator for a request of the form, and gives `done` its answer with whether the player still
    /// waited for it then.
    template <typename Done>
    static auto whileWaiting(Done done) {
        return busyUntilAnswered({.timeout = PATIENCE}, std::move(done));
    }

    /// Shows the failure of a reply, if it is one.
    bool wentThrough(const std::optional<AccountReply>& reply);
    /// The same, but once the wait has given up the form is the player's again, and a failure tells nothing over it.
    bool wentThrough(const std::optional<AccountReply>& reply, bool waited);
    /// An alert, for as long as which the boxes are hidden.
    void showFailure(const std::string& message);

private:
    EditBox& addRow(const std::string& label);

    std::vector<Handle<EditBox>> boxes;
    Handle<EditBox> nameBox, passwordBox, repetitionBox;
};

}  // namespace ink
