#pragma once

#include <functional>

#include "game/state/PendingRequest.h"
#include "platform/engine/Scene.h"

namespace ink {

/// The busy indicator: keeps touches from the screen while a request is under way. There is one at a time. A game
/// request shows it through `sendAndWait` or `waitFor` (`Requests.h`), which close it on the reply.
class ProgressHUD : public Layer {
public:
    static constexpr double NO_TIMEOUT = 0;

    enum class Look { Dimmed, Hidden };

    /// `onClosed` runs once: at the time-out, at `close`, or at the next `show`.
    static ProgressHUD& show(double timeout = REPLY_TIMEOUT, Look look = Look::Dimmed,
                             std::function<void()> onClosed = {});
    static void close();
    /// Closes it without running `onClosed`.
    static void closeQuietly();
    static bool isOpen();

    /// Keeps the indicator past the reply that it waits for, until `release`: a screen that shows the reply after an
    /// effect holds it over the effect, so that no touch comes before the end. The time-out still closes it.
    class Hold {
    public:
        /// Closes the indicator, if it is still the one that was held.
        void release() const;

    private:
        friend class ProgressHUD;
        Handle<ProgressHUD> indicator;
    };
    /// Holds the indicator that is open, or none.
    static Hold holdPastReply();
    static bool isHeld();

    /// The indicator of a login or a reconnect. It has no time-out, ignores `close`, and goes with its scene.
    static void showForever();
    static void closeForever();

    explicit ProgressHUD(Look look);
};

}  // namespace ink
