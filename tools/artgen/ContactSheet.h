// Review sheets: every image of a feature on one page, labelled with its name, grid and
// sizes, tiles outlined and numbered, once in colour and once in grey (to check that
// fruits and lockers can be told apart by shape and brightness, not only by hue).
#pragma once

#include "ArtCatalog.h"

#include <string>

// Writes "<Feature>.png" and "<Feature>_Grey.png" per feature into folder; returns the
// number of sheets written.
int WriteContactSheets(const TArtCatalog& catalog, const std::string& folder, int scale);
