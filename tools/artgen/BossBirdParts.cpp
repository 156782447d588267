#include "ArtCatalog.h"
#include "BossPaint.h"

void RegisterBirdParts(TArtCatalog&) {}
