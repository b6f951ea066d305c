/*
 * Turns a sensor layout into live sensors and equips bots with them and with two decision makers.
 * The constructor does the shared work once, and Build then adds the components to a driver's
 * object and stores them in the driver. Build has to come before the driver's InitBot, which picks
 * one of the two decision makers and switches the other off.
 */
#include "race/SmartBotBuilder.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/behaviour/BehaviorTree.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/LayerMask.h"
#include "platform/runtime/Log.h"
#include "race/BehaviorTreeAIController.h"
#include "race/BotBehaviorTasks.h"
#include "race/BotBehaviorTreeConfig.h"
#include "race/SimpleBehaviourTreeAIController.h"
#include "race/SmartBotController.h"
#include "race/SmartBotSensors.h"
#include "racers/BotCharController.h"

namespace {

// Missing components become 0 and extra ones are ignored: a list holding only 10 gives (10, 0, 0).
engine::Vector3 Vector(const std::vector<float>& v) {
    return {v.size() > 0 ? v[0] : 0.0f, v.size() > 1 ? v[1] : 0.0f, v.size() > 2 ? v[2] : 0.0f};
}

// Walks the enum from 0 to Opponent, so the values must stay contiguous with Opponent last; one
// added after it would not be found by name.
std::optional<SmartBotSensorCategory> CategoryNamed(std::string_view name) {
    for (int i = 0; i <= static_cast<int>(SmartBotSensorCategory::Opponent); ++i)
        if (ToString(static_cast<SmartBotSensorCategory>(i)) == name) return static_cast<SmartBotSensorCategory>(i);
    return std::nullopt;
}

// No names at all means every layer. Otherwise each known name sets its bit, so layers 3 and 5
// give 8 + 32 = 40. Unknown names are logged and skipped, and if none is known the mask is 0 and
// matches no layer.
engine::LayerMask MaskOf(const std::vector<std::string>& layers) {
    if (layers.empty()) return engine::LayerMask(~0);
    int mask = 0;
    for (const std::string& name : layers) {
        const int layer = engine::LayerMask::NameToLayer(name);
        if (layer < 0)
            engine::Log::Error("SmartBotSensorLayout: no layer named " + name);
        else
            mask |= 1 << layer;
    }
    return engine::LayerMask(mask);
}

// The sensor sets of the layout on the bot's body, which carries them along the course.
void BuildSensors(SmartBotSensors& sensors, Controller::BotCharController& racer, const SmartBotSensorLayout& layout) {
    engine::Transform* body = racer.charRigidContainer.get();
    sensors._characterController = &racer;
    // Puts the bot's own body on the ignore list of its sensors.
    if (body) sensors._ignoredObjects.emplace_back(&body->gameObject());
    for (const SmartBotSensorLayout::Set& set : layout.sensorSets) {
        const auto category = CategoryNamed(set.category);
        if (!category) {
            engine::Log::Error("SmartBotSensorLayout: unknown sensor category " + set.category + " of set " + set.name);
            // Drops just this set; the others are still built.
            continue;
        }
        SmartBotSensorSet& built = sensors.AddSensorSet(set.name, *category);
        for (const SmartBotSensorLayout::Sensor& sensor : set.sensors) {
            // Without a body the sensor hangs on the racer's object. Position and rotation are set
            // as local values, relative to that parent.
            engine::GameObject& object = engine::GameObject::Create(set.name, body ? body->gameObject() : racer.gameObject());
            object.transform().SetLocalPosition(Vector(sensor.position));
            object.transform().SetLocalEulerAngles(Vector(sensor.rotation));
            SmartBotSensor& s = built.AddSensor();
            // Any type name other than "Sphere" becomes a line sensor.
            s.Type = sensor.type == "Sphere" ? SmartBotSensorType::Sphere : SmartBotSensorType::Line;
            s.Size = sensor.size;
            s.Transform = &object.transform();
            s.LayerMask = MaskOf(sensor.layers);
        }
    }
}

}  // namespace

// ApplyLayers runs on the stored copy, so _layout must stay declared before _racerLayer: members
// are initialized in declaration order.
SmartBotBuilder::SmartBotBuilder(SmartBotSensorLayout layout)
    : _layout(std::move(layout)), _racerLayer(_layout.ApplyLayers()) {
    if (auto text = Trevant::Features::ImprovedBots::Behavior::ReadBotBehaviorTree())
        _behaviorTree = std::make_shared<const std::string>(std::move(*text));
}

void SmartBotBuilder::Build(SmartBotController& driver) const {
    Controller::BotCharController* racer = driver.characterController.get();
    if (!racer) {
        engine::Log::Error("SmartBotBuilder: the bot's driver has no racer; no sensors or decision makers.");
        return;
    }
    engine::GameObject& root = driver.gameObject();
    if (engine::Transform* body = racer->charRigidContainer.get()) body->gameObject().SetLayer(_racerLayer);
    auto& sensors = root.AddComponent<SmartBotSensors>();
    BuildSensors(sensors, *racer, _layout);
    driver._sensors = &sensors;
    auto& simple = root.AddComponent<SimpleBehaviourTreeAIController>();
    // Must be set before Init runs, since Init asks this config for the tree's top node.
    simple._aiConfig = &root.AddComponent<Trevant::Features::SmartBots::BotBehaviorTreeConfig>();
    auto& packaged = root.AddComponent<BehaviorTreeAIController>();
    packaged._behaviorTree = &root.AddComponent<engine::behaviour::BehaviorTree>();
    packaged._treeDescription = _behaviorTree;
    driver._simpleAIController = &simple;
    driver._defaultAIController = &packaged;
}
