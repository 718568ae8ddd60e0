/*
 * Lists the pictures that a stage may need, the likeliest first and without repeats. The walk goes
 * through the live clips, then the layouts of other frames, and lastly the symbols of the
 * packages. As the first mention of a picture fixes its place, the order of these visits is the
 * order of priority.
 */
#include "platform/display/UpcomingPictures.h"

#include <bit>
#include <ranges>
#include <set>
#include <tuple>

#include "platform/display/Clip.h"

namespace brindlemark {
namespace {

using LayoutPtr = std::shared_ptr<const Layout>;

class Collector {
public:
    std::vector<std::shared_ptr<const Art>> pictures;

    void add(const Clip& clip) {
        const LayoutPtr& layout = clip.layout();
        addArt(layout, layout->art);
        // Two passes, so that all visible children with their subtrees come before the hidden
        // ones.
        for (const bool visible : {true, false}) {
            for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
                if ((*child)->visible() == visible) add(**child);
            }
        }
        // At frame 5, a child that starts at 8 is taken here and one that ended at 3 in the loop
        // below; one that spans frame 5 is taken by neither.
        for (const Layout& child : layout->children) {
            if (child.from > clip.currentFrame()) addUnbuilt(layout, child);
        }
        // The further back a frame lies, the less likely it is to return.
        for (const Layout& child : layout->children | std::views::reverse) {
            if (child.to < clip.currentFrame()) addUnbuilt(layout, child);
        }
    }

    // Takes the whole subtree whatever its frames, since no clip exists to give a current one. The
    // keeper is passed down unchanged because it owns all the nested layouts.
    void addUnbuilt(const LayoutPtr& keeper, const Layout& layout) {
        addArt(keeper, layout.art);
        for (const Layout& child : layout.children) addUnbuilt(keeper, child);
    }

private:
    // The pointer stored shares the keeper's ownership while pointing at the art, so holding one
    // result keeps its entire layout alive. Art that is not a picture is ignored. The tint is
    // compared by its 32 bits, which a set can order.
    void addArt(const LayoutPtr& keeper, const Art& art) {
        const auto* picture = std::get_if<PictureArt>(&art);
        if (picture && seen_
                           .emplace(picture->picture.get(), picture->stretchX, picture->stretchY,
                                    std::bit_cast<std::uint32_t>(picture->tint))
                           .second)
            pictures.emplace_back(keeper, &art);
    }

    std::set<std::tuple<const Picture*, float, float, std::uint32_t>> seen_;
};

}  // namespace

std::vector<std::shared_ptr<const Art>> upcomingPictures(const Clip& root,
                                                         const std::vector<PackagePtr>& packages) {
    Collector collector;
    collector.add(root);
    for (const PackagePtr& package : packages) {
        for (const auto& [name, symbol] : package->symbols) collector.addUnbuilt(symbol, *symbol);
    }
    return std::move(collector.pictures);
}

}  // namespace brindlemark
