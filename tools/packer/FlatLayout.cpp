/*
 * Expands the layout files into a tree and writes that tree as one XML text, noting where each
 * element starts. With those offsets, check() turns a position reported by the game's reader back
 * into the element, and so the source line, that caused it.
 */
#include "tools/packer/FlatLayout.h"

#include <algorithm>

#include "platform/package/LayoutReader.h"
#include "tools/packer/LayoutExpander.h"

namespace brindlemark {
namespace {

std::string escaped(std::string_view value) {
    std::string text;
    for (const char c : value) {
        if (std::string_view("&<\"\n\t").find(c) == std::string_view::npos) {
            text += c;
        } else {
            // A parser turns a plain newline or tab in an attribute into a space, but keeps one
            // written as &#10; or &#9;.
            text += "&#" + std::to_string(c) + ";";
        }
    }
    return text;
}

}  // namespace

FlatLayout::FlatLayout(const std::vector<std::filesystem::path>& files) {
    LayoutExpander expander;
    // All files are added before expansion, since a symbol may use one from a later file.
    for (const auto& file : files) expander.addFile(file);
    symbols_ = expander.expandExports();

    xml_ = "<layout>\n";
    for (const FlatElement& symbol : symbols_) write(symbol);
    xml_ += "</layout>\n";
}

void FlatLayout::write(const FlatElement& element) {
    // Points into `symbols_`, which must not change after this.
    elements_.push_back(&element);
    offsets_.push_back(std::ssize(xml_));

    xml_ += "<" + element.tag;
    for (const auto& [name, value] : element.attributes) xml_ += " " + name + "=\"" + escaped(value) + "\"";
    xml_ += element.children.empty() ? "/>\n" : ">\n";
    for (const FlatElement& child : element.children) write(child);
    if (!element.children.empty()) xml_ += "</" + element.tag + ">\n";
}

void FlatLayout::check(Package& package) const {
    const auto mistake = readLayout(xml_, package);
    if (!mistake) return;
    // Offsets ascend, so the culprit is the last element starting at or before the mistake: with
    // offsets 9, 30 and 55, a mistake at 41 belongs to the second.
    const auto following = std::ranges::upper_bound(offsets_, mistake->offset) - offsets_.begin();
    elements_.at(following - 1)->fail(mistake->message);
}

}  // namespace brindlemark
