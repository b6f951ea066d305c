#pragma once

namespace engine::ui {

// Something that sets rect sizes and positions during a layout rebuild.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its children's rects (layout groups).
class ILayoutGroup : public ILayoutController {};

// A controller of its own rect (content size fitters); runs before the groups on its object.
class ILayoutSelfController : public ILayoutController {};

}  // namespace engine::ui
