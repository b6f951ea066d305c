#pragma once

#include "platform/console/CheckboxHandle.h"
#include "platform/console/DebugPage.h"
#include "platform/console/Screen.h"

// A page of the publisher kit's debug console. A page fills its screen through the page builder
// (labels, buttons, inputs, toggles, foldouts, checkboxes and radio groups); the kit shows it and
// runs the actions.
class CustomDebugger : public engine::console::DebugPage {};

// The handle a checkbox button returns; SetValue sets its state.
using DebugCheckboxButton = engine::console::CheckboxHandle;
