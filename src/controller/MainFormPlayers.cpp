// TFormMain: choosing, adding and deleting players. The player list over the menu, the
// add-name window (also the very first player's, right after the splash), and what follows
// when each window has slid out.
#include "MainForm.h"

#include "engine/ImageTable.h"
#include "ui/GameCursor.h"

namespace {

constexpr const char* kAddPlayerOK = "ADD_PLAYER_OK";
constexpr const char* kAddPlayerCancel = "ADD_PLAYER_CANCEL";

void releaseAll(std::initializer_list<TGameButton*> buttons)
{
    for (TGameButton* button : buttons) button->Release();
}

}  // namespace

// ---- The player list ----

void TFormMain::playerSelectFrame()
{
    menuFrame();
    menus_->Darkener.Draw();
    TNameListWindow& window = menus_->NameList;
    window.Window.Update();
    window.Window.Draw();
    window.New.Draw();
    window.Delete.Draw();
    window.OK.Draw();
    const TNameList& names = session_->Names;
    if (!names.SelectedName().empty())
        images_.DrawSmooth(Img("NameListSelection"), names.Left - 25,
                           names.Top - 10 + names.VertGap * (names.SelectedIndex() - 1), 0, 0, 0, 1, 1, 255, 255, 255,
                           150, 0);
    for (int line = 1; line <= kMaxPlayers; ++line) {
        const bool selected = line == names.SelectedIndex();
        text_->DrawText(names.Left + 8, names.Top + 15 + names.VertGap * (line - 1), names.Name(line),
                        selected ? 0.92f : 0.8f, -1, selected ? 255 : 220, names.ListWidth, 0);
    }
}

void TFormMain::playerSelectMouseDown(int x, int y, int button)
{
    TNameListWindow& window = menus_->NameList;
    if (!WindowTakesInput(window.Window)) return;
    session_->Names.MouseDown(button, x, y);
    window.New.MouseDown(x, y, button);
    window.Delete.MouseDown(x, y, button);
    window.OK.MouseDown(x, y, button);
}

void TFormMain::playerSelectMouseMove(int x, int y)
{
    TNameListWindow& window = menus_->NameList;
    if (!WindowTakesInput(window.Window)) return;
    window.New.MouseMove(x, y, cursorToShow_);
    window.Delete.MouseMove(x, y, cursorToShow_);
    window.OK.MouseMove(x, y, cursorToShow_);
    if (session_->Names.LineAt(x, y) != 0) cursorToShow_ = crHandPoint;
}

void TFormMain::playerSelectMouseUp(int x, int y, int button)
{
    TNameListWindow& window = menus_->NameList;
    if (!WindowTakesInput(window.Window)) {
        releaseAll({&window.New, &window.Delete, &window.OK});
        return;
    }
    window.New.MouseUp(x, y, button);
    window.Delete.MouseUp(x, y, button);
    window.OK.MouseUp(x, y, button);
}

void TFormMain::refreshNewDeleteButtons()
{
    menus_->NameList.New.Enabled = !session_->Names.IsFull();
    menus_->NameList.Delete.Enabled = !session_->Names.IsEmpty();
}

void TFormMain::nameListOKClick()
{
    // An empty list gets "PLAYER"; the options remember the choice.
    session_->ChoosePlayer();
    menus_->NameList.Window.Hide();
    if (session_->Names.SelectedName() != session_->LastPlayerName) GoToScene(gsMenu);
}

void TFormMain::nameListHidden()
{
    // Another player is on the way to the menu through the iris; the same one goes back at once.
    if (scene_.Value() == gsPlayerSelect && session_->Names.SelectedName() == session_->LastPlayerName)
        setScene(gsMenu);
}

// ---- The add-name window ----

void TFormMain::openAddPlayer()
{
    setScene(gsAddPlayer);
    TAddNameWindow& window = menus_->AddName;
    window.Input.SetEntry("");
    window.OK.Enabled = false;
    window.Cancel.Enabled = true;
    window.Window.Tag.clear();
    window.Window.Show();
}

void TFormMain::addNameWindowFrame()
{
    menus_->Darkener.Draw();
    TAddNameWindow& window = menus_->AddName;
    window.Window.Update();
    window.Window.Draw();
    window.OK.Draw();
    window.Cancel.Draw();
    window.Input.Update();
    window.Input.Draw(*text_);
}

void TFormMain::addPlayerFrame()
{
    playerSelectFrame();
    addNameWindowFrame();
}

void TFormMain::addInitialPlayerFrame()
{
    menuFrame();
    addNameWindowFrame();
}

void TFormMain::addNameMouseDown(int x, int y, int button)
{
    TAddNameWindow& window = menus_->AddName;
    if (!WindowTakesInput(window.Window)) return;
    window.OK.MouseDown(x, y, button);
    window.Cancel.MouseDown(x, y, button);
}

void TFormMain::addNameMouseMove(int x, int y)
{
    TAddNameWindow& window = menus_->AddName;
    if (!WindowTakesInput(window.Window)) return;
    window.OK.MouseMove(x, y, cursorToShow_);
    window.Cancel.MouseMove(x, y, cursorToShow_);
}

void TFormMain::addNameMouseUp(int x, int y, int button)
{
    TAddNameWindow& window = menus_->AddName;
    if (!WindowTakesInput(window.Window)) {
        releaseAll({&window.OK, &window.Cancel});
        return;
    }
    window.OK.MouseUp(x, y, button);
    window.Cancel.MouseUp(x, y, button);
}

void TFormMain::addNameKey(char key)
{
    TAddNameWindow& window = menus_->AddName;
    // Once the window is on its way out its answer is given: a second Enter would add the
    // name again and find it taken.
    if (!WindowTakesInput(window.Window)) return;
    if (key == kKeyEscape) {
        // The very first player cannot be cancelled: there is nobody to go back to.
        if (scene_.Value() == gsAddPlayer) cancelAddName();
        return;
    }
    window.Input.KeyPress(key);
}

void TFormMain::confirmNewName()
{
    TAddNameWindow& window = menus_->AddName;
    const bool firstPlayer = scene_.Value() == gsAddInitialPlayer;
    const TNewNameOutcome outcome = session_->ConfirmNewName(window.Input.Entry(), firstPlayer);
    if (outcome.SoundName) sfx_->Play(outcome.SoundName);
    if (outcome.SpecialName) {
        if (firstPlayer) {
            // The switch is set; the window stays for the first player's real name.
            window.Input.SetEntry("");
            window.OK.Enabled = false;
        } else {
            cancelAddName();
        }
        return;
    }
    window.Window.Tag = kAddPlayerOK;
    window.Window.Hide();
    refreshNewDeleteButtons();
}

void TFormMain::cancelAddName()
{
    session_->NameExists = false;
    menus_->AddName.Window.Tag = kAddPlayerCancel;
    menus_->AddName.Window.Hide();
}

void TFormMain::addNameHidden()
{
    if (menus_->AddName.Window.Tag == kAddPlayerCancel) {
        setScene(gsPlayerSelect);
    } else if (session_->NoPlayers) {
        // The first player is loaded like any other, so their progress is kept from now on.
        session_->FinishAddInitialPlayer();
        setScene(gsMenu);
    } else if (!session_->NameExists) {
        setScene(gsPlayerSelect);
    } else {
        OpenConfirm(3);
    }
}
