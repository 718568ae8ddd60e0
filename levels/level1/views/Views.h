// All the close-ups and inner views, and how they open and close.
#pragma once

#include <memory>

#include "levels/level1/views/View.h"

namespace brindlemark::level1 {

class Views : public Part {
public:
    explicit Views(Context context);

    /// The view that is open, or null.
    View* onShow() const;

    /// Makes the hotspots of the room on show open their close-ups.
    void wireHotspots(CloseUp first, CloseUp last);
    void open(CloseUp closeUp);
    /// For the inner view that the engine has just opened.
    void setUpInnerView();

private:
    template <class V, class... Details>
    void add(Context context, Details&&... details) {
        views_.push_back(std::make_unique<V>(context, std::forward<Details>(details)...));
    }
    void addStudyViews(Context context);
    void addRecordsRoomViews(Context context);

    /// A hotspot is pressed.
    void phitfun(CloseUp closeUp);
    /// Finishes the opening of a close-up.
    void paneltweenend();
    /// Sets the open view up.
    void moviefun();
    /// A close-up's close button. That of an inner view is the engine's.
    void closezoom();
    /// Finishes its closing.
    void panelcomplete();

    std::vector<std::unique_ptr<View>> views_;
};

}  // namespace brindlemark::level1
