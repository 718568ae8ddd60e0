#include "levelroad/HostedLevel.h"

#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "shell/ShellTimeline.h"

namespace brindlemark {

void HostedLevel::sndgraphicsLoaded() {}

void HostedLevel::forgetExit() {}

void HostedLevel::returnFromLanguageScreen() {}

void HostedLevel::MainMenu(LevelHost::Exit) {
    use_.platform.stage.setFrameRate(kNormalFrameRate);
    use_.timeline.goTo(ShellState::Title);
}

}  // namespace brindlemark
