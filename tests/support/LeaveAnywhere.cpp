/*
 * Copies the game's files whenever the level's record changes, and later finishes a new game from
 * each copy. The player's `onMoment` drives the copying, so play has to come before
 * `continueEach`.
 */
#include "tests/support/LeaveAnywhere.h"

#include <algorithm>

#include "platform/record/Json.h"

namespace brindlemark {

LeaveAnywhere::LeaveAnywhere(TestGame& game, LevelPlayer& player) : game_(game), player_(player) {
    player_.onMoment = [this] { saveIfChanged(); };
}

void LeaveAnywhere::saveIfChanged() {
    const LevelContainer& level = game_.level();
    if (!level.inPlay()) return;
    Map record = level.record().copy();
    for (const char* bookkeeping : {"timeCount", "arrShownHint"}) record.erase(bookkeeping);
    // Only the latest copy is compared: a record that goes from A to B and back to A is copied
    // three times.
    if (!saves_.empty() && saves_.back().record == record) return;
    game_.pauseAndGoOn();
    saves_.push_back({record, game_.files()});
}

bool LeaveAnywhere::includes(std::string_view key, const Value& value) const {
    return std::ranges::any_of(saves_, [&](const Save& save) { return save.record.get(key) == value; });
}

void LeaveAnywhere::continueEach(const std::function<void(TestGame&)>& finish) const {
    for (const Save& save : saves_) {
        SCOPED_TRACE("left at " + encodeJson(save.record));
        TestGame game;
        game.files() = save.files;
        finish(game);
        // A failed assertion leaves the function, so later copies are not tried.
        ASSERT_TRUE(game.level().isAt(levelState::kCong));
    }
}

}  // namespace brindlemark
