#pragma once

#include "core/components/Grayscale.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// The greyed placeholder card that always closes the events page, after the divider.
class FakeEventsPageWidget : public engine::Component {
public:
    static constexpr bool Duplicable = false;

    engine::Ref<engine::GameObject> _separator;
    engine::Ref<Trevant::Common::Utils::Grayscale> _grayScale;

    void OnOrderUpdated();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};
