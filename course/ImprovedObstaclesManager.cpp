/*
 * Holds the obstacle templates for the left, centre and right of the course, in a wall and an
 * arrow variant, plus the jetstream template. They come from the scene or, when Awake finds none
 * there, from the designer file. The three getters hand out the variant that UsesWalls selects, so
 * the sides match as long as its answer stays the same.
 */
#include "course/ImprovedObstaclesManager.h"

#include "core/features/FeatureManager.h"

void ImprovedObstaclesManager::Awake() {
    SingletonMB<ImprovedObstaclesManager>::Awake();
    // A manager without scene data takes the designer file.
    if (!jetstreamGO && leftObstaclesWall.empty() && leftObstaclesArrow.empty()) {
        // Reached only when the jetstream and both left lists are empty; one of them being set
        // keeps the scene's data.
        const CourseData::ImprovedObstacles data = CourseData::LoadImprovedObstacles();
        // The file's own obstacles are registered before Apply looks templates up, so that the
        // lookups can find them.
        CourseData::RegisterTemplates(data.obstacles);
        Apply(data);
    }
}

// Replaces all the template fields, including any that were already filled.
void ImprovedObstaclesManager::Apply(const CourseData::ImprovedObstacles& data) {
    const char* owner = "ImprovedObstaclesManager";
    jetstreamGO = CourseData::FindTemplate(data.jetstreamGO, owner);
    leftObstaclesWall = CourseData::FindTemplates(data.leftObstaclesWall, owner);
    centerObstaclesWall = CourseData::FindTemplates(data.centerObstaclesWall, owner);
    rightObstaclesWall = CourseData::FindTemplates(data.rightObstaclesWall, owner);
    leftObstaclesArrow = CourseData::FindTemplates(data.leftObstaclesArrow, owner);
    centerObstaclesArrow = CourseData::FindTemplates(data.centerObstaclesArrow, owner);
    rightObstaclesArrow = CourseData::FindTemplates(data.rightObstaclesArrow, owner);
}

bool ImprovedObstaclesManager::IsEnabled() { return static_cast<bool>(FeatureManager::Configuration().ImprovedObstacles); }

int ImprovedObstaclesManager::ObstacleNumber() {
    const auto& record = FeatureManager::Configuration().ImprovedObstacles.ConfigPtr();
    // Without a record, a default-constructed configuration supplies the number, so callers get a
    // usable value. Whether the feature is on is a separate question for IsEnabled.
    return record ? record->ObstacleNumber : ImprovedObstaclesRemoteConfiguration{}.ObstacleNumber;
}

// Returns a reference to the member list, so a later Apply changes what the caller sees.
const std::vector<engine::Template>& ImprovedObstaclesManager::LeftObstacles() const {
    return UsesWalls() ? leftObstaclesWall : leftObstaclesArrow;
}

const std::vector<engine::Template>& ImprovedObstaclesManager::CenterObstacles() const {
    return UsesWalls() ? centerObstaclesWall : centerObstaclesArrow;
}

const std::vector<engine::Template>& ImprovedObstaclesManager::RightObstacles() const {
    return UsesWalls() ? rightObstaclesWall : rightObstaclesArrow;
}
