#pragma once

#include "game/protocol/protocol_s2c.h"
#include "game/toolkit/Window.h"

namespace ink {

class EditBox;

/// The real-name form.
class FCMAuthLayer : public Dialog {
public:
    static void show();
    /// A verification takes effect whether or not the form is still open; a refusal is told to the form that asked.
    static void showAuthResult(const Packet_S2C_AvoidSystemAuthResult& reply);

    FCMAuthLayer();

private:
    void addRules();
    EditBox& addField(const char* labelKey, const char* exampleKey, double y);
    void filterNumber();
    void commit();

    Handle<EditBox> nameBox, numberBox;
    std::string acceptedNumber;
};

}  // namespace ink
