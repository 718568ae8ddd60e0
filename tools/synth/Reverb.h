// The room that a sound is played in.
#pragma once

#include "tools/synth/Audio.h"

namespace brindlemark::synth {

// Adds `amount` (0 to 1) of an echo that dies away in `seconds`, and lengthens the sound by that time.
void addReverb(Audio& audio, double amount, double seconds);

}  // namespace brindlemark::synth
