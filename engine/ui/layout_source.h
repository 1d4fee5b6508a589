#pragma once
// What a component tells layout groups and size fitters about the size its object wants.
// A negative value means "no opinion". Among the sources on one object the highest priority wins;
// within a priority the largest value.

namespace engine::ui {

class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual float MinWidth() const { return 0; }
    virtual float PreferredWidth() const { return 0; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine::ui
