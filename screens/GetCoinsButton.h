/*
 * Holds two label references and one setter; the component keeps no copy of the amount or price.
 */
#pragma once

#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class TextLabel;
}

// A coins-for-a-price button.
class GetCoinsButton : public engine::Component {
public:
    engine::Ref<engine::ui::TextLabel> m_CoinsText;
    engine::Ref<engine::ui::TextLabel> m_PriceText;

    void SetButton(int value, std::string_view price);
};
