/*
 * Turns course distances into coins: SpawnCoins steps along the course, one SpawnCoin asks
 * CoursePlacement for a pose, and the other instantiates the template there under the tube piece.
 * Awake settles the template, and without one no coin is made.
 */
#include "course/CoinSpawnManager.h"

#include "course/CourseData.h"
#include "course/CoursePlacement.h"
#include "course/TubeSceneController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/Transform.h"

namespace Marquel {

void CoinSpawnManager::Awake() {
    SingletonMB<CoinSpawnManager>::Awake();
    // A manager without scene data takes the designer file.
    if (!coinPrefab) {
        const std::string name = CourseData::LoadCollectables().coinPrefab;
        // Must come before Find, which needs the template registered; a name that is already known
        // is not registered again.
        if (!engine::TemplateRegistry::Current().Contains(name)) CourseData::RegisterTemplates();
        coinPrefab = engine::TemplateRegistry::Current().Find(name);
    }
}

void CoinSpawnManager::SpawnCoins(float offset, int count, float distanceBetweenCoins) {
    const float sideways = CoursePlacement::RandomSideways();
    // With offset 100, count 3 and spacing 2 the coins go to 100, 102 and 104.
    for (int i = 0; i < count; ++i) SpawnCoin(offset + static_cast<float>(i) * distanceBetweenCoins, sideways);
}

CoinController* CoinSpawnManager::SpawnCoin(float offset, float randomOffset) {
    CoursePlacement::Placement placement;
    if (!CoursePlacement::At(offset, randomOffset, placement)) return nullptr;
    return SpawnCoin(placement.position, placement.rotation, &placement.tube->transform());
}

CoinController* CoinSpawnManager::SpawnCoin(const engine::Vector3& position, const engine::Quaternion& rotation,
                                            engine::Transform* parent) {
    if (!coinPrefab) return nullptr;
    engine::GameObject* object = engine::Object::Instantiate(coinPrefab, position, rotation);
    if (!object) return nullptr;
    if (parent) object->transform().SetParent(parent, true);
    // Null here does not mean that nothing was spawned: a template without a CoinController still
    // leaves its object on the course.
    return object->GetComponent<CoinController>();
}

}  // namespace Marquel
