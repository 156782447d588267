// The level compiler: a source becomes the game's record only when the game's reader would
// take it and it keeps every content rule; otherwise it is refused with file, line and rule.
#pragma once

#include "LevelRules.h"
#include "LevelSource.h"

// Checks a read source for its slot; throws TLevelSourceError for the first broken rule.
TLevelData CompileLevel(const TLevelSource& source, TLevelSlot slot, const std::string& path);
// Reads and checks the source at `path`; its slot comes from the path (levels/<island>/<nn>.toml).
TLevelData CompileLevelFile(const std::string& path);
