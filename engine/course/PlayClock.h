// The one-second clock of a level in play. It counts the time, sets the music's volume and drives the guided
// tutorial.
#pragma once

#include "engine/Components.h"
#include "engine/state/RecordField.h"
#include "platform/time/Owner.h"

namespace brindlemark {

/// As "05:09".
std::string minutesAndSeconds(int seconds);

class PlayClock : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        LevelRecord& record;
        PlayFlags& flags;
        LevelSounds& sounds;
        CloseUpPanel& panell;
        PlayMenu& menu;
        Tutorial& tutorial;
    };
    PlayClock(Owner& parent, Neighbours neighbours);

    /// Seconds played.
    int timeCount() const { return timeCount_; }

    /// Shows the time so far, and starts.
    void interaction();
    /// There is never more than one timer.
    void start();
    void stop() { release(); }

private:
    void timerfun();
    void soundcontrolfun();
    void showTime(std::string text);

    Neighbours use_;
    Step timeCount_;
};

}  // namespace brindlemark
