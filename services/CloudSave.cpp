/*
 * Runs the cycle that compares the cloud's saved game with the device's record: list, open, decide
 * by completed levels, then upload, adopt or ask the player. Each answer starts the next step, and
 * isAutoCheck_ and LoadAndSave_ tell the shared handlers who asked for the reading. Requests and
 * their deadlines belong to requests_, so one release drops them together.
 */
#include "services/CloudSave.h"

#include "economy/Wallet.h"
#include "platform/Platform.h"
#include "platform/record/Json.h"
#include "services/CloudChooser.h"
#include "services/CloudIndicators.h"
#include "services/SignIn.h"
#include "shell/saved/SavedGame.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

constexpr const char* kSavedGameName = "brindlemarkroomsSaveFile";
constexpr Time kPatience = 30s;
constexpr Time kPauseBeforeSecondUpload = 200ms;

}  // namespace

CloudFiles* CloudSave::files() const {
    return use_.platform.gameServices ? use_.platform.gameServices->savedGames() : nullptr;
}

template <class Handler>
auto CloudSave::inTime(Handler handler) {
    // The 30 seconds run from this call and not from the sending, so a handler is wrapped just
    // before its request goes out.
    const TimerId deadline = use_.platform.loop.after(requests_, kPatience, [this] { abandonCycle(); });
    return [this, deadline, handler](const auto& answer) {
        // The deadline goes first, because the handler may send the next request, which has a
        // deadline of its own.
        use_.platform.loop.cancel(deadline);
        handler(answer);
    };
}

void CloudSave::checkAfterSignIn() {
    isAutoCheck_ = !use_.saved.CloudCheck1;
    if (!isAutoCheck_) return;
    use_.saved.save(use_.saved.CloudCheck1, true);
    CheckNetBeforeAutoSave();
}

void CloudSave::CheckNetBeforeAutoSave() {
    firstCheckProbe_.request();
}

void CloudSave::CheckNetBeforeSave() {
    if (use_.signIn.isConnectedToGames()) uploadProbe_.request();
}

void CloudSave::AutoSave() {
    if (!files() || use_.signIn.isSignInFailed() || isSaving_ || LoadAndSave_) return;
    isAutoCheck_ = false;
    LoadAndSave_ = true;
    AutoCheckSnapShot();
}

void CloudSave::AutoCheckSnapShot() {
    // The first check reads without the indicator, and so does a reading that the player asked
    // for.
    if (LoadAndSave_ && !isAutoCheck_) use_.indicators.CheckTimeToSave();
    LoadSavedGames();
}

void CloudSave::CheckSnapShots() {
    use_.chooser.allowAgain();
    if (!use_.signIn.isSupported()) return;
    if (!use_.signIn.isSignedIn()) return use_.signIn.showPrompt();
    isAutoCheck_ = LoadAndSave_ = false;
    // A reading that is still unanswered is given up, or its time-out would end this one.
    if (!isSaving_) requests_.release();
    LoadSavedGames();
    use_.indicators.ShowRetrievePop();
}

void CloudSave::LoadSavedGames() {
    if (isSaving_ || !files()) return;
    files()->list(requests_, inTime([this](const std::optional<CloudFiles::Names>& names) {
                      // No list at all is a failure, while an empty one means that the account has
                      // no saved game yet. Of several names the first is used.
                      if (!names) return failCycle();
                      if (names->empty()) return CreateSaveGame();
                      savedGame_ = names->front();
                      OpenSaveGame();
                  }));
}

void CloudSave::OpenSaveGame() {
    const auto opened = inTime([this](const std::optional<Bytes>& content) {
        if (!content) return failCycle();
        savedGamesOpenSuccessHandler(*content);
    });
    files()->open(requests_, savedGame_, opened);
}

void CloudSave::CreateSaveGame() {
    const auto created = inTime([this](bool succeeded) {
        if (!succeeded) return failCycle();
        savedGame_ = kSavedGameName;
        // Nobody waits for this answer. The second upload goes through UpdateSavedGames(), whose
        // answer or deadline ends the cycle.
        files()->save(requests_, upload(), [](SaveResult) {});
        use_.platform.loop.after(requests_, kPauseBeforeSecondUpload, [this] { UpdateSavedGames(); });
    });
    files()->create(requests_, kSavedGameName, created);
}

void CloudSave::savedGamesOpenSuccessHandler(const Bytes& content) {
    SavedState& saved = use_.saved;
    copy_ = CloudCopy::decode(toText(content), saved);
    // A tie is not ahead: with 12 levels on both sides the automatic paths upload, whatever the
    // coins and keys are. 13 against 12 is ahead.
    const bool cloudIsAhead = copy_.record && copy_.progress.levels > saved.LearderValue;

    // The flag is lowered as it is read, so the next reading is not taken for the first check.
    if (std::exchange(isAutoCheck_, false)) {
        return cloudIsAhead ? use_.savedGame.adopt(*copy_.record) : UpdateSavedGames();
    }
    use_.chooser.showCounts(copy_, {saved.LearderValue, use_.wallet.coins(), use_.wallet.keys()});
    const bool automatic = std::exchange(LoadAndSave_, false);
    // Only a cloud copy that is ahead interrupts an automatic upload with a question. A reading
    // that the player asked for ends at the chooser in either case.
    if (automatic && !cloudIsAhead) return UpdateSavedGames();
    use_.indicators.CheckTimeToSaveEnd();
    use_.chooser.ShowSyncPop(automatic ? CloudChooser::kCloudIsAhead : CloudChooser::kAskedFor);
}

void CloudSave::takeCloudCopy() {
    if (!copy_.record) return;
    use_.savedGame.adopt(*copy_.record);
    isSaving_ = false;
    use_.indicators.RestoreSuccess();
}

CloudFile CloudSave::upload() const {
    // The name comes from a listing or a creation, so one of them has to come before an upload.
    return {savedGame_, use_.settings.savedGameDescription,
            toBytes(encodeJson(use_.saved.record.sharedobj3))};
}

void CloudSave::UpdateSavedGames() {
    // Tests and raises the flag in one step. A second call is dropped until the first upload is
    // answered or given up.
    if (std::exchange(isSaving_, true)) return;
    use_.indicators.CheckTimeToSave();
    // A conflict is left as it is: the next upload writes the saved game again.
    const auto answered =
        inTime([this](SaveResult result) { result == SaveResult::Failed ? failCycle() : endUpload(); });
    files()->save(requests_, upload(), answered);
}

void CloudSave::endUpload() {
    isSaving_ = LoadAndSave_ = false;
    use_.indicators.CheckTimeToSaveEnd();
}

void CloudSave::failCycle() {
    isAutoCheck_ = false;
    endUpload();
}

void CloudSave::abandonCycle() {
    firstCheckProbe_.cancel();
    requests_.release();
    // The released requests can no longer answer, so the flags are lowered and the indicator is
    // sent away here.
    failCycle();
}

}  // namespace brindlemark
