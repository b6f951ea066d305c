#pragma once

#include <cstdint>

#include "ui/state/StateSwitcher.h"

namespace ui_state_detail {
// The UI state of a chest slot.
enum class ClashChestState : std::int32_t {
    None = 0,
    Empty = 1,
    InProgress = 2,
    ReadyToUnlock = 3,
    Unlocking = 4,
    ReadyToOpen = 5
};
}  // namespace ui_state_detail

// The state look of a chest slot and of the chest popup.
class ClashChestStateSwitcher : public StateSwitcher<ui_state_detail::ClashChestState> {
public:
    using State = ui_state_detail::ClashChestState;
};
