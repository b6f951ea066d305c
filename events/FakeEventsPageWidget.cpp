/*
 * Puts a greyed card back at the end of the page after each ordering.
 */
#include "events/FakeEventsPageWidget.h"

#include "events/EventsPageScreen.h"

void FakeEventsPageWidget::Start() {
    EventsPageScreen::OnOrderUpdateComplete->Add(this, &FakeEventsPageWidget::OnOrderUpdated);
    _listening = true;
}

void FakeEventsPageWidget::OnDestroy() {
    if (_listening) EventsPageScreen::OnOrderUpdateComplete->Remove(this, &FakeEventsPageWidget::OnOrderUpdated);
}

void FakeEventsPageWidget::OnOrderUpdated() {
    if (Trevant::Common::Utils::Grayscale* grey = _grayScale.get()) grey->Apply(false);
    // The page hides the divider when no card is closed; it is then shown again and moved last,
    // before the holder goes behind it.
    if (engine::GameObject* separator = _separator.get(); separator && !separator->activeSelf()) {
        separator->SetActive(true);
        separator->transform().SetAsLastSibling();
    }
    if (engine::Transform* holder = transform().parent()) holder->SetAsLastSibling();
}
