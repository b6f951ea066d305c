/*
 * Checks for the China app once, at start, and deactivates its object if so.
 */
#include "screens/SwitchOffForChina.h"

#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/GameObject.h"

void SwitchOffForChina::Start() {
    if (KelmorTarvo::IsChinaApp()) gameObject().SetActive(false);
}
