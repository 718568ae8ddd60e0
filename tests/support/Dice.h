// Chance that repeats from its seed, with every standard library.
#pragma once

#include <initializer_list>
#include <random>

namespace brindlemark {

using Dice = std::mt19937;

/// From 0, and less than `count`.
inline std::size_t below(std::size_t count, Dice& dice) {
    return dice() % count;
}

inline bool oneIn(std::size_t count, Dice& dice) {
    return below(count, dice) == 0;
}

/// From 0, and less than 1.
inline float fraction(Dice& dice) {
    constexpr std::size_t kSteps = 1 << 20;
    return static_cast<float>(below(kSteps, dice)) / kSteps;
}

auto oneOf(const auto& choices, Dice& dice) {
    return choices[below(choices.size(), dice)];
}

template <class T>
T oneOf(std::initializer_list<T> choices, Dice& dice) {
    return choices.begin()[below(choices.size(), dice)];
}

/// One of `choices`, each as likely as its `weight` is great. There must be one.
auto weighted(auto& choices, Dice& dice) {
    float rest = 0;
    for (const auto& choice : choices) rest += choice.weight;
    rest *= fraction(dice);
    auto chosen = choices.begin();
    while ((rest -= chosen->weight) >= 0 && chosen + 1 != choices.end()) ++chosen;
    return chosen;
}

}  // namespace brindlemark
