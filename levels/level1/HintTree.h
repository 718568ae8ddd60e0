// Decides on the one next thing that the player should do. Each place has a checklist, and the first entry
// that is due gives the hint. It keeps no state and takes no step.
#pragma once

#include "levels/level1/HintCards.h"
#include "levels/level1/Part.h"

namespace brindlemark::level1 {

class Views;

class HintTree : public Part {
public:
    HintTree(Context context, Views& views) : Part(context), views_(views) {}

    void showNextHint();

    struct Entry {
        bool isDue;
        Action hint;  ///< none, to keep silent
    };
    using Checklist = std::vector<Entry>;

private:
    Checklist checklistOfPlace();
    Checklist checklistOfScene();
    Checklist checklistOfCloseUp(CloseUp closeUp, std::string_view state);
    Checklist checklistOfInnerView(std::string_view view, std::string_view state);

    // The chores that lead up to each lock
    Checklist choresForStudyTerminal();
    Checklist choresForRecordsTerminal();
    Checklist choresForExit();

    Checklist atStudyTerminal(std::string_view state);
    Checklist atRecordsTerminal(std::string_view state);
    Checklist atExitLock(std::string_view state);
    Checklist atTornPaper();
    Checklist atBox(std::string_view state);

    // The kinds of hint. The first four are paid for.
    Action paid(HintRequest request);
    Action scene(CloseUp closeUp);
    Action item(Item which, int dropPoint = 0);
    Action hintCard(HintCardOffer offer);
    Action hand(int place);
    Action wayOut();
    /// Points at the lock's button once the code is set.
    Entry tryTheCode();

    Views& views_;
};

}  // namespace brindlemark::level1
