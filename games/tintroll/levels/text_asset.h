#pragma once
// A text resource as the level lists hold it: the file's name (without folder or extension) and its
// text, loaded once.

#include <memory>
#include <string>
#include <string_view>

namespace tintroll {

struct TextAsset {
    std::string name;
    std::string text;
};

// None (nothing logged) for a path that names no readable resource.
std::shared_ptr<const TextAsset> LoadTextAsset(std::string_view path);

}  // namespace tintroll
