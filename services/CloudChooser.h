// `SYNC_POP`: sets the cloud copy beside the device's progress, and lets the player keep one of them.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class Clip;
class CloudIndicators;
class CloudSave;
class ShellTimeline;
class Sounds;
struct CloudCopy;
struct Progress;

class CloudChooser : public Owner {
public:
    struct Neighbours {
        ShellTimeline& timeline;
        Sounds& sounds;
        CloudSave& cloudSave;
        CloudIndicators& indicators;
    };
    explicit CloudChooser(const Neighbours& neighbours) : use_(neighbours) {}

    /// Why it opens: the frames of `cloud_alert`.
    enum Mode { kAskedFor = 1, kCloudIsAhead = 2 };

    /// A cloud copy without a record cannot be chosen.
    void showCounts(const CloudCopy& cloud, const Progress& device);
    /// Opens it on the title only, and only once until `allowAgain`.
    void ShowSyncPop(Mode mode);
    void allowAgain() { sync_var_ = false; }

private:
    /// The frames of `alert.sure_txt`, and no choice.
    enum Side { kNone = 0, kDevice = 1, kCloud = 2 };

    Clip& panel() const;
    void loadMyProgressFromCloud() { choose(kCloud); }
    void loadMyProgressFromLocal() { choose(kDevice); }
    void choose(Side side);
    /// The confirmation's yes, and its no.
    void proceed();
    void abort();
    void close();

    Neighbours use_;
    /// The choice that waits for its confirmation.
    Side CloudOrLocal_ = kNone;
    /// The two choices and the confirmation's answers, which a confirmed choice ends.
    Owner choices_{*this};
    /// It has opened.
    bool sync_var_ = false;
};

}  // namespace brindlemark
