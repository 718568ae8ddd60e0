// The synthesiser, and every recipe in the repository as a player's decoder will give it back.
#include "tools/synth/Synth.h"

#include <gmock/gmock.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "platform/Bytes.h"
#include "tests/support/Folders.h"
#include "tools/synth/Recipe.h"

namespace brindlemark {
namespace {

using namespace synth;
namespace fs = std::filesystem;

std::vector<fs::path> allRecipes() {
    std::vector<fs::path> recipes;
    for (const char* folder : {"/assets", "/levels"}) {
        for (const auto& entry : fs::recursive_directory_iterator(sourceFolder() + folder)) {
            if (entry.path().extension() == ".sound") recipes.push_back(entry);
        }
    }
    return recipes;
}

// The decoder opens files by path, hence the temporary one. A file that does not open gives empty
// audio, and a read error ends the sound where it occurs.
Audio decode(const Bytes& ogg) {
    const TemporaryFolder folder;
    Audio audio;
    OggVorbis_File file;
    if (ov_fopen(folder.write("sound.ogg", toText(ogg)).c_str(), &file) != 0) return audio;
    float** block = nullptr;
    for (long count = 0; (count = ov_read_float(&file, &block, 4096, nullptr)) > 0;) {
        // `block` points to one array of samples per channel and steps from one to the next, so
        // the file must have as many channels as Audio.
        for (Samples& channel : audio.channels) {
            channel.insert(channel.end(), *block, *block + count);
            ++block;
        }
    }
    ov_clear(&file);
    return audio;
}

// How sharply the wave bends at a sample, counting round the loop. A click is a sharp bend.
float bendAt(const Samples& loop, std::size_t i) {
    // Samples on a straight line give 0, and a spike 0, 1, 0 gives 2. Adding size - 1 instead of
    // subtracting 1 keeps the unsigned index from wrapping below zero at i = 0.
    const std::size_t size = loop.size();
    return std::abs(loop[(i + size - 1) % size] - 2 * loop[i] + loop[(i + 1) % size]);
}

// Compares the bends at the seam with the sharpest one within a tenth of a second on either side,
// so a harsh sound may be harsh at its seam too. The loop has to be longer than that tenth, or the
// index counted from its end would wrap.
void expectSeamless(const Samples& loop) {
    constexpr float kCodecNoise = 0.001F;  // -60 dB: the two ends are compressed without knowing each other.
    float sharpestNearby = 0;
    for (std::size_t i = 2; i < kSampleRate / 10; ++i) {
        sharpestNearby = std::max({sharpestNearby, bendAt(loop, i), bendAt(loop, loop.size() - 1 - i)});
    }
    EXPECT_LE(std::max(bendAt(loop, 0), bendAt(loop, loop.size() - 1)), sharpestNearby + kCodecNoise);
}

TEST(Sounds, AreAudibleUnclippedDistinctAndFreeOfClicks) {
    std::set<Bytes> sounds;
    std::set<std::string> sharedNames;
    for (const fs::path& path : allRecipes()) {
        SCOPED_TRACE(path);
        const Recipe recipe = readRecipe(path);
        const Bytes ogg = renderSound(path);
        const Audio audio = decode(ogg);
        ASSERT_GT(audio.loudness(), 0.05);
        EXPECT_LT(audio.peak(), 0.8);
        // Names must differ among the shared sounds only; the sounds themselves must differ
        // everywhere.
        if (path.string().starts_with(sourceFolder() + "/assets")) {
            EXPECT_TRUE(sharedNames.insert(recipe.name).second);
        }
        EXPECT_TRUE(sounds.insert(ogg).second);

        for (const Samples& channel : audio.channels) {
            if (recipe.loopSeconds > 0) {
                EXPECT_NEAR(channel.size(), recipe.loopSeconds * kSampleRate, 1);
                expectSeamless(channel);
            } else {
                // A sound that does not loop has to die away, because stopping at a louder sample
                // would click.
                EXPECT_LT(std::abs(channel.back()), 0.002);
            }
        }
    }
    // Fails if the walk finds no shared recipes, when the loop would have nothing to check there.
    // The space at the end belongs to the name.
    EXPECT_TRUE(sharedNames.contains("suitcase open "));
}

TEST(Synth, PlaysInTuneOnTimeAndAlwaysAlike) {
    const TemporaryFolder folder;
    // At tempo 120 a beat lasts half a second, so the rest `-` puts the start of the note at
    // kSampleRate / 2. The # in F#4 is a sharp, the one after the space starts a comment.
    const std::string path =
        folder.write("beep.sound", "tempo 120\nreverb 0 1\ntone vary=3 -\n  F#4:4 # 370 Hz\n");
    const Samples wave = renderSamples(path).channels[0];

    const auto start = std::ranges::find_if(wave, [](float sample) { return sample != 0; });
    EXPECT_NEAR(start - wave.begin(), kSampleRate / 2, 5);
    int cycles = 0;
    // Upward zero crossings within one whole second equal the frequency in Hz. The second from 1 s
    // to 2 s lies well after the start of the note.
    for (int i = kSampleRate; i < 2 * kSampleRate; ++i) cycles += wave.at(i) < 0 && wave.at(i + 1) >= 0;
    EXPECT_NEAR(cycles, 370, 1);
    EXPECT_EQ(renderSound(path), renderSound(path));
    EXPECT_EQ(soundName(path), "beep");
}

TEST(Synth, NamesTheLineOfAMistake) {
    // Comments and blank lines count as lines. The bar of 3 holds only two notes, so the complaint
    // is about its closing '|'.
    const std::pair<const char*, const char*> cases[] = {
        {"# A comment\nkazoo A4", ":2: 'kazoo'"},
        {"bell A4\n\n  H4", ":3: 'H4'"},
        {"bell loud=3 A4", ":1: 'loud'"},
        {"bell pan=2 A4", ":1: '2'"},
        {"bell A4+", ":1: 'A4+'"},
        {"bar 3\nharp | A4 B4 |", ":2: '|'"},
        {"bell A4\ntempo 90", ":2: 'tempo'"},
        {"reverb 0.5", ":1: 'reverb'"},
        {"  A4", ":1: 'A4'"},
        {"bell -", ":1: the recipe makes no sound"},
    };
    const TemporaryFolder folder;
    for (const auto& [text, message] : cases) {
        const std::string path = folder.write("wrong.sound", text);
        EXPECT_THAT([&] { renderSound(path); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(path + message)));
    }
}

}  // namespace
}  // namespace brindlemark
