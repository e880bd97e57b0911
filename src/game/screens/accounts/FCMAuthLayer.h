#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class EditBox;

/// The real-name form.
class FCMAuthLayer : public Dialog {
public:
    static void show();

    FCMAuthLayer();

private:
    void addRules();
    EditBox& addField(const char* labelKey, const char* exampleKey, double y);
    void filterNumber();
    void commit();
    /// The answer to this form's own request, while it waits for it.
    void showAuthResult(bool verified);

    Handle<EditBox> nameBox, numberBox;
    std::string acceptedNumber;
};

}  // namespace ink
