// The widget gallery: every button and check box in each of its states, and every window
// with its controls where the game places them, on one page.
#pragma once

#include "ArtCatalog.h"

#include <string>

void WriteWidgetGalleryPage(const TArtCatalog& catalog, const std::string& path);
