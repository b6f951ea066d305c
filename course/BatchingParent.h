#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// One group of static objects combined under a common root.
class BatchingParent : public engine::Component {
public:
    engine::Ref<engine::GameObject> _parent;
    std::vector<engine::Ref<engine::GameObject>> _objects;
    // On creation the group becomes every descendant of the parent (depth first, parent excluded).
    bool _getAllChildren = false;

    engine::GameObject* Parent() const { return _parent.get(); }
    const std::vector<engine::Ref<engine::GameObject>>& Objects() const { return _objects; }
    void AddObjects(std::vector<engine::Ref<engine::GameObject>> objects) { _objects = std::move(objects); }

protected:
    void Awake() override;
};
