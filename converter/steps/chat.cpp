/*
 * Converts two small sources, the chat titles and expressions as maps keyed by id, and the loading
 * tips as a plain list of element contents.
 */
#include "converter/Source.h"

namespace ink::convert {
namespace {

TableValue parse_chat_xml(const Element& root) {
    const Elements titles = root.child("configs").child("specialTitles").children();
    return TableValue::table()
        .set("title", mapOf(titles, "id", "name:text color:text tip:text notice:text"))
        .set("expression", mapOf(root.child("expressions").children(), "id", "name:text code:text classref:text"));
}

TableValue parse_loadingTip_xml(const Element& root) {
    // A tip has no key, only its place in the list, so the order of the elements in the source is
    // kept as the order of the tips.
    return listOf(root.children(), &Element::content);
}

const Source CHAT{29, "chat", "g_chatConfig", parse_chat_xml};
const Source LOADING_TIP{57, "loadingTip", "g_loadingTipConfig", parse_loadingTip_xml};

}  // namespace
}  // namespace ink::convert
