// Brindlemark on the desktop.
#include "generated/PackageKey.h"
#include "platform/desktop/DesktopPlatform.h"
#include "shell/GameShell.h"

int main() {
    using namespace brindlemark;
    DesktopPlatform desktop({.title = "Brindlemark", .publicKey = kPackagePublicKey});
    GameShell shell(desktop.platform(), Settings{});
    shell.start();
    return desktop.run();
}
