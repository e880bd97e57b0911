#include "game/screens/arena/ArenaLadder.h"

#include <optional>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/screens/friends/PlayerActions.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Ornaments.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size CARD{74, 84};
constexpr double VIEW_HEIGHT = 88;
constexpr double DIGIT_WIDTH = 9;
constexpr double SCROLL_SECONDS = 0.3;

}  // namespace

ArenaLadder::ArenaLadder(std::function<void(const ArenaPKObject&)> onChallenge) : onChallenge(std::move(onChallenge)) {
    setSize({VIEW_WIDTH + 34, VIEW_HEIGHT});
    setAnchor(Anchor::Center);
    view = add<ScrollView>(Size{VIEW_WIDTH, VIEW_HEIGHT}, Scrolling::Horizontal)
               .anchored(Anchor::Center)
               .at(size().center());
    left = add<PictureButton>(buttonPair("UI/pager_previous"), Size{18, 18}, [this] {
               scrollBy(VIEW_WIDTH);
           }).at(9, VIEW_HEIGHT / 2);
    right = add<PictureButton>(buttonPair("UI/pager_next"), Size{18, 18}, [this] {
                scrollBy(-VIEW_WIDTH);
            }).at(width() - 9, VIEW_HEIGHT / 2);
    view->scrolled.connect(*this, [this] { showArrows(); });
}

void ArenaLadder::show(const std::vector<ArenaPKObject>& cards) {
    view->content().removeAllChildren();
    heads.clear();
    view->setContentSize({std::max(VIEW_WIDTH, 5 + CARD_PITCH * static_cast<double>(cards.size())), VIEW_HEIGHT});
    double x = 5 + CARD_PITCH / 2;
    std::optional<double> ownX;
    for (const ArenaPKObject& card : cards) {
        addCard(card, x);
        if (card.target_id == g_leadHero.roleid) ownX = x;
        x += CARD_PITCH;
    }
    view->scrollToStart();
    // The player's own card, with the opponents just above, is in view.
    if (ownX) {
        const double wanted = VIEW_WIDTH - 1.5 * CARD_PITCH - *ownX;
        view->setOffset({std::clamp(wanted, view->minOffset().x, view->maxOffset().x), view->offset().y});
    }
    showArrows();
}

void ArenaLadder::addCard(const ArenaPKObject& card, double x) {
    Node& content = view->content();
    const bool isOwn = card.target_id == g_leadHero.roleid;
    Node& frame = content.add<DynamicSprite>(isOwn ? "UI/ui_13_398_2.png" : "UI/ui_13_398_1.png", CARD)
                      .sized(CARD)
                      .at(x, VIEW_HEIGHT / 2);
    auto& ranking = frame.add<PictureNumber>(
        NumberPictures{.prefix = "UI/096_", .zero = NumberPictures::Zero::Ten, .digitWidth = DIGIT_WIDTH},
        card.ranking);
    ranking.at(CARD.width / 2 - DIGIT_WIDTH * static_cast<double>(std::to_string(card.ranking).size()) / 2,
               CARD.height - 9);
    heads[card.ranking] =
        frame
            .add<PictureButton>(ButtonArt{fmt::format("HeroHeads/{}.png", roleHeadPicture(card.hero_id))}, Size{40, 40},
                                [this, card] {
                                    if (!view->isMoving()) onChallenge(card);
                                })
            .at(CARD.width / 2, 46);
    frame
        .add<WordButton>(
            card.target_name, 9, Color::WHITE,
            [this, name = card.target_name] {
                if (!view->isMoving()) showInfoAction(name).perform();
            },
            Size{CARD.width - 4, 12})
        .at(CARD.width / 2, 18);
    frame.add<Label>(joinWords({commonText("common.label.level"), ":", card.level}), 8, Color::GREEN)
        .at(CARD.width / 2, 7);
}

Button* ArenaLadder::headOf(int ranking) const {
    const auto head = heads.find(ranking);
    return head == heads.end() ? nullptr : head->second.get();
}

void ArenaLadder::scrollBy(double distance) {
    Point wanted = view->offset() + Point{distance, 0};
    wanted.x = std::clamp(wanted.x, view->minOffset().x, view->maxOffset().x);
    view->setOffset(wanted, SCROLL_SECONDS);
    showArrows();
}

void ArenaLadder::showArrows() {
    left->setEnabled(!view->isAtStart());
    right->setEnabled(!view->isAtEnd());
}

}  // namespace ink
