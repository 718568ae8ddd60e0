#include "tests/window/Asleep.h"

#include <fstream>
#include <iterator>
#include <string>

namespace brindlemark {

bool isAsleep(pid_t process) {
    const std::string id = std::to_string(process);
    std::ifstream file("/proc/" + id + "/task/" + id + "/stat");
    const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The state follows the name, which is in brackets and may hold anything.
    const auto nameEnds = line.rfind(')');
    return nameEnds != std::string::npos && line.size() > nameEnds + 2 && line[nameEnds + 2] == 'S';
}

}  // namespace brindlemark
