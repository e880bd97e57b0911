#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/tables/Edition.h"
#include "platform/base/Files.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "sandbox/Language.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Townsfolk.h"
#include "tests/support/Target.h"

namespace ink {
class App;
enum class MenuSlot;
}  // namespace ink

namespace ink::sandbox {
struct RoleRecord;
}  // namespace ink::sandbox

namespace ink::test {

struct TipOpener;

/// Plays the real client, headless and on the driven clock, against a sandbox of its own. See docs/testing.md.
///
/// Every action ends settled: what it sent has been answered and handled. A step that cannot be taken ends the test
/// with the line, the texts on screen and a screenshot.
class Journey : public testing::Test {
    friend class Player;

public:
    ~Journey() override;

protected:
    using Where = Target::Where;

    /// Seconds of game time after which waiting fails.
    static constexpr double PATIENCE = 15;
    /// Wednesday, 12 June 2024, noon in China.
    static constexpr double START_TIME = 1'718'164'800;

    /// What `storeSandboxLogin` stores.
    static constexpr const char* LOGIN_NAME = "journey_player";
    /// The first server of the edition's list: each edition has servers of its own.
    const char* serverId() const { return edition == Edition::Vietnamese ? "101" : "1"; }
    /// A scripted player's name as the edition's servers give it, from the Chinese one.
    std::string townsName(const std::string& chinese) const { return sandbox::townWord(edition, chinese); }
    /// What a test names or types itself, in the words of the edition under test: a Vietnamese screen shows no Chinese.
    std::string worded(const char* chinese, const char* vietnamese) const {
        return sandbox::inLanguageOf(edition, chinese, vietnamese);
    }
    std::string worded(const sandbox::Worded& words) const { return words.in(edition); }

    Journey();

    // The client's life

    /// Starts the client as a player does.
    void launch();
    /// Starts it on an empty scene, with texts and tables, for a test that opens one widget or screen itself.
    void launchBare();
    /// Begins in the first scene as `server.player()`, past the update, start and loading screens. To start from
    /// another state, set `server.playerKind` and change `server.player().state<T>()` first.
    void enterGame();
    void enterGameAsVeteran();
    /// Puts the sandbox and a login name into the preferences, as a start screen does before it connects.
    void storeSandboxLogin();
    /// Ends the client and launches it again with the same data folder.
    void restart();
    void quit();
    /// The game has asked to quit.
    bool hasExited() const;
    Path dataFolder() const { return folder.path() / "data"; }

    // Acting

    /// Waits for the target to show and to stand still, then touches its middle. What lies on top gets the touch.
    void tap(const Target& target);
    void tapAt(Point location);
    void press(const Target& target, double seconds);
    /// Moves a finger and lets it rest before lifting, so that nothing coasts on.
    void drag(Point from, Point to);
    void drag(const Target& target, Point by);
    /// Moves a finger quickly and lifts it while moving.
    void flick(const Target& target, Point by);
    /// Taps the field, replaces its text and ends the entry.
    void type(const Target& field, std::string_view text);
    void pressBack();
    /// Two taps at one place, quick enough to count as a double tap.
    void doubleTap(Point place);
    /// Lets the time of a double tap pass first, so that an earlier tap does not join it.
    void doubleTap(const Target& target);
    /// Types the texts into the form's entry fields, one each, from the top.
    template <typename Form>
    void fill(std::initializer_list<std::string_view> texts) {
        fillIn(a<Form>(), texts);
    }
    void fillIn(const Target& form, std::initializer_list<std::string_view> texts);

    /// The server sends a message of its own accord.
    template <typename Message>
    void push(const Message& message) {
        server.push(message);
        settle();
    }

    /// The server leaves the request that `ask` sends unanswered; once `patience` has passed the player goes on with
    /// `goOn`, and only then does the answer come: its messages, in order.
    template <typename Request, typename... Replies>
    void answerAfterThePlayerWentOn(const std::function<void()>& ask, double patience,
                                    const std::function<void()>& goOn, const Replies&... late) {
        server.ignore<Request>();
        ask();
        advance(patience);
        goOn();
        (push(late), ...);
    }

    // The game's usual moves

    /// Unfolds the main menu if it is folded, and lets it come to rest.
    void openMenu();
    /// Taps one of the main menu's buttons, unfolding it first.
    void tapMenu(MenuSlot slot);
    /// Waits for a figure's talk and taps through it to its end.
    void hearOut();
    /// Taps the close button of the topmost of those screens, or that of a page or a panel open on top inside it.
    void tapClose(const Target& screen);
    /// Taps the topmost close button on screen.
    void tapClose(Where where = Where::current());
    /// A figure of the city, by its id in the figure table.
    static Target cityNpc(int id);
    /// Opens the welfare hub and taps its button of that picture, dragging the lower rows into view when it is there.
    void openFromWelfareHub(const std::string& picturePath);
    /// Goes into the arena, as its button in the daily menu does, and waits for it: the player goes on elsewhere.
    void enterArena();

    // Time

    /// Runs frames until no message, download, callback or scene fade is pending.
    void settle();
    /// Lets time pass, in frames of a 60th of a second for short spans and of up to a second for long ones.
    void advance(double seconds);
    /// Lets time pass within one frame, as when the device has slept.
    void jump(double seconds);

    Node& waitFor(const Target& target, double seconds = PATIENCE);
    void waitUntilGone(const Target& target, double seconds = PATIENCE);
    void waitUntil(const std::function<bool()>& condition, double seconds = PATIENCE, Where where = Where::current());
    template <typename T>
    T& waitFor(double seconds = PATIENCE, Where where = Where::current()) {
        return dynamic_cast<T&>(waitFor(a<T>(where), seconds));
    }
    /// Waits until the busy sign of a request has gone, by its reply or by giving up on it.
    void waitWhileBusy(Where where = Where::current());

    // Looking

    /// For `EXPECT_TRUE(shows(...))`: a failure lists the texts on screen.
    testing::AssertionResult shows(const Target& target) const;
    /// Whether that floating tip has shown, even if it has gone since. Each showing counts once.
    testing::AssertionResult tipped(const std::string& keyOrText);
    int countOf(const Target& target) const { return static_cast<int>(target.all().size()); }
    /// Saves build/screens/NAME.zh.png or NAME.vi.png. In the Vietnamese edition the journey fails where a text on
    /// screen shows Chinese (`scriptFaults`).
    void screenshot(const std::string& name);
    /// Saves the picture alone, for a shot of a fault that is reported already.
    void saveScreen(const std::string& name);

    // Comparing the client's books with the server's

    /// The server's record of the player's role.
    sandbox::RoleRecord& record();
    /// The client holds the server's money and gold.
    void expectSamePurse(Where where = Where::current());
    /// The client holds the server's items, each of the same count and worn by the same hero.
    void expectSameItems(Where where = Where::current());

    // Pictures that the app package holds a copy of

    /// Puts a copy of the host's picture `path` in a package folder that is searched after the cache and before the
    /// app's own files, and gives the copy's texture.
    TexturePtr packageACopyOf(const std::string& path);
    /// Once the host's copy of `path`, held so far, is let through, it is fetched once, cached, and shown by `shown`
    /// in the place of the packaged copy.
    void expectHostsCopyReplaces(const Sprite& shown, const TexturePtr& packaged, const std::string& path,
                                 Where where = Where::current());

    // What fails every journey, unless it is asked for by a part of its text

    /// The journey fails if no such error is trapped.
    void expectError(std::string part) { expectedErrors.push_back(std::move(part)); }
    /// A text key, a picture or a file of the web host.
    void allowMissing(std::string part) { allowedMissing.push_back(std::move(part)); }
    /// A whole text that a Vietnamese screen of this journey may show in Chinese, where nothing shipped shows that
    /// screen so; the call says why.
    void spareScript(std::string text) { sparedScript.push_back(std::move(text)); }

    /// Set these before launching.
    Edition edition = Edition::Chinese;
    /// Without one, the edition's usual channel.
    std::optional<int> channel;
    /// A window of its own, drawn every frame, for a benchmark of what a player's machine carries.
    bool windowed = false;
    /// That window's size in the desktop's points.
    Size windowSize = DisplayOptions{}.window;

    /// The floating tips that `tipped` has not counted.
    std::vector<std::string> tips;
    /// What the client has handed to the system's browser.
    std::vector<std::string> openedUrls;
    /// The tips that a tap opened off the screen, over its control or away from it (`tipPlacementFaults`); the journey
    /// fails on each one left here at its end.
    std::vector<std::string> tipFaults;
    /// The Vietnamese texts, on the screen after a tap or in a floating tip, that write a unit with a capital after its
    /// number (`unitCaseFault`); the journey fails on each one left here at its end.
    std::vector<std::string> caseFaults;

private:
    /// Stops the clock before the sandbox reads it.
    struct DrivenTime {
        DrivenTime();
        ~DrivenTime();
    };

    void boot();
    void frame(double seconds);
    bool passTimeUntil(const std::function<bool()>& condition, double seconds);
    void slide(Point from, Point to, int frames);
    Point aimAt(const Target& target);
    [[noreturn]] void abandon(const std::string& reason, Where where);
    void reportFaults();
    /// A tip as it stood before a touch.
    struct ShownTip {
        Handle<Node> tip;
        Rect frame;
    };
    /// Holds each tip that a tap on `opener` opened or changed to where it must stand (`tipPlacementFaults`).
    void checkTipsOpenedBy(const TipOpener& opener, const std::vector<ShownTip>& before);
    /// Holds each Vietnamese text on the screen to the case of its units (`unitCaseFault`).
    void checkCaseOfUnits();

    DrivenTime time;
    TemporaryFolder folder;
    Owner watcher;
    std::vector<std::string> errors;
    std::vector<std::string> expectedErrors;
    std::vector<std::string> missing;
    std::vector<std::string> allowedMissing;
    std::vector<std::string> sparedScript;

protected:
    sandbox::Sandbox server;

private:
    std::unique_ptr<App> app;
};

}  // namespace ink::test

/// Like TEST_F, but played once in each edition.
// NOLINTBEGIN(bugprone-macro-parentheses): a base class cannot stand in parentheses.
#define TEST_BOTH_EDITIONS(Fixture, Name)     \
    class Fixture##_##Name : public Fixture { \
    protected:                                \
        void play();                          \
    };                                        \
    TEST_F(Fixture##_##Name, Chinese) {       \
        play();                               \
    }                                         \
    TEST_F(Fixture##_##Name, Vietnamese) {    \
        edition = ::ink::Edition::Vietnamese; \
        play();                               \
    }                                         \
    void Fixture##_##Name::play()
// NOLINTEND(bugprone-macro-parentheses)
