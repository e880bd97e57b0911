#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Scene.h"

namespace ink {

enum class AlertButton { First = 0, Second = 1 };

struct AlertOptions {
    /// Left empty, they are those of `InkAlertLayer::setDefaultLabels`.
    std::string firstLabel;
    std::string secondLabel;
    bool singleButton = false;
    /// A text adds the check box, which starts unticked and reports each change.
    std::string checkBoxText;
    std::function<void(bool ticked)> onCheck;
};

/// A question or notice that takes every touch until one of its buttons closes it.
class InkAlertLayer : public Layer {
public:
    using Callback = std::function<void(AlertButton)>;

    static constexpr int Z_ORDER = 4096;

    /// Opens it on the running scene. The box has closed by the time that `onButton` runs.
    static InkAlertLayer& showAlert(std::string_view text, Callback onButton = {}, const AlertOptions& options = {});
    static InkAlertLayer& showAlert(std::unique_ptr<Node> content, Callback onButton, const AlertOptions& options = {});
    /// The edition's words for the two buttons.
    static void setDefaultLabels(std::string first, std::string second);

    /// For callers that add the box themselves. It grows around its content.
    InkAlertLayer(std::unique_ptr<Node> content, Callback callback, const AlertOptions& options = {});

protected:
    void onEnter() override;

private:
    void addButton(Node& panel, AlertButton which, std::string_view label, double fromMiddle);

    Callback onButton;
    Handle<Node> box;
};

}  // namespace ink
