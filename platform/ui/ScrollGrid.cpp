/*
 * Shows a long item list through a small pool of views that are moved and rebound as the content
 * scrolls. Build sizes the content, fills the pool and forces a bind; after that, scroll events
 * and LateUpdate call UpdateVisible, which does little unless the first line changed or a view's
 * item was replaced. Until the first Build, UpdateVisible does nothing. Items are shared pointers
 * matched by address, and the list must hold no nulls, since sorting and binding dereference them
 * unchecked.
 */
#include "platform/ui/ScrollGrid.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/GridItemView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace engine::ui {

// The items themselves are shared with the source, not cloned. Views, subscription and build state
// start at their defaults, because two grids must not move the same views and the scroll handler
// captures its own grid's `this`. The copy shows nothing until it is built.
ScrollGrid::ScrollGrid(const ScrollGrid& other)
    : Component(other),
      cellSize(other.cellSize),
      spacing(other.spacing),
      padding(other.padding),
      cellsPerLine(other.cellsPerLine),
      axis(other.axis),
      templates_{other.templates_[0], other.templates_[1]},
      prototypes_{other.prototypes_[0], other.prototypes_[1]},
      useSecond_(other.useSecond_),
      items_(other.items_) {}

ScrollRect* ScrollGrid::scrollRect() const { return GetComponent<ScrollRect>(); }

void ScrollGrid::SetTemplates(Template primary, Template secondary) {
    templates_[0] = std::move(primary);
    templates_[1] = std::move(secondary);
    // Templates and prototypes exclude each other: MakeView looks at the template first, so the
    // overload for prototypes clears the templates as well.
    prototypes_[0] = nullptr;
    prototypes_[1] = nullptr;
}

void ScrollGrid::SetTemplates(GameObject* primary, GameObject* secondary) {
    prototypes_[0] = Ref<GameObject>(primary);
    prototypes_[1] = Ref<GameObject>(secondary);
    templates_[0] = {};
    templates_[1] = {};
}

void ScrollGrid::SetUseSecondTemplate(bool value) { useSecond_ = value; }

bool ScrollGrid::usesSecondTemplate() const {
    return useSecond_ && (templates_[1].IsValid() || static_cast<bool>(prototypes_[1]));
}

void ScrollGrid::AddItem(std::shared_ptr<GridItemData> item, bool refresh) {
    if (!item) return;
    items_.push_back(std::move(item));
    if (refresh) Build();
}

void ScrollGrid::SetItems(std::vector<std::shared_ptr<GridItemData>> items) {
    std::erase_if(items, [](const auto& i) { return !i; });
    items_ = std::move(items);
    Build();
}

void ScrollGrid::Clear() {
    items_.clear();
    // A grid that was never built has nothing to hide, and clearing it should not count as its
    // first build. In a built grid the pool is kept, with its views deactivated.
    if (built_) Build();
}

int ScrollGrid::IndexOf(const GridItemData& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == &item) return static_cast<int>(i);
    return -1;
}

float ScrollGrid::Pitch() const { return axis == Axis::Vertical ? cellSize.y + spacing.y : cellSize.x + spacing.x; }

// Returns at least 1, so callers can divide by it. The trailing spacing is added because n cells
// have only n - 1 gaps: a view of 640 with cells of 200 and spacing 20 gives 660 / 220 = 3. The
// 0.001 keeps a rounding error from losing a cell that fits exactly.
int ScrollGrid::cellsPerLineInUse() const {
    if (cellsPerLine > 0) return cellsPerLine;
    const ScrollRect* scroll = scrollRect();
    if (!scroll) return 1;
    const Vector2 view = scroll->viewRect().rect().size();
    const float available = axis == Axis::Vertical ? view.x - padding.horizontal() + spacing.x
                                                   : view.y - padding.vertical() + spacing.y;
    const float step = axis == Axis::Vertical ? cellSize.x + spacing.x : cellSize.y + spacing.y;
    if (step <= 0.0f) return 1;
    return std::max(1, static_cast<int>(std::floor(available / step + 0.001f)));
}

int ScrollGrid::lineCount() const {
    const int per = cellsPerLineInUse();
    // Rounds up so a partly filled line counts: 10 items at 3 per line give 12 / 3 = 4.
    return (itemCount() + per - 1) / per;
}

int ScrollGrid::VisibleLines() const {
    const ScrollRect* scroll = scrollRect();
    const float pitch = Pitch();
    if (!scroll || pitch <= 0.0f) return 1;
    const Vector2 view = scroll->viewRect().rect().size();
    const float length = axis == Axis::Vertical ? view.y : view.x;
    // The extra line covers a window that starts partway through a cell. A view of 500 at pitch
    // 200 needs 3 lines when aligned, but scrolled by 150 it spans 150 to 650 and touches 4.
    return std::max(1, static_cast<int>(std::ceil(length / pitch)) + 1);
}

void ScrollGrid::LayoutContent() {
    ScrollRect* scroll = scrollRect();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    const int lines = lineCount();
    if (axis == Axis::Vertical) {
        // Anchor and pivot both sit at the top, so the content grows downward and its anchored y
        // equals the distance scrolled, which UpdateVisible relies on. The horizontal branch does
        // the same from the left, where x turns negative.
        content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
        content->SetPivot(Vector2(content->pivot().x, 1.0f));
        const float length = padding.vertical() + lines * cellSize.y + std::max(0, lines - 1) * spacing.y;
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, length);
    } else {
        content->SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));
        content->SetPivot(Vector2(0.0f, content->pivot().y));
        const float length = padding.horizontal() + lines * cellSize.x + std::max(0, lines - 1) * spacing.x;
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, length);
    }
}

GridItemView* ScrollGrid::MakeView() {
    ScrollRect* scroll = scrollRect();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return nullptr;
    const int which = usesSecondTemplate() ? 1 : 0;
    GameObject* copy = nullptr;
    if (templates_[which].IsValid())
        copy = Object::Instantiate(templates_[which], &content->transform());
    else if (GameObject* prototype = prototypes_[which].get())
        copy = Object::Instantiate(*prototype, &content->transform());
    if (!copy) {
        Log::Error("ScrollGrid on '" + name() + "' has no item template");
        return nullptr;
    }
    GridItemView* view = copy->GetComponent<GridItemView>();
    if (!view) {
        Log::Error("Item template '" + copy->name() + "' of ScrollGrid '" + name() + "' has no GridItemView");
        Object::Destroy(*copy);
        return nullptr;
    }
    // New views stay hidden until UpdateVisible has an item for them.
    copy->SetActive(false);
    views_.emplace_back(view);
    return view;
}

void ScrollGrid::EnsurePool(int size) {
    std::erase_if(views_, [](const Ref<GridItemView>& v) { return !v; });
    while (static_cast<int>(views_.size()) < size)
        if (!MakeView()) break;
}

void ScrollGrid::DestroyViews() {
    for (const Ref<GridItemView>& v : views_)
        if (v) Object::Destroy(v->gameObject());
    views_.clear();
}

void ScrollGrid::Build() {
    built_ = true;
    ScrollRect* scroll = scrollRect();
    // Covers a ScrollRect that wasn't there yet in OnEnable. A disabled grid must not subscribe
    // here, because its OnDisable has already run.
    if (scroll && !scrollSubscription_ && isActiveAndEnabled())
        scrollSubscription_ = scroll->onValueChanged.Subscribe([this](Vector2) { UpdateVisible(false); });
    // Pooled views come from the other template once the choice flips, so they are replaced rather
    // than rebound.
    if (builtWithSecond_ != usesSecondTemplate()) DestroyViews();
    builtWithSecond_ = usesSecondTemplate();
    LayoutContent();
    EnsurePool(std::min(itemCount(), VisibleLines() * cellsPerLineInUse()));
    UpdateVisible(true);
}

void ScrollGrid::Refresh() { Build(); }

void ScrollGrid::Sort(const Comparison& comparison, bool refresh) {
    if (!comparison) return;
    std::stable_sort(items_.begin(), items_.end(),
                     [&](const auto& a, const auto& b) { return comparison(*a, *b) < 0; });
    // The item count is unchanged, so no new layout is needed. Without refresh, the stale check in
    // UpdateVisible later picks up views whose item moved.
    if (refresh && built_) UpdateVisible(true);
}

void ScrollGrid::Place(GridItemView& view, int index) const {
    const int per = cellsPerLineInUse();
    const int line = index / per, pos = index % per;
    float x = 0.0f, y = 0.0f;  // from the content's top-left corner
    if (axis == Axis::Vertical) {
        x = padding.left + pos * (cellSize.x + spacing.x);
        y = padding.top + line * (cellSize.y + spacing.y);
    } else {
        x = padding.left + line * (cellSize.x + spacing.x);
        y = padding.top + pos * (cellSize.y + spacing.y);
    }
    RectTransform& rt = view.rectTransform();
    rt.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    rt.SetSizeDelta(cellSize);
    const Vector2 pivot = rt.pivot();
    rt.SetAnchoredPosition(Vector2(x + pivot.x * cellSize.x, -(y + (1.0f - pivot.y) * cellSize.y)));
}

void ScrollGrid::UpdateVisible(bool forceRebind) {
    if (!built_ || updating_) return;
    ScrollRect* scroll = scrollRect();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    // Binding runs view code that may scroll or sort the grid and so arrive here again; the flag
    // turns such nested calls into no-ops. The destructor clears it on every way out, exceptions
    // included.
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
    } guard(updating_);

    const int per = cellsPerLineInUse();
    const int lines = lineCount();
    const int visible = VisibleLines();
    const int needed = std::min(itemCount(), visible * per);
    if (static_cast<int>(views_.size()) < needed) EnsurePool(needed);

    const float pitch = Pitch();
    const float scrolled = axis == Axis::Vertical ? content->anchoredPosition().y - padding.top
                                                  : -content->anchoredPosition().x - padding.left;
    int first = pitch > 0.0f ? static_cast<int>(std::floor(scrolled / pitch)) : 0;
    first = std::clamp(first, 0, std::max(0, lines - visible + 1));
    if (!forceRebind && first == firstLine_) {
        // Same window: only items replaced under a view need binding.
        bool stale = false;
        for (const Ref<GridItemView>& v : views_)
            if (v && v->index_ >= 0 && (v->index_ >= itemCount() || v->data_ != items_[static_cast<std::size_t>(v->index_)]))
                stale = true;
        if (!stale) return;
    }
    firstLine_ = first;

    // May fall short of `needed` when views could not be made; surplus views from a larger pool
    // get no index and are hidden below.
    const int pool = std::min(static_cast<int>(views_.size()), needed);
    const int start = first * per;
    const int end = std::min(itemCount(), start + pool);
    for (int slot = 0; slot < static_cast<int>(views_.size()); ++slot) {
        GridItemView* view = views_[static_cast<std::size_t>(slot)].get();
        if (!view) continue;
        int index = -1;
        if (slot < pool) {
            // Keeps index % pool equal to the slot, so an item holds on to its view while
            // scrolling. With a pool of 6, moving the start from 8 to 10 leaves items 10 to 13 in
            // slots 4, 5, 0 and 1, and just slots 2 and 3 are rebound, to 14 and 15. The inner
            // remainder can be negative, hence the added pool.
            index = start + ((slot - start % pool) % pool + pool) % pool;
            if (index >= end) index = -1;
        }
        if (index < 0) {
            // Forgetting the item releases the view's share of it and keeps the stale check from
            // considering this view.
            view->index_ = -1;
            view->data_.reset();
            view->gameObject().SetActive(false);
            continue;
        }
        const std::shared_ptr<GridItemData>& item = items_[static_cast<std::size_t>(index)];
        const bool rebind = forceRebind || view->index_ != index || view->data_ != item;
        // Placed even when no bind is needed, since the cell size or spacing may have changed.
        Place(*view, index);
        view->gameObject().SetActive(true);
        if (!rebind) continue;
        // Recorded before SetData, so a view that throws counts as bound and isn't retried on each
        // update; the remaining views still get their items.
        view->index_ = index;
        view->data_ = item;
        ++binds_;
        try {
            view->SetData(*item);
        } catch (const std::exception& e) {
            Log::Error(std::string(view->TypeName()) + ".SetData: " + e.what(), view->name());
        }
    }
}

bool ScrollGrid::CenterOn(const GridItemData& item) {
    const int index = IndexOf(item);
    if (index < 0) return false;
    if (!built_) Build();
    ScrollRect* scroll = scrollRect();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return false;
    const int line = index / cellsPerLineInUse();
    const bool vertical = axis == Axis::Vertical;
    const float center = (vertical ? padding.top : padding.left) + line * Pitch() +
                         (vertical ? cellSize.y : cellSize.x) * 0.5f;
    const float viewLength = vertical ? scroll->viewRect().rect().height : scroll->viewRect().rect().width;
    const float contentLength = vertical ? content->rect().height : content->rect().width;
    const float hidden = contentLength - viewLength;
    // Content that fits has nothing to scroll and would divide by zero. Otherwise a line centre at
    // 1050 in a view of 400 and content of 2000 gives 850 of 1600 hidden, and a vertical position
    // of 1 - 0.53 = 0.47, as 1 is the top.
    if (hidden > 0.0f) {
        const float scrolled = std::clamp(center - viewLength * 0.5f, 0.0f, hidden);
        scroll->StopMovement();
        if (vertical)
            scroll->SetVerticalNormalizedPosition(1.0f - scrolled / hidden);
        else
            scroll->SetHorizontalNormalizedPosition(scrolled / hidden);
    }
    // Binds right away, so ViewFor can find the item as soon as this returns.
    UpdateVisible(false);
    return true;
}

std::vector<GridItemView*> ScrollGrid::activeViews() const {
    std::vector<GridItemView*> out;
    for (const Ref<GridItemView>& v : views_)
        if (v && v->gameObject().activeSelf()) out.push_back(v.get());
    return out;
}

GridItemView* ScrollGrid::ViewFor(const GridItemData& item) const {
    for (const Ref<GridItemView>& v : views_)
        if (v && v->data_.get() == &item && v->gameObject().activeSelf()) return v.get();
    return nullptr;
}

// Scrolling done while disabled went unheard; LateUpdate catches up by comparing the first line.
void ScrollGrid::OnEnable() {
    if (ScrollRect* scroll = scrollRect())
        scrollSubscription_ = scroll->onValueChanged.Subscribe([this](Vector2) { UpdateVisible(false); });
}

void ScrollGrid::OnDisable() { scrollSubscription_.Reset(); }

}  // namespace engine::ui
