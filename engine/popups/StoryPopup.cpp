/*
 * Shows the pages of a story as frames of one clip and tells its buttons apart by the name of the
 * clip that was pressed. Skipping or closing can finish the first part, which sets its flag and
 * may bring up the objectives.
 */
#include "engine/popups/StoryPopup.h"

#include "engine/LevelRules.h"
#include "engine/LevelTables.h"
#include "engine/hints/HintDisplays.h"
#include "engine/popups/Objectives.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"

namespace brindlemark {

Clip& StoryPopup::clip() const {
    return use_.screen["stxt"];
}

void StoryPopup::open(int page) {
    clip().gotoAndStop(page);
    clip().show();
    clip().onPress(*this, &StoryPopup::stxtfun);
}

void StoryPopup::stxtfun(const PointerEvent& press) {
    use_.hints.GlowVisFalseFun();
    // Unlocked before the button acts, because presentOnce can lock input for its panel, and that
    // lock has to last.
    use_.screen.enabletrue();
    const std::string& name = press.target.name();
    if (name == "nextbtn") turnPage(+1);
    if (name == "prevbtn") turnPage(-1);
    if (name == "skipbtn") skip();
    if (name == "closetextbtn") close();
}

void StoryPopup::turnPage(int by) {
    use_.sounds.playsound(kTapSound);
    clip().gotoAndStop(clip().currentFrame() + by);
}

void StoryPopup::skip() {
    use_.sounds.playsound(kCloseSound);
    clip().hide();
    const auto& flag = use_.tables.firstStoryFlag.flag;
    // Skipping counts from whichever page is open, but only while the flag is below 1.
    if (flag && *flag < 1) finishFirstPart();
}

void StoryPopup::close() {
    use_.sounds.playsound(kCloseSound);
    clip().hide();
    use_.rules.applyUsedUpRules();
    const int page = clip().currentFrame();
    if (page == use_.tables.firstStoryFlag.page) finishFirstPart();
    if (page == use_.tables.secondStoryFlag.page) *use_.tables.secondStoryFlag.flag = 1;
}

void StoryPopup::finishFirstPart() {
    *use_.tables.firstStoryFlag.flag = 1;
    // Closing that page again also leads here; presentOnce ignores repeats.
    if (use_.rules.storyLeadsToObjectives()) use_.tasks.presentOnce();
}

}  // namespace brindlemark
