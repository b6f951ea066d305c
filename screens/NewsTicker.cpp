/*
 * Sizes a news label to its rendered text and scrolls it when it is wider than the strip. Setup
 * runs from Start and from each later enable: it measures the text, then either parks the label at
 * the origin or hands over to ScrollLoop, which clones the label and moves both copies left, one
 * behind the other. ScrollAnimateType1 is a separate style that moves the one label without a
 * copy.
 */
#include "screens/NewsTicker.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "race/GameManager.h"

namespace Marquel::UI::View {

using engine::ui::RectTransform;

namespace {
RectTransform* RectOf(engine::ui::TextLabel* label) {
    return label ? label->GetComponent<RectTransform>() : nullptr;
}
}  // namespace

void NewsTicker::Start() {
    started_.value = true;
    Setup();
}

void NewsTicker::OnEnable() {
    // An enable that comes before Start is left to Start; without the flag the first showing would
    // set the strip up twice.
    if (started_.value) Setup();
}

void NewsTicker::Setup() {
    RectTransform* rect = RectOf(newsText.get());
    if (!rect) return;
    newsText->SetText(content);
    // The rendered width read below must belong to the new content, so the layout is brought up to
    // date first.
    engine::ui::Canvas::ForceUpdateCanvases();
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, newsText->renderedWidth());
    const float strip = container ? container->rect().width : 0.0f;
    if (newsText->renderedWidth() > strip) {
        scroll = true;
        // The old loop and its copy go before a new start; otherwise each showing would add
        // another loop moving the same label and another copy.
        StopRoutine(scrollRoutine);
        if (newsText2) engine::Object::Destroy(newsText2->gameObject());
        newsText2 = nullptr;
        scrollRoutine = StartRoutine(ScrollLoop());
    } else {
        rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        scroll = false;
    }
}

engine::Routine NewsTicker::ScrollLoop() {
    RectTransform* first = RectOf(newsText.get());
    if (!first) co_return;
    const float w = newsText->renderedWidth();
    engine::GameObject* copy = engine::Object::Instantiate(newsText->gameObject(), first->transform().parent());
    newsText2 = copy ? copy->GetComponent<engine::ui::TextLabel>() : nullptr;
    RectTransform* second = RectOf(newsText2.get());
    if (!second) co_return;
    second->SetAnchoredPosition(engine::Vector2(w + Gap, first->anchoredPosition().y));
    // Either label may be destroyed between two frames, so the loop keeps refs and tests them
    // after each wait.
    const engine::Ref<RectTransform> a = first;
    const engine::Ref<RectTransform> b = second;
    for (;;) {
        co_await engine::NextFrame{};
        if (!a || !b) co_return;
        a->SetAnchoredPosition(a->anchoredPosition() - engine::Vector2(ScrollStep, 0.0f));
        b->SetAnchoredPosition(b->anchoredPosition() - engine::Vector2(ScrollStep, 0.0f));
        // A text wholly left of x 0 is put behind the other one. With a width of 300, the copy
        // starts at 350; when the first reaches -302 the copy is at 48, so the first jumps to 48 +
        // 300 + 50 = 398 and the distance stays 350.
        if (a->anchoredPosition().x + w < 0.0f)
            a->SetAnchoredPosition(engine::Vector2(b->anchoredPosition().x + w + Gap, a->anchoredPosition().y));
        if (b->anchoredPosition().x + w < 0.0f)
            b->SetAnchoredPosition(engine::Vector2(a->anchoredPosition().x + w + Gap, b->anchoredPosition().y));
    }
}

engine::Routine NewsTicker::ScrollAnimateType1() {
    const engine::Ref<RectTransform> rect = RectOf(newsText.get());
    if (!rect) co_return;
    const float w = newsText->renderedWidth();
    // A text 500 wide in a strip of 300 gives -200, reached in 50 steps of 4. A text that fits
    // gives 0 or more, so the inner loop does not move it.
    const float target = -(w - (container ? container->rect().width : 0.0f));
    for (;;) {
        rect->SetAnchoredPosition(engine::Vector2(0.0f, rect->anchoredPosition().y));
        co_await engine::WaitForSeconds(1.0f);
        while (rect && rect->anchoredPosition().x > target) {
            rect->SetAnchoredPosition(rect->anchoredPosition() - engine::Vector2(BackAndForthStep, 0.0f));
            co_await engine::NextFrame{};
        }
        if (!rect) co_return;
        co_await engine::WaitForSeconds(1.0f);
        rect->SetAnchoredPosition(engine::Vector2(0.0f, rect->anchoredPosition().y));
        co_await engine::WaitForSeconds(1.0f);
    }
}

void NewsTicker::OnPointerClick(engine::ui::PointerEventData& eventData) {
    (void)eventData;
    if (GameManager* game = GameManager::Instance()) game->GameStartBtn();
}

}  // namespace Marquel::UI::View
