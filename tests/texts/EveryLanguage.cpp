/*
 * Walks a tour and, at each scene, switches the stage through the languages for `look` to note
 * faults, which are then gathered into one report.
 */
#include "tests/texts/EveryLanguage.h"

#include "platform/display/Stage.h"

namespace brindlemark {

std::string faultsInEveryLanguage(const Tour& tour, Visitor& visitor, const LanguageLook& look) {
    LanguageFaults faults;
    takeTour(tour, visitor, [&](const Scene& scene) {
        Stage& stage = visitor.game.platform().stage();
        const int chosen = stage.language();
        for (int language = kEnglish; language <= kLanguageCount; ++language) {
            stage.setLanguage(language);
            look(scene, stage, faults);
        }
        // The tour goes on from here in the language it was in.
        stage.setLanguage(chosen);
    });
    std::string report;
    // A subject noted in two languages gives one line, such as "title play: German; Thai;".
    for (const auto& [subject, languages] : faults) {
        report += "\n" + subject + ":";
        for (const std::string& language : languages) report += " " + language + ";";
    }
    return report;
}

}  // namespace brindlemark
