// Renders catalogue images to sheets and writes them as PNG or JPEG, only when the bytes
// differ from what is on disk, so rebuilding leaves unchanged files untouched.
#pragma once

#include "ArtCatalog.h"

#include <cstdint>
#include <string>
#include <vector>

// The image's sheet at the given scale as a Cairo image surface; the caller destroys it.
cairo_surface_t* RenderArtSurface(const TArtImage& image, int scale);

// The image's sheet at the given scale, as encoded file bytes (deterministic).
std::vector<std::uint8_t> RenderArtFile(const TArtImage& image, int scale);

// A drawn surface as PNG file bytes (deterministic); for pictures outside the image table.
std::vector<std::uint8_t> EncodeSurfacePng(cairo_surface_t* surface);

// Writes bytes to path through a temporary file; false when the file already held them.
bool WriteIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes);
