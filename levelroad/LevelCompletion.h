// Records a completed level, opens the next one and tells the online services.
#pragma once

#include "levelroad/LevelResult.h"

namespace brindlemark {

class AnalyticsEvents;
class CloudSave;
class Congratulation;
class HostedLevel;
class Promotion;
class SignIn;
class Sounds;
class StoredPackages;
struct SavedState;

class LevelCompletion {
public:
    struct Neighbours {
        SavedState& saved;
        Sounds& sounds;
        StoredPackages& storedPackages;
        HostedLevel& hostedLevel;
        Congratulation& congratulation;
        SignIn& signIn;
        CloudSave& cloudSave;
        AnalyticsEvents& analytics;
        Promotion& promotion;
    };
    explicit LevelCompletion(const Neighbours& neighbours) : use_(neighbours) {}

    /// The hosted level has reached its end, with its own end score.
    void shared_object(int level, int score);
    /// Starts the level-complete music, while the level is at its end and effects are on.
    void congsound();

    /// The stars of the level that ended last: the level's own number until the shell has graded it.
    int starCount = 0;

private:
    /// Also takes the coins spent in the level, whose count starts again.
    LevelResult grade(int level, int seconds, int score);
    void record(const LevelResult& result);
    void report(const LevelResult& result);

    Neighbours use_;
};

}  // namespace brindlemark
