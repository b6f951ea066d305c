#pragma once

#include "cards/CardSettings.h"

// A character, floatie or glider definition.
class ItemCardSettings : public CardSettings {};
