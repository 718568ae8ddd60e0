/*
 * Flattens the display tree into draw commands by walking it from the root. Each element receives
 * a copy of its parent's state, works its own transform, alpha, brightness and mask into it,
 * appends its art, and hands the result to its children, so later commands lie in front. A dragged
 * clip is left out where it stands and walked last, in front of everything. The look of a pressed
 * button is applied only to the commands, so the clip's own pose and its hit area do not change.
 */
#include "platform/display/DrawList.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace brindlemark {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressedBrightness = 0.8f;

/// Walks the tree. The state that an element hands down to its children is a command without art.
class Flattener {
public:
    Flattener(const Pointer& pointer, bool rightToLeft, DrawList& list)
        : pressed_(pointer.pressed()), dragged_(pointer.dragged()), rightToLeft_(rightToLeft), list_(list) {}

    void addStage(const Clip& root) {
        add(root, {});
        // Starting from the parent's transform alone frees the dragged clip from the masks, alpha
        // and brightness around it. Since add() tests only the clip itself, isShown() is what
        // checks its ancestors.
        if (dragged_ && dragged_->isShown())
            add(*dragged_, {.transform = dragged_->parent()->stageTransform()});
    }

private:
    void add(const Clip& clip, DrawCommand state) {
        if (!clip.visible() || clip.alpha() <= 0) return;
        Matrix place = clip.transform();
        if (rightToLeft_) place = readingFromTheRight(clip, place);
        state.transform = state.transform * place;
        // Multiplied down the tree: 0.5 inside 0.5 paints at 0.25. The cap keeps a child from
        // undoing its parent's fading.
        state.alpha *= std::min(clip.alpha(), 1.0f);
        state.brightness *= clip.brightness();
        if (&clip == pressed_ && clip.layout()->button == ButtonKind::Sinking) sink(clip, state);
        if (const auto& mask = clip.layout()->mask)
            state.clip = state.clip.intersected(state.transform.apply(*mask));
        if (state.clip.empty()) return;

        // The halo is a full pass over the contents, made first so that it lies behind them.
        // Inside such a pass the outer glow stays in force and inner ones are ignored.
        if (clip.glow() && !state.glow) {
            DrawCommand halo = state;
            halo.glow = clip.glow();
            addContent(clip, halo);
        }
        addContent(clip, state);
    }

    /// Shifted as its layout says, and turned about its own middle if it is an arrow that leads on or back:
    /// its box, and so what a press hits, stays where it was.
    static Matrix readingFromTheRight(const Clip& clip, Matrix place) {
        const Layout& layout = *clip.layout();
        if (layout.arrow == Arrow::On || layout.arrow == Arrow::Back)
            place = place * Matrix::about(clip.bounds().centre(), -1, 1, 0);
        place.tx += layout.rtlShift;
        return place;
    }

    static void sink(const Clip& button, DrawCommand& state) {
        // Shrinks about the middle: a box from 0 to 100 is drawn from 2.5 to 97.5.
        state.transform =
            state.transform * Matrix::about(button.bounds().centre(), kPressedScale, kPressedScale, 0);
        state.brightness *= kPressedBrightness;
    }

    void addContent(const Clip& clip, const DrawCommand& state) {
        addArt(clip, state);
        for (const ClipPtr& child : clip.children()) {
            if (child.get() != dragged_) add(*child, state);
        }
    }

    void addArt(const Clip& clip, DrawCommand command) {
        const Art& art = clip.layout()->art;
        if (std::holds_alternative<std::monostate>(art) || std::holds_alternative<AreaArt>(art)) return;
        if (std::holds_alternative<TextArt>(art)) {
            command.text = clip.text();
            command.language = clip.textLanguage();
            // Text gets no halo, and an empty text adds no command.
            if (command.text.empty() || command.glow) return;
        }
        // Points at the art while keeping its layout alive. Comparing commands compares this
        // pointer, so the same art in the same layout counts as equal.
        command.art = {clip.layout(), &art};
        list_.push_back(std::move(command));
    }

    const Clip* pressed_;
    const Clip* dragged_;
    bool rightToLeft_;
    DrawList& list_;
};

}  // namespace

void appendDrawing(Stage& stage, DrawList& list) {
    Flattener(stage.pointer(), readsFromTheRight(stage.language()), list).addStage(stage.root());
}

}  // namespace brindlemark
