// The saved files whose last write failed. While there is one, nothing may say that everything is saved.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace brindlemark {

class FailedWrites {
public:
    void note(std::string_view file, bool written) {
        if (written) {
            files_.erase(std::string(file));
        } else {
            files_.emplace(file);
        }
    }
    bool any() const { return !files_.empty(); }

private:
    std::set<std::string, std::less<>> files_;
};

}  // namespace brindlemark
