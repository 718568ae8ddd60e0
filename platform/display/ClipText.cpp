// A clip that is a text. A localised one has a frame for each language, and follows the stage's.
#include "platform/MissingError.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

namespace brindlemark {

bool Clip::isLocalised() const {
    const auto* art = std::get_if<TextArt>(&layout_->art);
    return art && !art->key.empty();
}

const TextArt& Clip::textArt() const {
    const auto* art = std::get_if<TextArt>(&layout_->art);
    if (!art) throw MissingError("text", name_, path());
    return *art;
}

Clip::TextState& Clip::textState() {
    // Called only for its exception: an element that is not a text must not acquire text state.
    textArt();
    if (!text_) text_ = std::make_unique<TextState>();
    return *text_;
}

int Clip::textLanguage() const {
    // A chosen language holds only while the stage's change count equals the one noted with it.
    // Chosen at count 4, it is ignored at count 5.
    if (text_ && text_->chosenAtChange == stage_.languageChanges()) return text_->chosenLanguage;
    return textArt().language.value_or(stage_.language());
}

void Clip::chooseLanguage(int language) {
    textState().chosenLanguage = language;
    text_->chosenAtChange = stage_.languageChanges();
    changed();
}

std::string Clip::text() const {
    // A literal text wins over the catalogue and is returned as it is, with its placeholders
    // unfilled.
    if (text_ && text_->literal) return *text_->literal;
    const TextArt& art = textArt();
    const std::string& words = isLocalised() ? art.catalogue->text(art.key, textLanguage()) : art.value;
    return text_ ? fillPlaceholders(words, text_->values) : words;
}

void Clip::setText(std::string text) {
    // An unset literal equals no string, so even a first setText("") is stored and blanks the
    // text.
    if (textState().literal == text) return;
    text_->literal = std::move(text);
    changed();
}

void Clip::setValue(const std::string& name, std::string value) {
    textState().values[name] = std::move(value);
    changed();
}

std::string Clip::value(std::string_view name) const {
    // Makes the call throw on an element that is not a text, even though it has no values to look
    // up.
    textArt();
    if (!text_) return {};
    const auto found = text_->values.find(name);
    return found == text_->values.end() ? std::string() : found->second;
}

}  // namespace brindlemark
