/*
 * Records 2D quads and texts in one shared list for later drawing. The overloads with separate
 * arguments fill a command struct and pass it to the struct overloads, which do the checking and
 * appending. Readers take the list in submission order from Commands or by sort key from
 * SortedCommands, until Clear empties it.
 */
#include "engine/render/draw2d.h"

#include <algorithm>
#include <utility>

#include "engine/render/render_system.h"

namespace engine {
namespace {

std::vector<Draw2DCommand>& List() {
    static std::vector<Draw2DCommand> list;
    return list;
}

// The render system clears the list each frame; make sure there is one to do it.
void EnsureSystem() {
    RenderSystem::Get();
}

}  // namespace

void Draw2D::Quad(QuadCommand quad) {
    EnsureSystem();
    auto& list = List();
    Draw2DCommand c;
    c.kind = Draw2DCommand::Kind::Quad;
    c.quad = std::move(quad);
    c.quad.fill.amount = std::clamp(c.quad.fill.amount, 0.0f, 1.0f);
    // The list's size before the append, so the sequence equals the command's index.
    c.sequence = static_cast<unsigned>(list.size());
    list.push_back(std::move(c));
}

void Draw2D::Quad(const engine::Rect& rect, std::shared_ptr<const Sprite> sprite, Color color,
                  std::optional<engine::Rect> clip, Fill fill, int sortKey) {
    QuadCommand q;
    q.rect = rect;
    q.sprite = std::move(sprite);
    q.color = color;
    q.clip = clip;
    q.fill = fill;
    q.sortKey = sortKey;
    Quad(std::move(q));
}

void Draw2D::Text(TextCommand text) {
    // Rejected before anything is appended, so an empty string or missing font uses up no sequence
    // number.
    if (text.text.empty() || !text.font) return;
    EnsureSystem();
    auto& list = List();
    Draw2DCommand c;
    c.kind = Draw2DCommand::Kind::Text;
    c.text = std::move(text);
    c.sequence = static_cast<unsigned>(list.size());
    list.push_back(std::move(c));
}

void Draw2D::Text(std::string text, std::shared_ptr<Font> font, glm::vec2 baseline, Color color,
                  std::optional<engine::Rect> clip, int sortKey) {
    TextCommand t;
    t.text = std::move(text);
    t.font = std::move(font);
    t.baseline = baseline;
    t.color = color;
    t.clip = clip;
    t.sortKey = sortKey;
    Text(std::move(t));
}

const std::vector<Draw2DCommand>& Draw2D::Commands() {
    return List();
}

// The pointers refer into the shared list, so they must not be used after another Quad, Text or
// Clear call, which may move or destroy the commands.
std::vector<const Draw2DCommand*> Draw2D::SortedCommands() {
    std::vector<const Draw2DCommand*> out;
    out.reserve(List().size());
    for (const auto& c : List()) out.push_back(&c);
    // Stable, so equal keys keep submission order: keys 1, 0, 1 come out as the second command,
    // then the first, then the third.
    std::stable_sort(out.begin(), out.end(), [](const Draw2DCommand* a, const Draw2DCommand* b) {
        int ka = a->kind == Draw2DCommand::Kind::Quad ? a->quad.sortKey : a->text.sortKey;
        int kb = b->kind == Draw2DCommand::Kind::Quad ? b->quad.sortKey : b->text.sortKey;
        return ka < kb;
    });
    return out;
}

void Draw2D::Clear() {
    List().clear();
}

}  // namespace engine
