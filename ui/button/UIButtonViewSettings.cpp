/*
 * Loads the button settings from their data file and wraps them in a shared, read-only object that
 * several buttons can hold.
 */
#include "ui/button/UIButtonViewSettings.h"

#include "core/utils/DataFile.h"

namespace Trevant::Common::View {

std::shared_ptr<const UIButtonViewSettings> UIButtonViewSettings::Load() {
    return std::make_shared<const UIButtonViewSettings>(
        Trevant::Common::Utils::LoadDataFile<UIButtonViewSettings>("UIButtonViewSettings", DataFile));
}

}  // namespace Trevant::Common::View
