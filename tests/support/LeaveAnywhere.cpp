#include "tests/support/LeaveAnywhere.h"

#include <algorithm>

#include "platform/record/Json.h"

namespace brindlemark {

LeaveAnywhere::LeaveAnywhere(LevelPlayer& player) : player_(player) {
    player_.onMoment = [this] { saveIfChanged(); };
}

void LeaveAnywhere::saveIfChanged() {
    const LevelContainer& level = player_.game().level();
    if (!level.inPlay()) return;
    Map record = level.record().copy();
    for (const char* bookkeeping : {"timeCount", "arrShownHint"}) record.erase(bookkeeping);
    if (!saves_.empty() && saves_.back().record == record) return;
    player_.pauseAndGoOn();
    saves_.push_back({record, player_.game().files()});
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
        ASSERT_TRUE(game.level().isAt(levelState::kCong));
    }
}

}  // namespace brindlemark
