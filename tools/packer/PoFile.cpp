/*
 * Reads a catalogue line by line into entries, each with the line of its msgid. PoParser keeps the
 * field that a continuation line adds to, and carries a fuzzy mark from its comment to the next
 * msgid. finish() must follow the last line: it catches a msgid left without a msgstr and drops
 * the header.
 */
#include "tools/packer/PoFile.h"

#include <glib.h>

#include <sstream>
#include <utility>

#include "tools/packer/Files.h"

namespace brindlemark {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

char unescape(char c, const SourceLine& line) {
    if (c == 'n') return '\n';
    if (c == 't') return '\t';
    if (c == '"' || c == '\\') return c;
    throw PackError(line, std::string("unknown escape \\") + c);
}

// Takes exactly one quoted text and resolves its escapes.
std::string unquote(std::string_view quoted, const SourceLine& line) {
    if (!g_utf8_validate_len(quoted.data(), quoted.size(), nullptr)) throw PackError(line, "not UTF-8");
    std::string text;
    std::size_t at = 1;
    // Stops at the first unescaped quote, or at the last character. An escape takes two
    // characters, so in `"a\"b"` the inner quote does not end the text.
    for (; at + 1 < quoted.size() && quoted[at] != '"'; ++at) {
        text += quoted[at] == '\\' ? unescape(quoted[++at], line) : quoted[at];
    }
    // The quote that ended the loop must be the last character: `"a" "b"` stops at index 2 of 7
    // and is refused. The length is compared first, so an empty text never reaches front() or
    // back().
    if (at + 1 != quoted.size() || quoted.front() != '"' || quoted.back() != '"') {
        throw PackError(line, "one text in double quotes is expected");
    }
    return text;
}

class PoParser {
public:
    void read(std::string_view text, const SourceLine& line) {
        // The mark stands above its entry, so it waits here until the next msgid takes it.
        if (text.starts_with("#,")) nextIsFuzzy_ = text.find("fuzzy") != text.npos;
        if (text.starts_with("#~")) nextIsFuzzy_ = false;  // The mark belonged to this obsolete entry.
        if (text.empty() || text.starts_with('#')) return;

        if (text.starts_with("msgid ")) {
            requireText();
            entries_.push_back({.line = line});
            // Taking the mark also clears it, so it covers one entry only.
            isFuzzy_ = std::exchange(nextIsFuzzy_, false);
            field_ = Field::Key;
        } else if (text.starts_with("msgstr ") && field_ == Field::Key) {
            field_ = Field::Text;
        } else if (!text.starts_with('"') || field_ == Field::None) {
            // Other keywords, such as msgctxt or msgid_plural, end here too, as does a second
            // msgstr for one msgid.
            throw PackError(line, "a msgid and then its msgstr are expected");
        }

        // A line that starts with a quote continues the current field; from the others the keyword
        // is cut off first.
        if (!text.starts_with('"')) text = trimmed(text.substr(text.find(' ')));
        const std::string piece = unquote(text, line);
        if (field_ == Field::Key) entries_.back().key += piece;
        // A fuzzy entry keeps its key but loses its text, and so looks untranslated.
        if (field_ == Field::Text && !isFuzzy_) entries_.back().text += piece;
    }

    std::vector<PoEntry> finish() {
        requireText();
        // The header is the entry with an empty msgid.
        std::erase_if(entries_, [](const PoEntry& entry) { return entry.key.empty(); });
        return std::move(entries_);
    }

private:
    enum class Field { None, Key, Text };

    void requireText() const {
        if (field_ == Field::Key) throw PackError(entries_.back().line, "this msgid has no msgstr");
    }

    std::vector<PoEntry> entries_;
    Field field_ = Field::None;
    bool isFuzzy_ = false;
    bool nextIsFuzzy_ = false;
};

}  // namespace

std::vector<PoEntry> readPoFile(const std::filesystem::path& path) {
    std::istringstream lines(readFile(path));
    PoParser parser;
    SourceLine line{path};
    for (std::string text; std::getline(lines, text); ++line.number) parser.read(trimmed(text), line);
    return parser.finish();
}

}  // namespace brindlemark
