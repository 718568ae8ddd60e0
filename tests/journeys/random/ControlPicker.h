// Chooses where a random player presses: on an element that a press reaches and that somebody listens to.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Stage.h"
#include "tests/support/Dice.h"

namespace brindlemark {

struct Spot {
    Point point;
    /// The path of what lies there.
    std::string target;
};

class ControlPicker {
public:
    explicit ControlPicker(Dice& dice) : dice_(dice) {}

    Spot anywhere(Stage& stage);
    /// The less often a control has been chosen, the likelier it is. Anywhere, when there is no control.
    Spot control(Stage& stage);
    /// The same, among the controls inside `holder`.
    Spot controlOf(Clip& holder);
    /// The same, among the controls with one of these names.
    std::optional<Spot> controlNamed(Stage& stage, const std::vector<std::string_view>& names);

private:
    struct Candidate {
        const Clip* control;
        Rect box;
        bool isButton = false;
        float weight = 0;
    };

    void survey(Clip& holder);
    bool collect(Clip& clip, const Matrix& outer, Candidate around, bool heard);
    std::optional<Spot> choose(Stage& stage);
    Point pointIn(const Rect& box);

    Dice& dice_;
    std::vector<Candidate> candidates_;
    /// By family, so that fifty level tiles draw little more attention than one button.
    std::map<std::string, int> timesChosen_;
};

}  // namespace brindlemark
