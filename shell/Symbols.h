// The application's own packages, and the one space in which their symbols and sounds are found.
#pragma once

#include <functional>
#include <string>

#include "platform/package/SymbolSpace.h"
#include "platform/time/Owner.h"

namespace brindlemark {

struct Platform;

class Symbols : public Owner {
public:
    struct Neighbours {
        Platform& platform;
    };
    explicit Symbols(const Neighbours& neighbours);

    /// Loads one of the application's packages into the space, and then runs `loaded`. A package that does
    /// not load is a broken installation, and ends the application.
    void load(std::string name, std::function<void()> loaded);

    /// A new instance of the symbol. A missing one is an error.
    ClipPtr getClass(std::string_view name) const { return space_.create(name); }
    SymbolSpace& space() { return space_; }

private:
    Neighbours use_;
    SymbolSpace space_;
};

}  // namespace brindlemark
