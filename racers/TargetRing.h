#pragma once

#include <memory>

#include "core/currency/CurrencyType.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Math.h"

// One target ring of the finish pool's landing plane and the reward it pays.
struct TargetRing {
    enum class Size : int { None = 0, Small = 1, Medium = 2, Big = 3 };

    CurrencyType rewardType = CurrencyType::None;
    int rewardAmount = 0;
    Size size = Size::None;
    float radius = 0.0f;
    // Centre in the landing plane's local x and z.
    engine::Vector2 centerOffset{0.0f, 0.0f};
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<engine::render::Sprite> rewardIcon;
    engine::Color borderColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color dashGapColor{0.0f, 0.0f, 0.0f, 0.0f};
    float borderWidth = 0.0f;
    bool isDashed = false;
    float dashCount = 0.0f;
    engine::Color outerLineColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color innerLineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outerLineWidth = 0.0f;
    float innerLineWidth = 0.0f;
};
