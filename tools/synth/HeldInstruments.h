// Pitched instruments that sound for as long as the note lasts, and can glide.
#pragma once

#include "tools/synth/Note.h"

namespace brindlemark::synth {

Samples tone(const Note& note, Random& random);
Samples pad(const Note& note, Random& random);
Samples brass(const Note& note, Random& random);

}  // namespace brindlemark::synth
