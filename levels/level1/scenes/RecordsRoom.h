// The second room, with the exit door.
#pragma once

#include "levels/level1/Part.h"

namespace brindlemark::level1 {

class Views;

class RecordsRoom : public Part {
public:
    RecordsRoom(Context context, Views& views) : Part(context), views_(views) {}

    void main2Handler();
    /// Redraws the room from the steps, and opens the exit once its code has been accepted.
    void refresh();

private:
    void refreshTerminal();
    void refreshDrawer();
    void refreshExit();
    void showLock(std::string_view roomView, int step);

    Clip& door() const { return screen["door"]; }
    /// The door is shut.
    void doorfun1();
    /// The door has swung open.
    void doorfun2();

    Views& views_;
};

}  // namespace brindlemark::level1
