#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Files.h"
#include "platform/shell/Preferences.h"
#include "platform/shell/UpdatePackage.h"
#include "sandbox/Zip.h"

namespace ink::test {
namespace {

// The client is killed while it writes: the next start finds the old state or the new, whole. Each trial writes a
// new version in a child process and kills it at a random moment within about twice the time that a write takes.

constexpr int TRIALS = 30;
constexpr int DAMAGED = -1;

struct KilledWrites {
    /// Writes version `version` of the state.
    std::function<void(int version)> write;
    /// The version that the state holds whole, or DAMAGED.
    std::function<int()> read;
};

double secondsToWrite(const KilledWrites& subject, int version) {
    const auto start = std::chrono::steady_clock::now();
    subject.write(version);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void killWhileWriting(const KilledWrites& subject) {
    subject.write(0);
    const double usual = secondsToWrite(subject, 1);
    std::mt19937 random(3);
    int state = 1, interrupted = 0;
    for (int version = 2; version < 2 + TRIALS; ++version) {
        // The child says when it begins, so that the moment is counted from the write and not from the fork.
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (write(ends[1], "!", 1) != 1) _exit(1);
            subject.write(version);
            _exit(0);
        }
        close(ends[1]);
        char begun = 0;
        ASSERT_EQ(read(ends[0], &begun, 1), 1);
        close(ends[0]);
        const double moment = std::uniform_real_distribution(0.0, 2 * usual)(random);
        std::this_thread::sleep_for(std::chrono::duration<double>(moment));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const int found = subject.read();
        ASSERT_TRUE(found == state || found == version) << "found " << found << " after writing " << version;
        interrupted += found == state ? 1 : 0;
        state = found;
    }
    // Some kills did land inside a write.
    EXPECT_GT(interrupted, 0);
    // And a write that nothing stops is found whole, so that keeping the old state alone does not pass.
    subject.write(2 + TRIALS);
    EXPECT_EQ(subject.read(), 2 + TRIALS);
}

/// Whether every piece of `content` is `version`, in pieces of "<version>;".
int versionOfPieces(const std::optional<std::string>& content, std::size_t pieces) {
    if (!content || content->empty()) return DAMAGED;
    const std::string piece = content->substr(0, content->find(';') + 1);
    if (content->size() != piece.size() * pieces) return DAMAGED;
    for (std::size_t at = 0; at < content->size(); at += piece.size()) {
        if (content->compare(at, piece.size(), piece) != 0) return DAMAGED;
    }
    return std::stoi(piece);
}

std::string pieces(int version, std::size_t count) {
    std::string content;
    for (std::size_t piece = 0; piece < count; ++piece) content += std::to_string(version) + ";";
    return content;
}

TEST(KilledWrites, TheNextStartFindsTheOldOrTheNewPreferences) {
    constexpr int KEYS = 3000;
    const TemporaryFolder folder;
    const Path file = folder.path() / "preferences.json";
    killWhileWriting({.write =
                          [&](int version) {
                              Preferences preferences;
                              preferences.open(file);
                              for (int key = 0; key < KEYS; ++key) {
                                  preferences.setString(fmt::format("key{}", key), pieces(version, 40));
                              }
                              preferences.flush();
                          },
                      .read =
                          [&] {
                              Preferences preferences;
                              preferences.open(file);
                              const int version = versionOfPieces(preferences.getString("key0"), 40);
                              for (int key = 1; key < KEYS; ++key) {
                                  if (versionOfPieces(preferences.getString(fmt::format("key{}", key)), 40) != version)
                                      return DAMAGED;
                              }
                              return version;
                          }});
}

TEST(KilledWrites, TheNextStartFindsTheOldOrTheNewCachedFile) {
    constexpr std::size_t PIECES = 1 << 18;
    const TemporaryFolder folder;
    const Path file = folder.path() / "Caches" / "UI" / "001.jpg";
    killWhileWriting({.write = [&](int version) { writeFile(file, pieces(version, PIECES)); },
                      .read = [&] { return versionOfPieces(readFile(file), PIECES); }});
}

TEST(KilledWrites, TheNextStartFindsTheOldOrTheNewUpdate) {
    constexpr int FILES = 30;
    constexpr std::size_t PIECES = 20'000;
    const TemporaryFolder folder;
    const Path target = folder.path() / "Caches";
    killWhileWriting({.write =
                          [&](int version) {
                              std::vector<sandbox::ZipEntry> entries;
                              entries.reserve(FILES);
                              for (int file = 0; file < FILES; ++file) {
                                  entries.push_back({fmt::format("UI/{}.png", file), pieces(version, PIECES)});
                              }
                              installPackage(sandbox::makeZip(entries), target);
                          },
                      .read =
                          [&] {
                              const int version = versionOfPieces(readFile(target / "UI/0.png"), PIECES);
                              for (int file = 1; file < FILES; ++file) {
                                  const auto content = readFile(target / fmt::format("UI/{}.png", file));
                                  if (versionOfPieces(content, PIECES) != version) return DAMAGED;
                              }
                              return version;
                          }});
}

}  // namespace
}  // namespace ink::test
