/*
 * Turns the endless mode's data file into the configuration the game runs on. Load reads the names
 * and numbers, RegisterPieces puts the mode's own tube pieces into the current template registry,
 * and MakeConfiguration swaps each template name for the registered template. RegisterPieces has
 * to run before MakeConfiguration, or the mode's own pieces are not found by name.
 */
#include "modes/endless/EndlessModeConfiguration.h"

#include "core/utils/DataFile.h"
#include "platform/render/Material.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TemplateRegistry.h"

namespace Trevant::Features::EndlessMode {

engine::Template EndlessModeData::FindTemplate(const std::string& name) {
    if (name.empty()) return {};
    engine::Template found = engine::TemplateRegistry::Current().Find(name);
    if (!found) engine::Log::Warning("EndlessModeConfiguration: no template named \"" + name + "\".");
    return found;
}

EndlessModeData EndlessModeData::Load() {
    return Trevant::Common::Utils::LoadDataFile<EndlessModeData>("EndlessModeConfiguration", DataFile);
}

void EndlessModeData::RegisterPieces() const {
    // The course's own pieces come first: the patterns are made of them.
    if (!StartTube.empty() && !engine::TemplateRegistry::Current().Contains(StartTube)) CourseData::RegisterTemplates();
    // Only names the registry lacks are passed on, so a second call in the same world hands over
    // no piece that is already registered.
    CourseData::TubePieces own;
    for (const CourseData::TubePiece& piece : pieces)
        if (!engine::TemplateRegistry::Current().Contains(piece.name)) own.pieces.push_back(piece);
    CourseData::RegisterTemplates(own, CourseData::Pickups{});
}

EndlessModeConfiguration EndlessModeData::MakeConfiguration() const {
    EndlessModeConfiguration c;
    // Copies just the shared tuning base; the fields whose types differ between file and asset are
    // converted one by one below.
    static_cast<EndlessModeTuning&>(c) = *this;
    c.TubeSpawnDistanceRange = TubeSpawnDistanceRange.ToVector();
    c.BotsSpawnDistanceRange = BotsSpawnDistanceRange.ToVector();
    c.GroundPlane = FindTemplate(GroundPlane);
    if (!TubeMaterial.empty()) {
        c.TubeMaterial = engine::render::Material::Create(TubeMaterial);
        c.TubeMaterial->SetName(TubeMaterial);
    }
    c.StartTube = FindTemplate(StartTube);
    c.JumpInTube = FindTemplate(JumpInTube);
    c.JumpOutTube = FindTemplate(JumpOutTube);
    // An unknown name still adds an empty template, which keeps the list aligned with the indices
    // stored in the patterns.
    for (const std::string& name : Tubes) c.Tubes.push_back(FindTemplate(name));
    c.Patterns = Patterns;
    // Ids follow the list, as the editor's validation renumbers them.
    for (std::size_t i = 0; i < c.Patterns.size(); ++i) c.Patterns[i].Id = static_cast<int>(i);
    return c;
}

}  // namespace Trevant::Features::EndlessMode
