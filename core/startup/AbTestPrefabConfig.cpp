/*
 * Resolves an A/B group to a template and builds it.
 */
#include "core/startup/AbTestPrefabConfig.h"

#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

engine::Template AbTestPrefabConfig::GetPrefab(int group) const {
    for (const Entry& entry : _entries) {
        // An entry with an empty template is passed over, so a later entry of the same group can
        // still answer.
        if (entry.GroupNumber == group && entry.Prefab) return entry.Prefab;
    }
    engine::Log::Error("Ab test Prefab or Entry for " + std::to_string(group) + " in ab test not found");
    return _defaultObject;
}

void AbTestPrefabConfig::CreateObject(int group) const {
    const engine::Template prefab = GetPrefab(group);
    // Empty only when the default is, with the error already logged.
    if (prefab) engine::Object::Instantiate(prefab);
}
