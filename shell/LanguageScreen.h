// The screen on which the player picks one of the 25 languages.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class Clip;
class CloudSave;
class HostedLevel;
class ShellTimeline;
class Sounds;
class Symbols;
struct Platform;
struct SavedState;

class LanguageScreen : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        Symbols& symbols;
        ShellTimeline& timeline;
        Sounds& sounds;
        HostedLevel& hostedLevel;
        CloudSave& cloudSave;
    };
    explicit LanguageScreen(const Neighbours& neighbours) : use_(neighbours) {}

    void enter();

private:
    /// Wires the language buttons, and marks the current one.
    void LanguageSelect();
    void selectLanguageFun(int language);
    void markChoice();
    /// The continue button: back to the level that was hidden for this screen, or else to the title.
    void Titlecontinuefun1();
    Clip& chooser() const;

    Neighbours use_;
};

}  // namespace brindlemark
