/*
 * Draws bitmaps as textured quads through an SDL renderer, which it owns. draw() finds or uploads
 * the bitmap's texture, places the corners by the blit's matrix and clips to its area; present()
 * shows the result and then drops textures of expired bitmaps. The map holds weak pointers, so it
 * keeps no bitmap alive. A kept texture is not uploaded again, so a bitmap's pixels must not
 * change once it has been drawn.
 */
#include "platform/desktop/paint/GpuTarget.h"

#include <SDL.h>

#include <array>
#include <string_view>

namespace brindlemark {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;
constexpr std::array<std::string_view, 4> kEmulators{"llvmpipe", "softpipe", "SWR", "Software"};
// The corners of a unit square serve as texture coordinates and, multiplied by the bitmap's size,
// as positions.
constexpr std::array<SDL_FPoint, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array<int, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};

// The colours already contain their alpha, so the source factor is one. SDL's ordinary blend mode
// would multiply by alpha again and darken soft edges.
SDL_BlendMode premultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

std::unique_ptr<GpuTarget> GpuTarget::create(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return renderer ? std::make_unique<GpuTarget>(renderer) : nullptr;
}

GpuTarget::~GpuTarget() {
    // SDL_DestroyRenderer also destroys the renderer's textures, so the map's deleters have to run
    // before it.
    textures_.clear();
    SDL_DestroyRenderer(renderer_);
}

bool GpuTarget::isEmulated() const {
    // glGetString needs a current OpenGL context. Where SDL draws through another interface there
    // is none, and the answer is false.
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString && SDL_GL_GetCurrentContext() ? getString(kGlRenderer) : nullptr;
    return name &&
           std::ranges::any_of(kEmulators, [card = std::string_view(name)](std::string_view emulator) {
               return card.find(emulator) != card.npos;
           });
}

PixelRect GpuTarget::extent() const {
    PixelRect whole;
    SDL_GetRendererOutputSize(renderer_, &whole.right, &whole.bottom);
    return whole;
}

void GpuTarget::clear(const PixelRect& area) {
    clipTo(area);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The fill obeys the clip rectangle, whereas SDL_RenderClear would ignore it and blacken the
    // whole target.
    SDL_RenderFillRect(renderer_, nullptr);
}

void GpuTarget::draw(const BitmapPtr& bitmap, const Blit& blit) {
    SDL_Texture* texture = textureOf(bitmap);
    if (!texture) return;
    // Premultiplied colours must fade along with alpha, so grey contains both factors: alpha 0.5
    // and brightness 0.5 give grey 63 and alpha 127.
    const auto grey = static_cast<Uint8>(255 * blit.alpha * blit.brightness);
    const SDL_Color color{grey, grey, grey, static_cast<Uint8>(255 * blit.alpha)};
    std::array<SDL_Vertex, kCorners.size()> vertices{};
    std::ranges::transform(kCorners, vertices.begin(), [&](SDL_FPoint corner) {
        const Point place = blit.matrix.apply(Point{corner.x * static_cast<float>(bitmap->width),
                                                    corner.y * static_cast<float>(bitmap->height)});
        return SDL_Vertex{{place.x, place.y}, color, corner};
    });
    clipTo(blit.area);
    SDL_RenderGeometry(renderer_, texture, vertices.data(), vertices.size(), kTwoTriangles.data(),
                       kTwoTriangles.size());
}

void GpuTarget::present() {
    SDL_RenderPresent(renderer_);
    // An expired key still holds its control block, and the map orders by that block, so a new
    // bitmap cannot be taken for one that has gone.
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
}

SDL_Texture* GpuTarget::textureOf(const BitmapPtr& bitmap) {
    if (const auto kept = textures_.find(bitmap); kept != textures_.end()) return kept->second.get();
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             bitmap->width, bitmap->height);
    SDL_UpdateTexture(texture, nullptr, bitmap->row(0), bitmap->stride());
    SDL_SetTextureBlendMode(texture, premultipliedOver());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures_.emplace(bitmap, Texture(texture, &SDL_DestroyTexture));
    return texture;
}

void GpuTarget::clipTo(const PixelRect& area) {
    const SDL_Rect clip{area.left, area.top, area.width(), area.height()};
    SDL_RenderSetClipRect(renderer_, &clip);
}

}  // namespace brindlemark
