#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/entry/Navigation.h"
#include "game/screens/alliance/AllianceLayer.h"
#include "game/screens/skills/SubSkillLayer.h"
#include "game/tables/xml_heroes.h"
#include "game/toolkit/DynamicAction.h"
#include "sandbox/Alliances.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

// An animation repeats unless its screen asks for a single pass, and each screen gives its own pace: a mark that plays
// once and rests on its last frame and a marker that goes on look alike in a still shot. A few, of either kind.

class AnimationPaces;

struct Paced {
    std::string name;
    /// From a fresh start to where the animation shows.
    std::function<void(AnimationPaces&)> arrive;
    std::string animation;
    double frameSeconds;
    bool repeats;
};

void PrintTo(const Paced& paced, std::ostream* out) {
    *out << paced.name;
}

class AnimationPaces : public Journey, public testing::WithParamInterface<Paced> {
public:
    static std::vector<Paced> paced();
};

std::vector<Paced> AnimationPaces::paced() {
    return {
        {.name = "TheSubSkillsFastUpgradeMark",
         .arrive =
             [](AnimationPaces& j) {
                 j.enterGameAsVeteran();
                 SubSkillLayer::show(FIRST_ROLE_HERO_ID, 600291);
                 j.waitFor<SubSkillLayer>();
             },
         .animation = "Effect/1320180",
         .frameSeconds = USUAL_FRAME_SECONDS,
         .repeats = false},
        {.name = "TheSealEventsPointer",
         .arrive =
             [](AnimationPaces& j) {
                 j.enterGameAsVeteran();
                 j.allowMissing("NPCModel/");
                 sandbox::startSealEvent(j.server);
                 j.settle();
                 goTo(Destination::AllianceSeal);
                 j.waitUntil([] { return findOpen<AllianceLayer>() && findOpen<AllianceLayer>()->sealPointer(); }, 90);
             },
         .animation = "Effect/1320202",
         .frameSeconds = USUAL_FRAME_SECONDS,
         .repeats = true},
        {.name = "TheCitysTransportPoint",
         .arrive = [](AnimationPaces& j) { j.enterGameAsVeteran(); },
         .animation = "Effect/1320055",
         .frameSeconds = 0.1,
         .repeats = true},
    };
}

TEST_P(AnimationPaces, RepeatOrPlayOnceAtTheirPace) {
    const Paced& paced = GetParam();
    paced.arrive(*this);
    const auto& sprite = dynamic_cast<const DynamicActionSprite&>(waitFor(picture(paced.animation)));
    EXPECT_DOUBLE_EQ(sprite.frameSeconds(), paced.frameSeconds);
    // Long past a single pass of any of them.
    advance(10);
    EXPECT_EQ(sprite.isPlaying(), paced.repeats);
    EXPECT_TRUE(shows(picture(paced.animation))) << "a single pass rests on its last frame";
}

INSTANTIATE_TEST_SUITE_P(Animations, AnimationPaces, testing::ValuesIn(AnimationPaces::paced()),
                         [](const testing::TestParamInfo<Paced>& paced) { return paced.param.name; });

}  // namespace
}  // namespace ink::test
