/*
 * Opens an SDL window and brings each draw list to it, along one of two paths chosen once in open.
 * With a usable card the painter draws to it and the result is presented; otherwise it draws into
 * the window's surface, or into a back buffer that is converted into that surface. Both paths
 * share the painter and return the damaged areas, from which show counts its pixels.
 */
#include "platform/desktop/GameWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <unistd.h>

#include <array>
#include <utility>

#include "platform/desktop/paint/GpuTarget.h"
#include "platform/desktop/paint/SoftwareTarget.h"

namespace brindlemark {
namespace {

constexpr int kIconSide = 128;
constexpr int kSmallestWidth = 480, kSmallestHeight = 270;
constexpr int kUsualRefreshRate = 60;
/// Of a display that is much larger than the stage, the window starts with this share.
constexpr float kShareOfLargeDisplay = 2.0f / 3;
constexpr std::array kGraphicsDevices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it and
// keep its size.
Surface surfaceOver(Bitmap& bitmap, SDL_PixelFormatEnum format) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.row(0), bitmap.width, bitmap.height, 32,
                                               bitmap.stride(), format),
            &SDL_FreeSurface};
}

bool videoDriverIs(std::string_view name) {
    return name == SDL_GetCurrentVideoDriver();
}

// One existing path is enough to make a card worth trying. Whether it is a real one is settled
// later, by isEmulated.
bool mayHaveCard() {
    return std::ranges::any_of(kGraphicsDevices,
                               [](const char* device) { return access(device, F_OK) == 0; });
}

// The scale is the largest that fits, cut to two thirds but not below 1 unless the display itself
// is too small. With room for 3 times the stage it is 2; with room for 1.2 times, 0.8 is raised to
// 1; with room for 0.8 times it stays 0.8. If the bounds cannot be read, the display counts as
// stage-sized and the scale is 1.
SDL_Window* createWindow(const std::string& title) {
    SDL_Rect display{0, 0, static_cast<int>(kStageRect.w), static_cast<int>(kStageRect.h)};
    SDL_GetDisplayUsableBounds(0, &display);
    const float most =
        std::min(static_cast<float>(display.w) / kStageRect.w, static_cast<float>(display.h) / kStageRect.h);
    const float scale = std::min(most, std::max(1.0f, most * kShareOfLargeDisplay));
    const PixelRect size = PixelRect::nearest(Matrix{.a = scale, .d = scale}.apply(kStageRect));
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width(),
                            size.height(),
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

// Divides each colour by alpha, rounding down: 0x80400000 has alpha 128 and red 64, and 64 * 255 /
// 128 gives 127, so the result is 0x807F0000. Zero alpha skips the loop, which would divide by it,
// and yields 0.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t result = alpha << 24;
    for (int shift = 0; alpha > 0 && shift < 24; shift += 8)
        result |= (pixel >> shift & 255) * 255 / alpha << shift;
    return result;
}

}  // namespace

GameWindow::GameWindow(const std::string& title) {
    // Hints come before open, because SDL reads some of them only while the video system starts.
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!open(title)) failure_ = SDL_GetError();
}

GameWindow::~GameWindow() {
    // The card is built on the window, so it goes first. Left to the member's own destructor, it
    // would end only after SDL_Quit.
    card_.reset();
    SDL_FreeCursor(hand_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool GameWindow::open(const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Left to itself, SDL would run the game where nobody can see it.
    if ((videoDriverIs("offscreen") || videoDriverIs("dummy")) && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Sets the text that the constructor then copies into failure_. A driver that was asked
        // for by hint is let through, even one without a display.
        SDL_SetError("there is no display");
        return false;
    }
    // Keeps SDL from backing the window's surface with a renderer of its own, which would load a
    // graphics driver for painting in memory.
    if (videoDriverIs("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    window_ = createWindow(title);
    if (window_ && mayHaveCard()) card_ = GpuTarget::create(window_);
    // An emulated card is given up, and memory painting starts on a fresh window. Should this
    // second creation fail, the null check below catches it as it does the first.
    if (card_ && card_->isEmulated()) {
        card_.reset();
        SDL_DestroyWindow(window_);
        window_ = createWindow(title);
    }
    if (!window_) return false;

    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    SDL_StopTextInput();
    SDL_ShowWindow(window_);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    return true;
}

std::size_t GameWindow::show(DrawList list) {
    std::size_t pixels = 0;
    for (const PixelRect& area : card_ ? showOnCard(std::move(list)) : showFromMemory(std::move(list)))
        pixels += area.area();
    return pixels;
}

Damage GameWindow::showOnCard(DrawList list) {
    Damage damage = painter_.paint(std::move(list), *card_);
    // An unchanged picture is not presented again.
    if (!damage.empty()) card_->present();
    return damage;
}

Damage GameWindow::showFromMemory(DrawList list) {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return {};
    const Uint32 format = screen->format->format;
    // In these two formats the painter can write straight into the window's surface. Any other
    // needs the back buffer, which is made anew whenever the surface's size differs.
    const bool direct = format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
    if (!direct && (backBuffer_.width != screen->w || backBuffer_.height != screen->h))
        backBuffer_ = {screen->w, screen->h};
    SoftwareTarget target = direct ? SoftwareTarget(static_cast<std::uint32_t*>(screen->pixels), screen->w,
                                                    screen->h, screen->pitch)
                                   : SoftwareTarget(backBuffer_);
    Damage damage = painter_.paint(std::move(list), target);

    std::vector<SDL_Rect> rects;
    for (const PixelRect& area : damage) {
        // The same rectangle serves as source and destination, since the back buffer and the
        // screen share one coordinate system. Only damaged areas are converted and sent.
        SDL_Rect& rect = rects.emplace_back(SDL_Rect{area.left, area.top, area.width(), area.height()});
        if (!direct)
            SDL_BlitSurface(surfaceOver(backBuffer_, SDL_PIXELFORMAT_XRGB8888).get(), &rect, screen, &rect);
    }
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    return damage;
}

void GameWindow::setIcon(std::shared_ptr<const Picture> picture) {
    Bitmap icon = PictureDecoder(std::move(picture), kIconSide, kIconSide).finish();
    // Decoded pixels have their colours multiplied by alpha, while SDL expects them plain.
    std::ranges::transform(icon.pixels, icon.pixels.begin(), unpremultiplied);
    // SDL converts the icon into a copy of its own, so the bitmap may end with this method.
    SDL_SetWindowIcon(window_, surfaceOver(icon, SDL_PIXELFORMAT_ARGB8888).get());
}

void GameWindow::setHandCursor(bool hand) {
    if (std::exchange(handShown_, hand) != hand) SDL_SetCursor(hand ? hand_ : SDL_GetDefaultCursor());
}

Matrix GameWindow::toStage() const {
    int width = 1, height = 1;
    // This size is in window coordinates, like the mouse's, and not in pixels, which differ on a
    // high-density display. Each axis has its own scale: a window twice as wide as the stage gives
    // a = 0.5, whatever its height.
    SDL_GetWindowSize(window_, &width, &height);
    return {.a = kStageRect.w / static_cast<float>(width), .d = kStageRect.h / static_cast<float>(height)};
}

Time GameWindow::refreshPeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    // The rate stays 0 when the query fails or the display does not tell it; 60 then gives about
    // 16.7 ms, where 144 would give 6.9 ms.
    return Time(1s) / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

std::optional<int> GameWindow::eventSocket() const {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo system{};
    // SDL refuses the query unless the version is filled in first.
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window_, &system) && system.subsystem == SDL_SYSWM_X11) {
        return ConnectionNumber(system.info.x11.display);
    }
#endif
    return std::nullopt;
}

}  // namespace brindlemark
