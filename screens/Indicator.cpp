/*
 * Moves a racer's marker along the progress bar and lets the race position decide between crown
 * and tag.
 */
#include "screens/Indicator.h"

#include "screens/ProfileView.h"

bool Indicator::IsVisible() const {
    const engine::ui::CanvasGroup* group = CanvasGroup();
    return group && group->alpha() > 0.0f;
}

void Indicator::Start() {
    UIView::Start();
    profileView = GetComponent<ProfileView>();
    // Markers are visible from the start.
    Open(true, nullptr);
}

// A hidden marker is opened again by its next progress update.
void Indicator::SetProgress(float containerWidth, float percentage, int positionInRace) {
    if (!IsVisible()) Open(true, nullptr);
    engine::Vector3 local = transform().localPosition();
    // Measured from the bar's centre: width 400 at 0.25 gives 100 - 200 = -100.
    local.x = containerWidth * percentage - containerWidth / 2.0f;
    transform().SetLocalPosition(local);
    CheckCrownVisibility(positionInRace);
}

void Indicator::CheckCrownVisibility(int positionInRace) {
    engine::GameObject* crownObject = crown.get();
    if (crownObject) crownObject->SetActive(positionInRace == crownPositions);
    // Read after the crown is switched, so the tag yields to a crown shown just now.
    if (engine::GameObject* tag = youTag.get()) tag->SetActive(!(crownObject && crownObject->activeSelf()) && !ai);
}

void Indicator::SetProfile(const PlayerProfile* profile) {
    if (ProfileView* view = profileView.get()) view->SetProfile(profile, false);
}
