/*
 * Forwards each vibration request unchanged to the current world's publisher kit.
 */
#include "core/haptic/Vibrations.h"

#include "core/kit/KelmorTarvo.h"

void Vibrations::Haptic(HapticTypes type, bool defaultToRegularVibrate) {
    KelmorTarvo::Kit().Haptic(type, defaultToRegularVibrate);
}
