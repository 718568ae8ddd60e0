// The busy spinner `pros1` of each panel that offers an advert. A spinner rests on its first frame and loops
// from its second. It is found wherever it lies in its panel, and a page without one is passed over.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace brindlemark {

class Clip;
class ShellTimeline;

class AdvertSpinners {
public:
    explicit AdvertSpinners(ShellTimeline& timeline) : timeline_(timeline) {}

    /// Start the spinner of every panel that is on show, and that of the earn panel alone.
    void startOnOpenPanels();
    void startOnEarnPanel();
    void stopAll();
    void stopOnEarnPanel();
    /// Those of the hint, special-hint and skip-puzzle panels.
    void stopOnLevelPanels();
    /// Stops those of one panel, as it opens or closes.
    static void stopIn(Clip& panel);
    /// Whether a panel that is on show still waits for its advert.
    bool anyRunning() const;

private:
    using Holders = std::span<const std::string_view>;

    std::vector<Clip*> spinnersIn(Holders holders) const;
    void start(Holders holders);
    void stop(Holders holders);

    ShellTimeline& timeline_;
};

}  // namespace brindlemark
