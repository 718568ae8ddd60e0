// What is wrong with a package's XML, and where.
#pragma once

#include <cstddef>
#include <string>

namespace brindlemark {

struct XmlMistake {
    std::ptrdiff_t offset = 0;  ///< in bytes, within the element's opening tag
    std::string message;
};

}  // namespace brindlemark
