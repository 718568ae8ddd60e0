/*
 * Serves sign-in, leaderboards and saved games from accounts in a folder. `account_` is the state
 * they hang on: `signInAs` sets it, `signOut` clears it, and without it scores are ignored and
 * file requests fail. Account events go to the listener that `initialise` stores, so that call has
 * to come first. File requests do their work at once and delay only the answer.
 */
#include "platform/desktop/services/StandInGameServices.h"

#include <algorithm>

#include "platform/desktop/services/DeviceMemory.h"
#include "platform/desktop/services/DialogQueue.h"

namespace brindlemark {
namespace {

constexpr const char* kLastAccount = "account";
constexpr Time kRoundTrip = 350ms;

}  // namespace

void StandInGameServices::initialise(const Owner& owner, Listener listener) {
    listener_ = owner.guard(std::move(listener));
    report(AccountEvent::Initialised);
}

void StandInGameServices::signIn(SignInMode mode) {
    if (mode == SignInMode::Interactive) return chooseAccount();
    // The remembered id takes the same check as a chosen one, so an id that is not in `kIds`
    // fails.
    signInAs(memory_.get(kLastAccount).asText().value_or(""));
}

void StandInGameServices::chooseAccount() {
    Dialog choice{.symbol = "accountChoice"};
    choice.onOpen = [this](Clip& dialog, const Owner&) {
        for (const char* id : LocalAccount::kIds) {
            // Read when the dialog opens, through a temporary account that leaves `account_`
            // alone.
            dialog[id]["state"].gotoAndStop(LocalAccount(folder_, id).savedGames().empty() ? "unused"
                                                                                           : "used");
        }
    };
    choice.buttons[Dialog::kDismiss] = [this] { report(AccountEvent::SignInFailed); };
    for (const char* id : LocalAccount::kIds) choice.buttons[id] = [this, id] { signInAs(id); };
    dialogs_.show(std::move(choice));
}

void StandInGameServices::signInAs(const std::string& id) {
    // Comparing a `const char*` with a `std::string` compares the text, not the pointers. A
    // failure leaves `account_` and the remembered id as they were.
    if (std::count(LocalAccount::kIds.begin(), LocalAccount::kIds.end(), id) == 0) {
        return report(AccountEvent::SignInFailed);
    }
    account_.emplace(folder_, id);
    memory_.set(kLastAccount, id);
    report(AccountEvent::SignedIn);
}

void StandInGameServices::signOut() {
    account_.reset();
    // Otherwise the next silent sign-in would go back to this account.
    memory_.set(kLastAccount, nullptr);
    report(AccountEvent::SignedOut);
}

void StandInGameServices::report(AccountEvent event) {
    // Posted, so that the listener does not run inside the call that caused the event.
    if (listener_) loop_.post(*this, [this, event] { listener_(event); });
}

void StandInGameServices::submitScore(const std::string& board, int score) {
    if (account_) account_->postScore(board, score);
}

void StandInGameServices::showBoard(const std::string& board) {
    dialogs_.show(
        {"leaderboard", [this, board](Clip& screen, const Owner&) { fillBoard(screen, board); }, {}});
}

void StandInGameServices::fillBoard(Clip& screen, const std::string& board) const {
    struct Entry {
        std::string id;
        std::optional<int> score;
    };
    std::vector<Entry> entries;
    for (const char* id : LocalAccount::kIds) entries.push_back({id, LocalAccount(folder_, id).score(board)});
    // An empty score is less than any number, so it sorts last, and ties keep the order of `kIds`.
    // With fox 50, heron 80, hare 50 and none for owl, the rows are heron, fox, hare, owl.
    std::ranges::stable_sort(entries, std::greater(), &Entry::score);

    int place = 0;
    for (const Entry& entry : entries) {
        Clip& row = screen.child("row", ++place);
        row["player"].gotoAndStop(entry.id);
        row["you"].setVisible(account_ && account_->id() == entry.id);
        if (entry.score) row["score"].setText(*entry.score);
    }
}

// `type_identity_t` keeps `answer` out of deduction, so `Answer` comes from `onAnswer` and the
// value converts to it. If the owner goes during the wait, the answer is dropped, but what was
// written stays written.
template <class Answer>
void StandInGameServices::reply(const Owner& owner, std::function<void(Answer)> onAnswer,
                                std::type_identity_t<Answer> answer) {
    loop_.after(owner, kRoundTrip,
                [onAnswer = std::move(onAnswer), answer = std::move(answer)] { onAnswer(answer); });
}

void StandInGameServices::list(const Owner& owner, std::function<void(std::optional<Names>)> onAnswer) {
    // Nothing means signed out, which differs from the empty list of an account without games.
    reply(owner, std::move(onAnswer), account_ ? std::optional(account_->savedGames()) : std::nullopt);
}

void StandInGameServices::open(const Owner& owner, const std::string& name,
                               std::function<void(std::optional<Bytes>)> onAnswer) {
    reply(owner, std::move(onAnswer), account_ ? account_->read(name) : std::nullopt);
}

// `&&` stops at the first failure, so a name whose content can already be read is left untouched.
void StandInGameServices::create(const Owner& owner, const std::string& name,
                                 std::function<void(bool)> onAnswer) {
    // Another installation may have created it since this one looked.
    reply(owner, std::move(onAnswer), account_ && !account_->read(name) && account_->write({.name = name}));
}

// Overwrites what is there without comparing it, so the outcome is either Saved or Failed.
void StandInGameServices::save(const Owner& owner, CloudFile file, std::function<void(SaveResult)> onAnswer) {
    reply(owner, std::move(onAnswer),
          account_ && account_->write(file) ? SaveResult::Saved : SaveResult::Failed);
}

}  // namespace brindlemark
