#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"

namespace ink::test {

/// Every widget on one scene, for tests to touch and for people to look at.
class WidgetGallery : public Scene {
public:
    explicit WidgetGallery(bool vietnamese);

private:
    std::string say(std::string_view chinese, std::string_view vietnamese) const;
    void addLabels();
    void addButtons();
    void addTabsAndPages();
    void addList();
    void addFields();
    void addBars();
    void askToBuy();

    bool isVietnamese;
};

/// Pictures drawn in code: sprites in every form, nine-slices, progress timers and actions. Its button goes back.
class PictureGallery : public Scene {
public:
    explicit PictureGallery(bool vietnamese);
};

/// A paper button with a caption, which needs no picture file.
Button& addPaperButton(Node& parent, std::string_view caption, Size size, Button::Callback onTap);

}  // namespace ink::test
