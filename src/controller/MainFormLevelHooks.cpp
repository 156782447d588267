// TFormMain: where a level meets parts of the game that come with their own issues: the
// plants and the shop items. Each answers as if its part were absent: no plant follows a level.
#include "MainForm.h"

// ---- After a level: plants; shop items ----

bool TFormMain::plantToAnnounce() { return false; }
void TFormMain::unlockShopItemsUpTo(int, int) {}
