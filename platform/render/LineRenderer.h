/*
 * Keeps a line's points together with its width, colour and closing settings. The points are
 * stored exactly as given, and one flag decides which space they are read in. The bounds
 * calculation reads both the points and that flag, so the box follows changes to either.
 */
#pragma once

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Math.h"

namespace engine::render {

// A line through points, in world space (default) or the object's local space.
class LineRenderer final : public Renderer {
public:
    // Signed, so the index checks can compare it with a possibly negative int.
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at the origin.
    void SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(count < 0 ? 0 : count), Vector3(0.0f)); }
    // Out-of-range indices are ignored (reads give the origin).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    // Replaces the whole list, so the count changes with it.
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }
    void AddPosition(const Vector3& position) { positions_.push_back(position); }

    bool useWorldSpace() const { return useWorldSpace_; }
    // Changes how the stored points are read without converting them: (1, 0, 0) stays (1, 0, 0)
    // but now means a place in the other space.
    void SetUseWorldSpace(bool on) { useWorldSpace_ = on; }
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& c) { startColor_ = c; }
    const Color& endColor() const { return endColor_; }
    void SetEndColor(const Color& c) { endColor_ = c; }

protected:
    // Worked out from the current points on each call, so there is no cached box to refresh after
    // an edit.
    Bounds KindBounds() const override;

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
};

}  // namespace engine::render
