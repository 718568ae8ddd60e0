// The sound is smeared by all-pass filters and then circles through eight delays that feed one another.
#include "tools/synth/Reverb.h"

#include "tools/synth/Signal.h"

namespace brindlemark::synth {
namespace {

// In samples. Primes, so that the echoes never line up.
constexpr std::array<std::size_t, 4> kSmearLengths{149, 211, 379, 557};
constexpr std::array<std::size_t, 8> kEchoLengths{1259, 1523, 1801, 2083, 2411, 2749, 3119, 3539};
constexpr double kSmear = 0.62;
constexpr double kTrebleKept = 0.6;  // Shelves of paper swallow the high notes first.

class Delay {
public:
    Delay(std::size_t length) : line_(length) {}

    double oldest() const { return line_[position_]; }

    void push(double sample) {
        line_[position_] = sample;
        if (++position_ == line_.size()) position_ = 0;
    }

private:
    std::vector<double> line_;
    std::size_t position_ = 0;
};

class Room {
public:
    explicit Room(double seconds) {
        for (const std::size_t length : kEchoLengths) {
            echoes_.push_back({length, decayed(secondsAt(length), seconds)});
        }
    }

    // Takes one sample and gives the room's answer, left and right.
    std::array<double, 2> operator()(double input) {
        const double smeared = smear(input);
        std::array<double, 2> output{};
        for (std::size_t i = 0; i < echoes_.size(); ++i) {
            Echo& echo = echoes_[i];
            echo.heard += kTrebleKept * (echo.keep * echo.delay.oldest() - echo.heard);
            output[i % 2] += echo.heard;
        }
        // Taking twice the mean from each mixes them all without adding energy.
        const double twiceMean = 2 * (output[0] + output[1]) / kEchoLengths.size();
        for (std::size_t i = 0; i < echoes_.size(); ++i) {
            echoes_[i].delay.push(echoes_[i].heard - twiceMean + (i % 4 < 2 ? smeared : -smeared));
        }
        return output;
    }

private:
    struct Echo {
        Delay delay;
        double keep;
        double heard = 0;
    };

    double smear(double sample) {
        for (Delay& delay : smears_) {
            const double stored = sample + kSmear * delay.oldest();
            sample = delay.oldest() - kSmear * stored;
            delay.push(stored);
        }
        return sample;
    }

    std::vector<Delay> smears_{kSmearLengths.begin(), kSmearLengths.end()};
    std::vector<Echo> echoes_;
};

}  // namespace

void addReverb(Audio& audio, double amount, double seconds) {
    Room room(seconds);
    auto& [left, right] = audio.channels;
    left.resize(left.size() + samplesIn(seconds));
    right.resize(left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        const auto answer = room(amount * (left[i] + right[i]) / 4);
        left[i] += static_cast<float>(answer[0]);
        right[i] += static_cast<float>(answer[1]);
    }
}

}  // namespace brindlemark::synth
