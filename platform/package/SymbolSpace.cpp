/*
 * Searches the packages of one space in the order they were added and takes the first hit. On a
 * miss the question goes to the parent, so a name found here hides the parent's. create() and
 * text() throw at the end of the parent chain, whereas sound() lets findSound() search the whole
 * chain and then throws itself.
 */
#include "platform/package/SymbolSpace.h"

#include "platform/MissingError.h"

namespace brindlemark {
namespace {

constexpr std::string_view kPlace = "the loaded packages";

/// What the first package that has `name` in that table has for it, or null.
template <class Table>
typename Table::mapped_type findIn(const std::vector<PackagePtr>& packages, Table Package::*table,
                                   std::string_view name) {
    for (const PackagePtr& package : packages) {
        const Table& entries = (*package).*table;
        if (const auto found = entries.find(name); found != entries.end()) return found->second;
    }
    return nullptr;
}

}  // namespace

// The stage and the parent are not owned, so both must outlive this space.
SymbolSpace::SymbolSpace(Stage& stage, const SymbolSpace* parent)
    : stage_(stage), parent_(parent), setups_(std::make_shared<SymbolSetups>()) {}

void SymbolSpace::add(PackagePtr package) {
    packages_.push_back(std::move(package));
}

void SymbolSpace::define(std::string symbol, std::function<void(Clip&)> setup) {
    setups_->insert_or_assign(std::move(symbol), std::move(setup));
}

bool SymbolSpace::hasSymbol(std::string_view name) const {
    return findIn(packages_, &Package::symbols, name) || (parent_ && parent_->hasSymbol(name));
}

ClipPtr SymbolSpace::create(std::string_view name) const {
    // A symbol that only the parent has is created by the parent, with its stage and its setups; a
    // setup defined here for that name is not passed along.
    if (auto layout = findIn(packages_, &Package::symbols, name)) {
        return Clip::create(stage_, std::move(layout), setups_);
    }
    if (!parent_) throw MissingError("symbol", name, kPlace);
    return parent_->create(name);
}

SoundPtr SymbolSpace::findSound(std::string_view name) const {
    SoundPtr own = findIn(packages_, &Package::sounds, name);
    return own || !parent_ ? own : parent_->findSound(name);
}

SoundPtr SymbolSpace::sound(std::string_view name) const {
    SoundPtr found = findSound(name);
    if (!found) throw MissingError("sound", name, kPlace);
    return found;
}

const std::string& SymbolSpace::text(std::string_view key, int language) const {
    for (const PackagePtr& package : packages_) {
        // The key alone picks the package; the language plays no part in that choice.
        if (package->catalogue && package->catalogue->has(key))
            return package->catalogue->text(key, language);
    }
    if (!parent_) throw MissingError("text", key, kPlace);
    return parent_->text(key, language);
}

}  // namespace brindlemark
