/*
 * Turns the XML of a layout into a tree of Layout values and files each top element in the package
 * under its symbol. Elements are read by recursion: first the kind, then the span and the place,
 * then the content, because later parts look up frames and labels that earlier ones have set. An
 * element's span and its keys are counted on its parent's timeline, whereas a clip's labels, stops
 * and loops are counted on its own. Helpers note a mistake in one shared slot and carry on with a
 * default; the next element to start sees the slot filled and returns at once.
 */
#include "platform/package/LayoutReader.h"

#include <algorithm>
#include <array>

#include "platform/package/Attributes.h"
#include "platform/text/Catalogue.h"

namespace brindlemark {
namespace {

// Bounds the recursion of readElement, and so the stack it uses. A top element has depth 1, so
// depth 48 is still read and 49 is a mistake.
constexpr int kMaxDepth = 48;
// Counted over the whole document, not for each symbol. Keys, labels, stops and loops do not go
// through readElement and are not counted.
constexpr int kMaxElements = 200'000;
constexpr int kMaxFrames = 100'000;

// Ties an attribute to the pose member it sets. A shorthand is a second attribute that may supply
// the value, and two properties can share one.
struct PoseAttribute {
    const char* name;
    Pose::Property property;
    const char* shorthand = "";
};
constexpr std::array<PoseAttribute, 6> kPoseAttributes{{
    {"x", &Pose::x},
    {"y", &Pose::y},
    {"scaleX", &Pose::scaleX, "scale"},
    {"scaleY", &Pose::scaleY, "scale"},
    {"rotation", &Pose::rotation},
    {"alpha", &Pose::alpha},
}};

// The property's own attribute wins over the shorthand: scale="2" scaleX="3" gives a scaleX of 3
// and a scaleY of 2. Both are asked for whichever wins, since refuseOthers would otherwise report
// the one left unread.
std::optional<float> poseValue(Attributes& attributes, const PoseAttribute& which) {
    const auto shorthand = attributes.number(which.shorthand);
    const auto own = attributes.number(which.name);
    return own ? own : shorthand;
}

// The result points into the timeline's own labels, so use it before any label is inserted.
const Layout::Label* findLabel(const Layout& timeline, const std::string& name) {
    const auto label = std::ranges::find(timeline.labels, name, &Layout::Label::name);
    return label == timeline.labels.end() ? nullptr : &*label;
}

/// A frame of `timeline`, given by its number or its label.
std::optional<int> frameOf(Attributes& attributes, const char* name, const Layout& timeline) {
    const std::string given = attributes.text(name);
    if (given.empty()) return std::nullopt;
    // Labels are tried first, so a label that is spelt like a number hides that frame: with a
    // label "10" at frame 3, at="10" means 3.
    if (const auto* label = findLabel(timeline, given)) return label->frame;
    // Text made only of digits, signs and dots is taken for a number and left to the integer check
    // below, so "2.5" is not called an unknown label.
    if (given.find_first_not_of("-.0123456789") != given.npos)
        attributes.fail("unknown label '" + given + "'");

    const int frame = attributes.integer(name).value_or(1);
    if (frame < 1 || frame > timeline.frames) {
        attributes.failValue(name, "a frame from 1 to " + std::to_string(timeline.frames));
    }
    // A frame out of range is returned as it is. The mistake is already noted by then, which makes
    // the whole result unusable.
    return frame;
}

// A missing attribute is noted by require and then read as frame 1, so that the caller always has
// a number to go on with.
int requiredFrame(Attributes& attributes, const char* name, const Layout& timeline) {
    attributes.require({name});
    return frameOf(attributes, name, timeline).value_or(1);
}

void readSpan(Attributes& attributes, const Layout& parent, Layout& layout) {
    const auto at = frameOf(attributes, "at", parent);
    const auto from = frameOf(attributes, "from", parent);
    const auto to = frameOf(attributes, "to", parent);
    if (at && (from || to)) attributes.fail("'at' cannot go with 'from' or 'to'");
    // 'at' sets both ends, so at="7" gives a span from 7 to 7. Without it, an end that is not
    // given keeps the default that Layout starts with.
    layout.from = at.value_or(from.value_or(layout.from));
    layout.to = at.value_or(to.value_or(layout.to));
    if (layout.from > layout.to) attributes.fail("'from' lies after 'to'");
}

void readPlace(Attributes& attributes, Layout& layout) {
    using enum ButtonKind;
    layout.name = attributes.text("name");
    for (const PoseAttribute& which : kPoseAttributes) {
        // Only a property that was given is written; the others keep the default pose.
        if (const auto value = poseValue(attributes, which)) layout.pose.*which.property = *value;
    }
    layout.pivot = attributes.point("pivot").value_or(Point{});
    layout.rtlShift = attributes.number("rtlShift").value_or(0);
    layout.arrow = attributes.choice(
        "arrow", Arrow::None,
        {{"on", Arrow::On}, {"back", Arrow::Back}, {"spatial", Arrow::Spatial}, {"video", Arrow::Video}});
    layout.visible = attributes.flag("visible", true);
    layout.input = attributes.flag("input", true);
    layout.button = attributes.choice(
        "button", None, {{"true", Sinking}, {"flat", Flat}, {"false", None}, {"1", Sinking}, {"0", None}});
}

// Makes the track at the first key for its property. Adding another track may move the earlier
// ones, so readKey fetches the reference anew for each property and does not hold it.
Track& trackOf(Layout& layout, Pose::Property property) {
    const auto track = std::ranges::find(layout.tracks, property, &Track::property);
    return track != layout.tracks.end() ? *track : layout.tracks.emplace_back(Track{property});
}

// One key may set several properties. Each value goes to the track of its property, with the same
// frame and the same ease.
void readKey(Attributes& attributes, const Layout& parent, Layout& layout) {
    const int frame = requiredFrame(attributes, "at", parent);
    const std::string easeName = attributes.text("ease");
    const auto ease = easeName.empty() ? Ease{} : Ease::parse(easeName);
    if (!ease) attributes.fail("unknown ease '" + easeName + "'");

    for (const PoseAttribute& which : kPoseAttributes) {
        const auto value = poseValue(attributes, which);
        if (!value) continue;
        auto& keys = trackOf(layout, which.property).keys;
        // Keeps the keys sorted by frame whatever their order in the XML: with keys at 1 and 10,
        // one for 5 goes in before 10. A key at the same frame would be exactly at this place, so
        // one comparison finds a duplicate.
        const auto place = std::ranges::lower_bound(keys, frame, {}, &Track::Key::frame);
        if (place != keys.end() && place->frame == frame) {
            attributes.fail(std::string("a second key for '") + which.name + "' at frame " +
                            std::to_string(frame));
        }
        keys.insert(place, {frame, *value, ease.value_or(Ease{})});
    }
}

void readLabel(Attributes& attributes, Layout& timeline) {
    attributes.require({"name"});
    // The frame is worked out before the label joins the list, so 'at' may name a label that
    // stands earlier in the XML, but not this one or a later one.
    Layout::Label label{attributes.text("name"), requiredFrame(attributes, "at", timeline)};
    if (findLabel(timeline, label.name)) attributes.fail("a second label '" + label.name + "'");
    // Sorts by frame, and labels that share a frame stay in the order of the XML.
    const auto place = std::ranges::upper_bound(timeline.labels, label.frame, {}, &Layout::Label::frame);
    timeline.labels.insert(place, std::move(label));
}

void readLoop(Attributes& attributes, Layout& timeline) {
    const int at = requiredFrame(attributes, "at", timeline);
    timeline.loops[at] = requiredFrame(attributes, "to", timeline);
}

// A missing size is noted as a mistake and read as 0. Plates and texts take their sizes from here
// as well.
AreaArt readSize(Attributes& attributes) {
    attributes.require({"w", "h"});
    return {attributes.length("w").value_or(0), attributes.length("h").value_or(0)};
}

PlateArt readPlate(Attributes& attributes) {
    const auto [w, h] = readSize(attributes);
    PlateArt plate{.w = w, .h = h};
    // The fallback is the member's own value, so the defaults are kept in one place, the struct.
    plate.radius = attributes.length("radius").value_or(plate.radius);
    plate.fill = attributes.colors("fill");
    plate.stroke = attributes.colors("stroke");
    plate.strokeWidth = attributes.length("strokeWidth").value_or(plate.strokeWidth);
    plate.blur = attributes.length("blur").value_or(plate.blur);
    return plate;
}

TextStyle readTextStyle(Attributes& attributes) {
    using enum TextStyle::Align;
    using enum TextStyle::VAlign;
    const auto [w, h] = readSize(attributes);
    TextStyle style{.w = w, .h = h};
    style.size = attributes.length("size").value_or(style.size);
    style.color = attributes.color("color").value_or(style.color);
    style.bold = attributes.flag("bold", style.bold);
    style.align = attributes.choice("align", style.align,
                                    {{"center", Center}, {"left", Left}, {"right", Right}, {"start", Start}});
    style.valign =
        attributes.choice("valign", style.valign, {{"middle", Middle}, {"top", Top}, {"bottom", Bottom}});
    style.outline = attributes.color("outline");
    return style;
}

// Good for one document: the count of elements and the first mistake build up over all its
// symbols. It takes pictures and the catalogue from the package and adds only symbols to it.
class LayoutReader {
public:
    explicit LayoutReader(Package& package) : package_(package) {}

    std::optional<XmlMistake> readSymbols(pugi::xml_node root) {
        // Stands in for the timeline that a top element does not have; frames in its span and keys
        // are checked against this default.
        const Layout noParent;
        for (const pugi::xml_node node : root) {
            auto symbol = std::make_shared<const Layout>(readElement(node, noParent, 1));
            package_.symbols.emplace(symbol->symbol, symbol);
        }
        return mistake_;
    }

private:
    Layout readElement(pugi::xml_node node, const Layout& parent, int depth) {
        Attributes attributes(node, mistake_);
        if (depth > kMaxDepth) attributes.fail("elements are nested too deeply");
        if (++elements_ > kMaxElements) attributes.fail("there are too many elements");
        // Stops for a mistake made anywhere so far, not just here. This is also what ends the
        // recursion once a limit is passed.
        if (mistake_) return {};

        Layout layout;
        // Goes first because a clip's frames and labels must be known before its content is read.
        readKind(node, attributes, layout);
        readSpan(attributes, parent, layout);
        readPlace(attributes, layout);
        // Has to follow every read of this element's attributes, because whatever has not been
        // asked for by now counts as a mistake.
        attributes.refuseOthers();
        for (const pugi::xml_node child : node) readContent(child, parent, layout, depth);
        return layout;
    }

    // A clip leaves `art` unset, and readContent relies on that to tell a clip from the kinds that
    // cannot hold content.
    void readKind(pugi::xml_node node, Attributes& attributes, Layout& layout) {
        const std::string tag = node.name();
        if (tag == "clip") {
            readClip(node, attributes, layout);
        } else if (tag == "picture") {
            layout.art = readPicture(attributes);
        } else if (tag == "rect") {
            layout.art = readPlate(attributes);
        } else if (tag == "area") {
            layout.art = readSize(attributes);
        } else if (tag == "text") {
            layout.art = readText(attributes);
        } else {
            attributes.fail("unknown element <" + tag + ">");
        }
    }

    // Its labels are read here, ahead of its content, which may name any of them.
    void readClip(pugi::xml_node node, Attributes& attributes, Layout& layout) {
        layout.symbol = attributes.text("symbol");
        layout.play = attributes.flag("play", false);
        layout.mask = attributes.rect("mask");
        layout.frames = attributes.integer("frames").value_or(1);
        if (layout.frames < 1 || layout.frames > kMaxFrames) {
            attributes.failValue("frames", "from 1 to " + std::to_string(kMaxFrames));
        }
        for (const pugi::xml_node child : node.children("label")) {
            // A label has attributes of its own, so it gets its own check for unknown ones.
            // readContent passes over it later.
            Attributes label(child, mistake_);
            readLabel(label, layout);
            label.refuseOthers();
        }
    }

    void readContent(pugi::xml_node node, const Layout& parent, Layout& layout, int depth) {
        const std::string tag = node.name();
        Attributes attributes(node, mistake_);
        if (tag == "key") {
            // A key may stand in an element of any kind, so it is tried before the test for a
            // clip. It takes the parent because it moves this element along the parent's timeline.
            readKey(attributes, parent, layout);
        } else if (!std::holds_alternative<std::monostate>(layout.art)) {
            attributes.fail("only a clip can hold <" + tag + ">");
        } else if (tag == "stop") {
            layout.stops.push_back(requiredFrame(attributes, "at", layout));
        } else if (tag == "loop") {
            readLoop(attributes, layout);
        } else {
            // Leaves before refuseOthers: nothing has been asked of this `attributes`, so each
            // attribute of the child would be refused. readElement checks a child with an object
            // of its own, and readClip has done so for labels.
            if (tag != "label") layout.children.push_back(readElement(node, layout, depth + 1));
            return;
        }
        attributes.refuseOthers();
    }

    PictureArt readPicture(Attributes& attributes) const {
        const std::string source = attributes.text("src");
        const auto found = package_.pictures.find(source);
        if (found == package_.pictures.end()) {
            attributes.fail("unknown picture '" + source + "'");
            return {};
        }
        const Rect& bounds = found->second->bounds;
        // Sizes become factors of the picture's bounds: w="300" on bounds 200 wide gives 1.5, and
        // no 'w' gives 1. The divisions need bounds that are not empty, which PackageReader checks
        // before it calls readLayout.
        return {.picture = found->second,
                .stretchX = attributes.length("w").value_or(bounds.w) / bounds.w,
                .stretchY = attributes.length("h").value_or(bounds.h) / bounds.h,
                .tint = attributes.color("tint").value_or(Color{})};
    }

    TextArt readText(Attributes& attributes) const {
        TextArt text{readTextStyle(attributes), attributes.text("value"), attributes.text("key")};
        if (!text.key.empty()) {
            // Only a text with a key gets the catalogue. It must be filled by now, as the key is
            // looked up at once.
            text.catalogue = package_.catalogue;
            if (!text.value.empty()) attributes.fail("a text has a 'key' or a 'value', not both");
            if (!text.catalogue->has(text.key)) attributes.fail("unknown text key '" + text.key + "'");
        }
        const std::string language = attributes.text("language");
        text.language = languageNumber(language);
        // No language at all is allowed; only a name that is given and not known is a mistake.
        if (!text.language && !language.empty()) attributes.fail("unknown language '" + language + "'");
        return text;
    }

    Package& package_;
    int elements_ = 0;
    // Every Attributes made here holds a reference to this, which is how a mistake deep in the
    // tree reaches readSymbols.
    std::optional<XmlMistake> mistake_;
};

}  // namespace

std::optional<XmlMistake> readLayout(std::string_view xml, Package& package) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(xml.data(), xml.size());
    // Broken XML ends here, before any symbol is made. Empty input counts as broken too, since it
    // has no root element.
    if (!parsed) return XmlMistake{parsed.offset, parsed.description()};
    return LayoutReader(package).readSymbols(document.child("layout"));
}

}  // namespace brindlemark
