#pragma once

#include <algorithm>
#include <span>

#include "game/channel/ChannelRecord.h"
#include "platform/base/Owner.h"

namespace ink {

/// How one family of channels gets from the update screen to the connection. It lasts for the run and owns the bridge's
/// callbacks, since a stored login may need no screen, and an SDK may call back in the middle of the game.
class StartFlow : public Owner {
public:
    virtual void show(bool isNotLogin) = 0;
    virtual void onAccountStored() {}
    virtual void refreshServer() {}
    virtual void logInAgain() {}

protected:
    /// The row of a family's table that describes this screen, or null.
    template <typename Member>
    static const Member* findMember(std::span<const Member> family, StartScreen screen) {
        const auto row = std::ranges::find(family, screen, &Member::screen);
        return row == family.end() ? nullptr : &*row;
    }
};

}  // namespace ink
