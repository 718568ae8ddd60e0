/*
 * Replaces the {expressions} in a text by their values. substitute() finds the braces and gives
 * the text between them to a temporary Evaluator, which consumes it from the front, one method for
 * each level of precedence. Values pass between the levels as text, number or both, and the final
 * one is turned back into text.
 */
#include "tools/packer/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace brindlemark {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// A parameter may be a word or a number, so a value stays text until arithmetic needs it.
struct Value {
    // At least one of the two is set. Text that reads as a number has both; a computed result has
    // only the number.
    std::optional<double> number;
    std::optional<std::string> text;

    // Numbers are compared as numbers where both sides have one, so '1.0' equals 1. Otherwise the
    // texts decide, and a computed number never equals a word.
    bool operator==(const Value& other) const {
        return number && other.number ? number == other.number : text == other.text;
    }
};

Value fromText(std::string_view text) {
    Value value{.text = std::string(text)};
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up: "12" gets a number, while "12px" remains a word.
    if (error == std::errc() && end == text.end()) value.number = number;
    if (text == "true" || text == "false") value.number = text == "true";
    return value;
}

// To six decimals, so that cos(90) is "0" and a whole number can be part of a name.
std::string format(double number) {
    std::string text = std::to_string(number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// Recursive descent, from the loosest operators to the tightest.
class Evaluator {
public:
    Evaluator(std::string_view source, const Parameters& parameters, const SourceLine& line)
        : source_(source), rest_(source), parameters_(parameters), line_(line) {}

    std::string evaluate() {
        const Value value = comparison();
        skipSpaces();
        if (!rest_.empty()) fail("unexpected '" + std::string(rest_) + "'");
        // A value that met no operator keeps its spelling, so a parameter "007" comes out as "007"
        // and not as "7".
        if (value.text) return *value.text;
        // Dividing doubles by zero raises no error: 1/0 gives infinity and 1%0 gives NaN, and
        // either is noticed here.
        if (!std::isfinite(*value.number)) fail("division by zero");
        return format(*value.number);
    }

private:
    // Takes one comparison at most, so "1<2<3" fails in evaluate() with "<3" left over. The result
    // is the number 1 or 0.
    Value comparison() {
        Value left = sum();
        if (take("==")) return {left == sum()};
        if (take("!=")) return {left != sum()};
        // The two-character operators are tried before "<" and ">", which would otherwise match
        // their first character and leave the "=" behind.
        if (take("<=")) return {number(left) <= number(sum())};
        if (take(">=")) return {number(left) >= number(sum())};
        if (take("<")) return {number(left) < number(sum())};
        if (take(">")) return {number(left) > number(sum())};
        return left;
    }

    Value sum() {
        // Looping instead of recursing groups from the left: 7-2-1 is 4, not 6. Without an
        // operator the operand is returned untouched, text included.
        for (Value total = product();;) {
            if (take("+")) {
                total = {number(total) + number(product())};
            } else if (take("-")) {
                total = {number(total) - number(product())};
            } else {
                return total;
            }
        }
    }

    Value product() {
        for (Value total = operand();;) {
            if (take("*")) {
                total = {number(total) * number(operand())};
            } else if (take("/")) {
                total = {number(total) / number(operand())};
            } else if (take("%")) {
                // fmod takes the sign of the left side: -1 % 3 is -1.
                total = {std::fmod(number(total), number(operand()))};
            } else {
                return total;
            }
        }
    }

    Value operand() {
        // The minus applies to a single operand, so it binds tighter than any operator between two
        // values.
        if (take("-")) return {-number(operand())};
        // The argument is evaluated before closedBy() runs, so the content is consumed by the time
        // the closing token is looked for.
        if (take("(")) return closedBy(")", comparison());
        if (take("'")) return closedBy("'", fromText(takeWhile([](int c) { return c != '\''; })));

        // The failed take() calls above have already skipped any spaces, so the word starts right
        // here.
        const auto word = takeWhile([](int c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (word.empty()) fail("a value is missing");
        if (take("(")) return closedBy(")", {call(word, arguments())});
        // Parameters come before literals. A word that is neither a parameter, a number, true nor
        // false is an error; plain text needs quotes.
        if (const auto found = parameters_.find(word); found != parameters_.end())
            return fromText(found->second);

        Value literal = fromText(word);
        if (!literal.number) fail("unknown parameter '" + std::string(word) + "'");
        return literal;
    }

    // The "(" is already taken and the ")" is left to closedBy(). There is at least one value,
    // which min and max in call() rely on.
    std::vector<double> arguments() {
        std::vector<double> values{number(comparison())};
        while (take(",")) values.push_back(number(comparison()));
        return values;
    }

    double call(std::string_view function, const std::vector<double>& values) const {
        if (function == "min") return std::ranges::min(values);
        if (function == "max") return std::ranges::max(values);
        if (values.size() == 1) {
            if (function == "floor") return std::floor(values[0]);
            if (function == "sin") return std::sin(values[0] * kRadiansPerDegree);
            if (function == "cos") return std::cos(values[0] * kRadiansPerDegree);
        }
        fail("no function '" + std::string(function) + "' takes these arguments");
    }

    double number(const Value& value) const {
        // Without a number the text is certain to be set, so it can be quoted.
        if (!value.number) fail("'" + *value.text + "' is not a number");
        return *value.number;
    }

    Value closedBy(std::string_view token, Value value) {
        if (!take(token)) fail("a closing " + std::string(token) + " is missing");
        return value;
    }

    // Skips spaces even when the token does not follow.
    bool take(std::string_view token) {
        skipSpaces();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    std::string_view takeWhile(bool (*wanted)(int)) {
        // Going through unsigned char keeps bytes above 127 from reaching isalnum as negative
        // values.
        const auto end = std::ranges::find_if_not(rest_, [&](unsigned char c) { return wanted(c); });
        const std::string_view taken(rest_.begin(), end);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void skipSpaces() {
        takeWhile([](int c) { return c == ' '; });
    }

    [[noreturn]] void fail(const std::string& message) const {
        throw PackError(line_, message + " in {" + std::string(source_) + "}");
    }

    // Kept whole for the messages, while `rest_` shrinks as it is read.
    std::string_view source_;
    std::string_view rest_;
    const Parameters& parameters_;
    const SourceLine& line_;
};

}  // namespace

// With w = 4, "x{w/2}y" becomes "x2y". Results are not scanned again, so a brace inside a value
// stays as it is.
std::string substitute(std::string_view text, const Parameters& parameters, const SourceLine& line) {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        // The first } ends the expression, even one inside quotes.
        const auto close = text.find('}');
        if (close == text.npos) throw PackError(line, "a closing } is missing");
        result += Evaluator(text.substr(0, close), parameters, line).evaluate();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace brindlemark
