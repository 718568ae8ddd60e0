/*
 * Expands layout symbols into plain elements. addFile() collects the symbols of all files;
 * expandExports() then walks each exported one recursively, evaluating attributes in a scope that
 * holds the parameters, the source file and the chain of uses. Elements take the attributes they
 * understand out of their own set, so whatever remains is either passed on or refused. Repeats and
 * includes leave no element of their own: their content goes straight into the parent.
 */
#include "tools/packer/LayoutExpander.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace brindlemark {
namespace {

// For one from/to range; a list given with 'in' is not limited.
constexpr int kMostRepeats = 10'000;

// Split at white space, except inside braces and quotes.
std::vector<std::string> wordsOf(std::string_view text) {
    // For example, a b='x y' c={n + 1} gives the three words a, b=x y and c={n + 1}. Quotes
    // outside braces are dropped; inside braces they stay, because the expression needs them.
    std::vector<std::string> words(1);
    char closer = 0;
    for (const char c : text) {
        if (!closer && std::isspace(static_cast<unsigned char>(c))) {
            words.emplace_back();
            continue;
        }
        const bool isQuote = c == '\'' && closer != '}';
        if (!isQuote) words.back() += c;
        if (c == closer) {
            closer = 0;
        } else if (!closer && (isQuote || c == '{')) {
            closer = isQuote ? '\'' : '}';
        }
    }
    // Runs of spaces leave empty words, which go here, and so does a lone ''.
    std::erase(words, "");
    return words;
}

// Comparisons in expressions yield "1" or "0". Any other word counts as true, even "no".
bool isTrue(std::string_view value) {
    return !value.empty() && value != "0" && value != "false";
}

// Removes the attribute as well, which is how refuseOtherAttributes() can tell what nobody asked
// for.
std::optional<std::string> take(FlatElement& element, const std::string& attribute) {
    auto entry = element.attributes.extract(attribute);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

std::string takeRequired(FlatElement& element, const std::string& attribute) {
    const auto value = take(element, attribute);
    if (!value) element.fail("<" + element.tag + "> needs '" + attribute + "'");
    return *value;
}

int takeInteger(FlatElement& element, const std::string& attribute) {
    const std::string text = takeRequired(element, attribute);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text ends in a zero, so anything else at `end` is an unread rest, as in "3x" or "2.5".
    if (error != std::errc() || *end) element.fail("'" + text + "' is not a whole number");
    return value;
}

void refuseOtherAttributes(const FlatElement& element) {
    if (element.attributes.empty()) return;
    element.fail("unknown attribute '" + element.attributes.begin()->first + "' of <" + element.tag + ">");
}

std::vector<std::string> takeRepeatValues(FlatElement& repeat) {
    if (const auto list = take(repeat, "in")) return wordsOf(*list);
    const long from = takeInteger(repeat, "from");
    const long to = takeInteger(repeat, "to");
    // Checked before the list is built: 1 to 10000 passes, 0 to 10000 does not. A range that runs
    // backwards gives no values.
    if (to - from >= kMostRepeats) repeat.fail("too many repeats");
    std::vector<std::string> values;
    for (long n = from; n <= to; ++n) values.push_back(std::to_string(n));
    return values;
}

}  // namespace

void LayoutExpander::addFile(const std::filesystem::path& path) {
    // Symbols keep a pointer to their file, and a list never moves its elements as it grows.
    const XmlFile& file = files_.emplace_back(path, "layout");
    for (const pugi::xml_node node : file.root()) {
        const std::string name = node.attribute("name").value();
        if (node.name() != std::string_view("symbol") || name.empty()) {
            throw PackError(file.lineOf(node), "a layout holds only <symbol> elements with a name");
        }
        // emplace leaves an existing entry alone, so on a duplicate `entry` is the first
        // definition, in whichever file that was.
        const auto [entry, isNew] = symbols_.emplace(name, Symbol{&file, node});
        if (!isNew) {
            const SourceLine first = entry->second.file->lineOf(entry->second.node);
            throw PackError(file.lineOf(node), "symbol '" + name + "' is already defined at " + first.text());
        }
    }
}

std::vector<FlatElement> LayoutExpander::expandExports() const {
    std::vector<FlatElement> exports;
    // The map yields the symbols sorted by name, not in file order.
    for (const auto& [name, symbol] : symbols_) {
        FlatElement element{.tag = "clip", .line = symbol.file->lineOf(symbol.node)};
        const std::string exported = symbol.node.attribute("export").as_string("false");
        if (exported == "false") continue;
        if (exported != "true") element.fail("'export' is true or false");
        // An empty scope marks the outermost level. The element has no attributes to serve as
        // arguments, so an exported symbol needs a default for each of its parameters.
        expandInstance(element, symbol, {});
        exports.push_back(std::move(element));
    }
    return exports;
}

void LayoutExpander::expandChildren(pugi::xml_node node, const Scope& scope, FlatElement& parent) const {
    for (const pugi::xml_node child : node) expandElement(child, scope, parent);
}

void LayoutExpander::expandElement(pugi::xml_node node, const Scope& scope, FlatElement& parent) const {
    FlatElement element{.tag = node.name(), .line = scope.file->lineOf(node), .usedFrom = scope.usedFrom};
    if (node.type() != pugi::node_element) element.fail("stray text");

    // The conditions come first: the other attributes may make sense only when they hold.
    if (!isTrue(evaluate(node.attribute("if").as_string("true"), node, scope))) return;
    // A missing 'unless' evaluates to empty text, which is false, so the element stays.
    if (isTrue(evaluate(node.attribute("unless").value(), node, scope))) return;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // The XML parser lets a repeated attribute through; the map does not.
        if (!element.attributes.emplace(attribute.name(), evaluate(attribute.value(), node, scope)).second) {
            element.fail("attribute '" + std::string(attribute.name()) + "' is given twice");
        }
    }
    element.attributes.erase("if");
    element.attributes.erase("unless");

    if (element.tag == "repeat") return expandRepeat(std::move(element), node, scope, parent);
    if (element.tag == "include") {
        if (node.first_child()) element.fail("<include> has no content of its own");
        return expandInclude(std::move(element), scope, parent);
    }
    if (element.tag == "clip" && element.attributes.contains("symbol")) {
        // The symbol's content comes first, then the children written inside the <clip> itself,
        // which see the outer scope and not the symbol's parameters.
        expandInstance(element, takeSymbol(element), scope);
    }
    expandChildren(node, scope, element);
    parent.children.push_back(std::move(element));
}

// `scope` is a copy, so the variables end with the repeat and may hide outer ones of the same
// name.
void LayoutExpander::expandRepeat(FlatElement repeat, pugi::xml_node node, Scope scope,
                                  FlatElement& parent) const {
    const std::string variable = takeRequired(repeat, "var");
    const auto index = take(repeat, "index");
    // If 'in' is given, 'from' and 'to' are not taken, and the next line refuses them.
    const auto values = takeRepeatValues(repeat);
    refuseOtherAttributes(repeat);

    for (int count = 1; const std::string& value : values) {
        scope.parameters[variable] = value;
        // Counts from 1: with in="a b", a has index 1 and b has index 2.
        if (index) scope.parameters[*index] = std::to_string(count++);
        expandChildren(node, scope, parent);
    }
}

void LayoutExpander::expandInclude(FlatElement include, const Scope& scope, FlatElement& parent) const {
    const Symbol& symbol = takeSymbol(include);
    const Scope inner = enter(symbol, include, scope);
    // Only after enter() has taken the arguments is everything left over a mistake, since an
    // include makes no element that could carry it.
    refuseOtherAttributes(include);
    expandChildren(symbol.node, inner, parent);
}

void LayoutExpander::expandInstance(FlatElement& instance, const Symbol& symbol, const Scope& scope) const {
    const Scope inner = enter(symbol, instance, scope);
    // The symbol's own attributes (frames, play, mask …) hold unless the instance gives others.
    for (const pugi::xml_attribute attribute : symbol.node.attributes()) {
        const std::string name = attribute.name();
        if (name == "name" || name == "export" || name == "params") continue;
        // emplace does not overwrite, which gives the instance precedence.
        instance.attributes.emplace(name, evaluate(attribute.value(), symbol.node, inner));
    }
    // takeSymbol() removed this attribute, and an export never had it.
    instance.attributes["symbol"] = symbol.node.attribute("name").value();
    expandChildren(symbol.node, inner, instance);
}

// The reference points into `symbols_`; enter() recognises a symbol by this address.
const LayoutExpander::Symbol& LayoutExpander::takeSymbol(FlatElement& user) const {
    const std::string name = takeRequired(user, "symbol");
    const auto found = symbols_.find(name);
    if (found == symbols_.end()) user.fail("unknown symbol '" + name + "'");
    return found->second;
}

// Takes the symbol's arguments out of the attributes of the element that uses it.
LayoutExpander::Scope LayoutExpander::enter(const Symbol& symbol, FlatElement& user, const Scope& outer) {
    const std::string name = symbol.node.attribute("name").value();
    // `openSymbols` holds only the symbols around this use, so the same symbol may appear twice
    // side by side, but A using B using A is refused.
    if (std::ranges::count(outer.openSymbols, &symbol)) user.fail("symbol '" + name + "' contains itself");

    // Starts without the outer parameters: a symbol sees only what it declares.
    Scope scope{.file = symbol.file, .openSymbols = outer.openSymbols};
    scope.openSymbols.push_back(&symbol);
    // Set before the defaults are evaluated, so that an error in one of them also names the use.
    if (outer.file) scope.usedFrom = "\n  in '" + name + "', used at " + user.line.text() + outer.usedFrom;

    for (const std::string& declaration : wordsOf(symbol.node.attribute("params").value())) {
        // Splits at the first =, so a default may contain more, as in big={w==3}.
        const auto equals = declaration.find('=');
        const std::string parameter = declaration.substr(0, equals);
        auto value = take(user, parameter);
        if (!value && equals == std::string::npos)
            user.fail("symbol '" + name + "' needs '" + parameter + "'");
        // Defaults see the parameters declared before them: with params="w h={w*2}" and w="3", h
        // becomes 6.
        if (!value) value = evaluate(declaration.substr(equals + 1), symbol.node, scope);
        scope.parameters[parameter] = std::move(*value);
    }
    return scope;
}

std::string LayoutExpander::evaluate(std::string_view text, pugi::xml_node node, const Scope& scope) {
    try {
        return substitute(text, scope.parameters, scope.file->lineOf(node));
    } catch (const PackError& error) {
        // The message already names the line; only the chain of uses is added.
        throw PackError(error.what() + scope.usedFrom);
    }
}

}  // namespace brindlemark
