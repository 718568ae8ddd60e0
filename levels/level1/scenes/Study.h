// The first room, where the tutorial takes place. The scanner opens its door to the records room.
#pragma once

#include "levels/level1/Part.h"

namespace brindlemark::level1 {

class Views;

class Study : public Part {
public:
    Study(Context context, Views& views) : Part(context), views_(views) {}

    void main1Handler();
    /// Redraws the room from the steps.
    void refresh();

private:
    void resumeTutorial();
    void refreshTerminal();
    void refreshDrawer();
    void refreshDoor();
    void doorOpened();
    void doorStandsOpen();

    Views& views_;
};

}  // namespace brindlemark::level1
