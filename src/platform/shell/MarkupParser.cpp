/*
 * Turns chat markup into a flat list of styled text pieces. pugixml builds the tree, a walker
 * gives each text node the link and colour of the elements around it, and the parser holds the
 * result until the next parse. Markup that does not parse still yields its words, with the tags
 * cut out.
 */
#include "platform/shell/MarkupParser.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/base/Log.h"

namespace ink {
namespace {

/// Keeps the pieces in document order. The library walks without recursion, so no nesting can exhaust the stack.
struct PieceCollector : pugi::xml_tree_walker {
    std::vector<ChatCont> pieces;
    /// The link and colour in force at each depth.
    std::vector<ChatCont> styles{ChatCont{}};

    bool for_each(pugi::xml_node& node) override {
        // Drops what deeper or earlier siblings left, so that the last entry is the parent's
        // style. A link at depth 0 pushes entry 1, a font inside it at depth 1 pushes entry 2 with
        // both link and colour, and the text at depth 2 reads entry 2.
        styles.resize(static_cast<std::size_t>(depth()) + 1);
        ChatCont piece = styles.back();
        if (node.type() != pugi::node_element) {
            piece.text = node.value();
            pieces.push_back(std::move(piece));
            return true;
        }
        const std::string_view name = node.name();
        if (name == "a") piece.href = node.attribute("href").value();
        if (name == "font" && node.attribute("color")) piece.color = node.attribute("color").value();
        styles.push_back(std::move(piece));
        return true;
    }
};

std::string withoutTags(std::string_view document) {
    std::string words;
    while (!document.empty()) {
        const std::size_t close = document.find('>');
        if (close == std::string_view::npos) return words.append(document);

        // The nearest opening bracket before the closing one starts the tag, so an earlier stray
        // one stays in the words. A closing bracket without a partner is kept as text.
        const std::size_t open = document.rfind('<', close);
        words += document.substr(0, open == std::string_view::npos ? close + 1 : open);
        document.remove_prefix(close + 1);
    }
    return words;
}

}  // namespace

bool MarkupParser::parseChatXMLContent(std::string_view document) {
    pugi::xml_document tree;
    // Without parse_ws_pcdata, a lone space between two coloured words would be lost.
    const pugi::xml_parse_result result = tree.load_buffer(
        document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result) {
        logWarning("broken markup at byte {}: {}", result.offset, result.description());
        pieces = {{withoutTags(document), "", ""}};
        return false;
    }
    PieceCollector collector;
    tree.document_element().traverse(collector);
    pieces = std::move(collector.pieces);
    return true;
}

std::vector<ChatCont> parseMarkup(std::string_view markup) {
    MarkupParser parser;
    parser.parseChatXMLContent(fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?><Chat>{}</Chat>)", markup));
    return parser.getChatCompoment();
}

}  // namespace ink
