#pragma once

namespace Trevant::Common::Animation {

// A looping UI animation that others can pause and resume without knowing its kind. Stop puts
// the element back in the state it rests in.
class IUIAnimation {
public:
    virtual ~IUIAnimation() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

}  // namespace Trevant::Common::Animation
