#include "ArtCatalog.h"
#include "BossPaint.h"

void RegisterLionParts(TArtCatalog&) {}
