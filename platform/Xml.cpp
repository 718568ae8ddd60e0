/*
 * Parses text with pugixml and copies the result into `XmlElement` objects, which own their
 * strings and so outlive the parser's document. Any failure gives up the whole tree.
 */
#include "platform/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace brindlemark {
namespace {

constexpr std::size_t kMaxSize = std::size_t{1} << 20;
constexpr int kMaxDepth = 64;

}  // namespace

class XmlTreeBuilder {
public:
    // False when the tree is too deep.
    static bool fill(XmlElement& element, pugi::xml_node node, int depth) {
        // The root counts as 1, so an element at depth 64 passes and its child elements fail.
        if (depth > kMaxDepth) return false;
        element.name_ = node.name();
        for (const auto attribute : node.attributes()) {
            element.attributes_.emplace_back(attribute.name(), attribute.value());
        }
        for (const auto child : node.children()) {
            if (child.type() != pugi::node_element) {
                // Text on both sides of a child element is joined: `a<b/>c` reads as `ac`.
                element.text_ += child.value();
            } else if (!fill(element.children_.emplace_back(), child, depth + 1)) {
                return false;
            }
        }
        return true;
    }
};

std::string XmlElement::attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes_) {
        if (key == name) return value;
    }
    return {};
}

const XmlElement& XmlElement::child(std::string_view name) const {
    // Static, because callers get a reference; its own look-ups end here too, which lets chains
    // run on.
    static const XmlElement kMissing;
    const auto found = std::ranges::find(children_, name, &XmlElement::name_);
    return found == children_.end() ? kMissing : *found;
}

std::optional<XmlElement> parseXml(std::string_view text) {
    if (text.size() > kMaxSize) return std::nullopt;
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata)) {
        return std::nullopt;
    }
    const pugi::xml_node rootNode = document.document_element();
    // Comments are not kept under these parse options, so one after the root does no harm.
    if (rootNode.next_sibling()) return std::nullopt;  // The parser itself lets a second root pass.

    XmlElement root;
    if (!XmlTreeBuilder::fill(root, rootNode, 1)) return std::nullopt;
    return root;
}

}  // namespace brindlemark
