#include "game/screens/sects/SectList.h"

#include <algorithm>

#include "game/screens/sects/SectsPassLayer.h"
#include "game/state/SectStore.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size ROW{141, 38};
constexpr Size NAME{100, 26};
constexpr Size ARROW{24, 14};
constexpr int ARROW_ROWS = 3;
constexpr double GLIDE_SECONDS = 0.2;
constexpr double CONTENT_PER_SECT = 55, CONTENT_MARGIN = 3;
/// The first row's middle stands this far above the content's top less one row.
constexpr double FIRST_ROW_RISE = 11;
constexpr double ROW_X = 68;
constexpr double CONTENT_WIDTH = 135;

constexpr double LOCKED_PRESS_SCALE = 1.2;

std::string nameImage(int sectId, int state) {
    return fmt::format("UI/438_0{}_{}.png", sectId, state);
}

/// A row's frame with the sect's name on it, as large as the row.
std::unique_ptr<Node> rowFace(const char* frame, int sectId, int nameState, double scale = 1) {
    auto face = std::make_unique<Node>(ROW);
    face->add<DynamicSprite>(frame, NAME).at(ROW.width / 2, ROW.height / 2);
    face->add<DynamicSprite>(nameImage(sectId, nameState), NAME).at(ROW.width / 2, ROW.height / 2);
    face->setScale(scale);
    return face;
}

}  // namespace

SectList::SectList(const std::function<void(int)>& onSelect) : Node(VIEW) {
    view = add<ScrollView>(VIEW, Scrolling::Vertical);
    count = g_sectsConfig->list.size();
    // The content runs on below the last row, so that the list can always be dragged a little.
    const double height = std::max(VIEW.height, CONTENT_PER_SECT * count + CONTENT_MARGIN);
    view->setContentSize({CONTENT_WIDTH, height});
    for (const auto& [id, sect] : g_sectsConfig->list) {
        const double y = height + FIRST_ROW_RISE - SectsPassLayer::SECT_ROW_PITCH * id;
        const bool open = SectProgress::canEnterTheSects(id);
        auto& row = view->content().add<Button>(ROW, [this, id, onSelect] {
            if (!view->isDragging()) onSelect(id);
        });
        row.at(ROW_X, y);
        // Held, an open sect lights its name; a locked one only grows.
        row.setFace(Face::Normal, rowFace("UI/439_2.png", id, open ? 2 : 3));
        row.setFace(Face::Selected,
                    open ? rowFace("UI/439_1.png", id, 1) : rowFace("UI/439_2.png", id, 3, LOCKED_PRESS_SCALE));
        auto& overlay = row.add().sized(NAME).anchored(Anchor::Center).at(ROW.width / 2, ROW.height / 2).visible(false);
        if (open) {
            overlay.add<DynamicSprite>("UI/439_1.png", NAME).at(NAME.width / 2, NAME.height / 2);
            overlay.add<DynamicSprite>(nameImage(id, 1), NAME).at(NAME.width / 2, NAME.height / 2);
        }
        rows[id] = row;
        overlays[id] = overlay;
    }
    upArrow = add<PictureButton>(buttonPair("UI/ui_7_50"), ARROW, [this] {
                  step(-ARROW_ROWS);
              }).at(VIEW.width / 2, VIEW.height + ARROW.height / 2 + 2);
    downArrow =
        add<PictureButton>(buttonPair("UI/ui_7_51"), ARROW, [this] { step(ARROW_ROWS); }).at(VIEW.width / 2, -9);
    view->scrolled.connect(*this, [this] { updateArrows(); });
    view->scrollToStart();
    updateArrows();
}

void SectList::scrollTo(int sectId) {
    view->scrollToStart();
    view->setOffset(view->offset() + Point{0, (sectId - 1) * SectsPassLayer::SECT_ROW_PITCH}, 0);
    updateArrows();
}

void SectList::mark(int sectId) {
    for (const auto& [id, overlay] : overlays) overlay->setVisible(id == sectId);
}

Button& SectList::row(int sectId) const {
    return *rows.at(sectId);
}

double sectListStep(double offset, int rowCount, double minOffset, int sectCount) {
    const double wanted = offset + rowCount * SectsPassLayer::SECT_ROW_PITCH;
    // Back, no further than the first row; on, no further than the last three rows at the top of the view. A list
    // dragged beyond that goes back from where it stands, three rows a step.
    if (rowCount < 0) return std::max(wanted, minOffset);
    const double lowest = minOffset + std::max(0, sectCount - ARROW_ROWS) * SectsPassLayer::SECT_ROW_PITCH;
    return std::min(wanted, lowest);
}

void SectList::step(int rowCount) {
    view->setOffset({view->offset().x, sectListStep(view->offset().y, rowCount, view->minOffset().y, count)},
                    GLIDE_SECONDS);
}

void SectList::updateArrows() {
    // At either end the arrows point the way the list goes on; between the ends they stay as they were.
    if (view->isAtStart()) {
        upArrow->setEnabled(false);
        downArrow->setEnabled(true);
    } else if (view->isAtEnd()) {
        upArrow->setEnabled(true);
        downArrow->setEnabled(false);
    }
}

}  // namespace ink
