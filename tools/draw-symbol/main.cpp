// Draws exported symbols of a package to a PNG, for looking at art and layouts without playing up to them.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <span>
#include <stdexcept>

#include "platform/MissingError.h"
#include "platform/headless/HeadlessPlatform.h"

namespace brindlemark {
namespace {

constexpr const char* kUsage = R"(usage: draw-symbol STEP...

Steps are carried out in order. A PATH names a clip within the last symbol ("n2.mc2"); "." is the symbol itself.

  FILE.pkg             opens a package, or NAME.pkg among the build's own; its symbols get no scripts
  SYMBOL[@X,Y]         puts a symbol of the last package on top of those before it
  PATH=FRAME           jumps to a frame, by number or label
  +PATH  -PATH         shows or hides a clip
  FILE.png             draws the stage as it is by then
  --into PATH SYMBOL   puts a symbol into a clip, instead of on top
  --text PATH WORDS    sets a text
  --glow PATH          gives a clip a halo
  --wait SECONDS       lets playing timelines run
  --language NAME      english, arabic, chineses ...
  --scale FACTOR       pixels to the stage unit
  --clear              empties the stage
  --list               prints the last package's symbols

  draw-symbol Shell.pkg titleScreen DesignPanel.pkg shop@640,360 tabs=2 -close shop.png
)";

constexpr Glow kHalo{Color::rgb(0xffe9a0), 10};

// Works through the arguments from left to right on one stage. Each step takes what it needs from
// the front of the list, and acts on the package opened last and the symbol added last, so the
// order of steps decides what a name or a path means.
class Sketch {
public:
    explicit Sketch(std::span<char*> arguments) : arguments_(arguments) {}

    void run() {
        while (!arguments_.empty()) carryOut(next());
    }

private:
    std::string next() {
        if (arguments_.empty()) throw std::runtime_error("the last step is incomplete");
        return std::exchange(arguments_, arguments_.subspan(1)).front();
    }

    // The order of the tests matters. `--` comes before a single `-`, which hides a clip, and the
    // file endings come before `=`, so `a=b.png` is a picture and not a jump. Whatever fits
    // nothing else is looked up as a symbol.
    void carryOut(const std::string& step) {
        const auto equals = step.find('=');
        if (step.starts_with("--")) return carryOutOption(step);
        if (step.ends_with(kPackageExtension)) return open(step);
        if (step.ends_with(".png")) return save(step);
        if (step.starts_with('+') || step.starts_with('-'))
            return clip(step.substr(1)).setVisible(step[0] == '+');
        if (equals != step.npos)
            return clip(step.substr(0, equals)).gotoAndStop(frame(step.substr(equals + 1)));
        symbol_ = platform_.stage().root().addChild(create(step)).shared();
    }

    void carryOutOption(const std::string& option) {
        if (option == "--into") {
            // The path is read before the symbol. `symbol_` stays as it was, so later paths still
            // start from the symbol last put on top.
            Clip& holder = clip(next());
            holder.addChild(create(next()));
        } else if (option == "--text") {
            Clip& text = clip(next());
            text.setText(next());
        } else if (option == "--glow") {
            clip(next()).setGlow(kHalo);
        } else if (option == "--wait") {
            // Takes fractions: `0.5` is half a second, rounded to the nearest unit of `Time`.
            platform_.advance(std::chrono::round<Time>(std::chrono::duration<double>(std::stod(next()))));
        } else if (option == "--language") {
            const std::string name = next();
            if (!languageNumber(name)) throw MissingError("language", name, "the game");
            platform_.stage().setLanguage(*languageNumber(name));
        } else if (option == "--scale") {
            // Held between 0.1 and 4, so `10` draws at 4. It counts for the pictures saved after
            // it, until the next `--scale`.
            scale_ = std::clamp(std::stof(next()), 0.1f, 4.0f);
        } else if (option == "--clear") {
            platform_.stage().root().removeChildren();
        } else if (option == "--list") {
            for (const auto& [name, layout] : package().symbols) std::cout << name << '\n';
        } else {
            throw std::runtime_error("unknown option " + option + "\n" + kUsage);
        }
    }

    // A platform of its own reads the package, with the file's folder as its package folder:
    // `art/Shell.pkg` gives `art` and `Shell`, and a bare name leaves the folder empty. The reader
    // ends with this call, and only the package is kept.
    void open(const std::filesystem::path& file) {
        HeadlessPlatform reader({.packageFolder = file.parent_path()});
        package_ = reader.loadPackage(file.stem(), Code::Allowed);
        if (!package_) throw std::runtime_error(reader.errors().at(0));
    }

    void save(const std::string& path) {
        if (!platform_.savePng(path, scale_)) throw std::runtime_error("cannot write " + path);
    }

    ClipPtr create(const std::string& step) {
        const auto at = step.find('@');
        const auto layout = package().symbols.find(step.substr(0, at));
        if (layout == package().symbols.end())
            throw MissingError("symbol", step.substr(0, at), package().name);
        ClipPtr created = Clip::create(platform_.stage(), layout->second);
        // `shop@640,360` makes `shop` and puts it at 640, 360. Unless both numbers can be read,
        // the clip keeps the place it was created with.
        if (Point place; at != step.npos && std::sscanf(&step[at], "@%f,%f", &place.x, &place.y) == 2) {
            created->setPosition(place);
        }
        return created;
    }

    static Frame frame(const std::string& name) {
        // Digits alone make a frame number, anything else a label: `2` is a number, `open2` a
        // label.
        return name.find_first_not_of("0123456789") == name.npos ? Frame(std::stoi(name)) : Frame(name);
    }

    const Package& package() const {
        if (!package_) throw std::runtime_error("name a package first");
        return *package_;
    }

    Clip& clip(const std::string& path) const {
        if (!symbol_) throw std::runtime_error("name a symbol first");
        return path == "." ? *symbol_ : (*symbol_)[path];
    }

    std::span<char*> arguments_;
    // Declared before the package and the symbol, so it is destroyed after them.
    HeadlessPlatform platform_;
    PackagePtr package_;
    // Where `.` and the other paths start. It is null until the first symbol is put on top, and
    // `clip` throws until then.
    ClipPtr symbol_;
    float scale_ = 1;
};

}  // namespace
}  // namespace brindlemark

int main(int count, char** arguments) {
    if (count < 2) {
        std::cerr << brindlemark::kUsage;
        return 2;
    }
    // The first step that throws ends the run with 1. Pictures saved by earlier steps remain.
    try {
        brindlemark::Sketch(std::span(arguments, count).subspan(1)).run();
    } catch (const std::exception& error) {
        std::cerr << "draw-symbol: " << error.what() << '\n';
        return 1;
    }
}
