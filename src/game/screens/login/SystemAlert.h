#pragma once

#include "platform/shell/InkAlertLayer.h"

namespace ink {

/// An alert in yellow about the connection or the app itself.
class SystemAlert : public InkAlertLayer {
public:
    struct Choice {
        std::string label;
        /// None for a button that only closes the alert.
        std::function<void()> action;
    };

    /// Without a second label it has one button.
    SystemAlert(std::string_view text, const Choice& first, const Choice& second = {});
};

}  // namespace ink
