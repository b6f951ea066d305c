/*
 * Interface through which callers read a level setting by const reference.
 */
#pragma once

#include "course/LevelSetting.h"

class ILevelSettingProvider {
public:
    virtual ~ILevelSettingProvider() = default;

    /* The leading :: is needed because the method's name hides the type's. */
    virtual const ::LevelSetting& LevelSetting() const = 0;
};
