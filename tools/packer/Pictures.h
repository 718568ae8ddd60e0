// The pictures that a layout uses: found in the drawings, then rasterised.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Art.h"
#include "tools/packer/Drawing.h"

namespace brindlemark {

class AssetCache;
class FlatLayout;
struct SourceFolders;

class Pictures {
public:
    /// Throws PackError for a `src` that names no drawing, or no element of it.
    Pictures(const FlatLayout& layout, const SourceFolders& sources);

    /// By `src`. Until its job has run, a picture has no bitmap, and the bounds of its whole drawing.
    const std::map<std::string, std::shared_ptr<Picture>>& all() const { return pictures_; }

    /// One for each picture; they can run side by side.
    std::vector<std::function<void()>> rasterisingJobs(const AssetCache& cache);

private:
    void fill(Picture& picture, const AssetCache& cache) const;

    std::map<std::string, Drawing> drawings_;
    std::map<std::string, std::shared_ptr<Picture>> pictures_;
};

}  // namespace brindlemark
