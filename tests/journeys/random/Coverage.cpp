/*
 * Turns what is on show into place names and adds one to a name's count whenever a look finds it,
 * so a count tells how long a place stayed in view and not how often it was entered.
 */
#include "tests/journeys/random/Coverage.h"

#include <algorithm>

#include "tests/support/TestGame.h"

namespace brindlemark {
namespace {

/// A holder counts only while something shows in it.
bool showsSomething(const Clip& clip) {
    if (!clip.visible()) return false;
    return !boundsOf(clip.layout()->art).empty() ||
           std::ranges::any_of(clip.children(), [](const ClipPtr& child) { return showsSomething(*child); });
}

}  // namespace

void Coverage::noteChildren(const std::string& prefix, const Clip& holder) {
    for (const ClipPtr& child : holder.children()) {
        if (!showsSomething(*child)) continue;
        // A named clip ends the descent. An unnamed one is looked through under the same prefix,
        // so its named children count as the holder's own.
        child->name().empty() ? noteChildren(prefix, *child) : note(prefix + "." + child->name());
    }
}

void Coverage::look(TestGame& game) {
    note("screen " + std::to_string(static_cast<int>(game.state())));
    noteChildren("shell", game.shell().timeline.root());

    const LevelContainer* level = game.shell().hostedLevel.gamecontainer();
    // Outside a level only the shell is noted.
    if (!level) return;
    const std::string name = "level" + std::to_string(game.saved().ssst);
    note(name + " " + std::string(level->gameMc().currentLabel()));
    noteChildren(name, level->gameMc());
    if (const Clip* closeUp = level->gameMc().find("panell"); closeUp && closeUp->visible()) {
        note(name + ".panell " + std::string(closeUp->currentLabel()));
    }
}

int Coverage::count(const std::string& place) const {
    // Indexing would add an entry of zero for a place that was merely asked about.
    const auto found = counts_.find(place);
    return found == counts_.end() ? 0 : found->second;
}

std::string Coverage::report() const {
    std::string lines;
    for (const auto& [place, times] : counts_) lines += place + ": " + std::to_string(times) + "\n";
    return lines;
}

}  // namespace brindlemark
