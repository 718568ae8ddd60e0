#include "engine/screen/PlayMenu.h"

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
    onclickMenuSET();
    use_.flags.hintnewvar = true;
    use_.tutorial.hideSkipButton();
    use_.screen.enablefalse();
    panel().setY(kSlideFrom);
    use_.screen.tweens().to(*this, panel(), kSlide, [this] { use_.screen.enabletrue(); });
}

void PlayMenu::onclickMenuSET() {
    use_.hints.GlowVisFalseFun();
    use_.itemHint.forget();
    use_.sounds.playsound(kTapSound);
    panel().show();
}

void PlayMenu::outMenuClose() {
    use_.sounds.playsound(kCloseSound);
    use_.screen.enabletrue();
    use_.flags.pausevar = false;
    panel().hide();
}

}  // namespace brindlemark
