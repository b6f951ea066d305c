#pragma once

#include "ui/views/UIView.h"

// The "who qualifies" widget of the elimination race in the race HUD. Its rows, the qualified
// count and its side transition come with the elimination race's screens.
class QualificationPopUp : public Trevant::UISystem::UIView {
public:
    void Init() { initialized = true; }
    void Show() { Open(false, nullptr); }
    void Hide() { Close(false, nullptr); }
    bool initialized = false;
};
