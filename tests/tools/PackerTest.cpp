/*
 * Packs small sets of source files written as strings and checks the expressions, layouts, texts,
 * drawings, sounds, error messages and cache that result. Tests hand a map from path to content to
 * TestSources, then call open() to look into the package or pack() to compare whole results.
 * Sources with a mistake go through complaintAbout, which turns the exception into its message.
 * layoutWith and drawing supply the surrounding XML, so the line numbers expected of a mistake
 * depend on their line breaks.
 */
#include <gmock/gmock.h>
#include <webp/decode.h>

#include <filesystem>

#include "platform/text/Catalogue.h"
#include "tests/support/TestSources.h"
#include "tools/packer/Expression.h"
#include "tools/packer/Packer.h"

namespace brindlemark {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Files = std::map<std::string, std::string>;

/// `content` starts on line 2, inside the exported symbol "main" of 10 frames. `others` follow on the next
/// line.
std::string layoutWith(const std::string& content, const std::string& others = "") {
    return "<layout><symbol name='main' export='true' frames='10'>\n" + content + "\n</symbol>" + others +
           "</layout>";
}

std::string drawing(const std::string& viewBox, const std::string& content) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + viewBox + "'>" + content + "</svg>";
}

// Gives the message of the error that packing throws, or a text that contains none of the expected
// complaints, so that sources wrongly accepted fail the match. Exceptions of other kinds pass
// through and fail the test.
std::string complaintAbout(const Files& files) {
    try {
        TestSources(files).pack("Test");
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no complaint";
}

/// The bitmap's colour at a point given in the drawing's units.
Color colorAt(const Picture& picture, Point point) {
    int width = 0, height = 0;
    std::uint8_t* pixels = WebPDecodeRGBA(picture.webp.data(), picture.webp.size(), &width, &height);
    // The bitmap covers only the painted box, at 1.5 pixels a unit, so the point is counted from
    // that box's corner. A box {120, 120, 100, 160} gives 150 x 240 pixels, and the point {130,
    // 130} falls on pixel (15, 15), at byte (15 * 150 + 15) * 4 = 9060. The point must lie inside
    // the box, short of its right and bottom edges.
    const Rect& box = picture.painted;
    EXPECT_NEAR(width, box.w * 1.5, 0.01);
    const int x = (point.x - box.x) / box.w * width, y = (point.y - box.y) / box.h * height;
    const std::uint8_t* pixel = pixels + (y * width + x) * 4;
    const Color color{pixel[0], pixel[1], pixel[2], pixel[3]};
    WebPFree(pixels);
    return color;
}

TEST(PackerTest, RefusesASourceFolderThatIsNotThere) {
    const TemporaryFolder folder;
    EXPECT_THROW(packFiles({.name = "Test", .folders = {folder.path() + "/misspelt"}}), std::runtime_error);
}

TEST(PackerTest, EvaluatesExpressions) {
    // Parameters are texts: `n` compares as the number 7, while `code` keeps its zeros when put in
    // as it stands. With w = 240, -w/2+16 is -120 + 16 = -104; with n = 7, floor(6/4) is 1 and 7%4
    // is 3. Equal operators group from the left, angles are in degrees, comparisons give 1 or 0,
    // and {{ stands for a plain brace.
    const Parameters parameters{{"w", "240"}, {"n", "7"}, {"icon", "star"}, {"none", ""}, {"code", "007"}};
    const std::pair<const char*, const char*> cases[] = {
        {"{-w/2+16}", "-104"},
        {"{10-4-3} {24/4/2} {2+3*4} {(2+3)*4}", "3 3 14 20"},
        {"mov{floor((n-1)/4)}_{n%4}", "mov1_3"},
        {"{min(n, 3)} {max(n,3,9)} {cos(90)} {sin(30)*3}", "3 9 0 1.5"},
        {"{n==7}{n!=7}{n<7}{n<=7}{n>7}{n>=7.5}", "100100"},
        {"{icon=='star'}{icon==none}", "10"},
        {"icons#{icon}{none} {code} {{count}", "icons#star 007 {count}"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(substitute(text, parameters, {}), value) << text;
}

TEST(PackerTest, WritesOutInstancesIncludesAndRepeats) {
    const auto package = TestSources({{"layouts/a.xml", layoutWith(R"(
        <repeat var="word" in="key star" index="n">
          <clip name="{word}" symbol="tile" w="{n*10}" x="{n}" frames="{n+2}"><area name="own{n}" w="1" h="1"/></clip>
        </repeat>
        <repeat var="n" from="1" to="3"><area name="odd{n}" if="{n%2}" unless="{n==1}" w="1" h="1"/></repeat>
        <include symbol="tile" w="8" h="5"/>)",
                                                                   R"(
        <symbol name="tile" params="w h={w*2} fill='#ff0000 #00ff0080'" frames="2" play="true">
          <label name="lit" at="2"/>
          <rect name="face" w="{w}" h="{h}" fill="{fill}" from="lit"/>
        </symbol>)")}}).open();

    ASSERT_EQ(package->symbols.size(), 1u) << "a template is not exported";
    const Layout& main = *package->symbols.at("main");
    std::vector<std::string> names;
    for (const Layout& child : main.children) names.push_back(child.name);
    // In the second repeat `unless` drops n = 1 and `if` drops n = 2, since 2%2 is 0, which leaves
    // odd3. The include adds no clip of its own: the template's `face` becomes a child of main,
    // and its label comes along, but not its `play`.
    ASSERT_THAT(names, ElementsAre("key", "star", "odd3", "face"));
    EXPECT_EQ(main.labels.at(0).name, "lit");
    EXPECT_FALSE(main.play);

    const Layout& star = main.children[1];
    // The index counts from 1, so star has n = 2: x = 2, w = 20 and 2 + 2 = 4 frames, which
    // override the template's 2. `play` comes from the template.
    EXPECT_EQ(std::tuple(star.symbol, star.pose.x, star.frames, star.play), std::tuple("tile", 2, 4, true));
    EXPECT_EQ(star.children.at(0).from, 2);
    EXPECT_EQ(star.children.at(1).name, "own2");
    const auto& face = std::get<PlateArt>(star.children[0].art);
    // h is not passed, so its default {w*2} gives 40. The quoted fill is split at its space into
    // two colours, the second with an alpha of 0x80 = 128.
    EXPECT_EQ(std::pair(face.w, face.h), std::pair(20.f, 40.f));
    EXPECT_THAT(face.fill, ElementsAre(Color{255, 0, 0}, Color{0, 255, 0, 128}));
}

TEST(PackerTest, KeysAndSpansFollowTheParentsTimeline) {
    const auto package = TestSources({{"layouts/a.xml", layoutWith(R"(
        <clip frames="2" from="open" to="9">
          <key at="9" x="60" scale="3"/>
          <key at="open" x="0"/>
          <key at="4" scale="1" ease="hold"/>
          <stop at="2"/>
        </clip>
        <loop at="10" to="open"/>
        <label name="shut" at="8"/>
        <label name="open" at="3"/>)")}})
                             .open();

    const Layout& main = *package->symbols.at("main");
    EXPECT_EQ(main.labels.at(0).name, "open");
    EXPECT_EQ(main.loops.at(10), 3);
    const Layout& child = main.children.at(0);
    // `from`, `to` and the keys count main's frames, so they may exceed the clip's own 2, while
    // `stop` counts the clip's. A label may be used before the line that defines it.
    EXPECT_EQ(std::pair(child.from, child.to), std::pair(3, 9));
    EXPECT_THAT(child.stops, ElementsAre(2));
    const auto poseAt = [&](int frame) {
        Pose pose;
        for (const Track& track : child.tracks) pose.*track.property = track.valueAt(frame);
        return pose;
    };
    // x runs straight from 0 at frame 3 to 60 at frame 9, past the key at 4 that gives no x, so
    // frame 6 is half way. The scale is held at 1 from frame 4 until the key at 9 sets it to 3.
    EXPECT_EQ(poseAt(6), (Pose{.x = 30}));
    EXPECT_EQ(poseAt(9), (Pose{.x = 60, .scaleX = 3, .scaleY = 3}));
}

TEST(PackerTest, AMistakeInALayoutNamesItsFileAndLine) {
    // `plate` has a parameter without a default, and `ping` and `pong` contain each other, one
    // through a clip and one through an include.
    const std::string templates =
        "<symbol name='plate' params='w'><rect w='{w}' h='9'/></symbol>"
        "<symbol name='ping'><clip symbol='pong'/></symbol><symbol name='pong'><include "
        "symbol='ping'/></symbol>";
    const struct {
        const char* content;
        const char* complaint;
        int line = 2;
    } cases[] = {
        {"<circle/>", "unknown element <circle>"},
        {"<clip colour='red'/>", "unknown attribute 'colour'"},
        {"<include symbol='plate' w='1' x='4'/>", "unknown attribute 'x'"},
        {"<clip x='1' x='2'/>", "given twice"},
        {"<clip symbol='ghost'/>", "unknown symbol 'ghost'"},
        {"<clip symbol='plate'/>", "needs 'w'"},
        {"<clip symbol='plate' w='wide'/>", "a.xml:2", 3},
        {"<clip symbol='ping'/>", "'ping' contains itself", 3},
        {"</symbol><symbol name='main'>", "already defined"},
        {"<clip x='{n}'/>", "unknown parameter 'n'"},
        {"<clip x='{1/0}'/>", "division by zero"},
        {"<clip x='{(1+2}'/>", "closing )"},
        {"<clip x='12px'/>", "must be a number"},
        {"<clip x='nan'/>", "must be a number"},
        {"<clip button='yes'/>", "one of true, flat"},
        {"<rect w='1' h='1' fill='#fff'/>", "must be a colour"},
        {"<rect w='1'/>", "needs 'h'"},
        {"<rect w='1' h='1'><clip/></rect>", "only a clip"},
        {"<clip from='11'/>", "a frame from 1 to 10"},
        {"<clip from='5' to='4'/>", "lies after"},
        {"<clip frames='20'><key at='20' x='1'/></clip>", "a frame from 1 to 10"},
        {"<clip><key at='1' x='1' ease='wobble'/></clip>", "unknown ease"},
        {"<stop at='shut'/>", "unknown label 'shut'"},
        {"<label name='a' at='1'/>\n<label name='a' at='2'/>", "second label", 3},
        {"<text key='lost' w='1' h='1'/>", "unknown text key 'lost'"},
        {"<picture src='lost'/>", "unknown drawing 'lost'"},
        {"<picture src='desk#lost'/>", "unknown id 'lost'"},
        {"<clip x=1/>", "malformed XML"},
    };
    for (const auto& mistake : cases) {
        // The desk drawing is there so that desk#lost fails on the id and not on the drawing.
        EXPECT_THAT(
            complaintAbout({{"layouts/a.xml", layoutWith(mistake.content, templates)},
                            {"art/desk.svg", drawing("0 0 9 9", "")}}),
            AllOf(HasSubstr("a.xml:" + std::to_string(mistake.line) + ": "), HasSubstr(mistake.complaint)));
    }
}

TEST(PackerTest, AMistakeInAnyOtherSourceNamesItsFileAndLine) {
    // Each case replaces or adds one file in a fresh copy of these, so no mistake carries over to
    // the next case.
    const Files correct{{"texts/english.po", "msgid \"ok\"\nmsgstr \"OK\"\n"},
                        {"layouts/a.xml", layoutWith("<picture src='desk'/>")},
                        {"art/desk.svg", drawing("0 0 9 9", "<circle r='9'/>")}};
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"texts/french.po", "\nmsgid \"no\"\nmsgstr \"Non\"", "french.po:2: 'no' is not in the English"},
        {"texts/more/english.po", "msgid \"ok\"\nmsgstr \"Yes\"", "english.po:1: 'ok' has another text"},
        {"texts/klingon.po", "", "klingon.po:1: unknown language"},
        {"texts/french.po", "msgid \"ok\"\nmsgstr \"a \"b\"\"", "french.po:2: one text in double quotes"},
        {"texts/french.po", "msgid \"ok\"\nmsgstr \"caf\xe9\"", "french.po:2: not UTF-8"},
        {"texts/french.po", "msgid \"ok\"\n", "french.po:1: this msgid has no msgstr"},
        {"art/desk.svg", "<svg>\n<g></svg>", "desk.svg:2: malformed XML"},
        {"art/desk.svg", "<svg/>", "desk.svg:1: a drawing needs a viewBox"},
        {"art/desk.svg", drawing("0 0 9 9", ""), "desk.svg:1: the drawing paints nothing"},
        {"sounds/tick.sound", "\nnonsense", "tick.sound:2"},
    };
    for (const auto& [file, content, complaint] : cases) {
        Files files = correct;
        files[file] = content;
        EXPECT_THAT(complaintAbout(files), HasSubstr(complaint));
    }
}

TEST(PackerTest, ALaterFoldersSoundWinsButOneFolderMayNotNameASoundTwice) {
    const TestSources shared(Files{{"sounds/music.sound", "tone A4:0.1"}});
    const TestSources own(Files{{"sounds/music.sound", "tone E5:0.2"}});
    // Equality with the second folder packed alone shows that nothing of the first folder's tone
    // is left.
    EXPECT_EQ(
        packFiles({.name = "Test", .folders = {shared.path(), own.path()}, .cache = own.path() + "/cache"}),
        own.pack("Test"));
    // The folders below sounds/ are not part of the name, so these two collide.
    EXPECT_THAT(complaintAbout({{"sounds/a.sound", "tone A4:0.1"}, {"sounds/more/a.sound", "tone A4:0.1"}}),
                HasSubstr("this name is taken"));
}

TEST(PackerTest, MergesCataloguesAndLeavesOutUnfinishedTranslations) {
    const auto package = TestSources({
                                         {"texts/english.po", R"(msgid ""
            msgstr "Language: en\n"
            #. A note.
            msgid "ok"
            msgstr "Say \"<yes>\"\n"
              " & go"
            msgid "back"
            msgstr "Back")"},
                                         {"texts/more/english.po",
                                          "msgid \"back\"\nmsgstr \"Back\"\nmsgid \"next\"\nmsgstr \"Next\""},
                                         {"texts/arabic.po", R"(msgid "ok"
            msgstr ""
            #, fuzzy
            msgid "back"
            msgstr "?"
            msgid "next"
            msgstr "التالي")"},
                                     })
                             .open();

    // Arabic leaves `ok` empty and marks `back` as fuzzy, so both fall back to English. The second
    // English `back` is accepted because it has the same text as the first.
    const int arabic = *languageNumber("arabic");
    EXPECT_EQ(package->catalogue->text("ok", arabic), "Say \"<yes>\"\n & go");
    EXPECT_EQ(package->catalogue->text("back", arabic), "Back");
    EXPECT_EQ(package->catalogue->text("next", arabic), "التالي");
}

TEST(PackerTest, CutsPicturesOutOfADrawing) {
    // With a single stop the gradient paints one flat colour, so a pixel can be compared exactly.
    const auto gradient = [](const std::string& id, const std::string& color) {
        return "<linearGradient id='" + id + "'><stop stop-color='" + color + "'/></linearGradient>";
    };
    const auto package =
        TestSources({
                        {"palette.svg", "<svg><defs>" + gradient("wood", "#00ff00") +
                                            gradient("brass", "#0000ff") + "</defs></svg>"},
                        {"art/room/desk.svg",
                         drawing("100 100 400 300", "<defs>" + gradient("brass", "#ff0000") + R"svg(
            <clipPath id="gap"><rect width="10" height="100"/></clipPath>
            <filter id="mist" x="-20" y="-20" width="41" height="41"><feGaussianBlur stdDeviation="30"/></filter>
            <rect id="icon" x="-8" y="-8" width="16" height="16" fill="#ff0000" opacity="0.5"/>
            <rect id="lamp" width="60" height="60" filter="url(#mist)"/></defs>
            <rect x="120" y="120" width="40" height="40" fill="url(#wood)"/>
            <g transform="translate(200 200) scale(2)" clip-path="url(#gap)" fill="url(#brass)">
              <rect id="drawer" width="50" height="20"/><rect y="20" width="50" height="20"/>
            </g>
            <rect id="rug" x="480" y="380" width="99" height="99" display="none"/>)svg")},
                        {"layouts/a.xml", layoutWith(R"(<picture src="room/desk" w="800"/>
            <repeat var="id" in="drawer icon lamp rug"><picture src="room/desk#{id}"/></repeat>)")},
                    })
            .open();

    const Picture& whole = *package->pictures.at("room/desk");
    EXPECT_EQ(whole.bounds, (Rect{100, 100, 400, 300}));
    // The square covers 120 to 160 both ways. The group starts at 200 and doubles its content,
    // which is 10 wide after clipping and 40 high, so it ends at 220 and 280. The hidden rug adds
    // nothing.
    EXPECT_EQ(whole.painted, (Rect{120, 120, 100, 160}));
    EXPECT_EQ(colorAt(whole, {130, 130}), Color::rgb(0x00ff00)) << "from the palette";
    // The stretch is measured against the viewBox, 800 / 400, not against the painted part.
    EXPECT_EQ(std::get<PictureArt>(package->symbols.at("main")->children[0].art).stretchX, 2);

    const Picture& drawer = *package->pictures.at("room/desk#drawer");
    // A piece cut out by its id keeps the transform, clip path and fill of the group around it: 50
    // x 20 is clipped to 10 x 20, then doubled.
    EXPECT_EQ(drawer.bounds, (Rect{200, 200, 20, 40}));
    EXPECT_EQ(colorAt(drawer, {210, 210}), Color::rgb(0xff0000)) << "the drawing's own id wins";

    const Picture& icon = *package->pictures.at("room/desk#icon");
    EXPECT_EQ(icon.bounds, (Rect{-8, -8, 16, 16})) << "a definition may lie outside the viewBox";
    EXPECT_EQ(colorAt(icon, {0, 0}), (Color{255, 0, 0, 128})) << "alpha is not premultiplied";
    EXPECT_LT(package->pictures.at("room/desk#lamp")->bounds.x, -50) << "a wide blur is not cut off";
    // Asked for by its id, the rug is drawn in spite of its display="none", and is cut at the
    // viewBox's edges, 500 and 400.
    EXPECT_EQ(package->pictures.at("room/desk#rug")->bounds, (Rect{480, 380, 20, 20}));
}

TEST(PackerTest, TheCacheGivesTheSamePackageUntilASourceChanges) {
    const auto palette = [](const std::string& size) {
        return "<svg><defs><rect id='tile' width='" + size + "' height='4'/></defs></svg>";
    };
    const TestSources sources({{"palette.svg", palette("2")},
                               {"art/floor.svg", drawing("0 0 10 10", "<use href='#tile'/>")},
                               {"layouts/a.xml", layoutWith("<picture src='floor'/>")}});
    const std::string first = makeZip(sources.pack("Test"));
    // With nothing in the cache, the comparison below would say nothing about it.
    EXPECT_FALSE(std::filesystem::is_empty(sources.path() + "/cache"));
    EXPECT_EQ(makeZip(sources.pack("Test")), first);

    // Only the palette changes, not floor.svg that uses its tile, so a cached picture has to
    // depend on the palette too. A stale one would still be 2 wide.
    sources.write("palette.svg", palette("6"));
    EXPECT_EQ(sources.open()->pictures.at("floor")->painted.w, 6);
}

}  // namespace
}  // namespace brindlemark
