#include <string>
#include <vector>

#include "game/screens/huntbird/HuntBirdGallery.h"
#include "game/screens/huntbird/HuntBirdLayer.h"
#include "game/tables/xml_huntBirds.h"
#include "game/toolkit/ItemIcon.h"
#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScrollView.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class HuntBirdGalleryTest : public Journey {
protected:
    HuntBirdGalleryTest() { launchBare(); }

    /// The event's first bird over and over, named after its place in the table and needing these levels.
    static List<HuntBirdKind> birdsNeeding(const std::vector<int>& levels) {
        List<HuntBirdKind> birds;
        for (std::size_t index = 0; index < levels.size(); ++index) {
            HuntBirdKind bird = g_huntBird->birds.at(1);
            bird.name = "bird" + std::to_string(index + 1);
            bird.needHuntLvl = levels[index];
            birds.push_back(bird);
        }
        return birds;
    }

    double leftOf(const HuntBirdGallery& gallery, const std::string& name) {
        return text(name).in(gallery).find()->screenBounds().x;
    }
};

// The cards stand from the lowest level needed to the highest, whatever the table's order; a bird that drops no item
// has a card all the same.
TEST_F(HuntBirdGalleryTest, TheCardsFollowTheLevelTheBirdsNeed) {
    List<HuntBirdKind> birds = birdsNeeding({7, 1, 4});
    birds.at(3).item = {};
    auto& gallery = runningScene().add<HuntBirdGallery>(birds);
    EXPECT_LT(leftOf(gallery, "bird2"), leftOf(gallery, "bird3"));
    EXPECT_LT(leftOf(gallery, "bird3"), leftOf(gallery, "bird1"));
}

// Each kind of drop has its place on the card: a stone that a bird does not drop leaves its place empty, and the
// other stone and the item stand where they do on a card that shows all three.
TEST_F(HuntBirdGalleryTest, AStoneThatABirdDoesNotDropLeavesItsPlaceEmpty) {
    List<HuntBirdKind> birds = birdsNeeding({1, 2});
    birds.at(1).stone1 = 1;
    birds.at(1).stone2 = 1;
    birds.at(2).stone1 = 0;
    birds.at(2).stone2 = 1;
    auto& gallery = runningScene().add<HuntBirdGallery>(birds);
    const auto onCard = [&](const Target& icon, int card) {
        return icon.in(gallery).nth(card).find()->screenBounds().x -
               picture("UI/ui_13_696.png").in(gallery).nth(card).find()->screenBounds().x;
    };
    EXPECT_EQ(countOf(picture(stonePicture(1)).in(gallery)), 1);
    EXPECT_DOUBLE_EQ(onCard(picture(stonePicture(2)), 1), onCard(picture(stonePicture(2)), 0));
    EXPECT_DOUBLE_EQ(onCard(a<ItemButton>(), 1), onCard(a<ItemButton>(), 0));
}

// Four cards fit the view: the forward arrow shows all the same and does nothing. Nine take two presses, the second
// shorter than the view, and the forward arrow hides at the end; the back arrow returns in one, as far as the start.
TEST_F(HuntBirdGalleryTest, TheArrowsStepByAViewAndStopAtTheEnds) {
    auto& few = runningScene().add<HuntBirdGallery>(birdsNeeding({1, 2, 3, 4}));
    EXPECT_FALSE(few.leftArrow().isVisible());
    EXPECT_TRUE(few.rightArrow().isVisible());
    tap(few.rightArrow());
    advance(1);
    EXPECT_EQ(few.list().offset().x, 0);
    EXPECT_TRUE(few.rightArrow().isVisible());
    EXPECT_FALSE(few.leftArrow().isVisible());
    few.removeFromParent();

    auto& many = runningScene().add<HuntBirdGallery>(birdsNeeding({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const double view = many.list().width();
    tap(many.rightArrow());
    advance(1);
    EXPECT_DOUBLE_EQ(many.list().offset().x, -view);
    EXPECT_TRUE(many.leftArrow().isVisible() && many.rightArrow().isVisible());
    tap(many.rightArrow());
    advance(1);
    EXPECT_TRUE(many.list().isAtEnd());
    EXPECT_GT(many.list().offset().x, -2 * view);
    EXPECT_TRUE(many.leftArrow().isVisible());
    EXPECT_FALSE(many.rightArrow().isVisible());
    tap(many.leftArrow());
    advance(1);
    tap(many.leftArrow());
    advance(1);
    EXPECT_TRUE(many.list().isAtStart());
    EXPECT_FALSE(many.leftArrow().isVisible());
    EXPECT_TRUE(many.rightArrow().isVisible());
}

}  // namespace
}  // namespace ink::test
