#include "ArtCatalog.h"
#include "BossPaint.h"

void RegisterFishParts(TArtCatalog&) {}
