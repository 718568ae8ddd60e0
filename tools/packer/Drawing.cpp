/*
 * Loads an SVG once, merges the palettes' definitions into it, and then builds a new document for
 * each picture asked for. The loaded tree changes only during construction; document() works on a
 * copy of it. To show one element, the copy's content moves into <defs> and a <use> paints that
 * element inside copies of its ancestors.
 */
#include "tools/packer/Drawing.h"

#include <algorithm>
#include <sstream>

#include "tools/packer/XmlText.h"

namespace brindlemark {
namespace {

// Spaces count inside <text>.
constexpr unsigned kSvgOptions = pugi::parse_default | pugi::parse_ws_pcdata;

// Searches below `root`, not `root` itself, and gives a null node when nothing matches. An empty
// id would match the first node without one, which is why find() handles it separately.
pugi::xml_node findIn(pugi::xml_node root, const std::string& id) {
    return root.find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; });
}

// Removing first keeps the attribute from appearing twice when the copied node already has it.
template <typename T>
void set(pugi::xml_node node, const char* name, T value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value;
}

void setViewport(pugi::xml_node svg, const Rect& box) {
    std::ostringstream viewBox;
    // The default of six digits would turn 1234.5678 into 1234.57.
    viewBox.precision(9);
    viewBox << box.x << ' ' << box.y << ' ' << box.w << ' ' << box.h;
    set(svg, "viewBox", viewBox.str().c_str());
    set(svg, "width", box.w);
    set(svg, "height", box.h);
}

// Empty groups under `svg` that transform, clip and style as `original` and its own ancestors do.
pugi::xml_node copyAncestry(pugi::xml_node original, pugi::xml_node svg) {
    // `original` is the root <svg> here, and `svg` already stands for it. The recursion reaches
    // this point first, so the copies are nested from the outermost inwards.
    if (original.parent().type() == pugi::node_document) return svg;
    // A nested <svg> sets up coordinates of its own, which a <g> cannot do.
    const bool isViewport = original.name() == std::string_view("svg");
    pugi::xml_node copy = copyAncestry(original.parent(), svg).append_child(isViewport ? "svg" : "g");
    for (const pugi::xml_attribute attribute : original.attributes()) copy.append_copy(attribute);
    // The originals stay in <defs> with their ids, so a copied id would be a duplicate. A copied
    // display="none" would hide the element that is to be shown.
    copy.remove_attribute("id");
    copy.remove_attribute("display");
    return copy;
}

}  // namespace

Drawing::Drawing(const std::filesystem::path& path, const std::vector<std::filesystem::path>& palettes)
    : file_(path, "svg", kSvgOptions) {
    std::string numbers = file_.root().attribute("viewBox").value();
    // Both "0,0,64,32" and "0 0 64 32" are valid; the stream reads only the second form.
    std::ranges::replace(numbers, ',', ' ');
    std::istringstream stream(numbers);
    stream >> viewBox_.x >> viewBox_.y >> viewBox_.w >> viewBox_.h;
    if (!stream || viewBox_.w <= 0 || viewBox_.h <= 0) throw PackError(line(), "a drawing needs a viewBox");

    for (const auto& palette : palettes) addPalette(palette);
    // Taken after the palettes are added, so that a changed palette changes the content too.
    content_ = xmlText(file_.root());
}

bool Drawing::isDefinition(const std::string& id) const {
    for (pugi::xml_node node = find(id); node; node = node.parent()) {
        if (node.name() == std::string_view("defs")) return true;
    }
    return false;
}

// The drawing is nested in an outer <svg> that frames the window, so its percentages keep their meaning.
std::string Drawing::document(const std::string& id, const Rect& window) const {
    pugi::xml_document document;
    pugi::xml_node frame = document.append_child("svg");
    set(frame, "xmlns", "http://www.w3.org/2000/svg");
    set(frame, "preserveAspectRatio", "none");
    // Frame and drawing share one coordinate system: with the window 20 20 10 10, the drawing's
    // point 25,25 lands at 5,5 of the result.
    setViewport(frame, window);

    pugi::xml_node svg = frame.append_copy(file_.root());
    setViewport(svg, viewBox_);
    set(svg, "x", viewBox_.x);
    set(svg, "y", viewBox_.y);
    set(svg, "overflow", "visible");
    if (!id.empty()) showOnly(id, svg);
    return xmlText(frame);
}

pugi::xml_node Drawing::find(const std::string& id) const {
    return id.empty() ? pugi::xml_node() : findIn(file_.root(), id);
}

// The drawing's own definitions win over a palette's, and an earlier palette's over a later one's,
// because has() also sees what was added before. A definition without an id is added regardless.
void Drawing::addPalette(const std::filesystem::path& path) {
    const XmlFile palette(path, "svg");
    pugi::xml_node definitions = file_.root().append_child("defs");
    for (const pugi::xml_node definition : palette.root().child("defs")) {
        if (!has(definition.attribute("id").value())) definitions.append_copy(definition);
    }
}

// Everything else becomes a definition: not painted, but still there for the element to refer to.
void Drawing::showOnly(const std::string& id, pugi::xml_node svg) const {
    // Each pass moves the node right after `rest` to its end, which keeps the order, until `rest`
    // is the only child.
    const pugi::xml_node rest = svg.prepend_child("defs");
    while (const pugi::xml_node child = rest.next_sibling()) pugi::xml_node(rest).append_move(child);
    // `id` must be one that has() finds. Its ancestors are read from the loaded tree, since in the
    // copy they have just been moved into <defs>.
    findIn(svg, id).remove_attribute("display");
    set(copyAncestry(find(id).parent(), svg).append_child("use"), "href", ("#" + id).c_str());
}

}  // namespace brindlemark
