/*
 * Runs the updater against a package served by the test web server and compares the files on disk
 * before and after. Each test starts from the same small cache in a temporary folder. A good
 * package must merge into it, and a faulty one must leave it exactly as it was.
 */
#include <map>

#include "platform/base/Strings.h"
#include "platform/shell/Folders.h"
#include "platform/shell/InkUpdate.h"
#include "platform/shell/UpdatePackage.h"
#include "sandbox/Zip.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using sandbox::makeZip;
using Files = std::map<std::string, std::string>;

class Updater : public Journey {
protected:
    Updater() {
        launchBare();
        for (const auto& [name, content] : before) writeFile(root.path() / name, content);
    }

    /// True when the package was installed.
    bool update(const std::string& package) {
        server.web.route("/update.zip", [package](const auto&) { return package; });
        std::optional<bool> nothingInstalled;
        const InkUpdate updater{.packageUrl = server.web.address() + "/update.zip",
                                .targetFolder = root.path() / "Caches/",
                                .onPercent = [this](double share) { percent = share; },
                                .onPackageDown = [&](bool nothing) { nothingInstalled = nothing; }};
        updater.downloadPackage(runningScene());
        settle();
        // If the updater never reports back, value() throws and the test fails, so silence is not
        // mistaken for a refused package.
        return !nothingInstalled.value();
    }

    Files files() const {
        Files found;
        // The walk starts at the root, not at Caches, so a file unpacked beside the cache shows up
        // too.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
            if (!entry.is_directory())
                found[entry.path().lexically_relative(root.path())] = readFile(entry).value_or("?");
        }
        return found;
    }

    TemporaryFolder root;
    const Files before{{"Caches/UI/kept.png", "kept"}, {"Caches/rules", "old"}};
    double percent = 0;
};

TEST_F(Updater, InstallsOverTheCache) {
    EXPECT_TRUE(update(makeZip({{"rules", "new"}, {"Map/", ""}, {"Map/1.jpg", "map"}})));
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(files(), (Files{{"Caches/UI/kept.png", "kept"}, {"Caches/rules", "new"}, {"Caches/Map/1.jpg", "map"}}));
}

TEST_F(Updater, InstallsNothingOfAFaultyPackage) {
    // The valid "rules" entry comes first, so a package installed only up to its faulty entry
    // would show as a changed file.
    const auto endingWith = [](sandbox::ZipEntry entry) { return makeZip({{"rules", "new"}, std::move(entry)}); };
    const std::string sound = endingWith({"last", "genuine"});
    const Files packages{
        {"parent folder", endingWith({"UI/../../../../escaped", "x"})},
        {"absolute path", endingWith({root.path() / "escaped", "x"})},
        {"link", endingWith({"link", "..", true})},
        {"file over a folder", endingWith({"UI", "x"})},
        {"bad checksum", replaceAll(sound, "genuine", "altered")},
        {"cut short", sound.substr(0, sound.size() / 2)},
        {"no archive", "<html>"},
        {"empty", ""},
    };
    for (const auto& [fault, package] : packages) {
        EXPECT_FALSE(update(package)) << fault;
        // The folder is not reset between packages, so a leftover from one also fails those after
        // it.
        EXPECT_EQ(files(), before) << fault;
    }

    // The contents are "new" and "genuine", 3 + 7 = 10 bytes, one over the limit.
    EXPECT_THROW(installPackage(sound, root.path() / "Caches", /*maxSize=*/9), std::runtime_error);
    server.web.fail("/update.zip");
    EXPECT_FALSE(update(sound));
    EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace ink::test
