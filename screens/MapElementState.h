#pragma once

// The state of one world on the world map.
enum class MapElementState { SELECTED = 0, AVAILABLE = 1, LOCKED = 2, COMING_SOON = 3 };
