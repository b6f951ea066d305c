/*
 * Copies the first-time flow's game threshold into a field of the scene's rating prompt when the
 * component starts. The field is reached by name through the type registry, so a renamed field
 * shows up only as a logged error at run time.
 */
#include "services/AppRaterManager.h"

#include <string>

#include "core/ftue/FlowController.h"
#include "platform/kit/RatingPrompt.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/system/TypeRegistry.h"

void AppRaterManager::Start() {
    // Without a flow controller the threshold written is 0; the prompt's own value is not kept.
    const auto* flow = Trevant::Features::FTUE::FlowController::Instance();
    SetAppRater(flow ? flow->GetAppRaterFirstTimeAppearance() : 0);
}

void AppRaterManager::SetAppRater(int appRaterFirstTimeAppearance) {
    engine::kit::RatingPrompt* prompt = engine::Object::FindObjectOfType<engine::kit::RatingPrompt>();
    if (!prompt) return;
    engine::kit::RatingPrompt::RegisterType();
    const engine::system::TypeInfo* type = engine::system::TypeRegistry::Find<engine::kit::RatingPrompt>();
    const std::string className = type ? type->name : "RatingPrompt";
    const engine::system::FieldInfo* field = type ? type->FindField(MINIMUM_GAMES_PLAYED_FIELD_NAME) : nullptr;
    // A missing type, field or setter and a refused value all end in the same error.
    if (!field || !field->set || !field->set(prompt, engine::system::Variant(appRaterFirstTimeAppearance))) {
        engine::Log::Error("Couldn't find field named \"_minimumGamesPlayed\" in class " + className);
        return;
    }
    engine::Log::Info("Changed \"_minimumGamesPlayed\" in class " + className);
}
