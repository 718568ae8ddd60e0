// Brindlemark on the desktop.
#include "generated/PackageKey.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Places.h"
#include "platform/desktop/services/StandInServices.h"
#include "shell/GameShell.h"

int main() {
    using namespace brindlemark;
    // Order matters here: the services and the shell are handed the objects declared above them,
    // and locals are destroyed in reverse, so those objects are still there while the shell is
    // torn down.
    DesktopPlatform desktop({.title = "Brindlemark", .publicKey = kPackagePublicKey});
    const Settings settings;
    FolderStorage accounts(accountsFolder());
    StandInServices services(desktop.platform(), desktop.dialogs(), desktop.device(), accounts,
                             settings.analyticsUrl);
    GameShell shell(desktop.platform(), settings);
    shell.start();
    return desktop.run();
}
