/*
 * Works out which bitmap a draw command needs and where it goes on the screen. `Projection::place`
 * gets a sprite from `spriteFor`, at one of a few fixed scales, and leaves what remains of the
 * scaling to the placement's matrix. `Sprite::box` ties the two together: it fixes the size of the
 * bitmap and the origin that the matrix counts from. `Sprite::key` names the result for a cache.
 * `dropHiddenHalos` works apart from these, on a whole list.
 */
#include "platform/desktop/paint/Sprite.h"

#include <array>

#include "platform/desktop/paint/PictureDecoder.h"
#include "platform/desktop/paint/Plates.h"
#include "platform/desktop/paint/Texts.h"

namespace brindlemark {
namespace {

// An element that grows or shrinks is drawn from a few sizes of sprite, and not from a new one each frame.
constexpr std::array kScaleSteps{0.125f, 0.25f, 0.5f, 1.0f, kPackedScale, 3.0f};
// How far a step may be magnified before the next is taken: 0.5 serves scales up to 0.56.
constexpr float kMostMagnified = 1.12f;
/// Larger art is only ever stretched: a finer sprite would take too long to make.
constexpr float kLargestRefinedArea = 320 * 320;
constexpr int kLongestSide = 8192;
constexpr int kNarrowestStretched = 64;
constexpr float kHaloReach = 1.5f;
/// A halo that is blurred over more units is made smaller and stretched, which cannot be seen.
constexpr float kWidestBlur = 24;
constexpr float kNegligible = 1e-4f;

Rect grown(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.w + 2 * margin, rect.h + 2 * margin};
}

// In the art's own units, with whatever sticks out of its nominal bounds. An empty result means
// that nothing is painted, and `place` and `box` both stop there.
Rect paintedBy(const Art& art) {
    if (const auto* picture = std::get_if<PictureArt>(&art)) {
        return Matrix{.a = picture->stretchX, .d = picture->stretchY}.apply(picture->picture->painted);
    }
    if (const auto* plate = std::get_if<PlateArt>(&art)) {
        return boundsOf(art).empty() ? Rect{} : grown(boundsOf(art), overhangOf(*plate));
    }
    const auto* text = std::get_if<TextArt>(&art);
    return text && text->style.size > 0 ? grown(boundsOf(art), overhangOf(text->style)) : Rect{};
}

// The result must be one of `kScaleSteps`, because `stepFor` looks for it by equality.
float largestStepFor(const Art& art) {
    const Rect painted = paintedBy(art);
    if (painted.w * painted.h > kLargestRefinedArea) return 1;
    return std::holds_alternative<PictureArt>(art) ? kPackedScale : kScaleSteps.back();
}

float stepFor(float scale, float largest) {
    return *std::ranges::find_if(
        kScaleSteps, [&](float step) { return step == largest || scale <= step * kMostMagnified; });
}

/// Puts a bitmap that keeps its size onto whole pixels, where it stays sharp and is merely copied.
Matrix snapped(Matrix matrix) {
    // The tolerance absorbs rounding errors from multiplying matrices; anything truly turned or
    // skewed is left alone.
    if (std::abs(matrix.b) > kNegligible || std::abs(matrix.c) > kNegligible) return matrix;
    matrix.b = matrix.c = 0;
    if (std::abs(std::abs(matrix.a) - 1) > kNegligible || std::abs(std::abs(matrix.d) - 1) > kNegligible)
        return matrix;
    // Adding a half and flooring rounds ties the same way on both sides of zero, 2.5 to 3 and -2.5
    // to -2, where `std::round` would send the second to -3. A mirrored bitmap keeps its sign of
    // -1.
    return {std::round(matrix.a),        0, 0, std::round(matrix.d), std::floor(matrix.tx + 0.5f),
            std::floor(matrix.ty + 0.5f)};
}

// Errs towards false: a text or a plate that is not plain never counts as opaque, even if it
// happens to cover its bounds.
bool isOpaque(const Art& art) {
    if (const auto* plate = std::get_if<PlateArt>(&art))
        return isPlain(*plate) && plate->fill.front().a == 255;
    const auto* picture = std::get_if<PictureArt>(&art);
    return picture && picture->tint.a == 255 && isOpaque(*picture->picture);
}

Matrix stretchOver(const PixelRect& screen) {
    return {.a = static_cast<float>(screen.width()) / kStageRect.w,
            .d = static_cast<float>(screen.height()) / kStageRect.h};
}

PixelRect pixelsUnder(const PixelRect& span, const Matrix& matrix) {
    const auto corner = [&](int x, int y) {
        return matrix.apply(Point{static_cast<float>(x), static_cast<float>(y)});
    };
    // From the corners, so that spans which meet have bounds which meet.
    if (isUpright(matrix))
        return PixelRect::between(corner(span.left, span.top), corner(span.right, span.bottom));
    const Rect rect{static_cast<float>(span.left), static_cast<float>(span.top),
                    static_cast<float>(span.width()), static_cast<float>(span.height())};
    // A turned shape gets the box around it, and a pixel more on each side for its smoothed edge.
    return PixelRect::around(matrix.apply(rect)).grown(1, 1);
}

/// A sprite, and the part of the whole that it is stretched over.
struct Piece {
    Sprite sprite;
    PixelRect span;
};

/// A wide plate is kept as its two sides and one column of its middle: a tenth of the memory and the time.
std::vector<Piece> piecesOf(const Sprite& whole) {
    const PixelRect box = whole.box();
    const auto* plate = std::get_if<PlateArt>(whole.art.get());
    // The pair of zeros marks a sprite that must not be cut. It fails the width test below, and
    // the whole comes back as one piece.
    const auto [from, to] =
        plate && !isPlain(*plate) && !whole.glow ? evenColumns(*plate, whole.scale()) : std::pair(0, 0);
    if (to - from < kNarrowestStretched) return {{whole, box}};
    const auto piece = [&](int left, int right, int columns) {
        Piece part{whole, {left, box.top, right, box.bottom}};
        // The columns say what is in the bitmap, the span what it covers. With a box from 0 to 300
        // and even columns from 20 to 280, the pieces hold columns 0 to 20, 20 to 21 and 280 to
        // 300, and the middle one is stretched over 260 pixels: 41 columns are drawn for 300.
        part.sprite.columns = {left, left + columns};
        return part;
    };
    return {piece(box.left, from, from - box.left), piece(from, to, 1), piece(to, box.right, box.right - to)};
}

// Collects the raw bytes of values into a string. Keys hold addresses, so they mean something only
// within one run of the program. A type with padding must not be added whole, since its unused
// bytes could differ between equal values.
class KeyWriter {
public:
    std::string key;

    template <class... Values>
    void add(const Values&... values) {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): a pointer counts by its address
        (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }
    void addColors(const std::vector<Color>& colors) {
        // The count comes first so that neighbouring lists cannot run together: two fills and one
        // stroke must differ from one fill and two strokes.
        add(colors.size());
        for (const Color& color : colors) add(color);
    }

    void operator()(const PictureArt& art) { add(art.picture.get(), art.stretchX, art.stretchY, art.tint); }
    void operator()(const PlateArt& art) {
        add(art.w, art.h, art.radius, art.strokeWidth, art.blur);
        addColors(art.fill);
        addColors(art.stroke);
    }
    void operator()(const TextArt& art) {
        const TextStyle& style = art.style;
        add(style.w, style.h, style.size, style.color, style.bold, style.align, style.valign,
            style.outline.has_value(), style.outline.value_or(Color{}));
    }
    void operator()(const auto&) {}
};

}  // namespace

PixelRect Sprite::box() const {
    const Rect painted = Matrix{.a = scale().x, .d = scale().y}.apply(paintedBy(*art));
    if (painted.empty()) return {};
    PixelRect box = PixelRect::nearest(painted);
    // A thin shape may round to no width at all, and is kept at one pixel; a huge one stops at
    // `kLongestSide`. The left and top edges stay where they are.
    box.right = box.left + std::clamp(box.width(), 1, kLongestSide);
    box.bottom = box.top + std::clamp(box.height(), 1, kLongestSide);
    // A cut sprite has no halo margin to add, because `piecesOf` leaves glowing sprites whole.
    if (columns) return {columns->first, box.top, columns->second, box.bottom};
    if (!glow) return box;
    const auto margin = [this](float pixelsPerUnit) {
        // A blur of 10 units at 2 pixels to the unit gives 10 * 1.5 * 2 = 30 pixels on each side.
        // A negative blur counts as none.
        return static_cast<int>(std::ceil(std::max(glow->blur, 0.0f) * kHaloReach * pixelsPerUnit));
    };
    return box.grown(margin(scale().x), margin(scale().y));
}

std::string Sprite::key() const {
    KeyWriter writer;
    const Glow halo = glow.value_or(Glow{});
    // Whether there is a glow is written apart from its values, so that no glow differs from a
    // default one. The text has no fixed length and goes last, where it cannot be mistaken for
    // another field.
    writer.add(art->index(), scale(), columns.value_or(std::pair(0, 0)), language, glow.has_value(),
               halo.color, halo.blur);
    std::visit(writer, *art);
    return writer.key + text;
}

// Remembers the latest opaque, upright, glowing command and drops later ones with the same glow
// that lie within it. A command without glow ends the run.
void dropHiddenHalos(DrawList& list) {
    const DrawCommand* solid = nullptr;
    const auto shapeOf = [](const DrawCommand& command) {
        return PixelRect::nearest(command.transform.apply(paintedBy(*command.art)));
    };
    for (DrawCommand& command : list) {
        if (solid && command.glow == solid->glow && shapeOf(*solid).covers(shapeOf(command))) {
            // Only marked here and erased after the loop, as erasing now could move the command
            // that `solid` points to.
            command.art = nullptr;
        } else if (!command.glow) {
            solid = nullptr;
        } else if (command.alpha >= 1 && isUpright(command.transform) && isOpaque(*command.art)) {
            solid = &command;
        }
    }
    std::erase_if(list, [](const DrawCommand& command) { return !command.art; });
}

Sprite Projection::spriteFor(const DrawCommand& command) const {
    const Matrix stretch = stretchOver(screen);
    const Matrix& own = command.transform;
    Sprite sprite{command.art, command.text, command.language, command.glow, {stretch.a, stretch.d}};
    const auto* plate = std::get_if<PlateArt>(command.art.get());
    if (plate && isPlain(*plate) && isUpright(own) && !command.glow) {
        // The art's width times 1 / w is one pixel, whatever the plate's size. The matrix in
        // `place` stretches that pixel back over the whole area.
        sprite.fullScale = {1 / plate->w, 1 / plate->h};  // a single pixel
        return sprite;
    }
    const float largest = largestStepFor(*command.art);
    // The lengths of the transformed axes, so that turning an element does not change its sprite:
    // a quarter turn has a = 0 and b = 1, and still a scale of 1.
    sprite.step = {stepFor(std::hypot(own.a, own.b), largest), stepFor(std::hypot(own.c, own.d), largest)};
    // A blur of 80 at step 1 is halved to 40 and then 20, which leaves a step of 0.25. Both axes
    // are halved together to keep their proportion.
    while (sprite.glow && sprite.glow->blur * std::min(sprite.step.x, sprite.step.y) > kWidestBlur)
        sprite.step = {sprite.step.x / 2, sprite.step.y / 2};
    if (sprite.picture())
        sprite.fullScale = {std::min(stretch.a, finestPicture), std::min(stretch.d, finestPicture)};
    return sprite;
}

std::vector<Placement> Projection::place(const DrawCommand& command) const {
    if (paintedBy(*command.art).empty()) return {};
    const Sprite sprite = spriteFor(command);
    const Matrix stretch = stretchOver(screen);
    // Dividing by the sprite's scale takes out what its bitmap already contains. With a stretch of
    // 2, an own scale of 0.5 and a sprite made at scale 1, the factor is 2 * 0.5 / 1 = 1, and
    // `snapped` can put it on whole pixels.
    const Matrix toScreen =
        snapped(stretch * command.transform * Matrix{.a = 1 / sprite.scale().x, .d = 1 / sprite.scale().y});
    const bool upright = isUpright(toScreen);
    const PixelRect clip = PixelRect::nearest(stretch.apply(command.clip)).intersected(screen);
    // A turned bitmap fades at its edge, and so never hides all of its bounds.
    const bool opaque = upright && command.alpha >= 1 && !command.glow && isOpaque(*command.art);

    std::vector<Placement> placements;
    for (const auto& [piece, span] : upright ? piecesOf(sprite) : std::vector{Piece{sprite, sprite.box()}}) {
        // Leads from the piece's own pixels, which start at zero, to its place in the whole
        // sprite. The factor across is 1 except where a single column is stretched. The vertical
        // size is the same in both.
        const Matrix toSpan{.a = static_cast<float>(span.width()) / static_cast<float>(piece.box().width()),
                            .tx = static_cast<float>(span.left),
                            .ty = static_cast<float>(span.top)};
        const PixelRect bounds = pixelsUnder(span, toScreen).intersected(clip);
        if (!bounds.empty()) placements.push_back({piece, toScreen * toSpan, bounds, opaque});
    }
    return placements;
}

}  // namespace brindlemark
