#pragma once

// Passed with an interstitial request.
enum class InterstitialCategory : int { Any = -1, Fail = 0, Success = 1 };
