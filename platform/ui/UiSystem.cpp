/*
 * Keeps the lists of live UI components and the queues of dirty work, and drains those queues in
 * the frame's phases. Marking something dirty only queues it; the work happens in RunPreRender or
 * when a rebuild pass is called directly. Both rebuild passes swap the queue into a second list
 * before walking it, so work marked during a pass lands in the fresh queue and does not disturb
 * the walk. The registries hold plain pointers, so a component has to unregister before it is
 * destroyed.
 */
#include "platform/ui/UiSystem.h"

#include "platform/input/InputSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine::ui {

namespace {

// Layout changes can dirty other layouts; a few rounds settle every real case.
constexpr int kMaxLayoutRounds = 8;

template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(&world) {
    // Input is sampled before the pointer is processed: make sure its callback comes first.
    world.Service<input::InputSystem>();
    inputPhase_ = world.AddPhaseCallback(FramePhase::Input, [this] {
        // Canvases are placed first so that pointer events are handled against the current screen
        // size.
        UpdateCanvases();
        world_->Service<EventSystem>().Process();
    });
    preRenderPhase_ = world.AddPhaseCallback(FramePhase::PreRender, [this] { RunPreRender(); });
}

UiSystem::~UiSystem() {
    // The callbacks capture this, so they must not outlive the object.
    world_->RemovePhaseCallback(inputPhase_);
    world_->RemovePhaseCallback(preRenderPhase_);
}

UiSystem& UiSystem::Get() { return World::Current()->Service<UiSystem>(); }

UiSystem* UiSystem::Find() {
    World* world = World::Current();
    return world ? world->FindService<UiSystem>() : nullptr;
}

void UiSystem::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) { EraseOne(canvases_, &canvas); }

void UiSystem::Register(Graphic& graphic) {
    if (std::find(graphics_.begin(), graphics_.end(), &graphic) == graphics_.end()) graphics_.push_back(&graphic);
}

void UiSystem::Unregister(Graphic& graphic) {
    EraseOne(graphics_, &graphic);
    EraseOne(dirtyGraphics_, &graphic);
    // Blank the entry instead of erasing it: RebuildGraphics may be walking this list by index,
    // and an erase would shift the next graphic into a slot already passed.
    for (Graphic*& g : rebuildingGraphics_)
        if (g == &graphic) g = nullptr;
    // Without this reset, MarkGraphicDirty would take the graphic for queued and ignore it after
    // it registers again.
    graphic.queued_ = false;
}

void UiSystem::Register(LayoutGroup& group) {
    if (std::find(layoutGroups_.begin(), layoutGroups_.end(), &group) == layoutGroups_.end())
        layoutGroups_.push_back(&group);
}

void UiSystem::Unregister(LayoutGroup& group) { EraseOne(layoutGroups_, &group); }

void UiSystem::MarkGraphicDirty(Graphic& graphic) {
    // The flag on the graphic rules out duplicates without a search of the queue.
    if (graphic.queued_) return;
    graphic.queued_ = true;
    dirtyGraphics_.push_back(&graphic);
}

void UiSystem::MarkLayoutRootDirty(RectTransform& root) {
    if (IsLayoutRootDirty(root)) return;
    dirtyLayouts_.emplace_back(&root);
}

bool UiSystem::IsLayoutRootDirty(const RectTransform& root) const {
    for (const Ref<RectTransform>& r : dirtyLayouts_)
        if (r.get() == &root) return true;
    return false;
}

void UiSystem::OnRectChanged(RectTransform& rect) {
    GameObject& go = rect.gameObject();
    // An object can carry several graphics, and each one's mesh depends on the rect.
    for (std::size_t i = 0; i < go.componentCount(); ++i)
        if (auto* g = ComponentAs<Graphic>(go.componentAt(i))) g->SetVerticesDirty();
    LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void UiSystem::UpdateCanvases() {
    const auto& in = world_->Service<input::InputSystem>();
    // Placing a canvas can enable nothing, but work on a copy of the pointers anyway.
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* canvas = canvases_[i];
        if (canvas->isActiveAndEnabled()) canvas->UpdateRootPlacement(in.screenWidth(), in.screenHeight());
    }
}

void UiSystem::RebuildLayouts(bool scanChildren) {
    // The scan runs once, before the rounds; later rounds take only what the rebuilds themselves
    // mark.
    if (scanChildren)
        for (LayoutGroup* group : layoutGroups_)
            if (group->ChildrenChanged()) LayoutRebuilder::MarkLayoutForRebuild(group->rectTransform());
    // If rebuilding A marks B, B is rebuilt in the second round. Roots still dirty after the last
    // round stay queued for the next call, so two layouts that keep marking each other cannot hang
    // the frame.
    for (int round = 0; round < kMaxLayoutRounds && !dirtyLayouts_.empty(); ++round) {
        rebuildingLayouts_.clear();
        std::swap(rebuildingLayouts_, dirtyLayouts_);
        for (const Ref<RectTransform>& root : rebuildingLayouts_) {
            RectTransform* rect = root.get();
            // Roots that are gone or inactive are dropped from the queue here.
            if (rect && rect->gameObject().activeInHierarchy()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    rebuildingLayouts_.clear();
}

void UiSystem::RebuildGraphics() {
    rebuildingGraphics_.clear();
    std::swap(rebuildingGraphics_, dirtyGraphics_);
    // A graphic that leaves the UI meanwhile clears its entry in this list.
    for (std::size_t i = 0; i < rebuildingGraphics_.size(); ++i) {
        Graphic* g = rebuildingGraphics_[i];
        if (!g) continue;
        // Cleared before Rebuild, so a graphic marked dirty during its own rebuild is queued again
        // for the next pass.
        g->queued_ = false;
        if (!g->dirty_ || !g->isActiveAndEnabled()) continue;
        // One failing graphic is logged and the rest still rebuild; the failed attempt counts in
        // graphicRebuilds_ too.
        try {
            g->Rebuild();
        } catch (const std::exception& e) {
            Log::Error(std::string(g->TypeName()) + ".OnPopulateMesh: " + e.what(), g->name());
        }
        ++graphicRebuilds_;
    }
    rebuildingGraphics_.clear();
}

void UiSystem::RunPreRender() {
    // The order matters: canvas placement can change rects, layouts move and size them, and a
    // changed rect marks its graphics dirty in OnRectChanged. Graphics therefore come last, to
    // build their meshes from the final rects.
    UpdateCanvases();
    RebuildLayouts();
    RebuildGraphics();
}

}  // namespace engine::ui
