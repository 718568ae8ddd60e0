// A small read-only XML tree, for the documents that servers send.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brindlemark {

// Whatever is missing reads as empty, so look-ups chain: `feed.child("game").attribute("id")`.
class XmlElement {
public:
    // False for the empty element that stands for a missing one.
    explicit operator bool() const { return !name_.empty(); }

    const std::string& name() const { return name_; }
    // The element's own text, without the white space around it.
    const std::string& text() const { return text_; }
    std::string attribute(std::string_view name) const;
    // The first child of that name.
    const XmlElement& child(std::string_view name) const;
    const std::vector<XmlElement>& children() const { return children_; }

private:
    friend class XmlTreeBuilder;

    std::string name_;
    std::string text_;
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::vector<XmlElement> children_;
};

// The root element. Nothing for text that is not well-formed, is over 1 MB or nests more than 64 deep.
std::optional<XmlElement> parseXml(std::string_view text);

}  // namespace brindlemark
