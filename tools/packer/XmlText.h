// XML as text, without the white space that only a reader would want.
#pragma once

#include <pugixml.hpp>
#include <sstream>
#include <string>

namespace brindlemark {

inline std::string xmlText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

}  // namespace brindlemark
