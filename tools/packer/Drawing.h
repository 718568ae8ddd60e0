// One SVG source, and the stand-alone documents that show the whole of it or one of its elements.
#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "tools/packer/XmlFile.h"

namespace brindlemark {

class Drawing {
public:
    // The definitions of `palettes` are added to the drawing's own. Throws PackError.
    Drawing(const std::filesystem::path& path, const std::vector<std::filesystem::path>& palettes);

    const Rect& viewBox() const { return viewBox_; }
    SourceLine line() const { return file_.lineOf(file_.root()); }

    // The text of the drawing with its palettes: all that its pictures depend on.
    const std::string& content() const { return content_; }

    bool has(const std::string& id) const { return !find(id).empty(); }

    // True for an element inside <defs>, which the viewBox does not cut.
    bool isDefinition(const std::string& id) const;

    // An SVG document that shows `window` of the element `id`, or of everything when `id` is empty.
    std::string document(const std::string& id, const Rect& window) const;

private:
    pugi::xml_node find(const std::string& id) const;
    void addPalette(const std::filesystem::path& path);
    void showOnly(const std::string& id, pugi::xml_node svg) const;

    XmlFile file_;
    Rect viewBox_;
    std::string content_;
};

}  // namespace brindlemark
