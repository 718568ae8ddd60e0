// The signs of cloud work, none of which asks anything of the player: the retrieving popup `RT_POP`, the
// notice `RS_POP` and the save indicator `saveMc`. Each goes away by itself.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class ShellTimeline;
class SignIn;
struct Platform;

class CloudIndicators : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        ShellTimeline& timeline;
        SignIn& signIn;
    };
    explicit CloudIndicators(const Neighbours& neighbours) : use_(neighbours) {}

    void ShowRetrievePop();
    void hideRetrievePop();

    /// Slides the notice down, and back.
    void ShowNotiPop();
    /// The notice, in place of the save indicator.
    void RestoreSuccess();

    /// Slide the save indicator in, and out.
    void CheckTimeToSave();
    void CheckTimeToSaveEnd();

private:
    void hideSaveIndicator();

    Neighbours use_;
    /// The time-outs of the retrieving popup and of the save indicator.
    Owner RetDrive_{*this};
    Owner SaveDrive_{*this};
    Owner noticeMotion_{*this};
    Owner indicatorMotion_{*this};
};

}  // namespace brindlemark
