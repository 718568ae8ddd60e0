// An element of the display tree: some art, a timeline, and the children that the timeline places.
// Its operations are defined by topic, in Clip.cpp, ClipTimeline.cpp, ClipGeometry.cpp and ClipText.cpp.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Layout.h"
#include "platform/display/Listeners.h"
#include "platform/text/Catalogue.h"

namespace brindlemark {

class Stage;
using ClipPtr = std::shared_ptr<Clip>;

/// Code that lives as long as the clip it was given to.
class Behaviour {
public:
    virtual ~Behaviour() = default;
};

/// By symbol name, what runs for each new instance once its first frame is built.
using SymbolSetups = std::map<std::string, std::function<void(Clip&)>, std::less<>>;

/// A frame, by its number or its label.
struct Frame {
    Frame(int frame) : number(frame) {}
    Frame(const char* name) : label(name) {}
    Frame(std::string_view name) : label(name) {}
    Frame(std::string name) : label(std::move(name)) {}

    int number = 0;
    std::string label;
};

struct FrameScript {
    Frame frame;
    std::function<void()> run;
};

/// A `Clip&` is good until the present event is over. To keep one longer, hold its `shared()`.
class Clip final : public std::enable_shared_from_this<Clip> {
    struct Private {};

public:
    /// An instance of `layout`, standing on its first frame with its set-ups run.
    static ClipPtr create(Stage& stage, std::shared_ptr<const Layout> layout,
                          std::shared_ptr<const SymbolSetups> setups = {});
    /// An empty holder.
    static ClipPtr create(Stage& stage, std::string name);

    Clip(Private, Stage& stage, std::shared_ptr<const Layout> layout,
         std::shared_ptr<const SymbolSetups> setups);
    ~Clip();

    // The tree

    Stage& stage() const { return stage_; }
    ClipPtr shared() { return shared_from_this(); }
    const std::shared_ptr<const Layout>& layout() const { return layout_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the root down to this element, for messages.
    std::string path() const;
    Clip* parent() const { return parent_; }
    /// From back to front.
    const std::vector<ClipPtr>& children() const { return children_; }
    /// Whether `other` is this element or lies inside it.
    bool contains(const Clip& other) const;
    bool onStage() const;

    /// The element at a path of names such as "n2.mc2.mc2a", or null. Clips without a name are looked
    /// through.
    Clip* find(std::string_view path) const;
    /// As `find`, but a missing element is an error.
    Clip& operator[](std::string_view path) const;
    /// One of a numbered family: `child("mov", 3)` is `mov3`.
    Clip& child(std::string_view prefix, int number) const;

    /// Puts `child` in front of all the others, taking it from any parent that it has.
    Clip& addChild(ClipPtr child);
    void bringToFront();
    void removeFromParent();
    void removeChildren();

    template <class B, class... Arguments>
    B& addBehaviour(Arguments&&... arguments) {
        auto behaviour = std::make_unique<B>(std::forward<Arguments>(arguments)...);
        B& added = *behaviour;
        behaviours_.push_back(std::move(behaviour));
        return added;
    }
    /// Its behaviour of that class, or null.
    template <class B>
    B* behaviour() const {
        for (const auto& kept : behaviours_) {
            if (auto* wanted = dynamic_cast<B*>(kept.get())) return wanted;
        }
        return nullptr;
    }

    // The timeline

    int currentFrame() const;
    int totalFrames() const;
    /// The label of this frame, or else of the nearest one before it; empty when there is none.
    std::string_view currentLabel() const;
    bool hasLabel(std::string_view label) const { return labelledFrame(label).has_value(); }
    /// The frame's number. A number beyond either end gives that end; a missing label is an error.
    int frameNumber(const Frame& frame) const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop() { playing_ = false; }
    /// Arrives at the frame, scripts included, before it returns. A jump to the frame on show runs nothing.
    void gotoAndStop(const Frame& frame);
    void gotoAndPlay(const Frame& frame);
    /// Gives each frame its script, in place of any it had, and then runs the one for the frame on show, if
    /// it is among them.
    void attachScripts(const Owner& owner, std::vector<FrameScript> scripts);

    // Its look

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// On the stage, and visible along with everything around it.
    bool isShown() const;

    const Pose& pose() const { return pose_; }
    void set(Pose::Property property, float value);
    float x() const { return pose_.x; }
    float y() const { return pose_.y; }
    float alpha() const { return pose_.alpha; }
    float brightness() const { return pose_.brightness; }
    Point position() const { return {pose_.x, pose_.y}; }
    void setX(float x) { set(&Pose::x, x); }
    void setY(float y) { set(&Pose::y, y); }
    void setAlpha(float alpha) { set(&Pose::alpha, alpha); }
    void setBrightness(float brightness) { set(&Pose::brightness, brightness); }
    void setPosition(Point position);
    void setScale(float scale);

    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> glow);

    // Text. These are errors on an element that is not a text.

    /// What it shows now.
    std::string text() const;
    /// Shows these very words, in every language.
    void setText(std::string text);
    void setText(int number) { setText(std::to_string(number)); }
    /// Fills the placeholder `{name}`, in every language.
    void setValue(const std::string& name, std::string value);
    void setValue(const std::string& name, int number) { setValue(name, std::to_string(number)); }
    /// What fills the placeholder `{name}`; empty while nothing does.
    std::string value(std::string_view name) const;
    /// The stage's language. A jump to a language's label overrules that until the stage's next changes.
    int textLanguage() const;

    // Geometry

    /// From its own units to its parent's.
    Matrix transform() const;
    Matrix stageTransform() const;
    Point toStage(Point local) const { return stageTransform().apply(local); }
    Point fromStage(Point onStage) const;
    /// The box around its art and its visible children: in its own units, its parent's, or the stage's.
    Rect bounds() const { return boundsUnder({}); }
    Rect boundsInParent() const { return boundsUnder(transform()); }
    Rect stageBounds() const { return boundsUnder(stageTransform()); }
    bool overlaps(const Clip& other) const { return stageBounds().overlaps(other.stageBounds()); }
    /// The target of a press at `point`, given in its parent's units; null when the press passes it by.
    Clip* hitTest(Point point);

    // Input

    bool takesInput() const { return input_; }
    /// Off: presses pass through it and everything inside it.
    void setInput(bool on) { input_ = on; }
    bool childrenTakeInput() const { return childrenInput_; }
    /// Off: it is itself the target of every press inside it.
    void setChildrenInput(bool on) { childrenInput_ = on; }
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool on) { handCursor_ = on; }

    /// See `Listeners::add`: `button.onPress(*this, &TitleScreen::levelbtnFun)`, or a lambda.
    template <class O, class Handler>
    void on(Event event, O& owner, Handler handler) {
        listeners_.add(event, owner, std::move(handler));
    }
    template <class O, class Handler>
    void onPress(O& owner, Handler handler) {
        on(Event::Press, owner, std::move(handler));
    }
    template <class O, class Handler>
    void onClick(O& owner, Handler handler) {
        on(Event::Click, owner, std::move(handler));
    }
    /// Removes every handler that `owner` has here for the event, or only the member function given.
    void off(Event event, const Owner& owner) { listeners_.removeAll(event, owner); }
    template <class Method>
    void off(Event event, const Owner& owner, Method method) {
        listeners_.remove(event, owner, method);
    }
    Listeners& listeners() { return listeners_; }

private:
    friend class Stage;

    struct Script {
        Lease lease;
        std::function<void()> run;
    };
    struct TextState {
        std::optional<std::string> literal;
        TextValues values;
        int chosenLanguage = 0;
        int chosenAtChange = -1;
    };
    static constexpr std::size_t kInFront = static_cast<std::size_t>(-1);

    Clip* childNamed(std::string_view name) const;
    void insertChild(ClipPtr child, std::size_t depth);
    void changed();

    std::optional<int> labelledFrame(std::string_view label) const;
    void jump(int frame);
    void advance();
    void arrive(int frame);
    void placeChildren(int previousFrame);
    ClipPtr buildChild(std::size_t index);
    void startChildren();
    void start();
    void runScript();

    Rect boundsUnder(const Matrix& matrix) const;

    bool isLocalised() const;
    const TextArt& textArt() const;
    TextState& textState();
    void chooseLanguage(int language);

    Stage& stage_;
    std::shared_ptr<const Layout> layout_;
    std::shared_ptr<const SymbolSetups> setups_;
    std::string name_;
    Clip* parent_ = nullptr;
    std::size_t depth_ = kInFront;  ///< its index in its parent's layout, while it keeps that order
    std::vector<ClipPtr> children_;
    std::vector<std::weak_ptr<Clip>> placed_;  ///< what each child of the layout is at present

    int frame_ = 1;
    unsigned arrivals_ = 0;
    bool playing_;
    bool started_ = false;
    std::map<int, Script> scripts_;

    Pose pose_;
    bool visible_, input_, childrenInput_, handCursor_;
    std::optional<Glow> glow_;
    std::unique_ptr<TextState> text_;
    Listeners listeners_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace brindlemark
