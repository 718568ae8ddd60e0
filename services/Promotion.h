// The feed that announces the maker's new game, and the package with its icon.
#pragma once

#include <string>

#include "platform/display/Clip.h"
#include "platform/package/Package.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class Symbols;
struct Platform;
struct SavedState;
struct Settings;

class Promotion : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        Symbols& symbols;
    };
    explicit Promotion(const Neighbours& neighbours) : use_(neighbours) {}

    /// Hides the promotion overlays.
    void outerfalse();
    void newgamepromotionHandler();
    void newGamePromotion();
    void newGamePromotion1();
    void ChangeOrder();

    /// The icon package has loaded: its icon replaces any earlier one.
    void graphicsLoaded1(PackagePtr package);
    bool newgameswf() const { return iconmc != nullptr; }

    /// The promoted game's icon, centred on its origin and 120 across; null until its package has loaded.
    ClipPtr iconmc;
    std::string newGamelaunchLink;

private:
    Neighbours use_;
};

}  // namespace brindlemark
