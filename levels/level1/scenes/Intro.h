// The opening scene: the walk up to the house plays by itself, and ends in the study.
#pragma once

#include "levels/level1/Part.h"

namespace brindlemark::level1 {

class Intro : public Part {
public:
    explicit Intro(Context context) : Part(context) {}

    void main3Handler();
    bool wasSeen() const { return steps.puzzle35 >= kDone; }

private:
    Clip& sky() const { return screen["sky"]; }
    void setOut();
    void arrive();
};

}  // namespace brindlemark::level1
