/*
 * Lists what is on screen in two passes over the running world. The first takes figures without a
 * RectTransform and projects their renderers through a camera. The second updates the layout,
 * walks the canvas elements in the list's order and turns each graphic into an entry, merging the
 * parts of one figure into the entry its first part made. Both passes drop what falls outside the
 * screen, and the second also drops what is clipped away or neither seen nor hit. The helpers
 * above ReportScreen answer single questions for an entry: its marks, its press target, its shape
 * and its bounds.
 */
#include "engine/ui/widget_report.h"

#include <algorithm>
#include <map>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/element_list.h"
#include "engine/ui/event_dispatch.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// Walks from the object itself up to the root and returns the nearest one with an enabled mark. A
// disabled mark is passed over and the search goes on above it.
template <class Mark>
Object* Marked(Object* object) {
    for (Object* o = object; o; o = o->Parent())
        if (auto* mark = o->GetComponent<Mark>(); mark && mark->Enabled()) return o;
    return nullptr;
}

// Reads the first point unconditionally, so `count` must be at least 1. For a rotated rectangle's
// corners the result is the upright box around them.
engine::Rect Around(const glm::vec2* points, int count) {
    engine::Rect r(points[0].x, points[0].y, 0, 0);
    for (int i = 1; i < count; ++i) r = r.Union({points[i].x, points[i].y, 0, 0});
    return r;
}

// Where a press on the object goes: the nearest object that takes presses, clicks or drags, when it
// is interactable.
Object* PressTarget(Object* object) {
    for (Object* o = object; o; o = o->Parent()) {
        if (!HasHandler<PointerDownHandler>(*o) && !HasHandler<PointerClickHandler>(*o) &&
            !HasHandler<DragHandler>(*o))
            continue;
        // The walk ends at the first object with a handler, even if that one is blocked. A
        // disabled button inside a scroll view therefore reports no target, not the scroll view
        // behind it.
        if (!CanvasGroup::AllowsInteraction(*o)) return nullptr;
        auto* selectable = o->GetComponent<Selectable>();
        return selectable && !selectable->IsInteractable() ? nullptr : o;
    }
    return nullptr;
}

const char* ShapeName(const Sprite* sprite) {
    // A graphic without a sprite is reported as a plain rectangle.
    if (!sprite) return "rect";
    switch (sprite->Shape()) {
        case SpriteShape::Circle:
            return "circle";
        case SpriteShape::Ring:
            return "ring";
        case SpriteShape::RoundedRect:
            return "rounded";
        case SpriteShape::Triangle:
            return "triangle";
        case SpriteShape::Polygon:
            return "polygon";
        case SpriteShape::Texture:
            return "texture";
        case SpriteShape::Gradient:
            return "gradient";
        case SpriteShape::Rect:
            return "rect";
    }
    return "rect";
}

// The corners' radius as drawn: shape parameters scale with the smaller of the two axis factors.
float CornerRadius(const Image& image, const DrawContext& context) {
    const Sprite* sprite = image.GetSprite().get();
    if (!sprite || sprite->Shape() != SpriteShape::RoundedRect) return 0;
    glm::vec2 drawn = context.Box(image.GetRectTransform(), image.DrawnRect()).rect.Size();
    glm::vec2 native = sprite->Size();
    // Guards the divisions below against a sprite with no width or height.
    if (native.x <= 0 || native.y <= 0) return 0;
    // A 200 by 100 sprite with radius 20 drawn at 300 by 200 has factors 1.5 and 2; the smaller
    // gives a radius of 30 pixels.
    return sprite->Radius() * std::min(drawn.x / native.x, drawn.y / native.y);
}

// Drags are left out on purpose of the test: a handler that PressTarget found but that fails here
// can only be a drag handler, which is how `dragsOnly` is worked out.
bool TakesPresses(const Object& object) {
    return HasHandler<PointerDownHandler>(object) || HasHandler<PointerClickHandler>(object);
}

std::string PathOf(const Object* object) {
    return object ? object->Path() : std::string();
}

// What the renderers under a world figure draw, through the first camera that sees each of them.
std::optional<engine::Rect> WorldFigureBounds(const Object& figure) {
    std::optional<engine::Rect> bounds;
    std::vector<Camera*> cameras = Camera::AllCameras();
    for (Renderer* renderer : figure.GetComponentsInChildren<Renderer>()) {
        if (!renderer->Enabled()) continue;
        const Object& owner = renderer->object();
        Camera* camera = nullptr;
        for (Camera* c : cameras)
            if (c->SeesLayer(owner.Layer())) {
                camera = c;
                break;
            }
        // A renderer on a layer no camera sees adds nothing to the bounds.
        if (!camera) continue;
        // A mesh's own points give its outline; other renderers their world box.
        std::vector<glm::vec3> points;
        auto* filter = owner.GetComponent<MeshFilter>();
        if (dynamic_cast<MeshRenderer*>(renderer) && filter && filter->SharedMesh()) {
            glm::mat4 toWorld = owner.transform().LocalToWorldMatrix();
            for (const glm::vec3& v : filter->SharedMesh()->Vertices())
                points.emplace_back(toWorld * glm::vec4(v, 1.0f));
        } else {
            Bounds box = renderer->WorldBounds();
            // Each bit of `i` picks min or max on one axis, which gives all eight corners: 5 is
            // binary 101, so it takes max x, min y and max z.
            for (int i = 0; i < 8; ++i) {
                glm::vec3 corner = box.Min();
                if (i & 1) corner.x = box.Max().x;
                if (i & 2) corner.y = box.Max().y;
                if (i & 4) corner.z = box.Max().z;
                points.push_back(corner);
            }
        }
        for (const glm::vec3& p : points) {
            glm::vec3 screen = camera->WorldToScreenPoint(p);
            if (screen.z <= 0) continue;  // behind the camera
            engine::Rect at(screen.x, screen.y, 0, 0);
            // The first point in front of a camera starts the rectangle. If there is none the
            // result stays empty, which the caller treats as not drawn.
            bounds = bounds ? bounds->Union(at) : at;
        }
    }
    return bounds;
}

}  // namespace

const char* KindName(WidgetReport::Kind kind) {
    switch (kind) {
        case WidgetReport::Kind::Text:
            return "text";
        case WidgetReport::Kind::Figure:
            return "figure";
        case WidgetReport::Kind::Image:
            return "image";
    }
    return "image";
}

ScreenReport ReportScreen() {
    ScreenReport report;
    report.size = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    report.safeArea = Screen::SafeArea();
    const engine::Rect screen(0, 0, report.size.x, report.size.y);

    for (Figure* mark : FindObjectsOfType<Figure>()) {
        Object& figure = mark->object();
        // Figures with a RectTransform are left to the canvas pass, so one figure is not listed
        // twice.
        if (!mark->Enabled() || FindRect(figure)) continue;
        std::optional<engine::Rect> drawn = WorldFigureBounds(figure);
        if (!drawn || !drawn->Overlaps(screen)) continue;
        WidgetReport w;
        w.kind = WidgetReport::Kind::Figure;
        w.path = figure.Path();
        w.box = w.drawn = *drawn;
        w.inWorld = true;
        w.overlay = PathOf(Marked<DeliberateOverlay>(&figure));
        report.widgets.push_back(std::move(w));
    }

    UiSystem& ui = UiSystem::Get();
    // Has to come before the elements are collected and measured, or the rectangles could be those
    // of an earlier layout.
    ui.UpdateLayout();
    // Stores an index because push_back may reallocate the vector and would leave pointers to
    // entries dangling.
    std::map<const Object*, std::size_t> figures;  // figure root -> its entry
    std::vector<Canvas*> roots = ui.RootCanvases();
    ElementList list;
    list.Collect(roots);
    for (const UiElement& e : list.Elements()) {
        const Graphic& g = *e.graphic;
        DrawContext context = e.Context();
        std::optional<engine::Rect> drawn = g.DrawnBounds(context);
        if (!drawn || !drawn->Overlaps(screen)) continue;
        // Clipping only decides whether the graphic is listed; `drawn` itself stays unclipped and
        // the clip is reported beside it.
        if (e.clip) {
            engine::Rect seen = drawn->Intersect(*e.clip);
            if (seen.width <= 0 || seen.height <= 0) continue;
        }
        float alpha = e.visible ? g.DrawColor(context).a : 0.0f;
        bool hits = g.RaycastTarget() && e.blocksRaycasts;
        // A fully transparent graphic is kept when it takes hits, since it can still block what
        // lies beneath it.
        if (alpha <= 0 && !hits) continue;
        Object& object = g.object();
        Object* handler = hits ? PressTarget(&object) : nullptr;
        auto* text = dynamic_cast<const Text*>(&g);
        // Text never merges into a figure, so words inside one keep an entry of their own.
        Object* figure = text ? nullptr : Marked<Figure>(&object);
        // The mirror of the test in the world pass: graphics under a figure without a
        // RectTransform are listed one by one.
        if (figure && !FindRect(*figure)) figure = nullptr;
        if (figure) {
            // The current size is the index this entry will get when it is pushed below. With two
            // world figures already listed, the first canvas figure maps to 2. For a known figure
            // try_emplace keeps the old index.
            auto [at, added] = figures.try_emplace(figure, report.widgets.size());
            if (!added) {
                WidgetReport& w = report.widgets[at->second];
                // Later parts widen the drawn area and raise the alpha to the highest seen; box,
                // clip, colour and shape stay those set with the first part.
                w.drawn = w.drawn.Union(*drawn);
                w.alpha = std::max(w.alpha, alpha);
                w.raycastTarget = w.raycastTarget || hits;
                // The first part that has a press target decides the handler, and `dragsOnly` is
                // set along with it so the two describe the same object.
                if (w.handler.empty()) {
                    w.handler = PathOf(handler);
                    w.dragsOnly = handler && !TakesPresses(*handler);
                }
                continue;
            }
        }
        const Object& owner = figure ? *figure : object;
        WidgetReport w;
        w.kind = text     ? WidgetReport::Kind::Text
                 : figure ? WidgetReport::Kind::Figure
                          : WidgetReport::Kind::Image;
        w.path = owner.Path();
        // A figure lacking a RectTransform was ruled out above; a graphic's own object must have
        // one for this dereference to hold.
        RectTransform& rt = *FindRect(owner);
        auto corners = context.ToScreen(rt, rt.GetRect());
        w.box = Around(corners.data(), 4);
        w.drawn = *drawn;
        w.clip = e.clip;
        w.alpha = alpha;
        w.color = g.DrawColor(context);
        if (auto* image = dynamic_cast<const Image*>(&g)) {
            w.shape = ShapeName(image->GetSprite().get());
            w.cornerRadius = CornerRadius(*image, context);
        }
        w.raycastTarget = hits;
        w.handler = PathOf(handler);
        w.dragsOnly = handler && !TakesPresses(*handler);
        w.overlay = PathOf(Marked<DeliberateOverlay>(&object));
        if (text) w.text = text->GetText();
        report.widgets.push_back(std::move(w));
    }
    return report;
}

}  // namespace engine::ui
