// What the four code locks share. State "a1" waits for a tap, "a2" for the code, and "a3" is open.
#pragma once

#include "levels/level1/views/View.h"

namespace brindlemark::level1 {

class LockView : public View {
public:
    /// The button `lock1`, which tries the code.
    Clip& button() const;

protected:
    struct Code {
        Step& step;  ///< a LockStep
        std::vector<int> answer;
        const Step& prerequisite;
        std::string sound;  ///< as it swings open
    };

    LockView(Context context, CloseUp closeUp, std::string_view path, Code code)
        : View(context, closeUp, path), code_(std::move(code)), holder_("n" + std::to_string(closeUp)) {}
    LockView(Context context, std::string_view innerView, Code code)
        : View(context, innerView), code_(std::move(code)), holder_("mc") {}

    /// The work of state "a1". The tap may land anywhere, unless a `target` is named.
    void awaitWaking(std::string_view target = {});
    /// The work of state "a2".
    void awaitCode();

private:
    Code code_;
    std::string holder_;  ///< of the button
};

}  // namespace brindlemark::level1
