#pragma once

namespace Data {

// Marker of the save records that PlayerDataManager keeps: plain records with public fields,
// stored as JSON field by field.
struct IPlayerData {};

}  // namespace Data
