#include "tests/support/PaidHelpAudit.h"

#include "platform/record/Json.h"
#include "tests/support/Aim.h"

namespace brindlemark {
namespace {

constexpr double kPurse = 5000;
/// The shell gives the level its input back 200 ms after a sale.
constexpr Time kSaleLock = 250ms;

}  // namespace

PaidHelpAudit::PaidHelpAudit(TestGame& game, LevelPlayer& player, const HintFollower& follower)
    : game_(game), player_(player), follower_(follower) {
    player_.onMoment = [this] { auditIfNew(); };
}

std::string PaidHelpAudit::state() const {
    const LevelContainer& level = game_.level();
    std::string where(level.gameMc().currentLabel());
    if (player_.shows("panell")) where += " " + std::string(player_["panell"].currentLabel());
    // The hints that are bought go into the record too, but they change nothing in the level.
    Map steps = level.record().copy();
    steps.erase("arrShownHint");
    steps.erase("timeCount");
    return where + " " + encodeJson(steps);
}

void PaidHelpAudit::auditIfNew() {
    if (auditing_ || !game_.shell().hostedLevel.gamecontainer() || !game_.level().inPlay()) return;
    if (!seen_.insert(state()).second) return;
    auditing_ = true;
    // Each state pays afresh: nothing counts as bought before, and the purse never runs dry.
    for (SavedList* bought :
         {&game_.saved().SarrShownHint, &game_.saved().ZSarrShownHint, &game_.saved().ZnewSarrShownHint})
        bought->set(List());
    game_.saved().TotalHintCount.set(kPurse);

    if (buysWith(player_["gamebtn.MfGamePlayUI.s_hint"])) {
        ++specialHints_;
        EXPECT_TRUE(follower_.seesMarkedRoom())
            << "a special hint was paid for and shows nothing at " << state();
        // The level takes input again a moment after a sale.
        game_.platform().advanceUntil(
            [this] { return !!game_.platform().canTap(player_.control("hint_btn")); }, 4 * kSaleLock);
    }
    if (buysWith(player_.control("hint_btn"))) {
        ++hints_;
        EXPECT_TRUE(follower_.seesAHint()) << "a hint was paid for and shows nothing at " << state();
    }
    // A player does not act within the moment after a sale at whose end the shell unlocks the level: an
    // animation started in it would be unlocked half-way.
    game_.advance(kSaleLock);
    auditing_ = false;
}

bool PaidHelpAudit::buysWith(const Clip& control) {
    if (!game_.platform().canTap(control)) return false;
    const double before = game_.saved().TotalHintCount;
    game_.tapAt(*aimAt(game_.stages(), control));
    return game_.saved().TotalHintCount < before;
}

}  // namespace brindlemark
