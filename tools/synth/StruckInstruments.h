// Instruments that are struck or plucked and then ring for the note's `decay`, however long the note is.
#pragma once

#include "tools/synth/Note.h"

namespace brindlemark::synth {

Samples celesta(const Note& note, Random& random);
Samples musicBox(const Note& note, Random& random);
Samples bell(const Note& note, Random& random);
Samples marimba(const Note& note, Random& random);
Samples wood(const Note& note, Random& random);
Samples latch(const Note& note, Random& random);
Samples coin(const Note& note, Random& random);
Samples harp(const Note& note, Random& random);
Samples piano(const Note& note, Random& random);

}  // namespace brindlemark::synth
