#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Budget.h"
#include "game/app/App.h"
#include "game/screens/heroes/HeroPubLayer.h"
#include "game/screens/minebattle/MineBattleLayer.h"
#include "game/screens/settings/SettingLayer.h"
#include "game/screens/start/StartLayer.h"
#include "game/state/MineBattleStore.h"
#include "game/toolkit/ListedScene.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Window.h"
#include "platform/base/Clock.h"
#include "platform/base/Memory.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Director.h"
#include "platform/engine/Renderer.h"
#include "platform/net/HttpClient.h"
#include "tests/support/Journey.h"
#include "tests/support/Target.h"
#include "tests/support/Traffic.h"

namespace ink::bench {
namespace {

// What a player's machine carries: the start, the memory in the city with the software renderer, its growth as every
// screen opens and closes, and the longest frame once the cache is warm.

constexpr const char* FIRST_FRAME_ROLE = "--first-frame";
constexpr const char* EVERY_SCREEN_ROLE = "--every-screen";
constexpr const char* STILL_SCREENS_ROLE = "--still-screens";
/// Seconds over which a screen's use of the processor is taken, after as many for it to settle.
constexpr double CPU_SECONDS = 4;
/// Seconds that a screen may take to fetch its pictures before it is measured all the same.
constexpr double MOST_LOADING_SECONDS = 10;
constexpr int STARTS = 5;
/// Rounds before the memory is first taken, for the caches and the allocator to find their size: the resident memory
/// besides the pictures falls by a megabyte or so, in steps, over the first thirty rounds or so.
constexpr int WARM_ROUNDS = 30;
/// Rounds after those, over which the memory may not grow.
constexpr int ROUNDS = 200;
/// Rounds whose resident memory is taken at each end of those, and their median compared: what a round leaves resident
/// swings by a megabyte or two with what the allocator holds at that moment, which one round alone would read as
/// growth.
constexpr int SAMPLED_ROUNDS = 10;
/// Rounds after those, timed without rasterising: what is left of a frame is the game's work and its waits.
constexpr int TIMED_ROUNDS = 20;
constexpr int FRAMES_PER_SCREEN = 4;
/// More than a fade between two scenes and its pictures take: a client that never comes to rest ends the wait.
constexpr int MOST_STILLING_FRAMES = 120;
/// The screens named with the highest peaks, after the run.
constexpr std::size_t PEAKS_SHOWN = 12;

void useTheSoftwareRenderer() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

/// The most that the process has held at once since it started, or since the mark was last reset.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return 0;
}

/// The screens of the highest figures, a line each, to tell where a run's figure comes from.
std::string highestScreens(const std::map<std::string, double>& figures, std::size_t count, std::string_view unit) {
    std::vector<std::pair<double, std::string>> order;
    order.reserve(figures.size());
    for (const auto& [screen, figure] : figures) order.emplace_back(figure, screen);
    std::ranges::sort(order, std::greater{});
    std::string lines;
    for (const auto& [figure, screen] : order | std::views::take(count)) {
        lines += fmt::format("  {:6.1f} {}  {}\n", figure, unit, screen);
    }
    return lines;
}

/// The peak resident memory of the whole run, and of each screen from its opening until the client is still after its
/// closing.
/// The system keeps one mark of the peak; it is reset before each screen, and the run's peak is the highest of the
/// marks read before each reset.
class Peaks {
public:
    /// Before a screen opens: what was held until now counts for the run.
    void beginScreen() {
        run = std::max(run, peakResidentMegabytes());
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    void endScreen(const std::type_info& screen) {
        const double peak = peakResidentMegabytes();
        run = std::max(run, peak);
        double& held = screens[test::typeName(screen)];
        held = std::max(held, peak);
    }
    double ofRun() const { return std::max(run, peakResidentMegabytes()); }

    /// The screens whose peak is highest, a line each, to tell where the run's peak comes from.
    std::string highest(std::size_t count) const { return highestScreens(screens, count, "MB"); }

private:
    double run = 0;
    std::map<std::string, double> screens;
};

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Starts a program and waits for its end. Throws when it cannot start or fails.
double millisecondsToRun(std::vector<std::string> words) {
    std::vector<char*> args;
    args.reserve(words.size() + 1);
    for (std::string& word : words) args.push_back(word.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, args.front(), &quiet, nullptr, args.data(), environ);
    int status = 0;
    if (spawned == 0) waitpid(child, &status, 0);
    const double milliseconds = millisecondsSince(start);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args.front());
    return milliseconds;
}

/// Runs this program in one of its child roles, with the arguments and the end of a pipe last, and gives what the
/// child wrote down the pipe.
std::string toldByChild(const char* role, std::vector<std::string> words) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    words.insert(words.begin(), {"/proc/self/exe", role});
    words.push_back(std::to_string(ends[1]));
    std::vector<char*> args;
    args.reserve(words.size() + 1);
    for (std::string& word : words) args.push_back(word.data());
    args.push_back(nullptr);

    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, args.data(), environ);
    close(ends[1]);
    std::string told;
    std::array<char, 512> chunk{};
    for (ssize_t length = 0; spawned == 0 && (length = read(ends[0], chunk.data(), chunk.size())) > 0;) {
        told.append(chunk.data(), static_cast<std::size_t>(length));
    }
    close(ends[0]);
    int status = 0;
    if (spawned == 0) waitpid(child, &status, 0);
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(role);
    return told;
}

void tellParent(char** argv, int argc, std::string_view words) {
    const int pipe = std::stoi(argv[argc - 1]);
    if (write(pipe, words.data(), words.size()) != static_cast<ssize_t>(words.size())) _exit(1);
}

/// What a child process measures, a line each as "value limit unit what", for its parent to weigh.
class Figures {
public:
    void tell(std::string_view what, double figure, double limit, std::string_view unit) {
        lines += fmt::format("{} {} {} {}\n", figure, limit, unit, what);
    }
    /// Sends them down the pipe that the parent named last on the command line, and ends the child.
    [[noreturn]] void send(int argc, char** argv) const {
        tellParent(argv, argc, lines);
        _exit(0);
    }

private:
    std::string lines;
};

/// In a child process: from the entry into `main` to the end of the client's first frame, in a window.
int drawFirstFrame(int argc, char** argv) {
    if (argc != 5) return 2;
    const auto start = std::chrono::steady_clock::now();
    App app(AppOptions{.settingsFile = argv[2], .dataFolder = argv[3]});
    app.start();
    app.step();
    tellParent(argv, argc, std::to_string(millisecondsSince(start)));
    _exit(0);
}
const bool firstFrameRole = addChildRole(FIRST_FRAME_ROLE, drawFirstFrame);

double millisecondsToFirstFrameFromMain(const Path& settings, const Path& data) {
    return std::stod(toldByChild(FIRST_FRAME_ROLE, {settings.string(), data.string()}));
}

/// The client's program up to `main`: loading, linking and the static initialisers, as a run that only prints its
/// usage shows them; then the rest up to the first frame, in a child of this program.
void startToFirstFrame(benchmark::State& state) {
    useTheSoftwareRenderer();
    const sandbox::Sandbox server;
    const TemporaryFolder folder;
    const Path settings = folder.path() / "settings.json", data = folder.path() / "data";
    server.writeSettings(settings);
    const std::string client = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "inkblade").string();
    // The first start fills the data folder and the file system's cache; a player's later starts find both.
    millisecondsToRun({client, "--help"});
    millisecondsToFirstFrameFromMain(settings, data);
    std::vector<double> starts;
    for ([[maybe_unused]] auto once : state) {
        starts.push_back(millisecondsToRun({client, "--help"}) + millisecondsToFirstFrameFromMain(settings, data));
    }
    budget("from the start of the process to the first frame, median of 5", percentile(starts, 0.5), 300, "ms");
}
BENCHMARK(startToFirstFrame)->Iterations(STARTS)->Unit(benchmark::kMillisecond);

/// The veteran in the city, in a window of the software renderer, frame by frame as a player's machine runs it.
class WindowedCity : public test::Journey {
public:
    WindowedCity() {
        useTheSoftwareRenderer();
        windowed = true;
        enterGameAsVeteran();
    }

    /// One frame; the sandbox answers between frames and is not timed.
    double millisecondsOfFrame(const std::function<void()>& before = {}) {
        test::carryTraffic(server);
        Clock::advance(Director::FRAME_SECONDS);
        const double milliseconds = millisecondsOf([&] {
            if (before) before();
            director().step();
        });
        test::carryTraffic(server);
        return milliseconds;
    }

    /// Opens every listed screen and closes it again; gives the length of each frame.
    std::vector<double> openAndCloseEveryScreen() {
        std::vector<double> frames;
        for (const ScreenEntry& screen : listedScreens()) {
            waitToBeLetIn(screen);
            peaks.beginScreen();
            const std::size_t first = frames.size();
            frames.push_back(millisecondsOfFrame(screen.open));
            for (int frame = 1; frame < FRAMES_PER_SCREEN; ++frame) frames.push_back(millisecondsOfFrame());
            framesUntilStill(frames);
            frames.push_back(millisecondsOfFrame([&] { closeListed(screen); }));
            framesUntilStill(frames);
            peaks.endScreen(*screen.type);
            double& longest = longestFrames[test::typeName(*screen.type)];
            longest =
                std::max(longest, *std::max_element(frames.begin() + static_cast<std::ptrdiff_t>(first), frames.end()));
        }
        settle();
        // The sandbox keeps every request for the tests to read; a player's machine holds no sandbox.
        server.forgetReceived();
        return frames;
    }

    /// The mine battle lets a player back in only some seconds after they left it, and a player waits them out: without
    /// the wait, each round after the first would find it shut, and would not measure it.
    static void waitToBeLetIn(const ScreenEntry& screen) {
        if (*screen.type != typeid(MineBattleLayer)) return;
        if (const int left = mineBattleRetryLeft(); left > 0) Clock::advance(left + 1);
    }

    /// Frames until the client is still. A screen that is a scene of its own is built at the middle of the fade
    /// that its opening starts, and the city again at the middle of the one that its closing starts, and their
    /// pictures come after that: all of it many frames later, and it belongs to the screen whose fade it is, not to
    /// the next one.
    void framesUntilStill(std::vector<double>& frames) {
        const auto busy = [] {
            return director().isFading() || !httpClient().activeUrls().empty() || test::clientHasWork();
        };
        for (int frame = 0; frame < MOST_STILLING_FRAMES && busy(); ++frame) frames.push_back(millisecondsOfFrame());
    }

    Peaks peaks;
    /// Of each screen, its longest frame from its opening to its closing.
    std::map<std::string, double> longestFrames;

private:
    void TestBody() override {}
};

/// What a round has left resident, once the freed pages have gone back to the system, less the pictures that the cache
/// holds. Within its room the cache keeps pictures for the screens to come, and which of them it holds as a round ends,
/// shown or not, changes from one round to the next by a picture of 2 to 3 MB, more than the growth allowed over all
/// the rounds. The room bounds the cache; what a screen leaves behind besides pictures stays in the figure.
double residentBesidesPictures() {
    giveBackFreedPagesSoon();
    giveBackFreedPagesIfAsked();
    return residentMegabytes() - static_cast<double>(assets().cachedBytes()) / (1 << 20);
}

/// In a child process, which holds only the client and its sandbox: the figures, a line each, as "value limit unit
/// what".
int openEveryScreen(int argc, char** argv) {
    Figures figures;
    const auto tell = std::bind_front(&Figures::tell, &figures);
    WindowedCity city;
    for (int frame = 0; frame < 60; ++frame) city.millisecondsOfFrame();
    tell("resident in the city, software renderer, sandbox included", residentMegabytes(), 150, "MB");

    // The medians of the first and the last rounds sampled lie ROUNDS apart.
    std::vector<double> first, last;
    for (int round = 1; round <= WARM_ROUNDS + ROUNDS + SAMPLED_ROUNDS; ++round) {
        city.openAndCloseEveryScreen();
        if (round == 1) tell("resident once every screen has been open", residentMegabytes(), 150, "MB");
        if (round > WARM_ROUNDS && round <= WARM_ROUNDS + SAMPLED_ROUNDS) first.push_back(residentBesidesPictures());
        if (round > WARM_ROUNDS + ROUNDS) last.push_back(residentBesidesPictures());
    }
    tell(fmt::format("growth over {} rounds of opening and closing {} screens, besides the pictures, medians of {}",
                     ROUNDS, listedScreens().size(), SAMPLED_ROUNDS),
         percentile(last, 0.5) - percentile(first, 0.5), 1, "MB");
    tell("the peak resident over all those rounds", city.peaks.ofRun(), 150, "MB");
    fmt::print(stderr, "The screens of the highest peak resident:\n{}", city.peaks.highest(PEAKS_SHOWN));

    director().setDrawing(Drawing::WithoutRasterising);
    std::vector<double> frames;
    city.longestFrames.clear();
    for (int timed = 0; timed < TIMED_ROUNDS; ++timed) {
        const std::vector<double> more = city.openAndCloseEveryScreen();
        frames.insert(frames.end(), more.begin(), more.end());
    }
    tell("the longest frame as screens open and close, warm cache, unrasterised", percentile(frames, 1), 16, "ms");
    fmt::print(stderr, "The screens of the longest frames:\n{}", highestScreens(city.longestFrames, PEAKS_SHOWN, "ms"));
    figures.send(argc, argv);
}
const bool everyScreenRole = addChildRole(EVERY_SCREEN_ROLE, openEveryScreen);

/// Of the whole process, every thread of it; or of the calling thread alone.
enum class Threads { All, This };

double processorSeconds(Threads whose = Threads::All) {
    rusage used{};
    getrusage(whose == Threads::All ? RUSAGE_SELF : RUSAGE_THREAD, &used);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

/// The client in a window, its frames paced as its own loop paces them: by default a window of the software renderer
/// on a display that shows nothing, or a real one on the display at hand.
class PacedClient : public test::Journey {
public:
    enum class Shown { OffScreen, InAWindow };

    explicit PacedClient(Shown shown = Shown::OffScreen, Edition played = Edition::Chinese,
                         Size window = DisplayOptions{}.window) {
        if (shown == Shown::OffScreen) useTheSoftwareRenderer();
        windowed = true;
        windowSize = window;
        edition = played;
    }

    /// Where a boat sails and nothing else moves.
    double onTheTitleScreen() {
        showTheTitleScreen();
        return shareOfACore();
    }
    void showTheTitleScreen() {
        launch();
        // Either edition's start screen.
        waitFor(test::picture("UI/ui_7_35_1.png"));
    }

    /// A screen where nothing moves.
    double onTheTavern() {
        enterGameAsVeteran();
        return onListed<HeroPubLayer>();
    }

    /// The settings over the city: the window stands still, and what moves is the city around it.
    double onTheSettings() { return onListed<SettingLayer>(); }

    void enterTheCity() { enterGameAsVeteran(); }

    /// Opens a listed screen as a player would, and lets it fetch its pictures: a screen may show a loading bar until
    /// they have come and only then fade in.
    void open(const ScreenEntry& screen) {
        screen.open();
        settle();
        runWhile([] { return !httpClient().activeUrls().empty() || director().isFading(); }, MOST_LOADING_SECONDS);
    }
    void close(const ScreenEntry& screen) {
        closeListed(screen);
        settle();
    }

    /// The processor time of the whole process over the wall time, in percent of a core, once it has settled; the
    /// same of the main thread alone, which runs the frames, without the threads that a device may rasterise on; and
    /// the window pixels painted a frame meanwhile.
    struct Share {
        double percent = 0;
        double mainPercent = 0;
        double pixelsAFrame = 0;
    };
    Share shareOfACore(double settling, double measured) {
        runFor(settling);
        const double before = processorSeconds();
        const double mainBefore = processorSeconds(Threads::This);
        const std::uint64_t paintedBefore = pixelsPainted();
        const long framesBefore = frames;
        const double wall = runFor(measured);
        return {.percent = 100 * (processorSeconds() - before) / wall,
                .mainPercent = 100 * (processorSeconds(Threads::This) - mainBefore) / wall,
                .pixelsAFrame = static_cast<double>(pixelsPainted() - paintedBefore) /
                                static_cast<double>(std::max(frames - framesBefore, 1L))};
    }

private:
    /// Opens a listed screen as a player would, and closes it once it has been measured.
    template <class Screen>
    double onListed() {
        for (const ScreenEntry& screen : listedScreens()) {
            if (*screen.type == typeid(Screen)) screen.open();
        }
        auto& open = waitFor<Screen>();
        settle();
        const double share = shareOfACore();
        open.close();
        settle();
        return share;
    }

    double shareOfACore() { return shareOfACore(CPU_SECONDS, CPU_SECONDS).percent; }

    /// As `Director::run` does, on the driven clock, with the sandbox answering between frames.
    double runFor(double seconds) {
        return runWhile([] { return true; }, seconds);
    }
    /// The same while `busy` holds, for at most that long.
    double runWhile(const std::function<bool()>& busy, double seconds) {
        using Pace = std::chrono::steady_clock;
        const auto frame = std::chrono::ceil<Pace::duration>(std::chrono::duration<double>(Director::FRAME_SECONDS));
        const auto start = Pace::now();
        for (auto next = start; Pace::now() - start < std::chrono::duration<double>(seconds) && busy();
             std::this_thread::sleep_until(next)) {
            test::carryTraffic(server);
            Clock::advance(Director::FRAME_SECONDS);
            director().step();
            ++frames;
            next = std::max(next + frame, Pace::now());
        }
        return std::chrono::duration<double>(Pace::now() - start).count();
    }

    void TestBody() override {}

    long frames = 0;
};

/// In a child process: the processor's share on the title screen, where a boat sails; on a screen where nothing moves;
/// and with a window over the city, where figures walk beside it.
int measureStillScreens(int argc, char** argv) {
    Figures figures;
    PacedClient client;
    figures.tell("the title screen, processor time over wall time", client.onTheTitleScreen(), 10, "%");
    figures.tell("the tavern, where nothing moves, processor time over wall time", client.onTheTavern(), 2, "%");
    figures.tell("the settings over the city, where figures walk, processor time over wall time",
                 client.onTheSettings(), 10, "%");
    figures.send(argc, argv);
}
const bool stillScreensRole = addChildRole(STILL_SCREENS_ROLE, measureStillScreens);

/// Runs a child role in a process of its own, so that no other benchmark's memory or work counts, and records the
/// figures it tells.
void figuresOfChild(const char* role) {
    std::istringstream lines(toldByChild(role, {}));
    double figure = 0, limit = 0;
    std::string unit, what;
    while (lines >> figure >> limit >> unit && std::getline(lines >> std::ws, what)) budget(what, figure, limit, unit);
}

void everyScreen(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) figuresOfChild(EVERY_SCREEN_ROLE);
}
BENCHMARK(everyScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

void stillScreens(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) figuresOfChild(STILL_SCREENS_ROLE);
}
BENCHMARK(stillScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

// The client in a real window, as a machine without a graphics card shows it, against the floor of any frame there: a
// bare SDL loop that shows one picture the size of the window 60 times a second, in the same display.

constexpr const char* WINDOW_ROLE = "--screens-in-a-window";
constexpr const char* BARE_WINDOW_ROLE = "--bare-window";
/// Seconds that a screen is left still before its share is taken, and over which it is taken; the bare loop's share
/// is taken over as many just before each.
constexpr double STILL_SETTLING_SECONDS = 1;
constexpr double STILL_SECONDS = 2;
/// Where a child reads its orders, a line each, and answers each with a line.
constexpr int ORDERS = 100;
constexpr int ANSWERS = 101;
/// In bare loops of the window's size: a still screen, the city and each listed screen over it, costs no more than
/// showing one picture, and the title screen far less.
constexpr double STILL_SCREEN_BUDGET = 1;
constexpr double TITLE_SCREEN_BUDGET = 0.1;
/// In percent of a core: the thread that runs the game's frames, whatever the device does on threads of its own.
constexpr double MAIN_THREAD_BUDGET = 20;
constexpr double MEMORY_ABOVE_BARE_BUDGET = 150;
/// A regular expression: the listed screens whose name it finds are measured, and only those; by default all.
constexpr const char* SCREENS_CHOSEN = "INK_BENCH_SCREENS";

/// This program in one of its child roles, which takes orders a line at a time and answers each with a line.
class Child {
public:
    Child(const char* role, std::vector<std::string> arguments) {
        int orders[2];
        int answers[2];
        if (pipe2(orders, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t ends;
        posix_spawn_file_actions_init(&ends);
        posix_spawn_file_actions_adddup2(&ends, orders[0], ORDERS);
        posix_spawn_file_actions_adddup2(&ends, answers[1], ANSWERS);
        arguments.insert(arguments.begin(), {"/proc/self/exe", role});
        std::vector<char*> args;
        args.reserve(arguments.size() + 1);
        for (std::string& word : arguments) args.push_back(word.data());
        args.push_back(nullptr);
        const int spawned = posix_spawn(&process, args.front(), &ends, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&ends);
        close(orders[0]);
        close(answers[1]);
        toChild = orders[1];
        fromChild = fdopen(answers[0], "r");
        if (spawned != 0) throw std::runtime_error(role);
    }
    ~Child() {
        close(toChild);
        std::fclose(fromChild);
        int status = 0;
        waitpid(process, &status, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// Throws when the child has ended without an answer.
    std::string ask(std::string_view order) {
        const std::string line = std::string(order) + "\n";
        if (write(toChild, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            throw std::runtime_error("a child has gone");
        char* answer = nullptr;
        std::size_t room = 0;
        const ssize_t length = getline(&answer, &room, fromChild);
        std::string told = length > 0 ? std::string(answer, static_cast<std::size_t>(length) - 1) : "";
        std::free(answer);
        if (length <= 0) throw std::runtime_error("a child ended without an answer");
        return told;
    }

private:
    pid_t process = 0;
    int toChild = -1;
    std::FILE* fromChild = nullptr;
};

/// In a child: the parent's next order, or none once it has gone.
std::optional<std::string> nextOrder() {
    static std::FILE* orders = fdopen(ORDERS, "r");
    char* order = nullptr;
    std::size_t room = 0;
    const ssize_t length = getline(&order, &room, orders);
    std::optional<std::string> told;
    if (length > 0) told.emplace(order, static_cast<std::size_t>(length) - 1);
    std::free(order);
    return told;
}

void answer(std::string_view line) {
    const std::string told = std::string(line) + "\n";
    if (write(ANSWERS, told.data(), told.size()) != static_cast<ssize_t>(told.size())) _exit(1);
}

/// A display of its own for a real window, where there is none: a virtual one, for as long as this lives. The
/// off-screen runs before it have chosen the dummy video driver and the software renderer for this process and its
/// children; a real window takes what a player's machine gives, so their choice is set aside meanwhile.
class Display {
public:
    Display() {
        for (auto& [name, before] : offScreenChoices) {
            if (const char* chosen = std::getenv(name)) before = chosen;
            unsetenv(name);
        }
        if (const char* shown = std::getenv("DISPLAY"); shown && *shown) return;
        int told[2];
        if (pipe2(told, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        // The server takes the first free display and tells its number down the pipe.
        posix_spawn_file_actions_t ends;
        posix_spawn_file_actions_init(&ends);
        posix_spawn_file_actions_adddup2(&ends, told[1], 3);
        // Room for the largest window measured.
        std::vector<std::string> words{"Xvfb", "-displayfd", "3", "-screen", "0", "1600x1024x24", "-nolisten", "tcp"};
        std::vector<char*> args;
        args.reserve(words.size() + 1);
        for (std::string& word : words) args.push_back(word.data());
        args.push_back(nullptr);
        const int spawned = posix_spawnp(&server, "Xvfb", &ends, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&ends);
        close(told[1]);
        std::string number;
        std::array<char, 32> chunk{};
        for (ssize_t length = 0; spawned == 0 && (length = read(told[0], chunk.data(), chunk.size())) > 0;) {
            number.append(chunk.data(), static_cast<std::size_t>(length));
        }
        close(told[0]);
        while (!number.empty() && std::isspace(static_cast<unsigned char>(number.back()))) number.pop_back();
        if (spawned != 0 || number.empty()) throw std::runtime_error("no virtual display could be started");
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~Display() {
        for (const auto& [name, before] : offScreenChoices) {
            if (before) setenv(name, before->c_str(), 1);
        }
        if (server == 0) return;
        kill(server, SIGTERM);
        int status = 0;
        waitpid(server, &status, 0);
        unsetenv("DISPLAY");
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

private:
    std::array<std::pair<const char*, std::optional<std::string>>, 2> offScreenChoices{
        {{"SDL_VIDEODRIVER", std::nullopt}, {"SDL_RENDER_DRIVER", std::nullopt}}};
    pid_t server = 0;
};

/// The window sizes measured, as a child's arguments: the width, then the height.
std::vector<std::string> sizeArguments(Size window) {
    return {fmt::format("{:g}", window.width), fmt::format("{:g}", window.height)};
}
Size sizeOfArguments(char** words) {
    return {std::stod(words[0]), std::stod(words[1])};
}

/// In a child process: SDL alone, in a window of the client's size, showing one picture of the window's size 60 times
/// a second. Each order is the seconds to run for; the answer, the share of a core over them, of the main thread's
/// alone, and the resident memory. The window is hidden between runs, so as not to lie over the client's.
int runBareWindow(int argc, char** argv) {
    if (argc != 4 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    const Size size = sizeOfArguments(argv + 2);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 224, 208, 176, 255));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    using Pace = std::chrono::steady_clock;
    const auto frame = std::chrono::ceil<Pace::duration>(std::chrono::duration<double>(Director::FRAME_SECONDS));
    while (const auto order = nextOrder()) {
        SDL_ShowWindow(window);
        const auto seconds = std::chrono::duration<double>(std::stod(*order));
        const double before = processorSeconds();
        const double mainBefore = processorSeconds(Threads::This);
        const auto start = Pace::now();
        for (auto next = start; Pace::now() - start < seconds; std::this_thread::sleep_until(next)) {
            for (SDL_Event event; SDL_PollEvent(&event);) {
            }
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            next = std::max(next + frame, Pace::now());
        }
        const double wall = std::chrono::duration<double>(Pace::now() - start).count();
        answer(fmt::format("{} {} {}", 100 * (processorSeconds() - before) / wall,
                           100 * (processorSeconds(Threads::This) - mainBefore) / wall, residentMegabytes()));
        SDL_HideWindow(window);
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
const bool bareWindowRole = addChildRole(BARE_WINDOW_ROLE, runBareWindow);

/// The listed screens that `SCREENS_CHOSEN` names, or all.
std::vector<ScreenEntry> chosenScreens() {
    const char* chosen = std::getenv(SCREENS_CHOSEN);
    if (!chosen || !*chosen) return listedScreens();
    const std::regex names(chosen);
    std::vector<ScreenEntry> screens;
    std::ranges::copy_if(listedScreens(), std::back_inserter(screens), [&](const ScreenEntry& screen) {
        return std::regex_search(test::typeName(*screen.type), names);
    });
    return screens;
}

/// In a child process: the client in a real window of the size given, on the title screen, in the city, then with
/// each listed screen open over it. Each order "next" moves on and answers "what name share main pixels resident"
/// once the screen has been still; the answer is "end" after the last.
int showScreensInAWindow(int argc, char** argv) {
    if (argc != 5) return 2;
    PacedClient client(PacedClient::Shown::InAWindow,
                       std::string_view(argv[2]) == "vi" ? Edition::Vietnamese : Edition::Chinese,
                       sizeOfArguments(argv + 3));
    const std::vector<ScreenEntry> screens = chosenScreens();
    std::size_t stage = 0;
    while (nextOrder()) {
        std::string what = "screen", name;
        if (stage == 0) {
            client.showTheTitleScreen();
            what = name = "title";
        } else if (stage == 1) {
            client.enterTheCity();
            what = name = "city";
        } else if (stage - 2 < screens.size()) {
            if (stage > 2) client.close(screens[stage - 3]);
            client.open(screens[stage - 2]);
            name = test::typeName(*screens[stage - 2].type);
        } else {
            answer("end");
            continue;
        }
        ++stage;
        const auto share = client.shareOfACore(STILL_SETTLING_SECONDS, STILL_SECONDS);
        answer(fmt::format("{} {} {} {} {} {}", what, name, share.percent, share.mainPercent, share.pixelsAFrame,
                           residentMegabytes()));
    }
    _exit(0);
}
const bool windowRole = addChildRole(WINDOW_ROLE, showScreensInAWindow);

/// What one run measured, told after it: how its screens stand to their budgets as a whole.
class Spread {
public:
    void add(const std::string& screen, double ratio, double mainPercent, double ratioLimit) {
        ratios.emplace_back(ratio, screen);
        mains.emplace_back(mainPercent, screen);
        over += ratio > ratioLimit ? 1 : 0;
        mainOver += mainPercent > MAIN_THREAD_BUDGET ? 1 : 0;
    }
    std::string told(std::string_view run) const {
        if (ratios.empty()) return fmt::format("{}: no screen measured\n", run);
        return fmt::format(
            "{}: {} screens; bare loops: median {:.2f}, worst {}, {} over budget; main thread: median "
            "{:.0f}%, worst {}, {} over {:g}%\n",
            run, ratios.size(), median(ratios), worst(ratios, 2, ""), over, median(mains), worst(mains, 0, "%"),
            mainOver, MAIN_THREAD_BUDGET);
    }

private:
    using Figures = std::vector<std::pair<double, std::string>>;
    static double median(const Figures& figures) {
        std::vector<double> values;
        values.reserve(figures.size());
        for (const auto& [value, screen] : figures) values.push_back(value);
        return percentile(std::move(values), 0.5);
    }
    static std::string worst(const Figures& figures, int digits, std::string_view unit) {
        const auto& [value, screen] = *std::ranges::max_element(figures);
        return fmt::format("{:.{}f}{} ({})", value, digits, unit, screen);
    }

    Figures ratios;
    Figures mains;
    int over = 0;
    int mainOver = 0;
};

/// Each screen in turn, interleaved with the bare loop, so that what else the machine does weighs on both alike.
void measureScreensInAWindow(Edition played, Size window, const std::string& run) {
    Child client(WINDOW_ROLE, [&] {
        std::vector<std::string> words{played == Edition::Vietnamese ? "vi" : "zh"};
        std::ranges::move(sizeArguments(window), std::back_inserter(words));
        return words;
    }());
    Child bare(BARE_WINDOW_ROLE, sizeArguments(window));
    double bareResident = 0;
    double resident = 0;
    Spread spread;
    for (;;) {
        std::istringstream bareAnswer(bare.ask(fmt::format("{}", STILL_SECONDS)));
        double bareShare = 0, bareMain = 0;
        bareAnswer >> bareShare >> bareMain >> bareResident;
        std::array<double, 1> load{};
        getloadavg(load.data(), 1);
        std::istringstream told(client.ask("next"));
        std::string kind, name;
        double share = 0, mainShare = 0, pixels = 0;
        if (!(told >> kind) || kind == "end") break;
        told >> name >> share >> mainShare >> pixels >> resident;
        const bool title = kind == "title", city = kind == "city";
        const double limit = title ? TITLE_SCREEN_BUDGET : STILL_SCREEN_BUDGET;
        const std::string shown = title ? "the title screen" : city ? "the city" : name + " over the city";
        const std::string what = fmt::format("in a window, {}: {}", run, shown);
        const std::string unit = fmt::format(
            "bare loops ({:.0f}% against {:.0f}%, main threads {:.0f}% and {:.0f}%, {:.0f} pixels a "
            "frame, load {:.1f})",
            share, bareShare, mainShare, bareMain, pixels, load[0]);
        const double ratio = share / std::max(bareShare, 1e-3);
        budget(what, ratio, limit, unit);
        budget(what + ", main thread", mainShare, MAIN_THREAD_BUDGET, "% of a core");
        spread.add(shown, ratio, mainShare, limit);
        // As it comes, for a run that ends early.
        fmt::print(stderr, "{} {:.3f} {}\n", what, ratio, unit);
    }
    budget(fmt::format("in a window, {}: resident above a bare SDL program's, every screen opened", run),
           resident - bareResident, MEMORY_ABOVE_BARE_BUDGET,
           fmt::format("MB ({:.0f} MB, sandbox included, against {:.0f} MB)", resident, bareResident));
    fmt::print(stderr, "{}", spread.told(fmt::format("in a window, {}", run)));
}

void screensInAWindow(benchmark::State& state, Edition played, Size window) {
    const Display display;
    const std::string run = fmt::format("{} {:g}x{:g}", played == Edition::Vietnamese ? "Vietnamese" : "Chinese",
                                        window.width, window.height);
    for ([[maybe_unused]] auto once : state) {
        try {
            measureScreensInAWindow(played, window, run);
        } catch (const std::exception& failure) {
            // Told as a miss, so that the children and the display still end.
            budget(fmt::format("in a window, {}: runs that ended early", run), 1, 0,
                   fmt::format("runs ({})", failure.what()));
        }
    }
}
// The usual window, and a large one, in which text is rasterised at half as many pixels a unit again.
const bool windowsMeasured = [] {
    for (const Size window : {Size{960, 640}, Size{1440, 960}}) {
        for (const auto& [played, name] :
             {std::pair{Edition::Chinese, "chinese"}, {Edition::Vietnamese, "vietnamese"}}) {
            benchmark::RegisterBenchmark(
                fmt::format("screensInAWindow/{}_{:g}x{:g}", name, window.width, window.height).c_str(),
                screensInAWindow, played, window)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace ink::bench
