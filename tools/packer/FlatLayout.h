// A package's layout with everything written out, as the game reads it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/packer/FlatElement.h"

namespace brindlemark {

struct Package;

class FlatLayout {
public:
    /// Throws PackError.
    explicit FlatLayout(const std::vector<std::filesystem::path>& files);
    FlatLayout(const FlatLayout&) = delete;

    const std::string& xml() const { return xml_; }
    /// Every element, in the order of the XML.
    const std::vector<const FlatElement*>& elements() const { return elements_; }

    /// Reads it into `package` with the game's own reader. Throws that reader's complaint as a PackError.
    void check(Package& package) const;

private:
    void write(const FlatElement& element);

    std::vector<FlatElement> symbols_;
    std::string xml_;
    std::vector<const FlatElement*> elements_;
    std::vector<std::ptrdiff_t> offsets_;  ///< where each of `elements_` starts in `xml_`
};

}  // namespace brindlemark
