/*
 * Drives the client through simulated touches, keys and passing time, and gathers what goes wrong
 * on the way. Game time moves only through `frame`, which carries messages to and from the sandbox
 * around one step of the app; `settle`, `advance` and `passTimeUntil` are loops over it. An action
 * aims at a target, touches, then settles, so the next one starts from a screen at rest. Observers
 * set up in the constructor and in `boot` fill lists of errors, tips and missing things, which the
 * destructor turns into test failures. A wait that runs out takes a picture and throws instead.
 */
#include "tests/support/Journey.h"

#include <algorithm>
#include <set>

#include <fmt/ranges.h>

#include "game/app/App.h"
#include "game/formulas/WordSpacing.h"
#include "game/tables/Texts.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Assets.h"
#include "platform/engine/EditBox.h"
#include "platform/shell/InkTipLayer.h"
#include "sandbox/Announcements.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TipCheck.h"
#include "tests/support/Traffic.h"

namespace ink::test {
namespace {

constexpr double FRAME = Director::FRAME_SECONDS;
// At a 60th of a second each, this is 50 seconds of game time.
constexpr int MAX_SETTLING_FRAMES = 3000;
/// A target that keeps moving for this long, such as a bobbing arrow, is tapped on the move.
constexpr int MAX_AIMING_FRAMES = 60;
constexpr int DRAG_FRAMES = 10;
constexpr int FLICK_FRAMES = 4;
constexpr double FINGER_REST_SECONDS = 0.3;
/// A span of time is cut into at least this many frames.
constexpr double FRAMES_PER_SPAN = 300;
constexpr int VIETNAMESE_CHANNEL = 20006;

bool mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool mentionsAny(const std::string& text, const std::vector<std::string>& parts) {
    return std::ranges::any_of(parts, [&text](const std::string& part) { return mentions(text, part); });
}

// Short spans keep the normal frame and long ones get coarser frames, up to one second. A span of
// 3 seconds would give 0.01 and is raised to `FRAME`; 60 seconds give frames of 0.2; 600 seconds
// would give 2 and are held to 1, so they take 600 frames.
double frameLengthFor(double span) {
    return std::clamp(span / FRAMES_PER_SPAN, FRAME, 1.0);
}

/// Where the picture of a misplaced tip goes: build/screens/tips/SUITE.TEST.
std::string tipShotName() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return fmt::format("tips/{}.{}", test.test_suite_name(), test.name());
}

std::string describeScreen() {
    return fmt::format("the screen shows: {}", fmt::join(shownTexts(), " | "));
}

}  // namespace

Journey::DrivenTime::DrivenTime() {
    Clock::drive(START_TIME);
    // A fixed seed lets a journey draw the same random numbers on each run.
    seedRandom(1);
}

Journey::DrivenTime::~DrivenTime() {
    Clock::release();
}

Journey::Journey() {
    // Their popup would cover the screen of every journey after two seconds.
    auto& announcements = server.state<sandbox::Announcements>();
    announcements.json.clear();
    announcements.viJson.clear();
    // This hook and the URL opener below capture `this`, so the destructor has to take both back
    // before the journey is gone.
    observeTrappedErrors([this](std::string_view message) { errors.emplace_back(message); });
    textMissing.connect(watcher, [this](std::string_view key) { missing.push_back(fmt::format("text {}", key)); });
    assets().missing.connect(watcher, [this](const std::string& path) { missing.push_back("picture " + path); });
    // The address is only noted, and the client is told that opening it succeeded.
    setUrlOpener([this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    });
}

Journey::~Journey() {
    // The client goes first, so that an error trapped while it shuts down still reaches `errors`
    // before the report.
    quit();
    reportFaults();
    observeTrappedErrors({});
    setUrlOpener({});
    // Traits of the device outlive the journey; one that a test changed would otherwise carry over
    // into the next test.
    deviceTraits() = {};
}

// Each list passes through a set, so a fault repeated on every frame is reported once. Expected
// errors and allowed missing things match by any part of their text. An expected error that never
// came is itself a failure, while an allowance that was not needed passes silently.
void Journey::reportFaults() {
    for (const std::string& error : std::set(errors.begin(), errors.end())) {
        if (!mentionsAny(error, expectedErrors)) ADD_FAILURE() << "trapped error: " << error;
    }
    for (const std::string& part : expectedErrors) {
        const bool seen =
            std::ranges::any_of(errors, [&part](const std::string& error) { return mentions(error, part); });
        if (!seen) ADD_FAILURE() << "no trapped error mentions: " << part;
    }
    for (const std::string& fault : std::set(tipFaults.begin(), tipFaults.end())) {
        ADD_FAILURE() << "tip out of place: " << fault;
    }
    for (const std::string& fault : std::set(caseFaults.begin(), caseFaults.end())) {
        ADD_FAILURE() << "unit in capitals: " << fault;
    }
    for (const std::string& path : server.web.notFound()) missing.push_back("file " + path);
    for (const std::string& what : std::set(missing.begin(), missing.end())) {
        if (!mentionsAny(what, allowedMissing)) ADD_FAILURE() << "missing " << what;
    }
}

void Journey::boot() {
    // The old client must be gone before the new one is built: assigning to `app` alone would
    // construct the second while the first still lives.
    quit();
    AppOptions options{.settingsFile = folder.path() / "settings.json", .dataFolder = dataFolder(), .channel = channel};
    if (!channel && edition == Edition::Vietnamese) options.channel = VIETNAMESE_CHANNEL;
    options.display.headless = !windowed;
    options.display.window = windowSize;
    server.writeSettings(options.settingsFile);
    app = std::make_unique<App>(options);
    InkTipLayer::sharedTip().shown.connect(watcher, [this](const auto& tip) {
        tips.emplace_back(tip);
        // Checked as the tip shows, since it may have left the screen before `checkCaseOfUnits`
        // looks there.
        if (const auto fault = writesWordsApart() ? unitCaseFault(tips.back()) : std::nullopt) {
            caseFaults.push_back(fmt::format("the tip \"{}\" {}", tips.back(), *fault));
        }
    });
}

void Journey::launch() {
    boot();
    app->start();
    settle();
}

void Journey::launchBare() {
    boot();
    settle();
}

void Journey::restart() {
    launch();
}

void Journey::quit() {
    app.reset();
}

bool Journey::hasExited() const {
    return runRequest() == RunRequest::Exit;
}

void Journey::frame(double seconds) {
    if (!app) throw std::logic_error("the client is not running: launch it first");
    // A scene that the test asked for between frames is built now, so that what it sends goes out with this frame's
    // traffic, and enters with the frame, at its time, as a scene asked for in one of the frame's callbacks does.
    director().buildSceneChanges();
    carryTraffic(server);
    // The clock moves before the step, so the app sees the new time during it.
    Clock::advance(seconds);
    app->step();
    // Handled after `step` has returned, because `boot` destroys the app that asked for the
    // restart.
    if (runRequest() == RunRequest::Restart) {
        boot();
        app->start();
    }
    // What the step sent reaches the sandbox within this same frame.
    carryTraffic(server);
}

// Runs at least one frame, even when nothing is pending. It returns once there was no work both
// before and after a frame and no fade is running, or at once when the game has asked to quit.
void Journey::settle() {
    for (int frames = 0; frames < MAX_SETTLING_FRAMES; ++frames) {
        // One frame more once the last message is handled: a loss of the connection shows only then.
        const bool hadWork = clientHasWork();
        frame(FRAME);
        if (hasExited() || !(hadWork || clientHasWork() || director().isFading())) return;
    }
    abandon("the client never came to rest", Where::current());
}

void Journey::advance(double seconds) {
    // The end is fixed at the start and the last frame is cut to fit it. Settling then adds at
    // least one more frame, so slightly more than `seconds` passes in all.
    const double end = Clock::now() + seconds;
    while (Clock::now() < end) frame(std::min(frameLengthFor(seconds), end - Clock::now()));
    settle();
}

void Journey::jump(double seconds) {
    frame(seconds);
    settle();
}

void Journey::waitUntil(const std::function<bool()>& condition, double seconds, Where where) {
    if (!passTimeUntil(condition, seconds)) abandon("the condition never held", where);
}

Node& Journey::waitFor(const Target& target, double seconds) {
    if (!passTimeUntil([&] { return target.find() != nullptr; }, seconds)) {
        abandon(target.description + " never showed", target.where);
    }
    // No frame has run since the condition held, so the target is still there to be found.
    return *target.find();
}

void Journey::waitUntilGone(const Target& target, double seconds) {
    if (!passTimeUntil([&] { return target.find() == nullptr; }, seconds)) {
        abandon(target.description + " never went", target.where);
    }
}

// The condition is tested before the time limit, so one that holds already costs no frame, and one
// that comes true in the last frame still counts. Frames lengthen with the time waited: after 12
// seconds they last 0.04. Time spent settling counts towards the limit too.
bool Journey::passTimeUntil(const std::function<bool()>& condition, double seconds) {
    const double start = Clock::now();
    while (!condition()) {
        const double waited = Clock::now() - start;
        if (waited >= seconds) return false;
        frame(frameLengthFor(waited));
        if (clientHasWork() || director().isFading()) settle();
    }
    return true;
}

Point Journey::aimAt(const Target& target) {
    const auto middle = [&] {
        const Node& node = waitFor(target);
        const Rect area = visibleArea(node);
        // A node with no visible part is aimed at by its full bounds.
        return (area.empty() ? node.screenBounds() : area).center();
    };
    Point aim = middle();
    for (int frames = 0; frames < MAX_AIMING_FRAMES; ++frames) {
        settle();
        // `aim` takes the new middle and `before` the previous one. At least one frame lies
        // between them, so equal points mean that the target stands still.
        const Point before = std::exchange(aim, middle());
        if (aim == before) break;
    }
    return aim;
}

void Journey::tap(const Target& target) {
    tapAt(aimAt(target));
}

void Journey::tapAt(Point location) {
    const std::vector<const Node*> roots{&runningScene(), &director().overlay()};
    std::vector<ShownTip> before;
    for (const Node* tip : shownTips(roots)) {
        // A handle only watches it.
        Node& watched = const_cast<Node&>(*tip);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
        before.push_back({watched, frameOf(*tip)});
    }
    // Found before the touch, since the tap may replace the scene or the control that was hit.
    const TipOpener opener = openerAt(roots, location);
    director().tap(location);
    settle();
    checkTipsOpenedBy(opener, before);
    checkCaseOfUnits();
}

void Journey::checkCaseOfUnits() {
    if (!app || hasExited() || !writesWordsApart()) return;
    for (const Node* root : std::initializer_list<const Node*>{&runningScene(), &director().overlay()}) {
        for (std::string& fault : unitCaseFaults(*root)) caseFaults.push_back(std::move(fault));
    }
}

void Journey::checkTipsOpenedBy(const TipOpener& opener, const std::vector<ShownTip>& before) {
    if (!app || hasExited()) return;
    bool found = false;
    // The roots are asked for again here, as the tap may have led to another scene.
    for (const Node* tip : shownTips({&runningScene(), &director().overlay()})) {
        const auto old = std::ranges::find_if(before, [tip](const ShownTip& shown) { return shown.tip.get() == tip; });
        // A tip that was open already is held to the screen when the touch changed it, and to its new opener only
        // when it opened afresh.
        if (old != before.end() && old->frame == frameOf(*tip)) continue;
        for (std::string& fault :
             old == before.end() ? tipPlacementFaults(*tip, opener) : tipScreenFaults(*tip, opener)) {
            found = true;
            tipFaults.push_back(std::move(fault));
        }
    }
    // One picture serves all the faults of this check. A later faulty tap in the same test writes
    // to the same path.
    if (found) saveScreen(tipShotName());
}

void Journey::press(const Target& target, double seconds) {
    const Point location = aimAt(target);
    director().touchDown(location);
    advance(seconds);
    director().touchUp(location);
    settle();
}

// Leaves the finger down, so the caller has to lift it. With 4 frames and a way of 100, the finger
// is moved to 25, 50, 75 and 100, one frame apart.
void Journey::slide(Point from, Point to, int frames) {
    director().touchDown(from);
    for (int step = 1; step <= frames; ++step) {
        frame(FRAME);
        director().touchMove(from + (to - from) * step / frames);
    }
}

void Journey::drag(Point from, Point to) {
    slide(from, to, DRAG_FRAMES);
    advance(FINGER_REST_SECONDS);
    director().touchUp(to);
    settle();
}

void Journey::drag(const Target& target, Point by) {
    const Point from = aimAt(target);
    drag(from, from + by);
}

void Journey::flick(const Target& target, Point by) {
    const Point from = aimAt(target);
    slide(from, from + by, FLICK_FRAMES);
    // Lifted with no frame after the last move, so the finger is still at speed.
    director().touchUp(from + by);
    settle();
}

void Journey::type(const Target& field, std::string_view text) {
    tap(field);
    const auto* focused = dynamic_cast<const EditBox*>(director().textFocus());
    if (!focused) abandon(field.description + " takes no text", field.where);

    director().pressKey(Key::End);
    // The cursor stands at the end, so Backspace eats the whole text. The length is read once,
    // before the text starts to shrink.
    for (std::size_t left = focused->text().size(); left > 0; --left) director().pressKey(Key::Backspace);
    director().typeText(text);
    director().clearTextFocus();
    settle();
}

void Journey::pressBack() {
    director().pressKey(Key::Back);
    settle();
}

// Looks at the screen as it is now and does not wait.
testing::AssertionResult Journey::shows(const Target& target) const {
    if (target.find()) return testing::AssertionSuccess() << target.description << " is on screen";
    return testing::AssertionFailure() << target.description << " is not on screen; " << describeScreen();
}

testing::AssertionResult Journey::tipped(const std::string& keyOrText) {
    const auto found = std::ranges::find_if(tips, [&](const std::string& tip) { return reads(tip, keyOrText); });
    if (found == tips.end()) return testing::AssertionFailure() << fmt::format("the tips: {}", fmt::join(tips, " | "));
    // Taking the match out means that two showings of one tip satisfy two calls, and a third call
    // fails.
    tips.erase(found);
    return testing::AssertionSuccess() << "there was such a tip";
}

void Journey::screenshot(const std::string& name) {
    // A Vietnamese screen shows no Chinese: each shot of a journey holds what is on screen to that.
    if (writesWordsApart()) {
        std::vector<std::string> faults = scriptFaults(runningScene());
        const std::vector<std::string> above = scriptFaults(director().overlay());
        faults.insert(faults.end(), above.begin(), above.end());
        std::erase_if(faults, [&](const std::string& fault) {
            return std::ranges::any_of(sparedScript, [&](const std::string& spared) {
                // The quotes and the " at " hold the match to the whole text: sparing "A" does not
                // spare "AB".
                return fault.starts_with(fmt::format("\"{}\" at ", spared));
            });
        });
        if (!faults.empty()) {
            // This does not end the test, so the picture is still saved below.
            ADD_FAILURE() << name << " shows Chinese in the Vietnamese edition:\n  "
                          << fmt::format("{}", fmt::join(faults, "\n  "));
        }
    }
    saveScreen(name);
}

void Journey::saveScreen(const std::string& name) {
    // The package lies in build/PRESET/share/inkblade.
    const Path screens = (appPackageFolder() / "../../../screens").lexically_normal();
    const Path file = screens / fmt::format("{}.{}.png", name, edition == Edition::Vietnamese ? "vi" : "zh");
    // A name may hold a folder: "tips/Suite.Test" ends up as `tips/Suite.Test.zh.png` under the
    // screens folder.
    std::filesystem::create_directories(file.parent_path());
    director().saveScreenshot(file);
}

// The picture is taken before the throw, while the screen still shows the trouble. The exception
// ends the test body, and the message names the caller's place in the test rather than a line in
// here.
void Journey::abandon(const std::string& reason, Where where) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = fmt::format("failed/{}.{}", test.test_suite_name(), test.name());
    saveScreen(name);
    throw std::runtime_error(fmt::format("{}:{}: {}; {} (see build/screens/{})", where.file_name(), where.line(),
                                         reason, describeScreen(), name));
}

}  // namespace ink::test
