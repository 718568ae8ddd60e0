// Counts where random play has been, so that it cannot grow shallow unnoticed.
#pragma once

#include <map>
#include <string>

namespace brindlemark {

class Clip;
class TestGame;

class Coverage {
public:
    /// Notes what is on show: the shell's screen ("screen 10") and panels ("shell.exit_panel"), and the
    /// level's state ("level1 main2"), popups ("level1.tutorial") and close-up ("level1.panell n4").
    void look(TestGame& game);
    void note(const std::string& event) { ++counts_[event]; }

    int count(const std::string& place) const;
    /// A line for each place or event, with its count.
    std::string report() const;

private:
    void noteChildren(const std::string& prefix, const Clip& holder);

    std::map<std::string, int> counts_;
};

}  // namespace brindlemark
