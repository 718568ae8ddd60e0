// Takes every tour of draw-screens, and draws each screen that it reaches in every language, to see that each
// arrow that leads on points the way the language reads and each one that leads back points the other way.
// What an arrow means is said once, by the `arrow` of its layout; an arrow that says nothing is a fault too.
// For one tour: texts-tests --gtest_filter='ArrowWay*/title'
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"
#include "tests/texts/EveryLanguage.h"

namespace brindlemark {
namespace {

enum class Way { Left, Right };

/// The pictures that are arrows, and the way each points as it is drawn.
const std::map<std::string, Way, std::less<>> kArrowArt = {
    {"icons#forward", Way::Right},
    {"icons#back", Way::Left},
    {"icons#play", Way::Right},
    {"icons#skip", Way::Right},
    {"levelroad/doors#enter", Way::Right},
};

const char* nameOf(Way way) {
    return way == Way::Left ? "left" : "right";
}

Way turned(Way way) {
    return way == Way::Left ? Way::Right : Way::Left;
}

struct DrawnArrow {
    std::string path;
    Arrow meaning;
    Way way;
};

/// Each drawn piece of art lies in the layout of the element that shows it.
void collectShown(const Clip& clip, std::map<const Art*, const Clip*>& owners) {
    if (!clip.visible()) return;
    owners.emplace(&clip.layout()->art, &clip);
    for (const ClipPtr& child : clip.children()) collectShown(*child, owners);
}

std::vector<DrawnArrow> drawnArrows(Stage& stage) {
    std::map<const Art*, const Clip*> owners;
    collectShown(stage.root(), owners);
    DrawList list;
    appendDrawing(stage, list);
    std::vector<DrawnArrow> arrows;
    for (const DrawCommand& command : list) {
        const auto* picture = std::get_if<PictureArt>(command.art.get());
        if (!picture) continue;
        const auto art = kArrowArt.find(picture->picture->name);
        const auto owner = owners.find(command.art.get());
        if (art == kArrowArt.end() || owner == owners.end()) continue;
        const Way way = command.transform.a < 0 ? turned(art->second) : art->second;
        arrows.push_back({owner->second->path(), owner->second->layout()->arrow, way});
    }
    return arrows;
}

/// What is wrong with an arrow that says what it means, in a language that reads that way; nothing when all
/// is well.
std::string faultOf(const DrawnArrow& arrow, Way reading) {
    if (arrow.meaning == Arrow::On && arrow.way != reading)
        return std::string("leads on and points ") + nameOf(arrow.way);
    if (arrow.meaning == Arrow::Back && arrow.way == reading)
        return std::string("leads back and points ") + nameOf(arrow.way);
    return "";
}

void noteArrowsTheWrongWay(const Scene& scene, Stage& stage, LanguageFaults& faults) {
    const Way reading = readsFromTheRight(stage.language()) ? Way::Left : Way::Right;
    for (const DrawnArrow& arrow : drawnArrows(stage)) {
        const std::string subject = std::string(scene.name) + " " + arrow.path;
        if (arrow.meaning == Arrow::None)
            faults[subject + " does not say what it means"].insert("every language");
        else if (const std::string fault = faultOf(arrow, reading); !fault.empty())
            faults[subject + " " + fault].insert(std::string(languageInfo(stage.language()).name));
    }
}

class ArrowWayTest : public testing::TestWithParam<Tour> {
protected:
    Visitor visitor{kEnglish};
};

TEST_P(ArrowWayTest, EveryArrowOnLeadsTheWayTheLanguageReadsAndEveryArrowBackTheOtherWay) {
    const std::string faults = faultsInEveryLanguage(GetParam(), visitor, noteArrowsTheWrongWay);
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(Tours, ArrowWayTest, testing::ValuesIn(everyTour()), testNameOf);

}  // namespace
}  // namespace brindlemark
