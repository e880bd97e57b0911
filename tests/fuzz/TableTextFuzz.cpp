#include <cstdio>
#include <cstdlib>

#include "platform/base/TableText.h"
#include "tests/fuzz/FuzzTarget.h"

// What is written of a module that can be read reads back the same.
INK_FUZZ_TARGET(TableText) {
    using namespace ink;
    TableModule module;
    try {
        module = readTableModule(input, "fuzz");
    } catch (const TableError&) {
        return;
    }
    const std::string written = writeTableModule(module);
    if (writeTableModule(readTableModule(written, "written")) != written) {
        std::fputs("a table module does not read back as it was written\n", stderr);
        std::abort();
    }
}
