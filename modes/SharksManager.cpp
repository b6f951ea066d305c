/*
 * Passes show and hide on to each listed fin, skipping references that no longer lead to one.
 */
#include "modes/SharksManager.h"

#include "modes/SharkFinMovement.h"

void SharksManager::ShowAllSharks() {
    for (const auto& shark : sharks)
        if (SharkFinMovement* fin = shark.get()) fin->Show();
}

void SharksManager::HideAllSharks() {
    for (const auto& shark : sharks)
        if (SharkFinMovement* fin = shark.get()) fin->Hide();
}
