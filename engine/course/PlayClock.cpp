/*
 * Keeps a level's play time with one repeating timer. Play opens with interaction, which shows the
 * time so far and starts the timer; a tick that is not held back sets the music volume, adds a
 * second to the count, redraws the HUD text and moves the tutorial on.
 */
#include "engine/course/PlayClock.h"

#include "engine/LevelTables.h"
#include "engine/popups/Tutorial.h"
#include "engine/screen/CloseUpPanel.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayMenu.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/LevelRecord.h"
#include "engine/state/PlayFlags.h"

namespace brindlemark {
namespace {

constexpr float kQuietMusic = 0.3f;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

// Minutes run on past the hour: 3725 seconds give "62:05".
std::string minutesAndSeconds(int seconds) {
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

PlayClock::PlayClock(Owner& parent, Neighbours neighbours)
    : Owner(parent), use_(neighbours), timeCount_(neighbours.record, "timeCount", false) {}

void PlayClock::interaction() {
    showTime(use_.record.hasProgress() ? minutesAndSeconds(timeCount_) : "0:0");
    start();
}

void PlayClock::start() {
    stop();
    use_.screen.loop().every(*this, 1000ms, [this] { timerfun(); });
}

// A pause or an open menu skips the whole tick while the timer itself runs on, so time, volume and
// tutorial stand still together.
void PlayClock::timerfun() {
    if (use_.flags.pausevar || use_.menu.isOpen()) return;
    soundcontrolfun();
    timeCount_ = timeCount_ + 1;
    showTime(minutesAndSeconds(timeCount_));
    use_.tutorial.tick();
}

void PlayClock::soundcontrolfun() {
    const bool inOpenRoom = isRoom(use_.screen.label()) && !use_.panell.isOpen();
    use_.sounds.setMusicVolume(inOpenRoom ? 1 : kQuietMusic);
}

void PlayClock::showTime(std::string text) {
    if (Clip* timeText = use_.screen.hud().find("timeText")) timeText->setText(std::move(text));
}

}  // namespace brindlemark
