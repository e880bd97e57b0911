/*
 * Reads the command line, picks the print run or the writer run, and turns a standard exception
 * into an error line and a failing exit code.
 */
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "converter/XMLToData.h"

int main(int argc, char** argv) try {
    std::string sources;
    std::string output;
    std::string glossary;
    bool print = false;
    bool quiet = false;

    CLI::App app{"Converts the XML sources of the game rules into rule tables."};
    app.add_option("SOURCES", sources, "Folder of the XML sources")->required()->check(CLI::ExistingDirectory);
    auto* outputOption = app.add_option("OUTPUT", output, "Folder for the modules; it is replaced");
    auto* printFlag = app.add_flag("--print", print, "Print the modules and write nothing")->excludes(outputOption);
    app.add_option("--glossary", glossary, "Translate with the glossary in this folder")->check(CLI::ExistingDirectory);
    app.add_flag("--quiet", quiet, "Report errors only")->excludes(printFlag);
    CLI11_PARSE(app, argc, argv);
    // `OUTPUT` cannot be marked as required, because `--print` excludes it, so a call with neither
    // is refused here, after parsing.
    if (!print && output.empty()) return app.exit(CLI::RequiredError("OUTPUT or --print"));

    const ink::convert::RunInput input{sources, glossary};
    // Takes the log of a quiet run and is then dropped. Errors still show, as they go to the error
    // stream.
    std::ostringstream unseen;
    if (print) {
        ink::convert::XML_TO_DATA(input, std::cout);
    } else {
        ink::convert::XML_TO_DATA_2(input, output, quiet ? static_cast<std::ostream&>(unseen) : std::cout);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "inkblade-convert: error: " << error.what() << '\n';
    return EXIT_FAILURE;
}
