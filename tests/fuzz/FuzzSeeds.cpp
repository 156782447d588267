// Writes the seed files of the save-file fuzzers as the game writes them: options, a player
// list with an umlaut name, the first high-score table and a player record with progress.
#include "controller/GameOptionsClass.h"
#include "controller/HighScoresClass.h"
#include "controller/NameListClass.h"
#include "controller/PlayerRecordClass.h"
#include "platform/Files.h"

#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const std::filesystem::path root = argv[1];
    auto write = [&](const char* reader, const char* name, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::create_directories(root / reader);
        WriteFileBytes((root / reader / name).string(), bytes);
    };
    TOptionValues options;
    write("options", "Options.dat", EncodeOptions(options));
    options.FullScreen = false;
    options.SFXVolume = 0;
    options.PlayerIndex = 3;
    write("options", "Windowed.dat", EncodeOptions(options));

    TNameSlots names;
    names[0] = "J\xFCrgen";   // Windows-1252, as the name input stores it
    names[2] = "Anna";
    write("names", "Names.dat", EncodeNames(names));
    write("names", "Empty.dat", EncodeNames(TNameSlots{}));

    write("high_scores", "HighScores.dat", EncodeHighScores(InitialHighScores()));

    TPlayerRecord record = NewPlayerRecord();
    write("player_record", "New.sav", EncodePlayerRecord(record));
    // Two islands played, money and tools, so the fuzzer starts from non-zero fields too.
    record.BestTimes[0][0] = 95;
    record.BestTimes[1][4] = 130;
    record.ScoreTotal = 48210;
    record.Money = 1375;
    record.IslandUnlocked[1] = true;
    record.LastIsland = 2;
    record.MagicKeys = 3;
    record.Brooms = 1;
    record.RelaxedMode = rmNo;
    write("player_record", "Played.sav", EncodePlayerRecord(record));
    return 0;
}
