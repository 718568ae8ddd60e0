#include "tests/support/HintFollower.h"

#include <algorithm>

#include "platform/record/Json.h"

namespace brindlemark {
namespace {

constexpr int kMostMoves = 400;
constexpr Time kGlance = 40ms;
/// Nobody acts on a hint within the 200 ms after which the shell, having sold it, unlocks the level's input.
constexpr Time kReaction = 250ms;
/// Long enough for the guided tutorial to make its next hint.
constexpr Time kTick = 1100ms;
/// Long enough for an intro or a door to play by itself.
constexpr Time kCutScene = 6s;

const Clip* findShown(const Clip& clip, std::string_view symbol) {
    if (!clip.visible()) return nullptr;
    if (clip.layout()->symbol == symbol) return &clip;
    for (const ClipPtr& child : clip.children()) {
        if (const Clip* found = findShown(*child, symbol)) return found;
    }
    return nullptr;
}

}  // namespace

Map HintFollower::wealth() {
    return {{"TotalHintCount", 5000}, {"dontshow_hintvar1", true}, {"dontshow_hintvar2", true}};
}

void HintFollower::playToExit() {
    for (int moves = 0; !player_.isAt(levelState::kCong) && !testing::Test::HasFailure(); ++moves) {
        const auto state = [this] { return encodeJson(player_.game().level().record()); };
        ASSERT_LT(moves, kMostMoves) << "the hints go round in a circle at " << state();
        if (move()) continue;
        player_.wait(kCutScene);
        ASSERT_TRUE(move()) << "there is no hint at " << state();
    }
}

bool HintFollower::move() {
    if (followWhatIsShown()) return true;
    if (player_.game().level().tutostart1()) {
        player_.wait(kTick);
        if (followWhatIsShown()) return true;
    }
    player_.tap(player_.control("hint_btn"));
    player_.wait(kReaction);
    if (followWhatIsShown()) return true;
    if (!closesSilentViews || !player_.shows("panell")) return false;
    player_.close();
    return true;
}

bool HintFollower::followWhatIsShown() {
    player_.waitUntil([this] { return player_.takesInput() || shown("Hand_mc"); });
    return player_.isAt(levelState::kCong) || repeatDemonstration() || react() || tapWhatGlows();
}

bool HintFollower::react() {
    for (const Reaction& reaction : reactions_) {
        if (!player_.shows(reaction.path)) continue;
        if (reaction.frame != 0 && player_[reaction.path].currentFrame() != reaction.frame) continue;
        reaction.action(player_);
        return true;
    }
    return false;
}

bool HintFollower::repeatDemonstration() {
    const Clip* hand = shown("Hand_mc");
    if (!hand) return false;
    // The hand may be under way already, but the cell that it set out from glows until it arrives.
    const Point from = glowingCell().value_or(hand->toStage({}));
    Point to = from;
    for (; hand; hand = shown("Hand_mc")) {
        to = hand->toStage({});
        player_.wait(kGlance);
    }
    player_.drag(from, to);
    return true;
}

bool HintFollower::tapWhatGlows() {
    // The marks of a special hint say where things are, not what to do next: the player asks for a hint.
    if (seesMarkedRoom()) return false;
    std::optional<Point> point = glowingCell();
    if (const Clip* hand = shown("MHintani_mc1")) point = hand->toStage({});
    if (const Clip* arrow = shown("MHintani_mc2")) {
        player_.tap(arrow->toStage({}));
        player_.wait(kTick);  // for the strip to come to rest
        return true;
    }
    if (point) player_.tap(*point);
    return point.has_value();
}

bool HintFollower::seesAHint() const {
    return shown("MHintani_mc1") || shown("MHintani_mc2") || shown("Hand_mc") || glowingCell() ||
           player_.shows("mcHintContainer");
}

bool HintFollower::seesMarkedRoom() const {
    // Its markers are numbered; a hotspot's own hint has the one marker without a number.
    const Clip& path = player_["BGHintpath_mc"];
    if (!path.visible()) return false;
    return std::ranges::any_of(path.children(), [](const ClipPtr& marker) {
        return marker->name().starts_with("mcHintVis") && marker->name() != "mcHintVis" &&
               findShown(*marker, "MHintani_mc1");
    });
}

const Clip* HintFollower::shown(std::string_view symbol) const {
    return findShown(player_.game().level().gameMc(), symbol);
}

std::optional<Point> HintFollower::glowingCell() const {
    const Clip* cells = shown("MinvUI");
    if (!cells) return std::nullopt;
    const Rect view =
        player_["mcContent.Hhit1"].stageBounds().united(player_["mcContent.Hhit4"].stageBounds());
    for (const ClipPtr& cell : cells->children()) {
        if (!cell->isPlaying()) continue;
        // The glow reaches beyond the slot, of which only an edge may be in view.
        for (const ClipPtr& slot : player_["mcContent.mcContainer"].children()) {
            const Rect box = slot->stageBounds();
            if (slot->find("mj") && box.contains(cell->stageBounds().centre()))
                return box.intersected(view).centre();
        }
    }
    return std::nullopt;
}

}  // namespace brindlemark
