#include "engine/screen/PlayMenu.h"

#include "engine/contract/LevelContainer.h"
#include "engine/hints/HintDisplays.h"
#include "engine/hints/ItemHint.h"
#include "engine/popups/Tutorial.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/PlayFlags.h"

namespace brindlemark {
namespace {

constexpr float kSlideFrom = 150;
constexpr Tween kSlide{.y = 0, .time = 800ms, .ease = {Ease::Elastic, Ease::Out}};

}  // namespace

Clip& PlayMenu::panel() const {
    return *use_.screen.symbols().settingMc;
}

void PlayMenu::setUp() {
    panel().hide();
    panel().setY(0);  // the last level may have been left in the middle of the slide
    use_.screen.hud()["Menu"].onPress(*this, &PlayMenu::onclickMenu);
    use_.screen.toolbar()["Menu"].onPress(*this, &PlayMenu::onclickMenuSET);
}

void PlayMenu::onclickMenu() {
    clearAndTap();
    panel().setY(kSlideFrom);
    use_.screen.enablefalse();
    panel().show();
    use_.flags.hintnewvar = true;
    use_.screen.tweens().to(*this, panel(), kSlide, [this] { use_.screen.enabletrue(); });
    use_.tutorial.hideSkipButton();
}

// A puzzle screen may have been left with a hint card half played: the refresh settles it first.
void PlayMenu::onclickMenuSET() {
    clearAndTap();
    use_.container.SupFun();
    panel().show();
}

void PlayMenu::clearAndTap() {
    use_.hints.GlowVisFalseFun();
    use_.itemHint.forget();
    use_.sounds.playsound(kTapSound);
}

void PlayMenu::outMenuClose() {
    use_.sounds.playsound(kCloseSound);
    use_.screen.enabletrue();
    use_.flags.pausevar = false;
    panel().hide();
}

}  // namespace brindlemark
