#pragma once
// What a page is to its parent and what a page with tabs is to its tab buttons.

#include <string>

namespace skyhoop {

class IPage {
public:
    virtual ~IPage() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
};

class ISubpagePage {
public:
    virtual ~ISubpagePage() = default;
    virtual void ShowSubpage(const std::string& subpage) = 0;
};

}  // namespace skyhoop
