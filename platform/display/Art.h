// What an element of the display tree draws by itself: a picture, a plate, a text, or nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Bytes.h"
#include "platform/display/Geometry.h"

namespace brindlemark {

class Catalogue;

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color rgb(std::uint32_t hex) {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex)};
    }
    bool operator==(const Color&) const = default;
};

/// A rasterised drawing, shared by every element that shows it. A painter keeps its texture while it lives.
struct Picture {
    std::string name;
    Rect bounds;   ///< what it counts as, for presses and overlaps
    Rect painted;  ///< where the bitmap lies; empty for a drawing that paints nothing
    Bytes webp;
};

struct PictureArt {
    std::shared_ptr<const Picture> picture;
    float stretchX = 1, stretchY = 1;
    Color tint;
};

/// A rounded rectangle. Several colours make a gradient from top to bottom; none, no paint.
struct PlateArt {
    float w = 0, h = 0, radius = 0;
    std::vector<Color> fill, stroke;
    float strokeWidth = 2;
    float blur = 0;
};

/// Invisible, but there for presses and overlaps.
struct AreaArt {
    float w = 0, h = 0;
};

struct TextStyle {
    enum class Align { Start, Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    float w = 0, h = 0, size = 24;
    Color color = Color::rgb(0xf4e7c8);
    bool bold = false;
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    std::optional<Color> outline;
};

struct TextArt {
    TextStyle style;
    std::string value;  ///< shown when there is no key
    std::string key;
    std::shared_ptr<const Catalogue> catalogue;
    std::optional<int> language;  ///< shown whatever the stage's language is
};

using Art = std::variant<std::monostate, PictureArt, PlateArt, AreaArt, TextArt>;

/// The box that `art` fills in its element's own units.
Rect boundsOf(const Art& art);

/// A halo behind everything that an element draws.
struct Glow {
    Color color;
    float blur = 5;

    bool operator==(const Glow&) const = default;
};

}  // namespace brindlemark
