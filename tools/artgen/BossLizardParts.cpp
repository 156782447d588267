#include "ArtCatalog.h"
#include "BossPaint.h"

void RegisterLizardParts(TArtCatalog&) {}
