// Instruments without a clear pitch. They sound for as long as the note lasts, around its frequency.
#pragma once

#include "tools/synth/Note.h"

namespace brindlemark::synth {

Samples noise(const Note& note, Random& random);
Samples creak(const Note& note, Random& random);
Samples paper(const Note& note, Random& random);
Samples applause(const Note& note, Random& random);
Samples coins(const Note& note, Random& random);

}  // namespace brindlemark::synth
