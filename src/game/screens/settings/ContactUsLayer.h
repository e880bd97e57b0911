#pragma once

#include "game/toolkit/SettingsDialog.h"

namespace ink {

class EditBox;

/// The channel's contact lines and the feedback form. What is typed stays until it has been delivered.
class ContactUsLayer : public SettingsDialog {
public:
    static void show();

    ContactUsLayer();

private:
    void addCategories();
    void addFields();
    void addContactLines();
    void showDraft();
    void send();

    Handle<InkSingleMenu> categories;
    Handle<EditBox> titleBox, contentBox;
};

}  // namespace ink
