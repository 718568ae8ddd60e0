// The painter's pixels, what it leaves unpainted, and what it keeps in memory.
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <random>

#include "platform/desktop/paint/Painter.h"
#include "platform/desktop/paint/Snapshot.h"
#include "platform/desktop/paint/SoftwareTarget.h"
#include "platform/display/Stage.h"
#include "platform/display/UpcomingPictures.h"
#include "tests/support/Pixels.h"

namespace brindlemark {
namespace {

// Written as alpha, red, green, blue from the highest byte down. On a little-endian machine they
// lie in memory as B, G, R, A, the order the WebP encoder is given below.
constexpr std::uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff, kWhite = 0xffffffff, kBlack = 0xff000000;

/// A square about the origin whose halves have these colours, not premultiplied.
PictureArt halves(int side, std::uint32_t left, std::uint32_t right, Color tint = {}) {
    // Half as many pixels again as the art's units, so a side of 40 has a 60 pixel source and is
    // scaled even when drawn at its plain size.
    Bitmap source(side * 3 / 2, side * 3 / 2);
    for (int y = 0; y < source.height; ++y) {
        std::fill_n(source.row(y), source.width, right);
        std::fill_n(source.row(y), source.width / 2, left);
    }
    // The encoder allocates this buffer. Its bytes are copied into the picture first and then
    // released with WebPFree, the library's own counterpart.
    std::uint8_t* webp = nullptr;
    const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<const std::uint8_t*>(source.row(0)),
                                                    source.width, source.height, source.stride(), &webp);
    const auto units = static_cast<float>(side);
    // Centred on the origin, so the place given to at() is the middle of the flag: side 40 at
    // (100, 100) covers 80 to 120 both ways.
    const Rect box{-units / 2, -units / 2, units, units};
    auto picture = std::make_shared<const Picture>(Picture{"halves", box, box, Bytes(webp, webp + size)});
    WebPFree(webp);
    return {.picture = std::move(picture), .tint = tint};
}

// `turn` acts about the art's own origin before the move to `place`. A mirror with a = -1 at x =
// 200 therefore stays there and only swaps the halves, which puts blue at 190.
DrawCommand at(Point place, Art art, Matrix turn = {}) {
    return {.art = std::make_shared<const Art>(std::move(art)),
            .transform = Matrix{.tx = place.x, .ty = place.y} * turn};
}

// Unlike halves(), a plate starts at its place and extends right and down from it.
PlateArt plain(float w, float h, Color color) {
    return {.w = w, .h = h, .fill = {color}};
}

TEST(Painting, TransformsAndColoursComeOutWhereTheyShould) {
    const PictureArt flag = halves(40, kRed, kBlue);
    DrawList list{at({100, 100}, flag),
                  at({200, 100}, flag, {.a = -1}),
                  at({300, 100}, flag, Matrix::about({}, 1, 1, 90)),
                  at({400, 100}, flag, {.a = 0.2f, .d = 0.2f}),
                  at({500, 100}, halves(40, kWhite, kWhite, Color::rgb(0x00ff00))),
                  at({600, 100}, PlateArt{.w = 60,
                                          .h = 60,
                                          .radius = 30,
                                          .fill = {Color::rgb(0xff0000)},
                                          .stroke = {Color{}},
                                          .strokeWidth = 6}),
                  at({700, 100}, flag),
                  at({800, 100}, flag),
                  at({900, 100}, flag),
                  at({1000, 100}, flag)};
    // These four flags differ in one property each. The clip starts at x = 700, the flag's middle,
    // so red is cut away: 699 stays black and 700 is blue.
    list[6].clip = {700, 0, 100, 720};
    list[7].alpha = 0.5f;
    list[8].brightness = 0.5f;
    list[9].glow = Glow{Color::rgb(0x00ff00), 10};

    const Bitmap picture = snapshot(list);
    // Points sit on both sides of an edge where they can. The flag scaled by 0.2 is 8 wide and
    // covers 396 to 404, so 397 is red and 405 black. At (1000, 100) the glow's green is expected,
    // not the flag's blue.
    const struct {
        int x, y;
        std::uint32_t pixel;
    } expected[] = {
        {80, 80, kRed},         {79, 80, kBlack},        {119, 119, kBlue},  {120, 119, kBlack},
        {190, 100, kBlue},      {300, 90, kRed},         {300, 110, kBlue},  {397, 100, kRed},
        {405, 100, kBlack},     {500, 100, 0xff00ff00},  {630, 130, kRed},   {630, 100, kWhite},
        {602, 102, kBlack},     {699, 100, kBlack},      {700, 100, kBlue},  {790, 100, 0xff800000},
        {890, 100, 0xff7f0000}, {1000, 100, 0xff00ff00}, {1040, 100, kBlack}};
    for (const auto& [x, y, pixel] : expected) EXPECT_EQ(picture.row(y)[x], pixel) << x << ", " << y;
    EXPECT_NE(picture.row(100)[1024], kBlack) << "a halo reaches beyond its art";
}

// The board spans x 400 to 800, so 860 lies within a halo of 110 and 1000 beyond it. The inner
// plate ends at 800 too and leaves the outline alone, so not one pixel may change even though it
// has a glow of its own. Widened to 300 it ends at 1000 and carries the halo there.
TEST(Painting, AWideHaloSurroundsTheOutlineWhateverLiesWithin) {
    const auto glowing = [](DrawList list) {
        for (DrawCommand& command : list) command.glow = Glow{Color::rgb(0xff0000), 110};
        return snapshot(list);
    };
    const DrawCommand board = at({400, 200}, plain(400, 300, {}));
    const Bitmap alone = glowing({board});
    EXPECT_NE(alone.row(350)[860], kBlack);
    EXPECT_EQ(alone.row(350)[1000], kBlack);
    EXPECT_TRUE(glowing({board, at({700, 300}, plain(100, 100, {}))}).pixels == alone.pixels);
    EXPECT_NE(glowing({board, at({700, 300}, plain(300, 100, {}))}).row(350)[1000], kBlack);
}

// The flag's right half is transparent black. Blending it with white before weighting by alpha
// would leave grey along the seam, and the odd scales and the turn make sure edges fall between
// pixels.
TEST(Painting, WhiteOnWhiteShowsNoDarkFringe) {
    const Bitmap picture =
        snapshot({at({0, 0}, plain(1280, 720, {})),
                  at({100.3f, 100}, halves(50, kWhite, 0), Matrix::about({}, 1.3f, 1.3f, 20))},
                 0.9f);
    // The projection only ranks pixels by their blue byte; min returns the whole pixel, so the
    // byte is masked out once more.
    EXPECT_GE(std::ranges::min(picture.pixels, {}, [](std::uint32_t pixel) { return pixel & 255; }) & 255,
              253u);
}

// White at alpha 128 over black gives 0xff808080. The test measures the first unbroken run of that
// value, so a seam would cut it short: at 0.95 about 381 pixels are expected, give or take 4.
TEST(Painting, AWideTranslucentPlateHasNoSeamsAtAnyScale) {
    for (const float scale : {1.0f, 0.95f, -0.73f, 1.31f}) {
        const Bitmap picture = snapshot(
            {at({640.5f, 0}, PlateArt{.w = 401, .h = 80, .radius = 20, .fill = {{255, 255, 255, 128}}},
                {.a = scale})});
        const auto* row = picture.row(40);
        const auto* inside = std::find(row, row + picture.width, 0xff808080);
        const auto* beyond =
            std::find_if(inside, row + picture.width, [](auto pixel) { return pixel != 0xff808080; });
        EXPECT_NEAR(static_cast<float>(beyond - inside), 401 * std::abs(scale), 4) << scale;
    }
}

TEST(Painting, RepaintingOnlyTheChangesGivesTheSamePictureAsPaintingAll) {
    const std::vector<Art> arts{halves(400, kRed, kBlue),
                                halves(60, 0x8000ff00, 0),
                                plain(300, 200, Color::rgb(0x336699)),
                                plain(500, 500, {0, 0, 0, 120}),
                                PlateArt{.w = 200,
                                         .h = 80,
                                         .radius = 20,
                                         .fill = {Color{}, Color::rgb(0x804020)},
                                         .stroke = {Color{}},
                                         .blur = 8},
                                TextArt{.style = {.w = 200, .h = 60, .outline = Color::rgb(0)}}};
    // A fixed seed repeats the same numbers on each run, so a failing round can be reproduced.
    std::mt19937 chance(7);
    const auto below = [&](std::size_t bound) { return chance() % bound; };
    const auto upTo = [&](float most) { return most * static_cast<float>(below(1000)) / 1000; };

    DrawList list;
    Bitmap screen(500, 333);
    SoftwareTarget target(screen);
    Painter painter;
    for (int round = 0; round < 150; ++round) {
        // Adding before choosing keeps the list from being empty at the next line, where below(0)
        // would divide by zero.
        if (list.size() < 12) list.push_back(at({upTo(1280), upTo(720)}, arts[below(arts.size())]));
        DrawCommand& command = list[below(list.size())];
        switch (below(8)) {
            case 0:
                command.transform.tx += upTo(60) - 30;
                break;
            case 1:
                command.transform =
                    command.transform * Matrix::about({}, 0.5f + upTo(1), -1, below(2) ? upTo(360) : 0);
                break;
            case 2:
                // Half of the draws exceed 1 and are cut to it, so fully opaque commands stay
                // common.
                command.alpha = std::min(upTo(2), 1.0f);
                break;
            case 3:
                command.clip = {upTo(600), upTo(300), 700, 400};
                break;
            case 4:
                command.text = std::to_string(round) + " keys";
                break;
            case 5:
                command.glow = command.glow ? std::nullopt : std::optional(Glow{});
                break;
            case 6:
                // Changes nothing but the stacking order, and nothing at all if the chosen command
                // is already the last.
                std::swap(command, list.back());
                break;
            default:
                // The reference is turned back into an index. It dangles after the erase, so
                // nothing may use `command` below the switch.
                list.erase(list.begin() + (&command - list.data()));
        }
        painter.paint(list, target);

        Bitmap whole(screen.width, screen.height);
        SoftwareTarget wholeTarget(whole);
        // A fresh painter has no earlier list to compare with and paints everything, while
        // `painter` carries its memory from round to round. An area it forgot to repaint shows up
        // as a difference.
        Painter().paint(list, wholeTarget);
        ASSERT_TRUE(std::ranges::equal(screen.pixels, whole.pixels, lookAlike)) << "round " << round;
    }
}

class PainterOnScreen : public testing::Test {
protected:
    Bitmap screen{1280, 720};
    SoftwareTarget target{screen};
    Painter painter;
};

TEST_F(PainterOnScreen, PaintsNothingForAnEqualListAndOnlyTheAreaOfAChange) {
    DrawList list{at({0, 0}, plain(1280, 720, {})), at({10, 10}, plain(20, 20, Color::rgb(0))),
                  at({600, 300}, halves(40, kRed, kBlue))};
    painter.paint(list, target);
    EXPECT_TRUE(painter.paint(list, target).empty());
    list[1].transform.tx = 15;
    // The plate covered 10 to 30 and now covers 15 to 35. The damage joins both places, given as
    // left, top, right and bottom edges, so the uncovered strip is repainted as well.
    EXPECT_EQ(painter.paint(list, target), (Damage{{10, 10, 35, 30}}));
}

TEST_F(PainterOnScreen, LoadsOtherFramesAheadAndFreesThemWithTheirLayout) {
    EventLoop loop([](const std::string& error) { ADD_FAILURE() << error; });
    Stage stage(loop);
    stage.root().addChild(
        Clip::create(stage, std::make_shared<const Layout>(Layout{
                                .children = {{.from = 2, .art = halves(200, kRed, kBlue)}}, .frames = 2})));
    painter.paint({}, target);
    painter.expect(upcomingPictures(stage.root()));
    while (painter.sprites().isLoadingAhead()) painter.sprites().loadAhead();
    const std::size_t loaded = painter.sprites().bytes();
    // The source is 300 pixels square, but the sprite is held at its drawn size of 200, four bytes
    // a pixel: 160000 bytes.
    EXPECT_EQ(loaded, 200u * 200 * 4);

    stage.root().children().front()->gotoAndStop(2);
    DrawList list;
    appendDrawing(stage, list);
    painter.paint(std::move(list), target);
    // The art is centred on the corner of the screen, so only its lower right quarter shows, and
    // that is blue. The unchanged byte count below means that the sprite loaded ahead was the one
    // used.
    EXPECT_EQ(screen.row(50)[50], kBlue);
    EXPECT_EQ(painter.sprites().bytes(), loaded);

    loop.dispatch([&] { stage.root().removeChildren(); });
    painter.paint({}, target);
    EXPECT_EQ(painter.sprites().bytes(), 0u);
}

// At four bytes a pixel one text takes 960000 bytes, so keeping all 40 would need 38.4 million
// against a limit of 20971520. Older texts have to be dropped along the way.
TEST_F(PainterOnScreen, AnEverChangingTextStaysWithinTheBudget) {
    DrawList list{at({0, 0}, TextArt{.style = {.w = 600, .h = 400}})};
    for (int second = 0; second < 40; ++second) {
        list[0].text = std::to_string(second);
        painter.paint(list, target);
    }
    EXPECT_LT(painter.sprites().bytes(), 20u << 20);
}

}  // namespace
}  // namespace brindlemark
