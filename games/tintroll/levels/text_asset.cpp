/*
 * Loads a text resource and names it after its file, cut at the first dot.
 */
#include "games/tintroll/levels/text_asset.h"

#include <optional>

#include "engine/resources/resources.h"

namespace tintroll {

std::shared_ptr<const TextAsset> LoadTextAsset(std::string_view path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return nullptr;
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    std::string_view name = path.substr(path.find_last_of('/') + 1);
    if (const size_t dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return std::make_shared<const TextAsset>(TextAsset{std::string(name), std::move(*text)});
}

}  // namespace tintroll
