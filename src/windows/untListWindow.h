// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

class QTableView;
class TEKButton;
class TfmMessage;
class TfmNote;
class TNoteListModel;
struct NoteRecord;
struct TNoteListRow;

// The place and pictures of a list window.
struct TListWindowLayout {
    const char* Name;   // object name
    QString Title;      // the taskbar's caption
    QSize Size;         // client size
    QString Background; // skin picture
    int HelpTopic;
    int PrintLeft; // the print and help pictures' row
    int HelpLeft;
};

// The shape shared by the find, trash and reminder lists: a skinned top-level window with its
// own taskbar button, a title strip that drags it, minimise and close buttons, a grid of notes
// (never fewer than one row; the blank row stands for no note), print and help pictures, and a
// read-only preview note that floats at the window's preview marker, follows the window when
// it moves, stays on top while the window is active and is a normal window when it is not.
// Each window frees itself on close, closing its preview first.
class TListWindow : public QWidget {
    Q_OBJECT
public:
    ~TListWindow() override;

    QTableView* Grid() const { return FGrid; }
    TNoteListModel& Model() const { return *FModel; }
    // The preview note while the window is shown.
    TfmNote* Preview() const;
    // The selected note's row; none when nothing or the blank row is selected.
    const TNoteListRow* SelectedNote() const;
    int SelectedRow() const;

    // Selects the grid row of a note (as a click would); false when the note is not listed.
    bool SelectNote(int noteId);

    // Print and go-to of the selected note; nothing without one. Go to note shakes a desktop
    // note and asks for a memoboard note by GoToBoardNoteRequested.
    void PrintSelectedNote();
    void GoToSelectedNote();

signals:
    // The help picture was clicked.
    void HelpRequested(int topicId);
    // What the memoboards (above this folder) are to answer: go to a memoboard note (open the
    // tab's memoboard on that tab and shake the note).
    void GoToBoardNoteRequested(int noteId, int tabId);

protected:
    TListWindow(const TListWindowLayout& layout, TfmMessage& message);

    // The grid, a child of `parent` at `geometry`, one column per width; the last column takes
    // the rest of the width.
    void CreateGrid(QWidget* parent, const QRect& geometry, const QList<int>& columnWidths);
    // The invisible marker whose top-left corner is the preview's place.
    void CreatePreviewMarker(QWidget* parent, const QPoint& at);
    // A picture button with its hover picture (the name with "_" appended) and the caption
    // assistive technology reads.
    TEKButton* CreateButton(QWidget* parent, const char* name, const QString& caption,
                            const QRect& geometry, const QString& picture);
    // Asks the user through the message box; true for OK.
    bool Confirm(const QString& title, const QString& text, bool withCancel, int lines);
    TfmMessage& Message() const { return FMessage; }

    // Lists the rows anew. The note selected before stays selected when it is still listed,
    // shown afresh through NoteSelected; otherwise nothing is selected, the preview hides and
    // SelectionCleared runs, so nothing of a row that is gone stays on show.
    void SetNoteRows(QList<TNoteListRow> rows);
    // Loads a stored note into the preview and shows it at the marker, on top.
    void ShowPreview(const NoteRecord& record);
    // Clears the preview's note and hides it.
    void HidePreview();
    // Selecting a note row: by default its stored note goes into the preview.
    virtual void NoteSelected(const TNoteListRow& row);
    // Nothing is selected any more: what the window shows of a row besides the preview goes.
    virtual void SelectionCleared() {}
    // A note's reminder changed (TfmUntil::ChangeReminder): by default a preview of that note
    // shows its new reminder.
    virtual void NoteReminderChanged(int noteId);

    // What every show does after the preview is made (not a restore from the minimised state).
    virtual void FormShow() {}

    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window, as it cancels a dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateChrome(const TListWindowLayout& layout);
    void PlacePreview();
    void ClosePreview();
    void SelectionChanged();
    void ClearSelection();

    TfmMessage& FMessage;
    QTableView* FGrid = nullptr;
    TNoteListModel* FModel = nullptr;
    QWidget* FPnlPosition = nullptr;
    QPointer<TfmNote> FPreview;
};
