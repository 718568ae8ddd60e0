// Takes every tour of draw-screens, and lays out each screen that it reaches in every language, to find the
// texts that run off the stage. Only those whose box, grown by the room that accents and an outline may take,
// reaches past the edge are measured. For one tour: texts-tests --gtest_filter='StageEdge*/title'
#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "platform/desktop/paint/Texts.h"
#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"
#include "tests/texts/EveryLanguage.h"

namespace brindlemark {
namespace {

bool insideTheStage(const Rect& rect) {
    return rect.intersected(kStageRect) == rect;
}

bool nearTheEdge(const DrawCommand& text, const TextStyle& style) {
    const float overhang = overhangOf(style);
    return !insideTheStage(
        text.transform.apply(Rect{-overhang, -overhang, style.w + 2 * overhang, style.h + 2 * overhang}));
}

/// How far it is cut by the stage's edges, and not by a mask inside them; nothing when it shows whole or not
/// at all.
std::string overrun(const Rect& ink, const Rect& clip) {
    if (ink.intersected(clip).empty()) return {};
    const auto past = [](float beyond, bool atTheEdge) { return atTheEdge ? beyond : 0; };
    const std::pair<const char*, float> sides[] = {
        {"left", past(kStageRect.x - ink.x, clip.x <= kStageRect.x)},
        {"top", past(kStageRect.y - ink.y, clip.y <= kStageRect.y)},
        {"right", past(ink.right() - kStageRect.right(), clip.right() >= kStageRect.right())},
        {"bottom", past(ink.bottom() - kStageRect.bottom(), clip.bottom() >= kStageRect.bottom())}};
    std::string said;
    for (const auto& [side, beyond] : sides) {
        if (beyond > 0)
            said += " " + std::to_string(static_cast<int>(std::ceil(beyond))) + " past the " + side;
    }
    return said;
}

void note(const Scene& scene, const DrawCommand& command, const TextArt& text, LanguageFaults& faults) {
    if (!nearTheEdge(command, text.style)) return;
    const Rect ink = command.transform.apply(inkOf(text.style, command.text, command.language));
    const std::string beyond = overrun(ink, command.clip);
    if (beyond.empty()) return;
    const std::string subject = std::string(scene.name) + " " + (text.key.empty() ? command.text : text.key);
    faults[subject].insert(std::string(languageInfo(command.language).name) + beyond);
}

void noteTextsOffTheStage(const Scene& scene, Stage& stage, LanguageFaults& faults) {
    DrawList list;
    appendDrawing(stage, list);
    for (const DrawCommand& command : list) {
        if (const auto* text = std::get_if<TextArt>(command.art.get())) note(scene, command, *text, faults);
    }
}

class StageEdgeTest : public testing::TestWithParam<Tour> {
protected:
    Visitor visitor{kEnglish};
};

TEST_P(StageEdgeTest, EveryTextIsDrawnInsideTheStageInEveryLanguage) {
    const std::string faults = faultsInEveryLanguage(GetParam(), visitor, noteTextsOffTheStage);
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(Tours, StageEdgeTest, testing::ValuesIn(everyTour()), testNameOf);

}  // namespace
}  // namespace brindlemark
