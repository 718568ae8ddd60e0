/*
 * Builds tables of links that are indexed by level or puzzle number, with an empty entry 0 so that
 * callers need no offset. A number outside a table reads as an empty link.
 */
#include "shell/Settings.h"

#include <array>

namespace brindlemark {

namespace {

/// From the first level on, how many puzzle screens each level that has a guide has.
constexpr std::array kPuzzlesWithGuides{2, 1};

LinkTable pages(const std::string& prefix, int count) {
    LinkTable links = numberedLinks(prefix, count);
    // Entry 0 gets no ending, as `.html` alone would no longer count as an empty link.
    for (std::string& link : links) link += link.empty() ? "" : ".html";
    return links;
}

}  // namespace

LinkTable numberedLinks(const std::string& prefix, int count) {
    LinkTable links(1);
    for (int number = 1; number <= count; ++number) links.push_back(prefix + std::to_string(number));
    return links;
}

LinkTable walkthroughLinks(const std::string& folder) {
    return pages(folder + "walkthrough-", static_cast<int>(kPuzzlesWithGuides.size()));
}

std::vector<LinkTable> solutionLinks(const std::string& folder) {
    std::vector<LinkTable> levels(1);
    for (const int puzzles : kPuzzlesWithGuides) {
        // With entry 0 in place, the size is the number of the level about to be added: the first
        // pass makes `solution-1-1.html` and `solution-1-2.html`, the second `solution-2-1.html`.
        levels.push_back(pages(folder + "solution-" + std::to_string(levels.size()) + "-", puzzles));
    }
    return levels;
}

std::string linkAt(const LinkTable& table, int number) {
    return number >= 0 && number < std::ssize(table) ? table[static_cast<std::size_t>(number)] : "";
}

}  // namespace brindlemark
