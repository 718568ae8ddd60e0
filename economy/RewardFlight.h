// The handful of coins or keys that flies from a reward to its counter.
#pragma once

#include <functional>

namespace brindlemark {

class Clip;
class Owner;

/// Plays `flight` once while carrying it from one element's origin to another's, puts it back on its empty
/// first frame and runs `landed`. A flight that is still under way starts over, and lands once.
void flyReward(const Owner& owner, Clip& flight, const Clip& from, const Clip& to,
               std::function<void()> landed = {});

}  // namespace brindlemark
