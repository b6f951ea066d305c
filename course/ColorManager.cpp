#include "course/ColorManager.h"

#include "course/CourseData.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/system/Format.h"
#include "race/RaceManager.h"

void ColorManager::Awake() {
    SingletonMB<ColorManager>::Awake();
    // A manager without scene data takes the designer file.
    if (TubeMaterials.empty()) {
        const CourseData::TubeColors data = CourseData::LoadTubeColors();
        for (const CourseData::MaterialData& material : data.TubeMaterials) TubeMaterials.push_back(material.Create());
        if (!WaterMaterial) WaterMaterial = data.WaterMaterial.Create();
        if (!WaterAnimatedMaterial) WaterAnimatedMaterial = data.WaterAnimatedMaterial.Create();
    }
}

void ColorManager::Init() {
    const RaceManager* race = RaceManager::Instance();
    if (!race || race->GenerateNewScene)
        CurrentColorIndex = engine::Random::Range(0, DrawnColors);
    else
        CurrentColorIndex = race->RaceSettings.LastSavedColor;
    if (race && (race->RaceNumber() == 0 || race->RaceNumber() == 1)) CurrentColorIndex = FirstRacesColorIndex;
    if (_colorIndexOverride >= 0) CurrentColorIndex = _colorIndexOverride;
    // An index outside the palette (nothing stored yet, an older palette, a bad override) gets a
    // drawn colour; without any material the pieces keep their own.
    const int count = static_cast<int>(TubeMaterials.size());
    if (CurrentColorIndex < 0 || CurrentColorIndex >= count) {
        engine::Log::Warning(engine::system::Format("ColorManager: no tube material at index {0} of {1}.",
                                                    CurrentColorIndex, count));
        if (count == 0) {
            TubeMaterial = nullptr;
            return;
        }
        CurrentColorIndex = engine::Random::Range(0, count < DrawnColors ? count : DrawnColors);
    }
    TubeMaterial = TubeMaterials[static_cast<std::size_t>(CurrentColorIndex)];
}
