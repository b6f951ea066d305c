#include "core/SingletonMB.h"

#include "core/startup/ABTestLoader.h"
#include "core/startup/AbTestPrefabLoader.h"

namespace singleton_detail {

void LoadAbTestTemplates() {
    // The loader's registration is read directly: looking it up could itself load templates.
    ABTestLoader* loader = SingletonMB<ABTestLoader>::instance.get();
    if (!loader) return;
    if (AbTestPrefabLoader* prefabLoader = loader->PrefabLoader()) prefabLoader->Load();
}

}  // namespace singleton_detail
