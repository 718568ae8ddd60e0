// Shows the stand-in services' dialogs one at a time, in the order in which they were asked for.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/display/Clip.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

class DeviceDialogs;
class DeviceEvents;

struct Dialog {
    /// Every dialog has a button of this name, for which the back key also stands.
    static constexpr const char* kDismiss = "dismiss";

    /// A symbol of the package Device. It is played from its first frame.
    std::string symbol;
    /// Fills the dialog in. Whatever it registers for `whileOpen` ends when the dialog closes.
    std::function<void(Clip& dialog, const Owner& whileOpen)> onOpen;
    /// By name, the buttons that close the dialog, and what follows.
    std::map<std::string, Action> buttons;
};

class DialogQueue : private Owner {
public:
    DialogQueue(DeviceDialogs& dialogs, DeviceEvents& device) : dialogs_(dialogs), device_(device) {}

    /// A dialog of a kind that is open or waiting already is not shown a second time.
    void show(Dialog dialog);

private:
    void openFirst();
    void wireButtons();
    void answer(const std::string& button);

    DeviceDialogs& dialogs_;
    DeviceEvents& device_;
    /// The first is the one on show.
    std::deque<Dialog> queue_;
    ClipPtr shown_;
    Owner whileOpen_{*this};
};

}  // namespace brindlemark
