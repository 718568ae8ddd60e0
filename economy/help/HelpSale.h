// The end of a request for paid help: takes the coins, remembers the purchase and hands the help over.
#pragma once

#include <string>

#include "economy/help/HelpRequest.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class AnalyticsEvents;
class HostedLevel;
class LinkOpener;
class PaidHelp;
class Wallet;
struct Platform;
struct Settings;

class HelpSale : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        HostedLevel& hostedLevel;
        Wallet& wallet;
        AnalyticsEvents& analytics;
        PaidHelp& paidHelp;
        LinkOpener& linkOpener;
    };
    explicit HelpSale(const Neighbours& neighbours) : use_(neighbours) {}

    /// Charges `price`, unless the help was bought before, and delivers it.
    void sell(const HelpRequest& request, int price);
    /// Opens the video, or answers the level. False when the video could not be opened.
    bool deliver(const HelpRequest& request);

    /// A video's address; empty when there is no such video.
    std::string linkOf(const HelpRequest& request) const;
    /// The first level's guided tutorial is running. It lends videos: they are neither paid nor remembered.
    bool inTutorial() const;

private:
    void pay(const HelpRequest& request, int price);
    void afterPaying(const HelpRequest& request, int price);
    /// Lets the price drop past the HUD's purse. The help panels of a level close as it starts and again as
    /// it ends.
    void TweencoinDecrese(int price);

    Neighbours use_;
};

}  // namespace brindlemark
