#include "ui/helpers/HyperLinkOpener.h"

#include "platform/runtime/World.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/TextLabel.h"
#include "platform/web/Browser.h"

void HyperLinkOpener::OnPointerClick(engine::ui::PointerEventData& eventData) {
    const auto* label = GetComponent<engine::ui::TextLabel>();
    if (!label) return;
    // Screen-space canvas: no camera.
    const auto link = label->FindLinkAt(eventData.position, nullptr);
    if (!link) return;
    // The browser itself refuses anything but web addresses.
    if (engine::World* world = engine::World::Current()) world->Service<engine::web::Browser>().OpenURL(*link);
}
