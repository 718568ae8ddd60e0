/*
 * Lays out text with Pango and paints it with Cairo as filled and stroked paths. A `TextBlock`
 * shapes its text once, then lowers the size until the lines fit the style's box; measuring and
 * drawing read that result. Each public function that measures or draws builds a block for the
 * length of its call. All blocks share one Pango context and set its direction and language anew,
 * so blocks must not be built or used on several threads at once.
 */
#include "platform/desktop/paint/Texts.h"

#include <pango/pangocairo.h>

#include "platform/text/Language.h"

namespace brindlemark {
namespace {

// Every text is shaped, unhinted, at this one size and scaled afterwards. So fonts are looked up once, and
// lines break alike in every window.
constexpr int kShapingSize = 64 * PANGO_SCALE;

// Each try takes off 4 percent, down to 40 percent of the size asked for: 50 goes to 48, then
// 46.08, and stops at 20.
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.4f;

// In ems. The fonts' own line heights differ twofold, and would make each language sit differently in a box.
constexpr float kLinePitch = 1.24f;
constexpr float kTallLinePitch = 1.45f;
constexpr float kLineHeight = 1.05f;
constexpr float kBaselineBelowMiddle = 0.36f;
constexpr float kOutlineWidth = 0.09f;

constexpr std::array kScriptsWithOwnFonts{
    G_UNICODE_SCRIPT_ARABIC,   G_UNICODE_SCRIPT_DEVANAGARI, G_UNICODE_SCRIPT_THAI,  G_UNICODE_SCRIPT_HAN,
    G_UNICODE_SCRIPT_HIRAGANA, G_UNICODE_SCRIPT_KATAKANA,   G_UNICODE_SCRIPT_HANGUL};

// The same Han characters are drawn differently from region to region, so the tag picks the
// variant of the CJK font. Any other language gets the SC one.
std::string familiesFor(std::string_view tag) {
    const char* han = tag == "ja" ? "JP" : tag == "ko" ? "KR" : tag == "zh-TW" ? "TC" : "SC";
    return std::string("Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,Noto Sans Thai,Noto Sans CJK ") + han;
}

// Made at the first call and kept until the program ends. Hinting and rounded positions are off
// because they would fit the letters to the shaping size, and the error would show after scaling.
PangoContext* sharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    return context;
}

// Steps through the bytes without checking them, so the text must be valid UTF-8 and end in a
// null.
bool hasScript(const char* text, GUnicodeScript script) {
    for (; *text; text = g_utf8_next_char(text)) {
        if (g_unichar_get_script(g_utf8_get_char(text)) == script) return true;
    }
    return false;
}

/// Korean may break between any two syllables, but reads better broken at its spaces.
void keepWordsWhole(PangoAttrList* attributes, std::string_view text) {
    // Forbids breaks inside each stretch between spaces or line ends. The indices are bytes, as
    // Pango counts them: two words of two syllables, at three bytes each, give 0 to 6 and 7 to 13,
    // and the space between stays free to break.
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find_first_of(" \n", start), text.size());
        PangoAttribute* word = pango_attr_allow_breaks_new(false);
        word->start_index = static_cast<guint>(start);
        word->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attributes, word);
    }
}

// Keeps a reference to the style, which must outlive the block. The constructor's order matters:
// the direction and line pitch are found first, `shape` makes the layout, and `shrinkToFit`
// measures it.
class TextBlock {
public:
    TextBlock(const TextStyle& style, const std::string& text, int language)
        : style_(style), size_(style.size) {
        // Replaces malformed bytes, which the functions that walk the text could not handle. The
        // copy is needed only while shaping, since the layout keeps its own text.
        const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.c_str(), -1), &g_free);
        const auto has = [&](GUnicodeScript script) { return hasScript(valid.get(), script); };
        // Not by the language: an untranslated text or a bare number reads from the left in any.
        rightToLeft_ = has(G_UNICODE_SCRIPT_ARABIC);
        if (rightToLeft_ || has(G_UNICODE_SCRIPT_DEVANAGARI) || has(G_UNICODE_SCRIPT_THAI))
            pitch_ = kTallLinePitch;
        // Each tag costs a search among the fonts, and the alphabets all come from the same one.
        const bool alphabetic = std::ranges::none_of(kScriptsWithOwnFonts, has);
        shape(valid.get(), languageInfo(alphabetic ? kEnglish : language).tag);
        shrinkToFit();
    }
    ~TextBlock() { g_object_unref(layout_); }
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    TextFit fit() const {
        return {size_, lineCount(), fits_, pango_layout_get_unknown_glyphs_count(layout_), rightToLeft_};
    }

    void draw(cairo_t* cairo) const {
        trace(cairo);
        if (style_.outline) {
            setColor(cairo, *style_.outline);
            setOutlineWidth(cairo);
            // The outline comes first and keeps the path, so that the fill can use it again and
            // covers the half of the stroke that lies inside the letters.
            cairo_stroke_preserve(cairo);
        }
        setColor(cairo, style_.color);
        cairo_fill(cairo);
    }

    /// From the path's outline alone, so that it does not depend on a pixel grid.
    Rect ink() const {
        // A recording surface without extents has no bounds, so nothing is cut off however far the
        // letters reach.
        cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
        cairo_t* cairo = cairo_create(surface);
        trace(cairo);
        double left = 0, top = 0, right = 0, bottom = 0;
        if (style_.outline) {
            setOutlineWidth(cairo);
            cairo_stroke_extents(cairo, &left, &top, &right, &bottom);
        } else {
            cairo_fill_extents(cairo, &left, &top, &right, &bottom);
        }
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                static_cast<float>(bottom - top)};
    }

private:
    void shape(const char* text, std::string_view tag) {
        PangoContext* context = sharedContext();
        pango_context_set_base_dir(context, rightToLeft_ ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
        pango_context_set_language(context, pango_language_from_string(std::string(tag).c_str()));
        layout_ = pango_layout_new(context);
        // The direction is the one set on the context, and not guessed by Pango for each
        // paragraph.
        pango_layout_set_auto_dir(layout_, false);
        pango_layout_set_text(layout_, text, -1);

        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_family_new(familiesFor(tag).c_str()));
        pango_attr_list_insert(attributes, pango_attr_size_new_absolute(kShapingSize));
        pango_attr_list_insert(attributes,
                               pango_attr_weight_new(style_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
        if (hasScript(text, G_UNICODE_SCRIPT_HANGUL)) keepWordsWhole(attributes, text);
        pango_layout_set_attributes(layout_, attributes);
        // The layout holds its own reference to the attributes.
        pango_attr_list_unref(attributes);
    }

    void shrinkToFit() {
        const float smallest = style_.size * kSmallestShare;
        while (!wrapsWithinBox()) {
            // At the smallest size, words may be broken anywhere and the text is taken as it
            // comes, with `fits_` still false. The loop does end, because the size is clamped to
            // exactly `smallest`.
            if (size_ <= smallest) return pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
            size_ = std::max(size_ * kShrinkStep, smallest);
        }
        fits_ = true;
    }

    bool wrapsWithinBox() {
        // The letters keep their shaping size, and the box is scaled the other way. For a size of
        // 32 and a box 100 units wide, the layout is given 200 units, because 32 is half of 64.
        pango_layout_set_width(layout_, static_cast<int>(style_.w / unitsPerPangoUnit()));
        for (int line = 0; line < lineCount(); ++line) {
            // Words are not broken at this stage, so a single long one can stick out of the width
            // it was given.
            if (widthOf(line) > style_.w) return false;
        }
        return height() <= style_.h;
    }

    float unitsPerPangoUnit() const { return size_ / kShapingSize; }
    int lineCount() const { return pango_layout_get_line_count(layout_); }
    // The first line takes `kLineHeight` and each further one a pitch: three lines at size 20 and
    // pitch 1.24 make (2 * 1.24 + 1.05) * 20 = 70.6.
    float height() const { return (static_cast<float>(lineCount() - 1) * pitch_ + kLineHeight) * size_; }
    float widthOf(int line) const {
        PangoRectangle logical;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout_, line), nullptr, &logical);
        return static_cast<float>(logical.width) * unitsPerPangoUnit();
    }

    /// The share of a line's spare width that lies to its left.
    float shareLeft() const {
        using enum TextStyle::Align;
        if (style_.align == Center) return 0.5f;
        // `Start` follows the reading direction, and lies on the right for a text that runs from
        // the right.
        return style_.align == Right || (style_.align == Start && rightToLeft_) ? 1 : 0;
    }
    float shareAbove() const {
        using enum TextStyle::VAlign;
        return style_.valign == Top ? 0 : style_.valign == Middle ? 0.5f : 1;
    }

    // Adds all lines to the context's current path and paints nothing; the caller strokes, fills
    // or measures it.
    void trace(cairo_t* cairo) const {
        // A text taller than its box starts at the top edge and overflows below, whatever its
        // alignment.
        const float top = std::max(style_.h - height(), 0.0f) * shareAbove();
        const float scale = unitsPerPangoUnit() * PANGO_SCALE;
        for (int line = 0; line < lineCount(); ++line) {
            // The first baseline lies 0.525 + 0.36 = 0.885 ems below the top, or 17.7 units at
            // size 20.
            const float ems = static_cast<float>(line) * pitch_ + kLineHeight / 2 + kBaselineBelowMiddle;
            double x = (style_.w - widthOf(line)) * shareLeft(), baseline = top + ems * size_;
            // A baseline on a pixel boundary keeps the letters crisp.
            cairo_user_to_device(cairo, &x, &baseline);
            baseline = std::round(baseline);
            cairo_device_to_user(cairo, &x, &baseline);

            cairo_save(cairo);
            cairo_move_to(cairo, x, baseline);
            cairo_scale(cairo, scale, scale);
            pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(layout_, line));
            // Takes back the scale before the next line is placed. The path is no part of the
            // saved state, so the lines gather in it.
            cairo_restore(cairo);
        }
    }

    void setOutlineWidth(cairo_t* cairo) const {
        // A stroke is centred on the path, hence the doubling: size 50 gives a width of 9, of
        // which 4.5 show outside the letter.
        cairo_set_line_width(cairo, 2 * kOutlineWidth * size_);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    }

    static void setColor(cairo_t* cairo, Color color) {
        cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    }

    const TextStyle& style_;
    PangoLayout* layout_ = nullptr;
    float size_;
    float pitch_ = kLinePitch;
    bool rightToLeft_ = false;
    bool fits_ = false;
};

}  // namespace

// Fits one letter of each script in both weights and drops the results, so that the search for
// fonts is done before real texts need it. Each name must be known to `languageNumber`, whose
// result is dereferenced at once.
void openFonts() {
    constexpr std::pair<const char*, const char*> kSamples[] = {
        {"english", "A"},   {"arabic", "ع"},    {"hindi", "ह"},     {"thailand", "ไ"},
        {"chineses", "中"}, {"chineseT", "中"}, {"japanese", "日"}, {"korean", "한"}};
    for (const auto& [language, letter] : kSamples) {
        for (const bool bold : {false, true})
            fitText({.w = kStageRect.w, .h = kStageRect.h, .bold = bold}, letter, *languageNumber(language));
    }
}

TextFit fitText(const TextStyle& style, const std::string& text, int language) {
    return TextBlock(style, text, language).fit();
}

Rect inkOf(const TextStyle& style, const std::string& text, int language) {
    return TextBlock(style, text, language).ink();
}

// A margin for each side of the box, for outlines and letters that reach beyond it. It goes by the
// size asked for, so it is known without shaping the text.
float overhangOf(const TextStyle& style) {
    return style.size / 2;
}

Bitmap drawText(const TextStyle& style, const std::string& text, int language, Point scale,
                const PixelRect& box) {
    Bitmap bitmap(box.width(), box.height());
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.row(0)), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
        bitmap.stride());
    cairo_t* cairo = cairo_create(surface);
    // Set before the scale, so that it counts in pixels, as the box does. It brings the box's top
    // left corner to the bitmap's first pixel.
    cairo_translate(cairo, -box.left, -box.top);
    cairo_scale(cairo, scale.x, scale.y);
    TextBlock(style, text, language).draw(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return bitmap;
}

}  // namespace brindlemark
