/*
 * Builds objects around their Transform, changes their layer and active state, and searches the
 * hierarchy and the world. Create and the static Find functions need a current world and abort
 * without one, while SetActive and AttachComponent merely skip telling it. Subtree walks go
 * through VisitSubtree, whose result carries a stop request back up the recursion; world-wide
 * searches hand a visitor to World::VisitObjects in the same style.
 */
#include "platform/runtime/GameObject.h"

#include "platform/runtime/LayerMask.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/World.h"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {

namespace {
// The last stamp handed out, for every object of every world.
std::uint64_t lastComponentsStamp = 0;

World& TheWorld() {
    World* world = World::Current();
    if (!world) {
        Log::Assert("Scene objects need a live world.");
        std::abort();
    }
    return *world;
}
}  // namespace

// The Transform is built while transform_ is still null, so its constructor can reach this object
// but gets a null transform link. The links and type key that AddComponent would set are therefore
// filled in by hand, and the Transform goes into the list first.
GameObject::GameObject(std::string_view name) : name_(name) {
    std::unique_ptr<Transform> t;
    {
        detail::OwnerScope scope(this);
        t.reset(new Transform());
    }
    Component& base = *t;
    base.gameObject_ = this;
    base.hooked_ = false;
    base.typeKey_ = TypeKey::Of<Transform>();
    transform_ = t.get();
    base.transform_ = transform_;
    components_.push_back(std::move(t));
    StampComponents();
}

// One counter serves all objects, and the increment comes first, so the first stamp is 1 and 0 is
// never handed out.
void GameObject::StampComponents() { componentsStamp_ = ++lastComponentsStamp; }

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string_view name, Transform* parent) {
    return TheWorld().CreateGameObject(name, parent);
}

GameObject& GameObject::Create(std::string_view name, GameObject& parent) {
    return TheWorld().CreateGameObject(name, &parent.transform());
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerMask::kLayerCount) {
        Log::Error(fmt::format("Layer {} is out of range (0 to 31); '{}' keeps layer {}.", layer, name_, layer_));
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    if (transform_->watches_) transform_->NotifyWatches(false);
}

void GameObject::SetLayerRecursively(int layer) {
    // SetLayer rejects the value and logs it, so a bad layer gives one error rather than one per
    // descendant.
    if (layer < 0 || layer >= LayerMask::kLayerCount) {
        SetLayer(layer);
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree, true);
    for (GameObject* go : subtree) {
        if (go->layer_ == layer) continue;
        go->layer_ = layer;
        if (go->transform_->watches_) go->transform_->NotifyWatches(false);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    // Only the object's own flag is written here, before the world is told; activeInHierarchy_ is
    // not touched.
    activeSelf_ = active;
    if (World* world = World::Current()) world->OnActiveChanged(*this);
}

Scene GameObject::scene() const {
    // sceneHandle_ is kept on roots only, so a child has to climb to its root to learn its scene.
    const GameObject* root = this;
    while (root->transform_->parent_) root = root->transform_->parent_->gameObject_;
    return Scene(root->sceneHandle_);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // The reference is taken before the move, which leaves the pointer empty. The list and stamp
    // are up to date before the world hears of the component.
    Component& c = *component;
    components_.push_back(std::move(component));
    StampComponents();
    if (World* world = World::Current()) world->OnComponentAttached(c);
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) const {
    VisitSubtree(
        [&out](GameObject& go) {
            out.push_back(&go);
            return true;
        },
        includeInactive);
}

bool GameObject::VisitSubtree(const std::function<bool(GameObject&)>& visitor, bool includeInactive) const {
    // Returning true prunes this branch without stopping the walk, so siblings are still visited.
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visitor(const_cast<GameObject&>(*this))) return false;
    const auto& children = transform_->children_;
    // The size is read again on each turn, so a child the visitor appends here is walked too.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (!children[i]->gameObject_->VisitSubtree(visitor, includeInactive)) return false;
    return true;
}

GameObject* GameObject::parentObject() const {
    return transform_->parent_ ? transform_->parent_->gameObject_ : nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World& world = TheWorld();
    if (nameOrPath.find('/') == std::string_view::npos) {
        GameObject* found = nullptr;
        world.VisitObjects(
            [&](GameObject& go) {
                if (go.name_ != nameOrPath) return true;
                found = &go;
                return false;
            },
            false);
        return found;
    }
    // A path starts from a root.
    std::string_view path = nameOrPath;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // For "/a/b/c" the slash is stripped, cut is 1, rootName is "a" and rest is "b/c". Both "/a"
    // and "a/" leave rest empty and match the root itself.
    const std::size_t cut = path.find('/');
    const std::string_view rootName = path.substr(0, cut);
    const std::string_view rest = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    GameObject* found = nullptr;
    world.VisitObjects(
        [&](GameObject& go) {
            // Roots may share a name: when the rest of the path fails under one, the visit goes on
            // to the next.
            if (go.parentObject() || go.name_ != rootName) return true;
            if (rest.empty()) {
                found = &go;
                return false;
            }
            Transform* t = go.transform().Find(rest);
            // The visit filters only the roots it offers, so the object reached by path needs its
            // own active check.
            if (t && t->gameObject().activeInHierarchy()) {
                found = &t->gameObject();
                return false;
            }
            return true;
        },
        false);
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    TheWorld().VisitObjects(
        [&](GameObject& go) {
            if (go.tag_ != tag) return true;
            found = &go;
            return false;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    TheWorld().VisitObjects(
        [&](GameObject& go) {
            if (go.tag_ == tag) out.push_back(&go);
            return true;
        },
        false);
    return out;
}

namespace detail {

// Without a world nothing is visited, so type searches come back empty instead of aborting.
void VisitComponents(const std::function<bool(Component&)>& visitor, bool includeInactive) {
    World* world = World::Current();
    if (!world) return;
    world->VisitObjects(
        [&visitor](GameObject& go) {
            for (std::size_t i = 0; i < go.componentCount(); ++i)
                if (!visitor(go.componentAt(i))) return false;
            return true;
        },
        includeInactive);
}

// Looks only at the two roots' own components and compares exact type keys, so a derived class
// does not count. If the original is the second of its class, rank is 1: the first match on the
// copy lowers it to 0 and the second is returned. The result is null when the copy has too few.
Component* FindCopyOf(const Component& original, GameObject& copyRoot, const GameObject& originalRoot) {
    // The k-th component of that class on the original is the k-th of that class on the copy.
    int rank = 0;
    for (std::size_t i = 0; i < originalRoot.componentCount(); ++i) {
        const Component& c = originalRoot.componentAt(i);
        if (&c == &original) break;
        if (c.typeKey() == original.typeKey()) ++rank;
    }
    for (std::size_t i = 0; i < copyRoot.componentCount(); ++i) {
        Component& c = copyRoot.componentAt(i);
        if (c.typeKey() == original.typeKey() && rank-- == 0) return &c;
    }
    return nullptr;
}

}  // namespace detail

}  // namespace engine
