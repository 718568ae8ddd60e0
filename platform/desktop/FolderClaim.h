// A storage folder serves one running game at a time: two that shared it would each write their own record
// back over the other's. The claim is an advisory lock on a file in the folder, which the system lifts when
// the process ends, so a game that was killed never keeps the next one out.
#pragma once

#include <string>
#include <string_view>

namespace brindlemark {

class FolderClaim {
public:
    /// Hidden, so that the game's storage never takes it for one of its files.
    static constexpr std::string_view kClaimFile = ".running";

    /// Creates the folder when it is missing, and holds the claim until destroyed.
    explicit FolderClaim(const std::string& folder);
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

    /// False only while another process holds the folder. One that cannot be locked at all, such as a
    /// read-only one, is not taken for a running game: its writes fail and say so.
    bool isOurs() const { return !heldElsewhere_; }

private:
    int file_ = -1;
    bool heldElsewhere_ = false;
};

}  // namespace brindlemark
