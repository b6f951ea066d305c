#include "ui/button/UIButtonViewSettings.h"

#include "core/data/DesignerData.h"

namespace Trevant::Common::View {

std::shared_ptr<const UIButtonViewSettings> UIButtonViewSettings::Load() {
    return std::make_shared<const UIButtonViewSettings>(
        Data::LoadDesignerData<UIButtonViewSettings>(DataFile, "UIButtonViewSettings"));
}

}  // namespace Trevant::Common::View
