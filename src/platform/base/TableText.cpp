#include "platform/base/TableText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace ink {
namespace {

/// Far deeper than any table; it keeps a damaged file from exhausting the stack.
constexpr int MAX_DEPTH = 64;

bool startsName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool continuesName(char c) {
    return startsName(c) || (c >= '0' && c <= '9');
}

bool isPlainName(std::string_view text) {
    return !text.empty() && startsName(text.front()) && std::ranges::all_of(text, continuesName);
}

/// Line feeds are dropped and every other character is kept as it is, a carriage return too. A double quote and a
/// backslash take a backslash before them: unescaped, a backslash would be read as the start of an escape, and one at
/// the end of a text would swallow its closing quote.
void writeText(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '\n') continue;
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

/// A key that is no plain name, such as one of digits, of two words or of a quote, is written as a quoted text, so
/// that the module reads back the key that was written.
void writeKey(std::string& out, const TableKey& key) {
    const auto* name = std::get_if<std::string>(&key);
    if (!name) {
        out += fmt::format("[{}]", std::get<std::int64_t>(key));
    } else if (isPlainName(*name)) {
        out += *name;
    } else {
        out += '[';
        writeText(out, *name);
        out += ']';
    }
}

void writeBody(std::string& out, const TableValue& table, std::size_t indent) {
    for (const auto& [key, value] : table.pairs()) {
        out.append(indent, '\t');
        writeKey(out, key);
        out += " = ";
        if (const double* number = value.number()) {
            out += fmt::format("{:.14g}", *number);
        } else if (const std::string* text = value.text()) {
            writeText(out, *text);
        } else {
            out += "{\n";
            writeBody(out, value, indent + 1);
            out.append(indent, '\t');
            out += '}';
        }
        out += ",\n";
    }
}

class ModuleReader {
public:
    ModuleReader(std::string_view moduleText, std::string_view moduleOrigin) : text(moduleText), origin(moduleOrigin) {}

    TableModule readModule() {
        TableModule module;
        while (skipBlanks(), position < text.size()) {
            std::string name = readName();
            expect('=');
            module.push_back({std::move(name), readTable(1)});
        }
        return module;
    }

private:
    [[noreturn]] void fail(std::string_view problem) const {
        const auto line = std::ranges::count(text.substr(0, position), '\n') + 1;
        throw TableError(fmt::format("{}, line {}: {}", origin, line, problem));
    }

    void skipBlanks() {
        const auto isBlank = [](char c) { return c == '\t' || c == ' ' || c == '\n' || c == '\r'; };
        while (position < text.size() && isBlank(text[position])) ++position;
    }

    char peek() {
        skipBlanks();
        return position < text.size() ? text[position] : '\0';
    }

    bool accept(char wanted) {
        if (peek() != wanted) return false;
        ++position;
        return true;
    }

    void expect(char wanted) {
        if (!accept(wanted)) fail(fmt::format("expected '{}'", wanted));
    }

    std::string readName() {
        if (!startsName(peek())) fail("expected a name");
        const std::size_t start = position;
        while (position < text.size() && continuesName(text[position])) ++position;
        return std::string(text.substr(start, position - start));
    }

    template <typename Number>
    Number readNumber() {
        skipBlanks();
        Number number{};
        const auto [end, error] = std::from_chars(text.data() + position, text.data() + text.size(), number);
        if (error != std::errc{} || !std::isfinite(static_cast<double>(number))) fail("expected a number");
        position = static_cast<std::size_t>(end - text.data());
        return number;
    }

    char nextInText() {
        if (position == text.size() || text[position] == '\n') fail("a text is not closed");
        return text[position++];
    }

    char readEscape() {
        const char c = nextInText();
        if (c == 'r') return '\r';
        if (c != '"' && c != '\\') fail("unknown escape in a text");
        return c;
    }

    std::string readText() {
        expect('"');
        std::string result;
        // Most texts hold no escape, so they are copied a run at a time. The run is found by a plain scan, since
        // find_first_of looks each character up in its set with a call of its own.
        const auto endsRun = [](char c) { return c == '"' || c == '\\' || c == '\n'; };
        for (;;) {
            std::size_t stop = position;
            while (stop < text.size() && !endsRun(text[stop])) ++stop;
            result.append(text.substr(position, stop - position));
            position = stop;
            if (nextInText() == '"') return result;
            result += readEscape();
        }
    }

    TableKey readKey() {
        if (!accept('[')) return readName();
        TableKey key = peek() == '"' ? TableKey(readText()) : TableKey(readNumber<std::int64_t>());
        expect(']');
        return key;
    }

    /// A key with its '=', or the next position for a value without a key.
    TableKey readPairKey(std::int64_t& nextPosition) {
        const bool hasKey = peek() == '[' || startsName(peek());
        TableKey key = hasKey ? readKey() : TableKey(nextPosition++);
        if (hasKey) expect('=');
        return key;
    }

    TableValue readValue(int depth) {
        if (peek() == '{') return readTable(depth + 1);
        if (peek() == '"') return readText();
        return readNumber<double>();
    }

    TableValue readTable(int depth) {
        if (depth > MAX_DEPTH) fail("tables are nested too deeply");
        expect('{');
        const std::size_t first = openPairs.size();
        std::int64_t nextPosition = 1;
        while (!accept('}')) {
            // The parts of a braced list are read in order, key first, and each is made right in the pair.
            openPairs.push_back({readPairKey(nextPosition), readValue(depth)});
            if (peek() != '}') expect(',');
        }
        const auto begin = openPairs.begin() + static_cast<std::ptrdiff_t>(first);
        std::vector<TablePair> pairs(std::make_move_iterator(begin), std::make_move_iterator(openPairs.end()));
        openPairs.erase(begin, openPairs.end());
        return TableValue::table(std::move(pairs));
    }

    std::string_view text;
    std::string_view origin;
    std::size_t position = 0;
    /// The pairs of all tables that are still open, so that each table is allocated once, at its size.
    std::vector<TablePair> openPairs;
};

}  // namespace

std::string writeTableModule(const TableModule& module) {
    std::string out;
    for (const auto& [name, table] : module) {
        out += name + " = {\n";
        writeBody(out, table, 1);
        out += "}\n";
    }
    return out;
}

TableModule readTableModule(std::string_view text, std::string_view origin) {
    return ModuleReader(text, origin).readModule();
}

}  // namespace ink
