#include "tests/platform/widgets/WidgetGallery.h"

#include <fmt/format.h>

#include "platform/engine/EditBox.h"
#include "platform/engine/Palette.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Slider.h"
#include "platform/shell/MarkupParser.h"
#include "platform/shell/Menus.h"
#include "platform/shell/NXAlertLayer.h"
#include "platform/shell/NXColorLabel.h"
#include "platform/shell/NXLoadingBar.h"
#include "platform/shell/NXScissorLayer.h"
#include "platform/shell/NXTipLayer.h"
#include "platform/shell/NativeProgress.h"
#include "platform/shell/ScreenShake.h"

namespace ink::test {
namespace {

void dress(Button& button, std::string_view caption, Size size) {
    button.addFace<RoundedBox>(Face::Normal, size, Palette::PAPER);
    button.addFace<RoundedBox>(Face::Selected, size, BoxStyle{Palette::GOLD, Palette::GOLD, Palette::CINNABAR, 1});
    button.captioned(caption, DEFAULT_FONT_SIZE, Palette::INK);
}

}  // namespace

Button& addPaperButton(Node& parent, std::string_view caption, Size size, Button::Callback onTap) {
    auto& button = parent.add<Button>(std::move(onTap));
    dress(button, caption, size);
    return button;
}

WidgetGallery::WidgetGallery(bool vietnamese) : isVietnamese(vietnamese) {
    NXAlertLayer::setDefaultLabels(say("确定", "Đồng ý"), say("取消", "Hủy bỏ"));
    add<RoundedBox>(SCREEN, BoxStyle{.top = {196, 180, 140}, .bottom = {84, 104, 92}, .radius = 0}).at(SCREEN_CENTER);
    addLabels();
    addButtons();
    addTabsAndPages();
    addList();
    addFields();
    addBars();
}

std::string WidgetGallery::say(std::string_view chinese, std::string_view vietnamese) const {
    return std::string(isVietnamese ? vietnamese : chinese);
}

void WidgetGallery::addLabels() {
    add<Label>(say("墨剑江湖", "Giang Hồ Mặc Kiếm"), 20, Color::YELLOW).at(80, 302).fitted(140);

    const std::string story = say("少侠初入江湖，身无长物，唯有一柄墨剑。听闻《青山剑谱》重现于世，各派高手云集。",
                                  "Thiếu hiệp mới bước vào giang hồ, chỉ có một thanh mặc kiếm. Nghe đồn «Thanh Sơn "
                                  "Kiếm Phổ» tái xuất, cao thủ các phái tụ về.");
    Node& paper = add<RoundedBox>(Size{144, 64}, Palette::PAPER).at(80, 252);
    paper.add<Label>(story, 11, Palette::INK).at(paper.size().center()).boxed({134, 58}, Align::Left);
    add<Label>(story, 9).at(8, 216).anchored(Anchor::TopLeft).wrapped(144);

    std::vector<TextRun> parts;
    for (const ChatCont& piece : parseMarkup(say("获得<font color='#ff8000'>青锋剑</font> x1",
                                                 "Nhận được <font color='#ff8000'>Thanh Phong</font> x1"))) {
        parts.push_back({piece.text, piece.color.empty() ? Color::WHITE : Color::ORANGE});
    }
    add<NXColorLabel>(parts, 11).at(8, 156).anchored(Anchor::Left);
    parts.push_back({say("，战力大增，名震一方！", ", lực chiến tăng mạnh, danh chấn một phương!"), Color::GREEN});
    add<NXMulColorLabel>(parts, 11, Size{144, 32}).at(80, 130);

    Node& marquee = add<NXScissorLayer>(Rect{8, 4, 464, 16}).add<Label>(story, 10).at(8, 12).anchored(Anchor::Left);
    marquee.run(repeatForever(sequence(delay(2), moveBy(10, {-marquee.width(), 0}), moveTo(0, {8, 12}))));
}

void WidgetGallery::addButtons() {
    constexpr Size SIZE{70, 24};
    addPaperButton(*this, say("提示", "Gợi ý"), SIZE, [this] {
        NXTipLayer::sharedTip().showText(say("元宝不足", "Nguyên bảo không đủ"));
        NXTipLayer::sharedTip().showColorLabel({{say("获得银两 ", "Nhận bạc "), Color::WHITE}, {"+500", Color::GREEN}});
    }).at(200, 300);
    addPaperButton(*this, say("购买次数", "Mua lượt khiêu chiến"), SIZE, [this] { askToBuy(); }).at(276, 300);
    addPaperButton(*this, say("等待", "Chờ đợi"), SIZE, [this] {
        nx_showProgress();
        after(2, nx_closeProgress);
    }).at(200, 272);
    addPaperButton(*this, say("震动", "Rung"), SIZE, [this] { run(ScreenShake::create(0.2, 0, 8)); }).at(276, 272);

    Button& locked = addPaperButton(*this, say("未开启", "Chưa mở"), SIZE, {});
    locked.at(200, 244);
    locked.setEnabled(false);
    auto& toggle = add<Toggle>([&locked](bool on) { locked.setEnabled(on); }).at(276, 244);
    dress(toggle, say("开关", "Công tắc"), SIZE);
}

void WidgetGallery::askToBuy() {
    NXAlertLayer::showAlert(say("是否花费20元宝购买一次挑战机会？",
                                "Bạn có muốn dùng 20 nguyên bảo để mua thêm một lượt khiêu chiến không?"),
                            [this](AlertButton button) {
                                if (button == AlertButton::First)
                                    NXTipLayer::sharedTip().showText(say("购买成功", "Mua thành công"));
                            },
                            {.checkBoxText = say("不再提示", "Không nhắc lại nữa")});
}

void WidgetGallery::addTabsAndPages() {
    constexpr Size PAGE{146, 80};
    auto& pages = add<ScrollView>(PAGE, Scrolling::Horizontal).at(165, 114);
    pages.setContentSize({3 * PAGE.width, PAGE.height});
    pages.enablePaging();

    auto& tabs = add<NXSingleMenu>();
    for (int page = 0; page < 3; ++page) {
        Node& sheet = pages.content().add<RoundedBox>(PAGE, Palette::INK_WASH);
        sheet.at(PAGE.center() + Point{page * PAGE.width, 0});
        sheet.add<Label>(fmt::format("{} / 3", page + 1), 24, Palette::GOLD).at(PAGE.center());
        addPaperButton(tabs, fmt::format("{}{}", say("卷", "Quyển "), page + 1), {46, 20}, [&pages, page] {
            pages.showPage(page, 0.3);
        }).at(188 + 50 * page, 208);
    }
    tabs.singleSelectItem(*tabs.items().front());
    pages.stopped.connect(tabs, [&] { tabs.singleSelectItem(*tabs.items().at(pages.page())); });
}

void WidgetGallery::addList() {
    constexpr int ROWS = 20;
    constexpr double PITCH = 30;
    add<RoundedBox>(Size{150, 198}, Palette::INK_WASH).at(398, 213);
    auto& list = add<ScrollView>(Size{144, 192}).at(326, 117);
    list.setContentSize({144, ROWS * PITCH});

    auto& menu = list.content().add<PassMenu>();
    for (int row = 1; row <= ROWS; ++row) {
        const std::string name = fmt::format("{} {}", say("侠客", "Hiệp khách"), row);
        addPaperButton(menu, name, {140, PITCH - 3}, [name] {
            NXTipLayer::sharedTip().showText(name + "!");
        }).at(72, (ROWS - row + 0.5) * PITCH);
    }
}

void WidgetGallery::addFields() {
    constexpr Size SIZE{110, 22};
    add<EditBox>(SIZE, say("请输入角色名", "Hãy nhập tên nhân vật")).at(63, 94).limited(12);
    add<EditBox>(SIZE, say("密码", "Mật khẩu")).at(63, 68).masked();
    add<EditBox>(SIZE, say("数量", "Số lượng")).at(63, 42).digitsOnly().limited(4).aligned(Align::Center);
    add<EditBox>(Size{150, 74}, say("帮派公告", "Thông báo bang hội"), 11).at(202, 68).multiline();
}

void WidgetGallery::addBars() {
    auto& bar = add<NXLoadingBar>(Size{170, 12}).at(380, 50);
    bar.setPercentInTime(60, 0.5);
    bar.setCallbackHandle([this] { NXTipLayer::sharedTip().showText(say("加载完成", "Tải xong")); });
    add<Slider>(170, [&bar](double fraction) { bar.setPercent(100 * fraction); }).at(380, 85).setFraction(0.6);
}

}  // namespace ink::test
