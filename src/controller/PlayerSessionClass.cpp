/*
 * Ties the options, names list, high scores and player progress together and sends every file
 * error to one report. Each public step first clears failureOutstanding_, so at most one message
 * reaches OnReport per step, however many files fail. Startup loads the options, names and scores
 * and selects the player saved in the options. Leaving a player, clearing a round and closing all
 * offer the current score, then save progress.
 */
#include "PlayerSessionClass.h"

#include <utility>

namespace {

constexpr const char* kDefaultPlayerName = "PLAYER";

}  // namespace

std::string SaveFileErrorMessage(const std::string& path, const std::string& reason)
{
    return "Error: could not save or read the game file " + path + ".\n" + reason;
}

TPlayerSession::TPlayerSession(TSaveFiles& files, const std::string& saveFolder, TPlayerRecordOwners& owners)
    : Options(files, saveFolder),
      Names(files, saveFolder + "Names.dat"),
      HighScores(files, saveFolder + "HighScores.dat"),
      Progress(files, saveFolder, owners)
{
    // All four share one handler, so an error from any of them counts toward the same one-report
    // limit.
    const auto report = [this](const std::string& path, const std::string& reason) { reportFileError(path, reason); };
    Options.OnFileError = report;
    Names.OnFileError = report;
    HighScores.OnFileError = report;
    Progress.OnFileError = report;
}

void TPlayerSession::reportFileError(const std::string& path, const std::string& reason)
{
    // Any later error in the same step is dropped.
    if (failureOutstanding_) return;
    failureOutstanding_ = true;
    if (OnReport) OnReport(SaveFileErrorMessage(path, reason));
}

void TPlayerSession::Startup()
{
    failureOutstanding_ = false;
    Options.LoadOptions();
    Names.LoadNames();
    HighScores.LoadHighScores();
    SelectOptionsPlayer();
    NoPlayers = Names.IsEmpty();
}

void TPlayerSession::SelectOptionsPlayer()
{
    Names.SelectIndex(Options.PlayerIndex());
}

void TPlayerSession::LoadSelectedPlayer()
{
    failureOutstanding_ = false;
    Progress.LoadPlayerProgress(Names.SelectedName());
    // Recorded even when LoadPlayerProgress loaded nobody because the name is not storable.
    LastPlayerName = Names.SelectedName();
}

void TPlayerSession::LeaveCurrentPlayer()
{
    failureOutstanding_ = false;
    offerScore();
    Progress.SavePlayerProgress();
}

bool TPlayerSession::ChoosePlayer()
{
    failureOutstanding_ = false;
    if (Names.SelectedName().empty()) {
        // An existing "PLAYER" is chosen rather than listed twice: two slots would share one file.
        const int listed = Names.IndexOfName(kDefaultPlayerName);
        // A result of 0 is treated as not listed, and "PLAYER" is added.
        if (listed != 0)
            Names.SelectIndex(listed);
        else
            Names.AddName(kDefaultPlayerName);
    }
    Options.SetPlayerIndex(Names.SelectedIndex());
    Options.SaveOptions();
    // True when the chosen name differs from the last loaded one; after DeleteSelectedPlayer that
    // name is empty, so any choice counts as a change.
    return Names.SelectedName() != LastPlayerName;
}

TNewNameOutcome TPlayerSession::ConfirmNewName(std::string_view text, bool initialPlayer)
{
    failureOutstanding_ = false;
    TNewNameOutcome outcome;
    NameExists = false;
    if (ApplySpecialName(text, Cheats, outcome.SoundName)) {
        outcome.SpecialName = true;
        return outcome;
    }
    std::string name = IsBlankName(text) ? std::string() : StoredNameOf(text);
    // Blank text gives an empty name, and only the first player falls back to "PLAYER".
    if (initialPlayer && name.empty()) name = kDefaultPlayerName;
    outcome.Accepted = true;
    outcome.Name = name;
    NameExists = Names.ContainsName(name);
    // No name is added when the list is full or already has the name; NameExists tells the two
    // cases apart.
    if (!Names.IsFull() && !NameExists) outcome.Added = Names.AddName(name);
    return outcome;
}

void TPlayerSession::FinishAddInitialPlayer()
{
    failureOutstanding_ = false;
    NoPlayers = false;
    LoadSelectedPlayer();
}

void TPlayerSession::DeleteSelectedPlayer()
{
    failureOutstanding_ = false;
    const std::string name = Names.SelectedName();
    if (name.empty()) return;
    Progress.DeletePlayer(name);
    Names.DeleteSelected();
    // Cleared so that the next ChoosePlayer reports a change.
    LastPlayerName.clear();
}

void TPlayerSession::RoundClear()
{
    failureOutstanding_ = false;
    offerScore();
    Progress.SavePlayerProgress();
}

void TPlayerSession::OfferScore()
{
    failureOutstanding_ = false;
    offerScore();
}

void TPlayerSession::SaveOptions()
{
    failureOutstanding_ = false;
    Options.SaveOptions();
}

void TPlayerSession::offerScore()
{
    if (!Progress.PlayerLoaded()) return;
    // The record is rebuilt first, so the score offered is the one the owners hold now, not the
    // one last loaded.
    Progress.BuildPlayerRecord();
    HighScores.AddScore(Progress.LoadedPlayerName(), Progress.PlayerRecord.ScoreTotal);
}

void TPlayerSession::Close()
{
    failureOutstanding_ = false;
    offerScore();
    Progress.SavePlayerProgress();
    // Options, names and scores are written only when they changed; progress is always saved when
    // a player is loaded.
    if (Options.Changed()) Options.SaveOptions();
    if (Names.Changed()) Names.SaveNames();
    if (HighScores.Changed()) HighScores.SaveHighScores();
}
