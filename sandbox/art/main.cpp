/*
 * Reads the command line and writes art in one of three ways: the whole package, one contact
 * sheet, or single files below a folder. All three take their bytes from one `Art` built from the
 * content folder. An exception from any step ends the program with its message and exit code 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/base/Files.h"
#include "sandbox/art/Art.h"

namespace {

using namespace ink;
using namespace ink::sandbox;

void writeFiles(const Art& art, const std::vector<std::string>& paths, Edition edition, const Path& folder) {
    for (const std::string& path : paths) {
        const auto bytes = art.file(path, edition);
        // The error stops the run, but files written before it stay on disk.
        if (!bytes) throw std::runtime_error("the catalogue lacks " + path);
        writeFile(folder / path, *bytes);
    }
}

/// Pictures whose captions differ in Vietnamese are written a second time, below "vi/".
void writePackage(const Art& art, const Path& folder) {
    const auto paths = art.packagePaths();
    writeFiles(art, paths, Edition::Chinese, folder);
    // The folder is emptied first, because a picture whose editions have become equal is skipped
    // below and its old copy would otherwise remain.
    std::filesystem::remove_all(folder / "vi");
    for (const std::string& path : paths) {
        if (art.file(path, Edition::Vietnamese) == art.file(path, Edition::Chinese)) continue;
        writeFiles(art, {path}, Edition::Vietnamese, folder / "vi");
    }
}

}  // namespace

int main(int argc, char** argv) try {
    std::string content = "content", output, feature;
    std::vector<std::string> paths;
    bool vietnamese = false, package = false;
    double widest = 320;

    CLI::App options("Draws the stand-in art.");
    options.add_option("output", output, "A folder for the files, or a .png file for a contact sheet")->required();
    options.add_option("paths", paths, "Resource paths, such as UI/ui_13_14.png");
    options.add_option("--feature", feature, "Also draw the rows of content/art/FEATURE.art");
    options.add_option("--content", content, "The content folder");
    options.add_option("--widest", widest, "The widest picture of a contact sheet, in design units");
    options.add_flag("--vi", vietnamese, "Vietnamese captions");
    options.add_flag("--package", package, "Draw the files of the app package");
    CLI11_PARSE(options, argc, argv);

    const Art art(content);
    const Edition edition = vietnamese ? Edition::Vietnamese : Edition::Chinese;
    // The feature's paths join those given by hand, so both end up in the same sheet or folder.
    if (!feature.empty()) std::ranges::move(art.samplePaths(feature), std::back_inserter(paths));
    // The package is tested first and writes both editions, so paths, "--vi" and "--widest" have
    // no effect on it.
    if (package) {
        writePackage(art, output);
    } else if (output.ends_with(".png")) {
        writeFile(output, art.contactSheet(paths, edition, widest));
    } else {
        writeFiles(art, paths, edition, output);
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
