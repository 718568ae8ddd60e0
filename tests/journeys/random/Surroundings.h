// The network, the services and the disk around a game played at random. They outlast its restarts.
#pragma once

#include "tests/support/Dice.h"
#include "tests/support/TestGame.h"

namespace brindlemark {

class Surroundings {
public:
    Surroundings(TestGame& game, Dice& dice) : game_(game), dice_(dice) {}

    /// Ends the run without warning, and prepares the next, which may be on another day.
    void restart();
    /// Makes one of them sound, slow or failing, and says which.
    std::string change();
    /// Makes all of them sound and prompt.
    void calm();

private:
    Time someDelay();
    void serve(Time delay);
    void changeNetwork();
    void changeAdverts();
    void changeConsent();
    void changeAccount();
    void changeCloud();
    void changeDisk();

    TestGame& game_;
    Dice& dice_;
    std::chrono::seconds serverDate_{1'800'000'000};
};

}  // namespace brindlemark
