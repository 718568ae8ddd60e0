// Writes one recipe as an Ogg Vorbis file, to listen to while working on it.
#include <fstream>
#include <iostream>

#include "platform/Bytes.h"
#include "tools/synth/Synth.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: render-sound RECIPE.sound OUT.ogg\n";
        return 2;
    }
    try {
        const std::string sound = brindlemark::toText(brindlemark::renderSound(argv[1]));
        if (std::ofstream(argv[2], std::ios::binary) << sound << std::flush) return 0;
        std::cerr << argv[2] << ": cannot be written\n";
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
    }
    return 1;
}
