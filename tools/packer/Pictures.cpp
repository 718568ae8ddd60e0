/*
 * Collects the distinct `src` values of a layout's picture elements, loads each drawing they name
 * once, and later paints them. The constructor finds wrong names without painting anything. The
 * jobs then fill the shared Picture objects in place, taking rasters from the cache or painting
 * them. Until they have run, neither map may change, since the jobs refer to entries of both.
 */
#include "tools/packer/Pictures.h"

#include <cstring>

#include "tools/packer/AssetCache.h"
#include "tools/packer/FlatLayout.h"
#include "tools/packer/Rasteriser.h"
#include "tools/packer/SourceFolders.h"

namespace brindlemark {
namespace {

// Splits a `src` at its first '#': `room1/desk#lamp` gives the drawing `room1/desk` and the id
// `lamp`. Without a '#', the id stays empty and the whole drawing is meant.
struct PictureName {
    explicit PictureName(const std::string& source) : drawing(source.substr(0, source.find('#'))) {
        if (drawing.size() < source.size()) id = source.substr(drawing.size() + 1);
    }

    std::string drawing;
    std::string id;
};

// The cache's form of a raster is its bounds, followed by its bitmap.
std::string toEntry(const Raster& raster) {
    return std::string(reinterpret_cast<const char*>(&raster.bounds), sizeof(Rect)) + raster.webp;
}

Raster fromEntry(const std::string& entry) {
    Raster raster{.webp = entry.substr(sizeof(Rect))};
    // Copied bytewise, because the string's data need not be aligned for a Rect. An entry shorter
    // than a Rect has already made substr() throw.
    std::memcpy(&raster.bounds, entry.data(), sizeof(Rect));
    return raster;
}

}  // namespace

Pictures::Pictures(const FlatLayout& layout, const SourceFolders& sources) {
    for (const FlatElement* element : layout.elements()) {
        if (element->tag != "picture") continue;
        if (!element->attributes.contains("src")) element->fail("<picture> needs 'src'");
        const std::string& source = element->attributes.at("src");
        if (pictures_.contains(source)) continue;

        const PictureName name(source);
        const auto file = sources.drawings.find(name.drawing);
        if (file == sources.drawings.end()) element->fail("unknown drawing '" + name.drawing + "'");
        // try_emplace builds the Drawing only for a new name, so several elements of one drawing
        // share it.
        const Drawing& drawing =
            drawings_.try_emplace(name.drawing, file->second, sources.palettes).first->second;
        // Compares the whole source, not the id, so that `desk#`, with its empty id, is checked as
        // well.
        if (source != name.drawing && !drawing.has(name.id)) {
            element->fail("unknown id '" + name.id + "' in " + file->second.string());
        }
        pictures_[source] = std::make_shared<Picture>(Picture{.name = source, .bounds = drawing.viewBox()});
    }
}

std::vector<std::function<void()>> Pictures::rasterisingJobs(const AssetCache& cache) {
    std::vector<std::function<void()>> jobs;
    // A map's entries keep their addresses, so a job may hold a reference to its own. It writes to
    // that picture alone and only reads `drawings_`.
    for (const auto& entry : pictures_)
        jobs.emplace_back([this, &cache, &entry] { fill(*entry.second, cache); });
    return jobs;
}

void Pictures::fill(Picture& picture, const AssetCache& cache) const {
    const PictureName name(picture.name);
    const Drawing& drawing = drawings_.at(name.drawing);
    // The key holds all that decides the raster: the rasteriser's hash, the drawing's content and
    // the id.
    const Raster raster = fromEntry(cache.get({BRINDLEMARK_RASTERISER_HASH, drawing.content(), name.id},
                                              [&] { return toEntry(rasterise(drawing, name.id)); }));
    // A whole drawing keeps its view box as bounds, even where its edges are blank. An element
    // takes the box of its painted pixels.
    if (!name.id.empty()) picture.bounds = raster.bounds;
    picture.painted = raster.bounds;
    picture.webp = toBytes(raster.webp);
}

}  // namespace brindlemark
