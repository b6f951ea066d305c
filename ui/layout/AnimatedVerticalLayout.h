/*
 * Runs a list of short-lived UI items from creation to reuse. AddNewItem takes an object from the
 * pool or copies the template, trims the list, inserts the entry and lets the item's
 * ILayoutItemAnimator bring it in while its neighbours slide aside. When the animator reports the
 * end of a hide, the callback installed by AddNewItem puts the object back into _poolDictionary
 * and out of ActiveItems. An item can therefore be in the pool, in the list, in both when
 * persistent, or in neither while a trimmed one slides out.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "ui/layout/ILayoutItemAnimator.h"
#include "ui/layout/SequentialEffectController.h"

// Stacks short-lived items vertically in its own rect: made from templates, pooled per kind,
// limited in number, shown and hidden by each item's animator, slid to their places when a new
// one arrives. TElement is the component callers address an item by.
template <class TType, class TElement>
class AnimatedVerticalLayout : public engine::Component {
public:
    // Also decides which end is trimmed: with Top the oldest item is at the back of ActiveItems,
    // with Bottom at the front.
    enum class NewItemPosition { Top = 0, Bottom = 1 };

    // The type is kept beside the element because ReturnItemToPool matches an entry on both.
    struct Entry {
        engine::Ref<TElement> element;
        TType type;
    };

    // Empty references are skipped when the effects are reset or played.
    std::vector<engine::Ref<SequentialEffectController>> _effects;
    // When true, an item pushed by a newcomer starts hiding as soon as it reaches its new place.
    bool _hideAllPushedElements = false;
    // Items listed at once, the new one included; at least 1.
    int maxItems = 5;
    float spacing = 10.0f;
    NewItemPosition newItemPosition = NewItemPosition::Top;
    float moveAnimationDuration = 0.5f;
    // In display order from the top.
    std::vector<Entry> ActiveItems;

    // Starts a new burst: the next effect played counts as length 1.
    void Init() { ForEachEffect([](SequentialEffectController& e) { e.ResetSequence(); }); }

    // Shows a new item of the kind made from the template; the item's object, or null when none
    // was shown.
    engine::GameObject* AddNewItem(engine::GameObject& itemTemplate, TType type, bool isPersistent) {
        // From here the object is out of the pool, so each later exit has to return it or list it.
        engine::GameObject* object = GetItemFromPool(type, itemTemplate);
        if (!object) return nullptr;
        auto* rect = object->GetComponent<engine::ui::RectTransform>();
        ILayoutItemAnimator* animator = AnimatorOf(*object);
        if (!rect || !animator) {
            engine::Log::Error("The template must have a RectTransform and a component implementing "
                               "ILayoutItemAnimator.",
                               itemTemplate.name());
            // A copy without an animator is destroyed by this call; one that lacks just the
            // RectTransform goes into the pool.
            ReturnItemToPool(object, type, isPersistent);
            return nullptr;
        }
        // A pooled item may outlive the layout: its callback checks both.
        const engine::Ref<engine::GameObject> item(object);
        const engine::Ref<AnimatedVerticalLayout> layout(this);
        animator->Setup([layout, item, type, isPersistent] {
            if (AnimatedVerticalLayout* self = layout.get())
                if (engine::GameObject* o = item.get()) self->ReturnItemToPool(o, type, isPersistent);
        });
        // A persistent item is pooled while still on screen, so the next call for its type can
        // take the same object and show it again instead of making a second one. The call also
        // erases the object's earlier entry, so it must come before the limit is applied and
        // before the new entry is inserted; later it would erase the new one.
        if (isPersistent) ReturnItemToPool(object, type, true);
        // Makes room before the insert: with maxItems 5 and five items listed, one is dropped here
        // and the list is back at five with the new one.
        HandleLayoutLimit();
        Entry entry{engine::Ref<TElement>(object->GetComponent<TElement>()), type};
        if (newItemPosition == NewItemPosition::Top)
            ActiveItems.insert(ActiveItems.begin(), entry);
        else
            ActiveItems.push_back(entry);
        // A persistent item may still have a timer from its previous showing, which could
        // otherwise cut this one short.
        if (isPersistent) animator->ResetHide(*rect);
        // Must run before the effects are played, because it resets their sequence when the new
        // item is alone in the list. That item then plays at length 1 and the next one, if the
        // first is still listed, at length 2.
        RepositionAllItems(object);
        ForEachEffect([](SequentialEffectController& e) { e.PlayEffect(); });
        return object;
    }

    // Destroys every child and forgets the pools and the listed items. Pooled items detached
    // from the layout are destroyed too, so nothing outlives a clear.
    void Clear() {
        engine::Transform& own = transform();
        // Counting down keeps the remaining indexes valid even if a destroyed child leaves the
        // list at once.
        for (int i = own.childCount(); i-- > 0;)
            if (engine::Transform* child = own.GetChild(i)) engine::Object::Destroy(child->gameObject());
        // Persistent items are pooled while still children of the layout. The parent test skips
        // them, since the loop above has already destroyed them.
        for (auto& [type, queue] : _poolDictionary)
            for (const auto& pooled : queue)
                if (engine::GameObject* o = pooled.get(); o && o->transform().parent() != &own) engine::Object::Destroy(o);
        _poolDictionary.clear();
        ActiveItems.clear();
    }

    // Counts attempts to copy a template, not live items; Clear leaves it as it is, so numbers in
    // names go on rising.
    int Counter() const { return _counter; }
    std::size_t PooledCount(TType type) const {
        // A lookup with find adds no empty queue for a type that was never used.
        auto it = _poolDictionary.find(type);
        return it == _poolDictionary.end() ? 0 : it->second.size();
    }

private:
    // The interface is not a Component, so it is found by casting each component in turn; the
    // first match wins.
    static ILayoutItemAnimator* AnimatorOf(engine::GameObject& object) {
        for (engine::Component* c : object.GetComponents<engine::Component>())
            if (auto* a = dynamic_cast<ILayoutItemAnimator*>(c)) return a;
        return nullptr;
    }

    static bool Alive(const Entry& e) { return static_cast<bool>(e.element); }

    // Items can be destroyed from outside without telling the layout, so their entries are removed
    // before the list is counted or placed.
    void DropDead() { std::erase_if(ActiveItems, [](const Entry& e) { return !Alive(e); }); }

    // Takes a plain function pointer, so the lambdas passed in cannot capture anything.
    void ForEachEffect(void (*action)(SequentialEffectController&)) {
        for (const auto& effect : _effects)
            if (SequentialEffectController* e = effect.get()) action(*e);
    }

    // Trims from the oldest end until fewer than maxItems are left. A trimmed entry leaves the
    // list first and then slides out, so it no longer takes up space or gets moved; its object
    // reaches the pool when the hide completes.
    void HandleLayoutLimit() {
        DropDead();
        while (!ActiveItems.empty() && static_cast<int>(ActiveItems.size()) >= maxItems) {
            const bool top = newItemPosition == NewItemPosition::Top;
            const Entry oldest = top ? ActiveItems.back() : ActiveItems.front();
            if (top)
                ActiveItems.pop_back();
            else
                ActiveItems.erase(ActiveItems.begin());
            if (TElement* element = oldest.element.get()) {
                ILayoutItemAnimator* animator = AnimatorOf(element->gameObject());
                auto* rect = element->gameObject().template GetComponent<engine::ui::RectTransform>();
                // An item already on its way out is left to finish.
                if (animator && rect && !animator->IsHiding()) animator->AnimateOut(*rect);
            }
        }
    }

    // Walks the list from the top with y as the upper edge of the next item, growing more negative
    // downwards. The new item gets AnimateIn, the others a tween to their new place.
    void RepositionAllItems(engine::GameObject* newItem) {
        DropDead();
        if (ActiveItems.empty()) return;
        if (ActiveItems.size() == 1) Init();
        float y = 0.0f;
        if (newItemPosition == NewItemPosition::Bottom)
            if (auto* own = GetComponent<engine::ui::RectTransform>()) {
                // Bottom mode shifts the whole stack so that it ends at the layout's lower edge.
                // Two items of height 40 with spacing 10 in a layout 200 high give y = 90 - 200 =
                // -110, and the second item ends at -200.
                float heights = 0.0f;
                for (const Entry& e : ActiveItems)
                    if (TElement* element = e.element.get())
                        if (auto* r = element->gameObject().template GetComponent<engine::ui::RectTransform>())
                            heights += r->rect().height;
                const float gaps = spacing * static_cast<float>(std::max<std::size_t>(ActiveItems.size(), 1) - 1);
                y = heights + gaps - own->rect().height;
            }
        for (const Entry& e : ActiveItems) {
            TElement* element = e.element.get();
            if (!element) continue;
            engine::GameObject& object = element->gameObject();
            auto* rect = object.template GetComponent<engine::ui::RectTransform>();
            ILayoutItemAnimator* animator = AnimatorOf(object);
            if (!rect) continue;
            const float h = rect->rect().height;
            // Converts the upper edge into the pivot's position. With height 40, spacing 10 and
            // pivot 0.5, the first two targets from y = 0 are -20 and -70.
            const engine::Vector2 target(0.0f, y - h * (1.0f - rect->pivot().y));
            // Done before the hiding test below, so an item that is sliding out but still listed
            // keeps its gap.
            y -= h + spacing;
            if (&object == newItem) {
                if (animator) animator->AnimateIn(*rect, target);
            } else if (animator && !animator->IsHiding()) {
                // The item may be destroyed before the tween ends, so the callback holds a
                // reference it can test.
                const engine::Ref<engine::ui::RectTransform> moved(rect);
                engine::ui::TweenAnchorPos(*rect, target, moveAnimationDuration)
                    .SetEase(engine::tween::Ease::OutQuad)
                    .OnComplete([this, moved] {
                        if (engine::ui::RectTransform* r = moved.get()) TryHideOnMove(*r);
                    });
            }
        }
    }

    void TryHideOnMove(engine::ui::RectTransform& item) {
        if (!_hideAllPushedElements) return;
        ILayoutItemAnimator* animator = AnimatorOf(item.gameObject());
        if (animator && !animator->IsHiding()) animator->AnimateOut(item);
    }

    // Takes the longest-waiting object of the type, or copies the template when the queue is
    // empty.
    engine::GameObject* GetItemFromPool(TType type, engine::GameObject& itemTemplate) {
        auto& queue = _poolDictionary[type];
        if (queue.empty()) {
            ++_counter;
            engine::GameObject* copy = engine::Object::Instantiate(itemTemplate, &transform());
            if (!copy) return nullptr;
            std::string name = copy->name();
            // Replaces the clone suffix, 7 characters long, by the running number: "Toast(Clone)"
            // becomes "Toast1" for the first copy.
            if (const auto at = name.rfind("(Clone)"); at != std::string::npos)
                name.replace(at, 7, std::to_string(_counter));
            copy->SetName(name);
            return copy;
        }
        const engine::Ref<engine::GameObject> pooled = queue.front();
        queue.pop_front();
        engine::GameObject* object = pooled.get();
        if (!object) return nullptr;
        // Undoes what ReturnItemToPool did to a non-persistent item, which was detached and
        // switched off.
        object->transform().SetParent(&transform(), false);
        object->SetActive(true);
        return object;
    }

    // Takes the item off the list if it is there and queues it for reuse. Reached from the hide
    // callback, from a failed add, and directly for persistent items.
    void ReturnItemToPool(engine::GameObject* item, TType type, bool isPersistent) {
        if (!item) return;
        if (!AnimatorOf(*item)) {
            engine::Log::Warning("Returned item has no ILayoutItemAnimator component. Destroying it.", item->name());
            engine::Object::Destroy(item);
            return;
        }
        const TElement* element = item->GetComponent<TElement>();
        const auto it = std::find_if(ActiveItems.begin(), ActiveItems.end(), [&](const Entry& e) {
            return e.type == type && e.element.get() == element;
        });
        if (it != ActiveItems.end()) ActiveItems.erase(it);
        // Persistent items stay active and attached, because they may be on screen at this moment.
        if (!isPersistent) {
            item->SetActive(false);
            item->transform().SetParent(nullptr, false);
        }
        _poolDictionary[type].push_back(engine::Ref<engine::GameObject>(item));
    }

    // Objects are taken from the front and returned to the back.
    std::map<TType, std::deque<engine::Ref<engine::GameObject>>> _poolDictionary;
    int _counter = 0;
};
