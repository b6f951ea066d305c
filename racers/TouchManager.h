#pragma once

#include "core/SingletonMB.h"

namespace Managers {

// One-instance reader of the primary finger. Only the switch the race flow sets is here yet.
class TouchManager : public SingletonMB<TouchManager> {
public:
    // Input is read only while set; the race flow turns it on and off.
    bool TouchActive = false;
};

}  // namespace Managers
