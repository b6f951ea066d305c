#pragma once

#include "ui/views/UIView.h"

namespace Trevant::UISystem {

// A plain view that opens and closes as the base does.
class UIKey : public UIView {
public:
    void Open(bool useTransition, const UITransitionParamsPtr& transitionParams) override {
        UIView::Open(useTransition, transitionParams);
    }
    void Close(bool useTransition, const UITransitionParamsPtr& transitionParams) override {
        UIView::Close(useTransition, transitionParams);
    }
};

}  // namespace Trevant::UISystem
