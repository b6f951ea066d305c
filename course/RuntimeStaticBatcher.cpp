/*
 * Filters a list of objects down to those with a mesh to draw, logs how well they are likely to
 * batch, and hands them to the engine's static batching. The input passes through two lists, first
 * the objects that still exist, then those with renderer, filter and mesh, and each must hold at
 * least two. The material groups and totals feed the log; of these, only a complete lack of
 * materials stops the batching.
 */
#include "course/RuntimeStaticBatcher.h"

#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StaticBatchingUtility.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"

using engine::Log;
using engine::system::Format;

namespace {
// One entry per distinct material, with the first object found using it as an example for the log.
struct MaterialGroup {
    const engine::render::Material* material = nullptr;
    std::string name;
    int count = 0;
    std::string firstObject;
};
}  // namespace

// Gives up with a warning, and without combining anything, on a null list or too few usable
// objects. The common parent is passed on unchecked.
void RuntimeStaticBatcher::CombineObjects(const std::vector<engine::Ref<engine::GameObject>>* objectsToBatchArray,
                                          engine::GameObject* commonParent) {
    if (!objectsToBatchArray) {
        Log::Warning("CombineObjects: Passed null array. No batching attempted.");
        return;
    }
    // References that no longer point to an object are dropped silently here, so the later
    // "provided" count does not include them.
    std::vector<engine::GameObject*> present;
    for (const auto& object : *objectsToBatchArray)
        if (object) present.push_back(object.get());
    if (present.size() < 2) {
        Log::Warning(
            "CombineObjects: Not enough objects (at least 2 required) to perform static batching. No batching "
            "attempted.");
        return;
    }

    Log::Info("--- Static Batching Analysis Started ---");
    std::vector<engine::GameObject*> valid;
    std::vector<MaterialGroup> materials;
    long long vertices = 0;
    long long triangles = 0;
    for (engine::GameObject* object : present) {
        auto* renderer = object->GetComponent<engine::render::MeshRenderer>();
        auto* filter = object->GetComponent<engine::render::MeshFilter>();
        if (!renderer || !filter || !filter->sharedMesh()) {
            Log::Warning(Format("Analysis: '{0}' lacks a MeshRenderer, a MeshFilter or a mesh and cannot be batched.",
                                object->name()),
                         object->name());
            continue;
        }
        valid.push_back(object);
        const std::shared_ptr<engine::render::Material> material = renderer->sharedMaterial();
        if (!material) {
            Log::Warning(Format("Analysis: '{0}' has no shared material and cannot be batched.", object->name()),
                         object->name());
            continue;
        }
        // Looked up afresh for each object, because adding a group can move the vector's elements
        // and leave an older pointer dangling. Materials are compared by identity, so two equal
        // copies form two groups.
        MaterialGroup* group = nullptr;
        for (MaterialGroup& known : materials)
            if (known.material == material.get()) group = &known;
        if (!group) group = &materials.emplace_back(MaterialGroup{material.get(), material->name(), 0, object->name()});
        ++group->count;
        const engine::render::Mesh& mesh = *filter->sharedMesh();
        vertices += mesh.vertexCount();
        // Three indices make a triangle, so 36 give 12. Only submesh 0 is counted, which makes the
        // total an estimate for meshes with several.
        triangles += static_cast<long long>(mesh.GetIndexCount(0) / 3);
    }

    if (valid.size() < 2) {
        Log::Warning(Format(
            "Analysis: After filtering, only {0} valid objects remain. At least 2 are needed for batching. No "
            "batching attempted.",
            static_cast<int>(valid.size())));
        return;
    }
    Log::Info(Format("Analysis: Found {0} valid objects out of {1} provided.", static_cast<int>(valid.size()),
                     static_cast<int>(present.size())));
    // Several materials only lead to a warning; the objects are still combined.
    if (materials.size() > 1) {
        Log::Warning(Format("Analysis: Batching will be limited! Found {0} unique materials among the valid objects. ",
                            static_cast<int>(materials.size())) +
                     "Objects with different materials cannot be batched together into a single draw call. They will "
                     "form separate batches or not batch at all if groups are too small.");
        for (const MaterialGroup& group : materials)
            Log::Info(Format("  Material: '{0}' used by {1} objects (e.g., '{2}')", group.name, group.count,
                             group.firstObject));
    } else if (materials.size() == 1) {
        Log::Info(Format("Analysis: All {0} valid objects share the same material ('{1}'). This is ideal for static "
                         "batching.",
                         static_cast<int>(valid.size()), materials.front().name));
    } else {
        Log::Warning("Analysis: No valid materials found for batching.");
        return;
    }
    Log::Info(Format("Analysis: Total estimated vertices for all valid objects: {0}. ", vertices) +
              Format("Total estimated triangles: {0}. ", triangles) +
              "Combined meshes with 16-bit indices hold at most 65535 vertices; larger groups are split.");
    Log::Info("--- Static Batching Analysis Finished ---");

    // Receives the filtered list, not the caller's, so objects without a mesh never reach the
    // engine call.
    engine::render::StaticBatchingUtility::Combine(valid, commonParent);
    Log::Info("Static batching done; check the draw calls in the frame debugger.");
}
