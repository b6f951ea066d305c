#pragma once

namespace Trevant::Features {

// Base of every feature record: a plain record of public fields, filled field by field from the
// publisher kit's JSON. A record says whether its feature is on and from which level it shows;
// most answer their IsEnabled and FirstTimeAppearance fields, a few answer fixed values.
class FeatureConfig {
public:
    virtual ~FeatureConfig() = default;

    virtual bool GetIsEnabledValue() const = 0;
    virtual int GetFirstTimeAppearanceValue() const = 0;

protected:
    FeatureConfig() = default;
    FeatureConfig(const FeatureConfig&) = default;
    FeatureConfig& operator=(const FeatureConfig&) = default;
};

}  // namespace Trevant::Features
