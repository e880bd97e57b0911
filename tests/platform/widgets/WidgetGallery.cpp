/*
 * Builds two demonstration scenes that the tests and a viewer can operate. WidgetGallery's
 * constructor sets the alert's default labels and then adds one group of widgets after another,
 * wired to each other: tabs turn pages and pages select tabs, a slider fills the loading bar, a
 * toggle unlocks a button. One of its buttons pushes PictureGallery, which shows sprites,
 * nine-slices, progress timers and endless actions on pictures drawn in code, and pops itself
 * again. The lambdas hold references to sibling nodes, so those nodes have to stay in the scene as
 * long as the widgets that use them.
 */
#include "tests/platform/widgets/WidgetGallery.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Canvas.h"
#include "platform/engine/Director.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/NineSlice.h"
#include "platform/engine/Palette.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Slider.h"
#include "platform/shell/InkAlertLayer.h"
#include "platform/shell/InkColorLabel.h"
#include "platform/shell/InkLoadingBar.h"
#include "platform/shell/InkScissorLayer.h"
#include "platform/shell/InkTipLayer.h"
#include "platform/shell/MarkupParser.h"
#include "platform/shell/Menus.h"
#include "platform/shell/NativeProgress.h"
#include "platform/shell/ScreenShake.h"

namespace ink::test {
namespace {

// Both faces get the same size, so a button does not change its extent while pressed. It takes any
// kind of button, which is how the toggle gets its looks as well.
void dress(Button& button, std::string_view caption, Size size) {
    button.addFace<RoundedBox>(Face::Normal, size, Palette::PAPER);
    button.addFace<RoundedBox>(Face::Selected, size, BoxStyle{Palette::GOLD, Palette::GOLD, Palette::CINNABAR, 1});
    button.captioned(caption, DEFAULT_FONT_SIZE, Palette::INK);
}

// Returns a view of one of its arguments, so the result lives only as long as the text passed in.
std::string_view say(bool vietnamese, std::string_view chinese, std::string_view translated) {
    return vietnamese ? translated : chinese;
}

/// A seal of `pixels` square: a cinnabar disc with a gold ring, and a notch at the top right that shows how it is
/// turned or mirrored.
TexturePtr drawSeal(int pixels, double notchTurn = 0) {
    Canvas canvas(pixels, pixels);
    const double middle = pixels / 2.0;
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            // Half a pixel is added to measure from the pixel's centre, which keeps the disc
            // symmetrical.
            const double dx = x + 0.5 - middle;
            const double dy = y + 0.5 - middle;
            const double distance = std::hypot(dx, dy) / middle;
            // With y pointing down in the canvas, this gives 0 at the top and 0.25 at the right.
            const double angle = std::atan2(dx, -dy) / (2 * M_PI) - notchTurn;
            // Subtracting the rounded angle removes whole turns. With a notchTurn of 0.5 the notch
            // lies at the lower left, where the angle is -0.375 - 0.5 = -0.875, and adding 1 gives
            // the 0.125 looked for. The notch reaches 0.05 of a turn to either side.
            const bool isNotch = distance < 0.62 && std::abs(angle - std::round(angle) - 0.125) < 0.05;
            // Distance is a share of the radius: disc up to 0.78, gold ring up to 1, and the
            // corners beyond stay unpainted.
            if (distance < 0.78)
                canvas.blend(x, y, isNotch ? Palette::PARCHMENT : Palette::CINNABAR, 255);
            else if (distance < 1)
                canvas.blend(x, y, Palette::GOLD, 255);
        }
    }
    return canvas.toTexture(PICTURE_PIXELS_PER_UNIT);
}

/// A frame with a dark border and a light middle, for nine-slicing.
TexturePtr drawFrame(int pixels) {
    Canvas canvas(pixels, pixels);
    // For 24 pixels the border is 4: distances 0 to 3 from the edge are dark, 4 and 5 gold, and
    // the light middle starts at 6.
    const int border = pixels / 6;
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            // The distance to the nearest of the four edges, which makes the rings square.
            const int edge = std::min({x, y, pixels - 1 - x, pixels - 1 - y});
            canvas.blend(x, y,
                         edge < border       ? Palette::INK
                         : edge < border + 2 ? Palette::GOLD
                                             : Palette::PARCHMENT,
                         255);
        }
    }
    return canvas.toTexture(PICTURE_PIXELS_PER_UNIT);
}

}  // namespace

// The parent owns the button; the reference is for placing it or changing it further. The callback
// may be empty, as for the locked button.
Button& addPaperButton(Node& parent, std::string_view caption, Size size, Button::Callback onTap) {
    auto& button = parent.add<Button>(std::move(onTap));
    dress(button, caption, size);
    return button;
}

WidgetGallery::WidgetGallery(bool vietnamese) : isVietnamese(vietnamese) {
    // These labels are set for the alert class and not for this scene, so alerts opened from
    // elsewhere show them too until they are set again.
    InkAlertLayer::setDefaultLabels(say("确定", "Đồng ý"), say("取消", "Hủy bỏ"));
    // The background is added first so that everything after it is drawn on top.
    add<RoundedBox>(SCREEN, BoxStyle{.top = {196, 180, 140}, .bottom = {84, 104, 92}, .radius = 0}).at(SCREEN_CENTER);
    addLabels();
    addButtons();
    addTabsAndPages();
    addList();
    addFields();
    addBars();
}

// Inside the class this hides the free function of the same name. It returns a string of its own,
// which can be kept or captured, where the free one returns a view.
std::string WidgetGallery::say(std::string_view chinese, std::string_view vietnamese) const {
    return std::string(isVietnamese ? vietnamese : chinese);
}

void WidgetGallery::addLabels() {
    add<Label>(say("墨剑江湖", "Giang Hồ Mặc Kiếm"), 20, Color::YELLOW).at(80, 302).fitted(140);

    const std::string story = say("少侠初入江湖，身无长物，唯有一柄墨剑。听闻《青山剑谱》重现于世，各派高手云集。",
                                  "Thiếu hiệp mới bước vào giang hồ, chỉ có một thanh mặc kiếm. Nghe đồn «Thanh Sơn "
                                  "Kiếm Phổ» tái xuất, cao thủ các phái tụ về.");
    // The same story is shown twice: here shrunk into a fixed box, below at a fixed font size with
    // as many lines as it needs.
    Node& paper = add<RoundedBox>(Size{144, 64}, Palette::PAPER).at(80, 252);
    paper.add<Label>(story, 11, Palette::INK).at(paper.size().center()).boxed({134, 58}, Align::Left);
    add<Label>(story, 9).at(8, 216).anchored(Anchor::TopLeft).wrapped(144);

    std::vector<TextRun> parts;
    for (const ChatCont& piece : parseMarkup(say("获得<font color='#ff8000'>青锋剑</font> x1",
                                                 "Nhận được <font color='#ff8000'>Thanh Phong</font> x1"))) {
        // The colour named in the markup is not read, only whether there is one: such pieces turn
        // orange and the rest white.
        parts.push_back({piece.text, piece.color.empty() ? Color::WHITE : Color::ORANGE});
    }
    add<InkColorLabel>(parts, 11).at(8, 156).anchored(Anchor::Left);
    parts.push_back({say("，战力大增，名震一方！", ", lực chiến tăng mạnh, danh chấn một phương!"), Color::GREEN});
    add<InkMulColorLabel>(parts, 11, Size{144, 32}).at(80, 130);

    Node& marquee = add<InkScissorLayer>(Rect{8, 4, 464, 16}).add<Label>(story, 10).at(8, 12).anchored(Anchor::Left);
    // The text waits 2 seconds, moves left by its own width until its end reaches the window's
    // left edge at 8, and jumps back in no time. The width is read here once, so a later change of
    // the text would need a new action.
    marquee.run(repeatForever(sequence(delay(2), moveBy(10, {-marquee.width(), 0}), moveTo(0, {8, 12}))));
}

void WidgetGallery::addButtons() {
    constexpr Size SIZE{70, 24};
    // Two tips at once, one plain and one in several colours, show how they make room for each
    // other.
    addPaperButton(*this, say("提示", "Gợi ý"), SIZE, [this] {
        InkTipLayer::sharedTip().showText(say("元宝不足", "Nguyên bảo không đủ"));
        InkTipLayer::sharedTip().showColorLabel(
            {{say("获得银两 ", "Nhận bạc "), Color::WHITE}, {"+500", Color::GREEN}});
    }).at(200, 300);
    addPaperButton(*this, say("购买次数", "Mua lượt khiêu chiến"), SIZE, [this] { askToBuy(); }).at(276, 300);
    addPaperButton(*this, say("等待", "Chờ đợi"), SIZE, [this] {
        ink_showProgress();
        // The progress cover keeps touches from every button here, so a timer has to take it away.
        after(2, ink_closeProgress);
    }).at(200, 272);
    addPaperButton(*this, say("震动", "Rung"), SIZE, [this] { run(ScreenShake::create(0.2, 0, 8)); }).at(276, 272);

    Button& locked = addPaperButton(*this, say("未开启", "Chưa mở"), SIZE, {});
    locked.at(200, 244);
    locked.setEnabled(false);
    // The toggle keeps a reference to the locked button. Both are children of this scene and
    // neither is removed while it lives.
    auto& toggle = add<Toggle>([&locked](bool on) { locked.setEnabled(on); }).at(276, 244);
    dress(toggle, say("开关", "Công tắc"), SIZE);
}

// Only the first button leads to a tip. The check box is there to be seen, with nothing listening
// to it.
void WidgetGallery::askToBuy() {
    InkAlertLayer::showAlert(say("是否花费20元宝购买一次挑战机会？",
                                 "Bạn có muốn dùng 20 nguyên bảo để mua thêm một lượt khiêu chiến không?"),
                             [this](AlertButton button) {
                                 if (button == AlertButton::First)
                                     InkTipLayer::sharedTip().showText(say("购买成功", "Mua thành công"));
                             },
                             {.checkBoxText = say("不再提示", "Không nhắc lại nữa")});
}

void WidgetGallery::addTabsAndPages() {
    constexpr Size PAGE{146, 80};
    // The view is exactly one page in size, so that paging by the view's width stops on whole
    // sheets.
    auto& pages = add<ScrollView>(PAGE, Scrolling::Horizontal).at(165, 114);
    pages.setContentSize({3 * PAGE.width, PAGE.height});
    pages.enablePaging();

    auto& tabs = add<InkSingleMenu>();
    for (int page = 0; page < 3; ++page) {
        Node& sheet = pages.content().add<RoundedBox>(PAGE, Palette::INK_WASH);
        sheet.at(PAGE.center() + Point{page * PAGE.width, 0});
        sheet.add<Label>(fmt::format("{} / 3", page + 1), 24, Palette::GOLD).at(PAGE.center());
        // The page number is captured by value because the loop goes on, whereas pages refers to a
        // node that outlives this method.
        addPaperButton(tabs, fmt::format("{}{}", say("卷", "Quyển "), page + 1), {46, 20}, [&pages, page] {
            pages.showPage(page, 0.3);
        }).at(188 + 50 * page, 208);
    }
    // Nothing has scrolled yet, so no signal selects the first tab.
    tabs.singleSelectItem(*tabs.items().front());
    // The tabs follow the view whether a tap or a drag moved it. Tapping tab 3 scrolls to the
    // third sheet, and when it stops, page() is 2 and picks the same tab again.
    pages.stopped.connect(tabs, [&] { tabs.singleSelectItem(*tabs.items().at(pages.page())); });
}

void WidgetGallery::addList() {
    constexpr int ROWS = 20;
    constexpr double PITCH = 30;
    add<RoundedBox>(Size{150, 198}, Palette::INK_WASH).at(398, 213);
    auto& list = add<ScrollView>(Size{144, 192}).at(326, 117);
    list.setContentSize({144, ROWS * PITCH});

    // A PassMenu shares its touches with the list behind it, so a drag that starts on a row still
    // scrolls.
    auto& menu = list.content().add<PassMenu>();
    for (int row = 1; row <= ROWS; ++row) {
        const std::string name = fmt::format("{} {}", say("侠客", "Hiệp khách"), row);
        // The name belongs to one round of the loop, so the callback needs a copy.
        addPaperButton(menu, name, {140, PITCH - 3}, [name] {
            InkTipLayer::sharedTip().showText(name + "!");
        }).at(72, (ROWS - row + 0.5) * PITCH);
    }
}

void WidgetGallery::addFields() {
    constexpr Size SIZE{110, 22};
    // One field with a name in it, one masked, the others showing what they ask for.
    add<EditBox>(SIZE, say("请输入角色名", "Hãy nhập tên nhân vật"))
        .at(63, 94)
        .limited(12)
        .setText(say("沈听澜", "Thẩm Thính Lan"));
    add<EditBox>(SIZE, say("密码", "Mật khẩu")).at(63, 68).masked().setText("inkblade");
    add<EditBox>(SIZE, say("数量", "Số lượng")).at(63, 42).digitsOnly().limited(4).aligned(Align::Center);
    add<EditBox>(Size{150, 74}, say("帮派公告", "Thông báo bang hội"), 11).at(202, 68).multiline();
}

void WidgetGallery::addBars() {
    auto& bar = add<InkLoadingBar>(Size{170, 12}).at(380, 50);
    // The slider below starts at 0.6 to match the 60 percent that the bar runs to.
    bar.setPercentInTime(60, 0.5);
    // Reached by dragging the slider to its right end, which sets the bar to 100.
    bar.setCallbackHandle([this] { InkTipLayer::sharedTip().showText(say("加载完成", "Tải xong")); });
    add<Slider>(170, [&bar](double fraction) { bar.setPercent(100 * fraction); }).at(380, 85).setFraction(0.6);
    addPaperButton(*this, say("图片", "Hình ảnh"), {90, 18}, [this] {
        // The new scene goes on top of this one, which is still there when the other is popped.
        director().pushScene(std::make_unique<PictureGallery>(isVietnamese), 0.3);
    }).at(420, 103);
}

PictureGallery::PictureGallery(bool vietnamese) {
    add<RoundedBox>(SCREEN, BoxStyle{.top = {84, 104, 92}, .bottom = {52, 62, 56}, .radius = 0}).at(SCREEN_CENTER);
    add<Label>(say(vietnamese, "图片与动作", "Hình ảnh và động tác"), 20, Color::YELLOW).at(240, 300);
    addPaperButton(*this, say(vietnamese, "返回", "Quay lại"), {70, 22}, [] { director().popScene(); }).at(430, 300);

    // One picture in each form that a sprite takes.
    const SpriteFrame seal(drawSeal(64));
    // The names may be views because they point to string literals. A form changes the sprite only
    // after it has been placed.
    struct Form {
        std::string_view chinese, translated;
        std::function<void(Sprite&)> apply;
    };
    const Form forms[] = {
        {"原样", "Gốc", [](Sprite&) {}},
        {"灰色", "Xám", [](Sprite& sprite) { sprite.setGrey(true); }},
        {"翻转", "Lật", [](Sprite& sprite) { sprite.setFlipX(true); }},
        {"旋转", "Xoay", [](Sprite& sprite) { sprite.setRotation(90); }},
        {"放大", "Phóng to", [](Sprite& sprite) { sprite.setScale(1.4); }},
        {"染色", "Nhuộm",
         [](Sprite& sprite) {
             sprite.setColor({120, 200, 255});
         }},
        {"半透明", "Mờ", [](Sprite& sprite) { sprite.setOpacity(110); }},
        {"局部", "Một phần",
         [](Sprite& sprite) {
             sprite.setTextureRect({{0, 0}, {16, 16}});
         }},
    };
    // Eight forms at a pitch of 58 run from x 36 to 442.
    double x = 36;
    for (const Form& form : forms) {
        form.apply(add<Sprite>(seal).at(x, 246));
        add<Label>(say(vietnamese, form.chinese, form.translated), 10).at(x, 212);
        x += 58;
    }

    // Nine-slices keep their corners at any size.
    const SpriteFrame frame(drawFrame(24));
    double left = 12;
    for (const Size size : {Size{40, 40}, Size{110, 40}, Size{70, 80}}) {
        // The position is the panel's centre, so half the width is added to its left edge: the
        // centres come to 32, 117 and 217, with gaps of 10 between the panels.
        auto& panel = add<NineSlice>().at(left + size.width / 2, 150);
        panel.setFrame(frame);
        panel.setSize(size);
        panel.add<Label>(fmt::format("{}×{}", size.width, size.height), 10, Palette::INK).at(size.center());
        left += size.width + 10;
    }

    // Progress timers, as a bar and as a dial, filling over and over.
    auto& bar = add<ProgressTimer>(Sweep::LeftToRight).at(330, 165);
    bar.setFrame(SpriteFrame(drawFrame(24)));
    bar.setSize({120, 16});
    auto& dial = add<ProgressTimer>(Sweep::Clockwise).at(430, 150);
    dial.setFrame(seal);
    for (ProgressTimer* timer : {&bar, &dial}) {
        // Each timer gets an action of its own. Every round starts from 0 again, so the picture
        // empties after the pause of half a second.
        timer->run(repeatForever(sequence(progressFromTo(2, 0, 100), delay(0.5))));
    }
    add<Label>(say(vietnamese, "进度", "Tiến độ"), 10).at(330, 140);

    // Actions, each on a seal of its own, with the name of what it does.
    const SpriteFrame small(drawSeal(40));
    // The same seal with its notch a quarter turn on. Shown in turn with the upright one it makes
    // the smallest possible animation.
    const SpriteFrame turned(drawSeal(40, 0.25));
    struct Move {
        std::string_view chinese, translated;
        Action action;
    };
    // Each endless action ends a round in the state in which it began, such as 24 units out and 24
    // back, or a tint that returns to white. Otherwise the seal would drift a little further with
    // every repeat.
    std::vector<Move> moves;
    moves.push_back({"跳跃", "Nhảy", repeatForever(jumpBy(1.2, {0, 0}, 16, 2))});
    moves.push_back({"闪烁", "Nhấp nháy", repeatForever(sequence(blink(1, 3), delay(0.5)))});
    moves.push_back(
        {"弹性", "Đàn hồi", repeatForever(sequence(ease(Ease::ElasticOut, scaleTo(1, 1.3)), scaleTo(0.3, 1)))});
    moves.push_back({"渐隐", "Mờ dần", repeatForever(sequence(fadeOut(0.8), ease(Ease::SineIn, fadeIn(0.8))))});
    moves.push_back(
        {"变色", "Đổi màu", repeatForever(sequence(tintTo(0.8, {90, 160, 255}), tintTo(0.8, Color::WHITE)))});
    moves.push_back({"帧动画", "Khung hình", repeatForever(animate({small, turned}, 0.4))});
    moves.push_back({"往返", "Qua lại",
                     repeatForever(sequence(ease(Ease::ExponentialInOut, moveBy(1, {24, 0})),
                                            ease(Ease::ExponentialInOut, moveBy(1, {-24, 0}))))});
    x = 36;
    for (Move& move : moves) {
        // The action is moved out of the list, so each entry can be run only once.
        add<Sprite>(small).at(x, 60).run(std::move(move.action));
        add<Label>(say(vietnamese, move.chinese, move.translated), 10).at(x, 28);
        x += 66;
    }
}

}  // namespace ink::test
