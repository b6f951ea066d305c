#pragma once

#include <vector>

#include "platform/runtime/Template.h"

// A manager template chosen by A/B group number, with a default for groups without an entry.
struct AbTestPrefabConfig {
    struct Entry {
        int GroupNumber = 0;
        engine::Template Prefab;
    };

    std::vector<Entry> _entries;
    engine::Template _defaultObject;

    // The template of the first entry of this group that has one; otherwise the default, with an
    // error logged.
    engine::Template GetPrefab(int group) const;
    // Instantiates GetPrefab(group) at the root of the active scene, when there is one.
    void CreateObject(int group) const;
};
