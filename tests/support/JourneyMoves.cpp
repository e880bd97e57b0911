// The moves of the game that many journeys make, and the books that they compare with the server's.
#include <map>
#include <utility>

#include <fmt/format.h>

#include "game/screens/arena/ArenaLayer.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/city/CityNpc.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/welfare/SignInLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/ButtonHub.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/ProgressHUD.h"
#include "platform/engine/Assets.h"
#include "platform/engine/EditBox.h"
#include "platform/shell/Folders.h"
#include "sandbox/Belongings.h"
#include "sandbox/Inventory.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

/// Longer than any double tap of the game, so that an earlier tap does not join the next.
constexpr double TAP_SEPARATION = 0.4;

}  // namespace

// Nothing here lets time pass between the two taps. Callers that tapped just before should use the
// overload that takes a target, which waits first.
void Journey::doubleTap(Point place) {
    tapAt(place);
    tapAt(place);
}

// The wait comes before aimAt(), so the point is taken where the target stands after it, not where
// it stood before.
void Journey::doubleTap(const Target& target) {
    advance(TAP_SEPARATION);
    doubleTap(aimAt(target));
}

// The texts go to the form's boxes by their order: with {"a", "b"}, "a" goes to nth(0) and "b" to
// nth(1). A text with no box of its own fails in type().
void Journey::fillIn(const Target& form, std::initializer_list<std::string_view> texts) {
    int row = 0;
    for (const std::string_view entry : texts) type(a<EditBox>().in(form).nth(row++), entry);
}

// The button is tapped only while the menu is folded, so a call with the menu already open leaves
// it open.
void Journey::openMenu() {
    if (!waitFor<ExpandMenuLayer>().isExpanded()) tap(picture("UI/ui_7_26_1.png"));
    advance(1);
}

// The slot must have an item in the menu, since the result of item() is dereferenced unchecked.
void Journey::tapMenu(MenuSlot slot) {
    openMenu();
    tap(*waitFor<ExpandMenuLayer>().item(slot));
    settle();
}

void Journey::enterArena() {
    ArenaLayer::enter();
    waitFor<ArenaLayer>();
}

// The picture is sought only inside the hub, so the same picture elsewhere on the screen does not
// count.
void Journey::openFromWelfareHub(const std::string& picturePath) {
    SignInLayer::show();
    settle();
    // The hub shows three rows of buttons; a player drags the rest up into view.
    if (!shows(picture(picturePath).in(a<SignInLayer>()))) {
        // One drag is all that is tried. If the picture is still out of view after it, the tap
        // below fails with the picture's name.
        drag(a<ButtonHub>(), {0, 100});
        settle();
    }
    tap(picture(picturePath).in(a<SignInLayer>()));
    settle();
}

// The wait comes first because the loop would end at once if the dialog had yet to open. After
// that each pass taps once, until no dialog is left.
void Journey::hearOut() {
    waitFor<NPCTalkDialog>();
    while (findOpen<NPCTalkDialog>()) tapAt(SCREEN_CENTER);
}

// The close button takes over the place recorded in `screen`, so a failure points to the journey's
// line rather than to this one.
void Journey::tapClose(const Target& screen) {
    tap(a<CloseButton>(screen.where).in(screen));
}

void Journey::tapClose(Where where) {
    tap(a<CloseButton>(where));
}

// The id is captured by value, so the target may be kept after this call. Nodes of other classes
// fail the cast and never match.
Target Journey::cityNpc(int id) {
    return {fmt::format("NPC {}", id), [id](const Node& node) {
                const auto* figure = dynamic_cast<const CityNpc*>(&node);
                return figure && figure->id == id;
            }};
}

// Call it after the step that opens the HUD: with none open, the condition holds at once and only
// settle() is left.
void Journey::waitWhileBusy(Where where) {
    waitUntil([] { return !ProgressHUD::isOpen(); }, PATIENCE, where);
    settle();
}

// This is the server's own record, not a copy, so a change made through it changes what the server
// holds.
sandbox::RoleRecord& Journey::record() {
    return server.player().state<sandbox::RoleRecord>();
}

void Journey::expectSamePurse(Where where) {
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "the purse");
    EXPECT_EQ(g_leadHero.money, record().money);
    EXPECT_EQ(g_leadHero.golds, record().golds);
}

// Keying by id makes the order of the two lists irrelevant. Item 7 with count 3 on hero 2 becomes
// 7 -> (3, 2); other fields are not compared.
void Journey::expectSameItems(Where where) {
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "the items");
    const auto countAndWearer = [](const std::vector<ItemInstance>& items) {
        std::map<std::int64_t, std::pair<int, int>> byId;
        for (const ItemInstance& item : items) byId[item.id] = {item.count, item.hero_id};
        return byId;
    };
    EXPECT_EQ(countAndWearer(allEquipments), countAndWearer(server.player().state<sandbox::Inventory>().items));
}

// The cache stands first among the search folders, ahead of the package, so a copy that arrives
// there later can take the place of this one. Use a path once in a journey: copy_file throws if
// the file already exists.
TexturePtr Journey::packageACopyOf(const std::string& path) {
    const std::filesystem::path package = cachePath().parent_path() / "package";
    std::filesystem::create_directories((package / path).parent_path());
    std::filesystem::copy_file(appPackageFolder() / "UI/478.jpg", package / path);
    assets().setSearchFolders({cachePath(), package, appPackageFolder()});
    return assets().texture(path);
}

// Pass the texture that packageACopyOf() returned, and have the web server hold its answer until
// this call. The packaged picture is checked before release(), the replacement after it.
void Journey::expectHostsCopyReplaces(const Sprite& shown, const TexturePtr& packaged, const std::string& path,
                                      Where where) {
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "the host's copy");
    EXPECT_EQ(shown.frame().texture, packaged) << "the package's copy shows at once";
    server.web.release();
    advance(1);
    EXPECT_EQ(server.web.count(path), 1);
    EXPECT_TRUE(std::filesystem::exists(cachePath() / path));
    // A missing texture would also differ from `packaged`, so it has to be ruled out before the
    // last check.
    ASSERT_TRUE(shown.frame().texture);
    EXPECT_NE(shown.frame().texture, packaged);
}

}  // namespace ink::test
