// Paints with the graphics card, through SDL's renderer.
#pragma once

#include <map>

#include "platform/desktop/paint/PaintTarget.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace brindlemark {

class GpuTarget : public PaintTarget {
public:
    /// Null when the window can have no accelerated renderer.
    static std::unique_ptr<GpuTarget> create(SDL_Window* window);

    explicit GpuTarget(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GpuTarget() override;

    /// Whether the "card" is only a program on the processor, which is slower and far larger than our own.
    bool isEmulated() const;

    PixelRect extent() const override;
    bool isAccelerated() const override { return true; }
    void clear(const PixelRect& area) override;
    void draw(const BitmapPtr& bitmap, const Blit& blit) override;
    /// Shows the frame, and frees the textures whose bitmaps have gone.
    void present();

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    SDL_Texture* textureOf(const BitmapPtr& bitmap);
    void clipTo(const PixelRect& area);

    SDL_Renderer* renderer_;
    std::map<std::weak_ptr<const Bitmap>, Texture, std::owner_less<>> textures_;
};

}  // namespace brindlemark
