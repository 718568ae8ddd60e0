#include "engine/hints/HintGate.h"

#include "engine/LevelRules.h"
#include "engine/LevelTables.h"
#include "engine/hints/HintDisplays.h"
#include "engine/popups/Tutorial.h"
#include "engine/screen/CloseUpPanel.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/HostLink.h"
#include "engine/state/PlayFlags.h"

namespace brindlemark {
namespace {

int roomNumber(std::string_view room) {
    return room.back() - '0';
}

}  // namespace

HintGate::HintGate(Owner& parent, Neighbours neighbours)
    : Owner(parent), use_(neighbours), arrShownHint_(neighbours.record, "arrShownHint") {}

void HintGate::setUp() {
    armHintButton();
    use_.screen.hud()["hint_btn.txt"].hide();
    use_.screen.hud()["s_hint"].onPress(*this, &HintGate::newBghintFun);
    use_.screen.toolbar()["hint_btn"].onPress(*this, &HintGate::BghintFun);
}

void HintGate::armHintButton() {
    use_.screen.hud()["hint_btn"].onPress(*this, &HintGate::BghintFun);
}

void HintGate::disarmHintButton() {
    use_.screen.hud()["hint_btn"].off(Event::Press, *this);
}

void HintGate::BghintFun() {
    use_.flags.pausevar = false;
    use_.sounds.playsound(kTapSound);
    decideHint();
}

void HintGate::decideHint() {
    use_.hints.GlowVisFalseFun();
    use_.rules.HintCountFun1();
}

void HintGate::newBghintFun() {
    use_.flags.pausevar = false;
    const LevelTables::SceneWideHint* hint = use_.tables.sceneWideHint(use_.screen.label());
    if (!hint || use_.panell.isOpen()) return;
    ShowHintCheckzoom({.ComeId = HintKind::SceneWide, .backGoLabel = hint->room, .HID = hint->frame});
}

bool HintGate::isBought(const HintRequest& request) const {
    return request.ComeId == HintKind::SceneWide
               ? use_.shell->isBought(BoughtHelp::SpecialHint, roomNumber(request.backGoLabel))
               : use_.shell->isBought(BoughtHelp::Hint, request.zoomID);
}

// A room whose every hotspot is used up (the records room while its exit opens, say) has no special hint. The
// refresh that the hint itself makes comes first, so that a hotspot used up a moment ago is not counted.
bool HintGate::showsSomething(const HintRequest& request) {
    if (request.ComeId == HintKind::SceneWide) use_.rules.updatecheckFun();
    return use_.hints.showsSomething(request);
}

// A request that did not come through the gate is not the gate's to judge.
bool HintGate::pendingShowsSomething() {
    return !pending_ || showsSomething(*pending_);
}

// Nothing is sold that would show nothing. A special hint that costs nothing is shown all the same: in a room
// that has nothing left to mark, its sound alone says so. Another kind that shows nothing would point at
// what is not there.
void HintGate::ShowHintCheckzoom(HintRequest request) {
    const bool free = use_.tutorial.tutostart1() || isBought(request);
    if (!showsSomething(request) && !(free && request.ComeId == HintKind::SceneWide)) {
        // The special hint's button makes no sound of its own, so that a refusal is heard too.
        if (request.ComeId == HintKind::SceneWide) use_.sounds.playsound(kTapSound);
        return;
    }
    if (request.HID != 0) HID_ = request.HID;
    if (free) return use_.hints.showHint(request);

    pending_ = request;
    const HelpCallback answer = guard([this, request](bool granted) {
        pending_.reset();
        if (granted) funHintCallBackFunction(request);
    });
    const int level = use_.shell.WalkThrough_url_no();
    const int kind = static_cast<int>(request.ComeId);
    if (request.ComeId == HintKind::SceneWide) {
        use_.shell->deductnewHintPuzzleCoins(answer, level, kind);
    } else {
        use_.shell->deductHintPuzzleCoins(answer, level, request.zoomID, kind);
    }
}

void HintGate::funHintCallBackFunction(const HintRequest& request) {
    if (request.ComeId != HintKind::SceneWide) {
        std::vector<int> shown = arrShownHint_;
        shown.push_back(HID_);
        arrShownHint_ = std::move(shown);
    }
    use_.shell->cloudFun(use_.shell.WalkThrough_url_no());
    use_.shell->clearCoinDebt();
    use_.screen.updateCoins();
    use_.hints.showHint(request);
}

}  // namespace brindlemark
