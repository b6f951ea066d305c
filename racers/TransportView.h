#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

class PlayerProfile;

namespace Controller {

class CharController;
class HumanoidController;
class TransportBuoy;
class TransportGlider;

// Added at run time to the root of a racer's character model: instantiates the profile's floatie
// and glider under the model.
class TransportView : public engine::Component {
public:
    engine::Ref<TransportBuoy> currentBuoy;
    engine::Ref<TransportGlider> currentGlider;

    void SetTransports(const std::shared_ptr<PlayerProfile>& profile);
    void SetInHandFloatie(const std::shared_ptr<PlayerProfile>& profile, HumanoidController* humanoidController);
    virtual void SetGlider(const engine::Template& gliderTemplate);
    virtual void SetBuoy(const engine::Template& buoyTemplate);
    // The racer behind the model.
    CharController* GetCharController() const;
};

// The player's transports: the floatie's landing sound and the glider's jump sound are its own.
class PlayerTransportView : public TransportView {
public:
    void SetGlider(const engine::Template& gliderTemplate) override;
    void SetBuoy(const engine::Template& buoyTemplate) override;
};

class AITransportView : public TransportView {
public:
    void SetGlider(const engine::Template& gliderTemplate) override;
    void SetBuoy(const engine::Template& buoyTemplate) override;
};

}  // namespace Controller
