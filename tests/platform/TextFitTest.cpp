// Texts wrap, then shrink, and have their glyphs in every script.
#include <gtest/gtest.h>

#include "platform/desktop/paint/Texts.h"
#include "platform/text/Language.h"

namespace brindlemark {
namespace {

/// The columns between which a text has painted.
std::pair<int, int> inkSpan(const TextStyle& style, const std::string& text, int language) {
    const Bitmap bitmap =
        drawText(style, text, language, {1, 1}, PixelRect::nearest({0, 0, style.w, style.h}));
    // The span starts inside out, so the first inked pixel sets both ends: ink in column 5 alone
    // gives 5 and 5. A text without ink returns the bitmap's width and 0.
    std::pair span{bitmap.width, 0};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.row(y)[x] != 0) span = {std::min(span.first, x), std::max(span.second, x)};
        }
    }
    return span;
}

TEST(TextFitting, WrapsFirstThenShrinksAndBreaksAWordOnlyAsALastResort) {
    const struct {
        const char* text;
        float w, h;
        int lines;
        bool shrunk, fits;
    } cases[] = {
        {"Open the door", 300, 30, 1, false, true},         {"Open the door", 110, 70, 2, false, true},
        {"Open the door", 110, 30, 1, true, true},          {"Schlüsselanhänger", 140, 200, 1, true, true},
        {"열쇠를찾으세요", 110, 200, 1, true, true},        {"Schlüsselanhänger", 60, 200, 2, true, false},
        {"one\ntwo\nthree\nfour", 300, 30, 4, true, false},
    };
    // At width 110 the same words take two lines if the height is 70, but shrink to one line if it
    // is 30. The long word shrinks to stay whole at 140. At 60 it is broken in two, and that
    // counts as not fitting, as do four forced lines in a height of 30.
    for (const auto& [text, w, h, lines, shrunk, fits] : cases) {
        SCOPED_TRACE(testing::Message() << text << " in " << w << " x " << h);
        const TextFit fit = fitText({.w = w, .h = h, .size = 24}, text, kEnglish);
        EXPECT_EQ(fit.lines, lines);
        EXPECT_EQ(fit.size < 24, shrunk);
        EXPECT_EQ(fit.fits, fits);
    }
}

TEST(TextFitting, EveryScriptHasItsGlyphsAndWrapsEvenWithoutSpaces) {
    const std::pair<const char*, const char*> samples[] = {
        {"arabic", "ابحث عن 3 مفاتيح في Brindlemark"},
        {"hindi", "कमरे से बाहर निकलने की चाबी ढूँढ़िए"},
        {"thailand", "ค้นหากุญแจเพื่อออกจากห้องนี้ให้ได้"},
        {"chineses", "找到钥匙，然后打开这个房间的门。"},
        {"chineseT", "找到鑰匙，然後打開這個房間的門。"},
        {"japanese", "鍵を見つけて、この部屋から脱出しよう。"},
        {"korean", "열쇠를 찾아 이 방에서 탈출하세요"},
        {"greek", "Βρες το κλειδί της πόρτας"},
        {"russian", "Найдите ключ от двери"},
        {"vietnamese", "Hãy tìm chiếc chìa khóa để mở cửa"},
    };
    for (const auto& [language, text] : samples) {
        // The language number is used unchecked, so each name in the table must be one that
        // languageNumber knows.
        const TextFit fit = fitText({.w = 180, .h = 200, .size = 24}, text, *languageNumber(language));
        EXPECT_EQ(fit.missingGlyphs, 0) << language;
        // The full size together with more than one line shows that the text was wrapped and not
        // shrunk. The Thai, Chinese and Japanese samples have no spaces to break at.
        EXPECT_EQ(fit.size, 24) << language;
        EXPECT_GT(fit.lines, 1) << language;
    }
    // A private use character and a byte that is not valid UTF-8 are counted as missing glyphs and
    // do not make the call fail.
    EXPECT_GT(fitText({.w = 180, .h = 40}, "\U0010FFF0 \xff", kEnglish).missingGlyphs, 0);
}

TEST(TextFitting, StartIsTheSideThatTheWordsAreReadFrom) {
    const TextStyle style{.w = 400, .h = 40, .align = TextStyle::Align::Start};
    const int arabic = *languageNumber("arabic");
    // The middle of the box is 200. Both samples open with a digit, which has no strong direction
    // of its own, so the side must come from the language or the letters that follow.
    EXPECT_GT(inkSpan(style, "3 مفاتيح", arabic).first, 200);
    EXPECT_LT(inkSpan(style, "3 keys!", arabic).second, 200);
}

}  // namespace
}  // namespace brindlemark
