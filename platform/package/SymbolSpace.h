// Finds the symbols, sounds and texts of loaded packages by name. What a space lacks, it asks of its parent.
#pragma once

#include <string_view>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/package/Package.h"

namespace brindlemark {

class SymbolSpace {
public:
    explicit SymbolSpace(Stage& stage, const SymbolSpace* parent = nullptr);

    /// A name that an earlier package of this space has keeps its meaning.
    void add(PackagePtr package);
    /// `setup` runs for each new instance of this space's symbol, created by name or placed by a layout.
    void define(std::string symbol, std::function<void(Clip&)> setup);

    bool hasSymbol(std::string_view name) const;
    /// A new instance, named after the symbol. A missing symbol is an error.
    ClipPtr create(std::string_view name) const;

    /// Null when there is no such sound.
    SoundPtr findSound(std::string_view name) const;
    /// A missing sound is an error.
    SoundPtr sound(std::string_view name) const;

    /// A catalogue's text in the language of that number. A missing key is an error.
    const std::string& text(std::string_view key, int language) const;

private:
    Stage& stage_;
    const SymbolSpace* parent_;
    std::vector<PackagePtr> packages_;
    std::shared_ptr<SymbolSetups> setups_;
};

}  // namespace brindlemark
