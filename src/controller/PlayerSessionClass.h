// The controller's side of players: the options, the player list, the high scores and the
// loaded player's progress together, and what happens to them when a player is added,
// chosen, deleted, wins a round or the game closes. Every file is written when it changes.
#pragma once

#include "GameOptionsClass.h"
#include "HighScoresClass.h"
#include "NameListClass.h"
#include "PlayerNames.h"
#include "PlayerProgressClass.h"

#include <functional>
#include <string>
#include <string_view>

class TSaveFiles;

// What confirming a typed name led to.
struct TNewNameOutcome {
    bool SpecialName = false;        // a switch was set; the window closes as if cancelled
    const char* SoundName = nullptr; // to play, or none
    bool Accepted = false;           // the window is tagged "ADD_PLAYER_OK" and slides out
    std::string Name;                // the name as entered, upper case
    bool Added = false;
};

class TPlayerSession {
public:
    // `saveFolder` ends with '/'.
    TPlayerSession(TSaveFiles& files, const std::string& saveFolder, TPlayerRecordOwners& owners);
    TPlayerSession(const TPlayerSession&) = delete;   // its parts report to this very object
    TPlayerSession& operator=(const TPlayerSession&) = delete;

    TGameOptions Options;
    TNameList Names;
    THighScores HighScores;
    TPlayerProgress Progress;

    std::string LastPlayerName;   // whose greeting and island picture are shown
    bool NoPlayers = false;
    bool NameExists = false;
    TCheatSwitches Cheats;

    // The player must be told: a file could not be saved or read. Raised at most once per
    // handler below, which always runs to its end.
    std::function<void(const std::string& message)> OnReport;

    // Start-up: reads the options, the list and the high scores (creating what is missing)
    // and selects the options' player. The default record is built later, by the progress,
    // once every feature has registered its block.
    void Startup();
    // Part of applying the sound settings: the options' player becomes the selected one.
    void SelectOptionsPlayer();

    // The selected player becomes the current one (after the splash; entering the menu with
    // another player): their progress is loaded and their name greets them.
    void LoadSelectedPlayer();
    // Before the player selection opens: the current player's total is offered to the high
    // scores and their progress saved.
    void LeaveCurrentPlayer();
    // The selection's OK: the options remember the selected player (an empty list gets
    // "PLAYER"). True when another player than the current one was chosen.
    bool ChoosePlayer();

    // The add-name window's OK or Enter in the name input. `initialPlayer` in the scene that
    // asks for the very first player, where a blank name becomes "PLAYER".
    TNewNameOutcome ConfirmNewName(std::string_view text, bool initialPlayer);
    // The add-name window has slid out after the first player was added: that player is
    // loaded like any other, so their progress is saved from now on.
    void FinishAddInitialPlayer();
    // The delete question answered Yes: the selected player's files and slot go.
    void DeleteSelectedPlayer();

    // A round was cleared: the total goes to the high scores and the progress is saved.
    void RoundClear();
    // Time up, quitting a level: the total goes to the high scores.
    void OfferScore();
    // The options window's OK, after the options took the widgets' values.
    void SaveOptions();
    // Program end: the score is offered and the progress saved; the options, the list and the
    // high scores are written only when they changed since they were last read or written.
    void Close();

private:
    void reportFileError(const std::string& path, const std::string& reason);
    void offerScore();
    bool failureOutstanding_ = false;
};

// The text shown when a save file could not be used.
std::string SaveFileErrorMessage(const std::string& path, const std::string& reason);
