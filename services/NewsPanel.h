// The panel that shows the maker's other games.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class Links;
class Notices;
class ShellTimeline;
class Sounds;
struct SavedState;
struct Settings;

class NewsPanel : public Owner {
public:
    struct Neighbours {
        const Settings& settings;
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        Links& links;
        Notices& notices;
    };
    explicit NewsPanel(const Neighbours& neighbours) : use_(neighbours) {}

    void NewsFun();

private:
    Neighbours use_;
};

}  // namespace brindlemark
