// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmFindNotes.h"

#include "EKButton.h"
#include "untErrorBoundary.h"
#include "untNoteDB.h"
#include "untNoteListModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

// The window's fixed layout, built once at namespace scope and handed by the constructor to
// TListWindow; every Find Notes window shares it.
const TListWindowLayout Layout{"fmFindNotes",
                               QStringLiteral("Find Notes"),
                               QSize(488, 380),
                               QStringLiteral("findnotes_bg"),
                               TfmFindNotes::HelpTopic,
                               415,
                               450};

} // namespace

TfmFindNotes::TfmFindNotes(TfmMessage& message)
    : TListWindow(Layout, message), FCbxFindout(nullptr), FCheckbxTrach(nullptr),
      FLblResult(nullptr) {
    auto* pnlContent = new QWidget(this);
    pnlContent->setObjectName(QStringLiteral("pnlContent"));
    pnlContent->setGeometry(14, 96, 465, 257);

    // The box is editable with NoInsert, so pressing Enter never adds the typed term itself; the
    // drop-down is refilled from the stored search history by FillHistory after each search.
    FCbxFindout = new QComboBox(pnlContent);
    FCbxFindout->setObjectName(QStringLiteral("cbxFindout"));
    FCbxFindout->setEditable(true);
    FCbxFindout->lineEdit()->setAccessibleName(QStringLiteral("Find"));
    FCbxFindout->setInsertPolicy(QComboBox::NoInsert);
    FCbxFindout->setGeometry(6, 16, 248, 22);
    // Enter in the box and the Find button both run Search through GuardedSlot, so the two paths
    // behave the same.
    connect(FCbxFindout->lineEdit(), &QLineEdit::returnPressed, this,
            GuardedSlot(this, &TfmFindNotes::Search));

    TEKButton* imgFindNotes = CreateButton(pnlContent, "imgFindNotes", QStringLiteral("Find"),
                                           {260, 15, 88, 24}, QStringLiteral("findout"));
    connect(imgFindNotes, &TEKButton::OnClick, this, GuardedSlot(this, &TfmFindNotes::Search));

    FCheckbxTrach = new QCheckBox(QStringLiteral("Search notes in the trash"), pnlContent);
    FCheckbxTrach->setObjectName(QStringLiteral("checkbxTrach"));
    FCheckbxTrach->setGeometry(6, 45, 250, 20);

    FLblResult = new QLabel(pnlContent);
    FLblResult->setObjectName(QStringLiteral("lblResult"));
    FLblResult->setGeometry(273, 47, 185, 16);

    // One grid column, as wide as the grid itself.
    CreateGrid(pnlContent, {6, 70, 452, 139}, {452});
    TEKButton* imgToNote = CreateButton(pnlContent, "imgToNote", QStringLiteral("Go to Note"),
                                        {9, 215, 88, 24}, QStringLiteral("gotonote"));
    connect(imgToNote, &TEKButton::OnClick, this,
            GuardedSlot(this, &TListWindow::GoToSelectedNote));
    CreatePreviewMarker(pnlContent, {236, 215});
}

// Each showing starts fresh: no rows, the stored history, an empty box, trash unchecked and no
// result count.
void TfmFindNotes::FormShow() {
    SetNoteRows({});
    RunGuarded([this] { FillHistory(); });
    // Cleared after FillHistory, because FillHistory restores whatever text was in the box.
    FCbxFindout->setCurrentText(QString());
    FCheckbxTrach->setChecked(false);
    FLblResult->clear();
}

void TfmFindNotes::FillHistory() {
    // Refilling the list must not change the text typed in the box.
    const QString typed = FCbxFindout->currentText();
    FCbxFindout->clear();
    FCbxFindout->addItems(NoteDB::SearchHistory());
    FCbxFindout->setCurrentText(typed);
}

// Rows are emptied first, so a search that fails part-way leaves an empty list rather than the
// previous results. The term goes into the history before the search runs, and the history is
// reloaded afterwards so the new term shows in the drop-down. An empty term is passed on
// unchecked.
void TfmFindNotes::Search() {
    SetNoteRows({}); // a failed search leaves nothing listed
    const QString term = FCbxFindout->currentText();
    NoteDB::AddSearchHistory(term);
    const QList<NoteMatch> matches = NoteDB::SearchContent(term, FCheckbxTrach->isChecked());
    FillHistory();
    SetNoteRows(NoteTextRows(matches));
    // Singular only for exactly one match: 1 gives "1 Note Found"; 0 gives "0 Notes Found"; 3
    // gives "3 Notes Found".
    FLblResult->setText(QString::number(matches.size()) + (matches.size() == 1
                                                               ? QStringLiteral(" Note Found")
                                                               : QStringLiteral(" Notes Found")));
}
