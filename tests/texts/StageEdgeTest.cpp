// Takes every tour of draw-screens, and lays out each screen that it reaches in every language, to find the
// texts that run off the stage. Only those whose box, grown by the room that accents and an outline may take,
// reaches past the edge are measured. For one tour: texts-tests --gtest_filter='*/title'
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "platform/desktop/paint/Texts.h"
#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"
#include "tools/draw-screens/Tours.h"

namespace brindlemark {

void PrintTo(const Tour& tour, std::ostream* out) {
    *out << tour.name;
}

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

class StageEdgeTest : public testing::TestWithParam<Tour> {
protected:
    /// By the screen and the text, how far it runs off the stage in each language where it does.
    using Faults = std::map<std::string, std::set<std::string>>;

    void drawInEveryLanguage(const Scene& scene, Faults& faults) {
        Stage& stage = visitor.game.platform().stage();
        const int chosen = stage.language();
        for (int language = kEnglish; language <= kLanguageCount; ++language) {
            stage.setLanguage(language);
            DrawList list;
            appendDrawing(stage, list);
            for (const DrawCommand& command : list) {
                if (const auto* text = std::get_if<TextArt>(command.art.get()))
                    note(scene, command, *text, faults);
            }
        }
        stage.setLanguage(chosen);
    }

    static void note(const Scene& scene, const DrawCommand& command, const TextArt& text, Faults& faults) {
        if (!nearTheEdge(command, text.style)) return;
        const Rect ink = command.transform.apply(inkOf(text.style, command.text, command.language));
        const std::string beyond = overrun(ink, command.clip);
        if (beyond.empty()) return;
        const std::string subject =
            std::string(scene.name) + " " + (text.key.empty() ? command.text : text.key);
        faults[subject].insert(std::string(languageInfo(command.language).name) + beyond);
    }

    Visitor visitor{kEnglish};
};

TEST_P(StageEdgeTest, EveryTextIsDrawnInsideTheStageInEveryLanguage) {
    Faults faults;
    takeTour(GetParam(), visitor, [&](const Scene& scene) { drawInEveryLanguage(scene, faults); });
    std::string report;
    for (const auto& [subject, languages] : faults) {
        report += "\n" + subject + ":";
        for (const std::string& language : languages) report += " " + language + ";";
    }
    EXPECT_TRUE(faults.empty()) << report;
}

std::vector<Tour> everyTour() {
    std::vector<Tour> tours;
    for (auto part : {shellTours(), levelTours(), economyTours()})
        std::ranges::move(part, std::back_inserter(tours));
    return tours;
}

std::string nameOf(const testing::TestParamInfo<Tour>& tour) {
    std::string name = tour.param.name;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Tours, StageEdgeTest, testing::ValuesIn(everyTour()), nameOf);

}  // namespace
}  // namespace brindlemark
