// Makes a zip in memory. The same files always give the same bytes.
#pragma once

#include <map>
#include <string>

namespace brindlemark {

using ZipFiles = std::map<std::string, std::string>;  ///< contents by name

std::string makeZip(const ZipFiles& files);

}  // namespace brindlemark
