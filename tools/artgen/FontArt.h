// A review page showing every font with real game texts, laid out as the game lays them out.
#pragma once

#include <string>

void WriteFontSamplePage(const std::string& path);
