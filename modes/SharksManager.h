#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class SharkFinMovement;

// The shark fins of the finish scenery.
class SharksManager : public engine::Component {
public:
    std::vector<engine::Ref<SharkFinMovement>> sharks;

    void ShowAllSharks();
    void HideAllSharks();
};
