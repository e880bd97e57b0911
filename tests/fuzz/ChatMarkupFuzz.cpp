/*
 * Runs both markup readers on the same bytes; neither may throw.
 */
#include "platform/shell/MarkupParser.h"
#include "tests/fuzz/FuzzTarget.h"

INK_FUZZ_TARGET(ChatMarkup) {
    using namespace ink;
    static_cast<void>(parseMarkup(input));
    MarkupParser parser;
    static_cast<void>(parser.parseChatXMLContent(input));
}
