// Writes out everything that a layout says once: instances, includes, repeats, conditions and parameters.
// What the resulting elements and attributes mean is the business of the game's own LayoutReader.
#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "tools/packer/Expression.h"
#include "tools/packer/FlatElement.h"
#include "tools/packer/XmlFile.h"

namespace brindlemark {

// Both operations throw PackError.
class LayoutExpander {
public:
    void addFile(const std::filesystem::path& path);

    // One <clip> for each exported symbol of the files added.
    std::vector<FlatElement> expandExports() const;

private:
    struct Symbol {
        const XmlFile* file;
        pugi::xml_node node;
    };

    // What the elements of one use of a symbol are expanded in.
    struct Scope {
        const XmlFile* file;
        Parameters parameters;
        std::vector<const Symbol*> openSymbols;
        std::string usedFrom;
    };

    void expandChildren(pugi::xml_node node, const Scope& scope, FlatElement& parent) const;
    void expandElement(pugi::xml_node node, const Scope& scope, FlatElement& parent) const;
    void expandRepeat(FlatElement repeat, pugi::xml_node node, Scope scope, FlatElement& parent) const;
    void expandInclude(FlatElement include, const Scope& scope, FlatElement& parent) const;
    void expandInstance(FlatElement& instance, const Symbol& symbol, const Scope& scope) const;

    const Symbol& takeSymbol(FlatElement& user) const;
    static Scope enter(const Symbol& symbol, FlatElement& user, const Scope& outer);
    static std::string evaluate(std::string_view text, pugi::xml_node node, const Scope& scope);

    std::list<XmlFile> files_;
    std::map<std::string, Symbol> symbols_;
};

}  // namespace brindlemark
