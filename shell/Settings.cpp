#include "shell/Settings.h"

#include "shell/Levels.h"

namespace brindlemark {

namespace {

int puzzlesIn(int level) {
    switch (level) {
        case 2:
            return 1;
        case 36:
            return 4;
        case 38:
            return 2;
        default:
            return 3;
    }
}

}  // namespace

LinkTable numberedLinks(const std::string& prefix, int count) {
    LinkTable links(1);
    for (int number = 1; number <= count; ++number) links.push_back(prefix + std::to_string(number));
    return links;
}

std::vector<LinkTable> puzzleLinks(const std::string& prefix) {
    std::vector<LinkTable> levels(1);
    for (int level = 1; level <= totalLevels; ++level) {
        levels.push_back(numberedLinks(prefix + std::to_string(level) + "/", puzzlesIn(level)));
    }
    return levels;
}

std::string linkAt(const LinkTable& table, int number) {
    return number >= 0 && number < std::ssize(table) ? table[static_cast<std::size_t>(number)] : "";
}

}  // namespace brindlemark
