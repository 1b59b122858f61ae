// The main window TForm1: the board surface with every control, the menu, the repaint timer
// and the handlers that turn clicks, keys and menu choices into operations of the game core.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/board_surface.h"
#include "app/dialogs.h"
#include "files/autosave.h"
#include "files/replay.h"
#include "game/game_state.h"
#include "solver/puzzle_level.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class BoardAccess;
class DigitPanel;
class ExplainWindow;
class KeyPreview;
class ProtocolBoxLines;
class TFormHelp;
class TFormMoreHelp;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // A non-empty first command-line argument (the path's bytes) names a game file that is
    // opened before the window shows; an error is shown in the error box.
    explicit TForm1(const std::string& firstArgument = {}, WindowSeams seams = DefaultSeams());
    ~TForm1() override;

    void SetHelpWindow(TFormHelp* help) { FormHelp = help; }

    GameState& Game() { return *game_; }
    const QImage& BoardImage() const { return Surface->Image(); }
    bool BannerVisible() const;

    // A press on the board surface, in client pixels.
    void FormMouseDown(Qt::MouseButton button, int x, int y);
    // A typed character seen before the focused control; true when it is consumed.
    bool FormKeyPress(QChar key);
    // The platform repaints the board area: the board is painted anew unless the banner shows.
    void FormPaint(Canvas& canvas);
    void PanelNumMouseDown(DigitPanel* panel);
    void PanelNumMouseUp(DigitPanel* panel);

    // Every handler that changes the running game calls this afterwards: the game goes to the
    // autosave (in the background) unless it is as it was last handed over, or empty.
    void GameChanged();
    // Waits until the autosave has written every change handed over.
    void FlushAutosave();
    // The keyboard play mode of Bearbeiten.
    bool KeyboardPlay() const;
    // The board's focus policy for the keyboard mode: a click focuses it only while the mode is on.
    void UpdateBoardFocus();

protected:
    // A single local ".sud" file may be dropped onto the window; it opens as Öffnen opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public slots:
    void ButtonUndoClick();
    void Neu1Click();
    void ffnen1Click();
    void Speichern1Click();
    void Drucken1Click();
    void AlsPDFspeichern1Click();
    void AlsBildspeichern1Click();
    void Beenden1Click();
    void Hilfe1Click();
    void CheckBoxHilfeClick();
    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();

    void ShowPlayControls(bool visible);
    void UpdateCaption();

    // The Bearbeiten menu, and Neues Rätsel in Datei.
    void RaetselEinfuegenClick();
    void RaetselKopierenClick();
    void StandKopierenClick();
    void RaetselPruefenClick();
    void StandPruefenClick();
    void NeuesRaetselClick(PuzzleLevel level);
    // Wiederherstellen in Bearbeiten: puts back the step that the last undo took back.
    void WiederherstellenClick();
    // "Weitere Befehle und Tasten": the commands and keys beyond the help window (F1).
    void WeitereBefehleClick();

    // The Erklären menu: the next step (F2) and the whole path, in the explanation window.
    void SchrittErklaerenClick();
    void LoesungswegClick();
    // Keyboard play, and the recent games and files of Datei.
    void TastaturSpielenClick(bool on);
    void OpenRecentGame(const AutosaveEntry& entry);
    void OpenRecentFile(const QString& path);

private:
    void CreateControls();
    void CreateMenu();
    void FormCreate(const std::string& firstArgument);
    void CreatePuzzleMenus();
    void CreateExplainMenu();
    ExplainWindow* ExplainForm();
    // Circles the cells as Tip circles its cells, until the repaint timer wipes them.
    void MarkCells(const std::vector<Cell>& cells);
    void CreatePlayMenus();
    // A typed character on the board in keyboard play; true when it made (or tried) a move.
    bool PlayKeyPress(QChar key);
    // An arrow key on the board in keyboard play moves the frame, stopping at the edge.
    bool MoveFrame(int dCol, int dRow);
    // The next change of the game starts a new autosave entry with this title.
    void StartAutosave(const QString& title);
    void AutosaveFailed(const QString& message);
    void NoteTyped();
    // A game file opened or saved goes first into "Zuletzt geöffnet".
    void RememberGameFile(const std::string& path);
    void FillRecentGames();
    void FillRecentFiles();
    // Rückgängig and Wiederherstellen at the top of Bearbeiten.
    void CreateStepMenu();
    // Enables Rückgängig and Wiederherstellen exactly when they have something to do.
    void UpdateStepActions();
    // The item and key of "Weitere Befehle und Tasten", and a status tip on every newer item.
    void ExplainNewerCommands();
    // Names for screen readers, and the board and digit panels first in the tab order.
    void CreateAccessibility();
    void CommandLineOpen(const std::string& path);
    // A new game of the puzzle, as Neu and typing its givens would start it, with the cursor
    // on A1 and the givens painted black.
    void StartPuzzle(const DigitGrid& puzzle);
    // Shows a loaded game: no banner, the play controls, the board with no digit as new; then
    // tells the user when the replay did not rebuild a step as it was saved.
    void ShowLoadedGame(const std::optional<ReplayDifference>& difference);
    // Paints the board into the surface's image, which shows it.
    void DrawBoard();
    void DrawBoard(Canvas& canvas);
    // Drawing steps on the board as it stands, through one painter; the surface then shows them.
    template <class Steps>
    void DrawOnBoard(Steps&& steps);
    void SwitchTimerOn();
    // Runs a handler; any error ends it (a range or I/O error, lack of memory, any standard
    // exception) and is shown in the error box, and the program goes on.
    template <class Action>
    void Guarded(Action&& action);

    WindowSeams seams_;

    BoardSurface* Surface;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QCheckBox* checkboxFalscheVerhindern;
    QCheckBox* CheckBoxHilfe;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QPushButton* Button7;
    QPushButton* Button8;
    QPushButton* Button9;
    QPushButton* Button10;
    QPushButton* ButtonUndo;
    std::array<DigitPanel*, 10> DigitPanels{};  // index = digit, 1..9
    QMenu* Datei1;
    QAction* Neu1;
    QAction* ffnen1;
    QAction* Speichern1;
    QAction* Drucken1;
    QAction* AlsPDFspeichern1;
    QAction* AlsBildspeichern1;
    QAction* N1;
    QAction* Beenden1;
    QAction* Hilfe1;
    QMenu* NeuesRaetsel1;
    QMenu* Bearbeiten1;
    QAction* Rueckgaengig1 = nullptr;
    QAction* Wiederherstellen1 = nullptr;
    QTimer* Timer1;
    TFormHelp* FormHelp = nullptr;
    QMenu* Erklaeren1;
    ExplainWindow* FormExplain = nullptr;
    QAction* TastaturSpielen1 = nullptr;
    QMenu* ZuletztGespielt1 = nullptr;
    QMenu* ZuletztGeoeffnet1 = nullptr;
    QTimer* noteTimer_ = nullptr;
    QObject* arrowKeys_ = nullptr;
    std::unique_ptr<AutosaveWriter> autosave_;
    std::optional<AutosaveSnapshot> lastAutosave_;
    QString nextGameTitle_;
    bool autosaveFailureShown_ = false;
    QAction* WeitereBefehle1 = nullptr;
    // A window of its own, not a child: the main window's controls keep their names unique.
    std::unique_ptr<TFormMoreHelp> FormMoreHelp;
    BoardAccess* Accessible = nullptr;

    std::unique_ptr<Beeper> beeper_;
    std::unique_ptr<Setting> refuseImpossible_;
    std::unique_ptr<ProtocolBoxLines> protocol_;
    std::unique_ptr<GameState> game_;
    KeyPreview* keyPreview_;
    std::mt19937 puzzleRandom_{std::random_device{}()};
};
