// An element of an expanded layout: no parameter, template or repeat is left in it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/packer/PackError.h"

namespace brindlemark {

struct FlatElement {
    using Attributes = std::map<std::string, std::string>;

    std::string tag;
    Attributes attributes;
    std::vector<FlatElement> children;

    SourceLine line;
    std::string usedFrom;  // Further lines of a message: the instances that led here, innermost first.

    [[noreturn]] void fail(const std::string& message) const { throw PackError(line, message + usedFrom); }
};

}  // namespace brindlemark
