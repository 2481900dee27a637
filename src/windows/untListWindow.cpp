// SPDX-License-Identifier: GPL-3.0-or-later
#include "untListWindow.h"

#include "EKButton.h"
#include "frmMessage.h"
#include "frmNote.h"
#include "frmUntil.h"
#include "untErrorBoundary.h"
#include "untNoteListModel.h"
#include "untNotePrint.h"
#include "untScreenPlace.h"
#include "untSkinImage.h"
#include "untStayOnTop.h"
#include "untWindowDrag.h"
#include "untWindowShape.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTableView>
#include <QTextEdit>

namespace {

// This is the corner diameter of the rounded window mask.
constexpr int CornerDiameter = 9;
constexpr int TitleHeight = 28;
constexpr int RowHeight = 18;
constexpr QSize WindowButtonSize(46, 18);
constexpr QSize PictureSize(18, 18);

} // namespace

TListWindow::TListWindow(const TListWindowLayout& layout, TfmMessage& message)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), FMessage(message) {
    setObjectName(QString::fromLatin1(layout.Name));
    setWindowTitle(layout.Title);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(layout.Size);
    // The mask clips the window to a rounded rectangle, so its corners neither paint nor take
    // clicks.
    setMask(RoundedRegion(layout.Size, CornerDiameter));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);
    CreateChrome(layout);
    CentreOnScreen(*this);
    // With `this` as context, Qt drops this connection when the window is destroyed. RunGuarded
    // wraps the handler.
    connect(&TfmUntil::Instance(), &TfmUntil::ReminderChanged, this,
            [this](int noteId) { RunGuarded([this, noteId] { NoteReminderChanged(noteId); }); });
}

TListWindow::~TListWindow() {
    // FPreview is a QPointer, so a preview note that is already gone is simply skipped.
    ClosePreview();
}

void TListWindow::CreateChrome(const TListWindowLayout& layout) {
    auto* imgBG = new TSkinImage(this);
    imgBG->setObjectName(QStringLiteral("imgBG"));
    // The background is created first, so every later child stacks above it.
    imgBG->setGeometry(rect());
    imgBG->LoadPicture(layout.Background);

    auto* imgTitle = new TSkinImage(this);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    imgTitle->setGeometry(0, 0, width(), TitleHeight);
    new WindowDragHelper(imgTitle, this);

    // The window buttons show their rest look in the background; their pictures appear under
    // the mouse only.
    const int closeLeft = width() - WindowButtonSize.width() - 12;
    auto* imgMin = new TEKButton(this);
    imgMin->setObjectName(QStringLiteral("imgMin"));
    imgMin->setAccessibleName(QStringLiteral("Minimize"));
    // The minimise button sits just left of close. For width 488: closeLeft = 488 - 46 - 12 = 430,
    // so minimise is at x 384.
    imgMin->setGeometry({QPoint(closeLeft - WindowButtonSize.width(), 0), WindowButtonSize});
    imgMin->SetPictures({}, QStringLiteral("min_left"), {});
    connect(imgMin, &TEKButton::OnClick, this, &QWidget::showMinimized);
    auto* imgClose = new TEKButton(this);
    imgClose->setObjectName(QStringLiteral("imgClose"));
    imgClose->setAccessibleName(QStringLiteral("Close"));
    imgClose->setGeometry({QPoint(closeLeft, 0), WindowButtonSize});
    imgClose->SetPictures({}, QStringLiteral("close"), {});
    connect(imgClose, &TEKButton::OnClick, this, &QWidget::close);

    auto* imgPrint = new TEKButton(this);
    imgPrint->setObjectName(QStringLiteral("imgPrint"));
    // Print and help share the row at y 39; only their left edges come from the layout.
    imgPrint->setGeometry({QPoint(layout.PrintLeft, 39), PictureSize});
    imgPrint->SetPictures(QStringLiteral("lw_print"), QStringLiteral("lw_print_"), {});
    imgPrint->setCursor(Qt::PointingHandCursor);
    imgPrint->setToolTip(QStringLiteral("Print"));
    connect(imgPrint, &TEKButton::OnClick, this, &TListWindow::PrintSelectedNote);
    auto* imgHelp = new TEKButton(this);
    imgHelp->setObjectName(QStringLiteral("imgHelp"));
    imgHelp->setGeometry({QPoint(layout.HelpLeft, 39), PictureSize});
    imgHelp->SetPictures(QStringLiteral("lw_help"), QStringLiteral("lw_help_"), {});
    imgHelp->setCursor(Qt::PointingHandCursor);
    imgHelp->setToolTip(QStringLiteral("Help"));
    connect(imgHelp, &TEKButton::OnClick, this,
            [this, topic = layout.HelpTopic] { emit HelpRequested(topic); });
}

void TListWindow::CreateGrid(QWidget* parent, const QRect& geometry,
                             const QList<int>& columnWidths) {
    // The model gets one column per given width.
    FModel = new TNoteListModel(static_cast<int>(columnWidths.size()), this);
    FGrid = new QTableView(parent);
    FGrid->setObjectName(QStringLiteral("strgidFind"));
    FGrid->setAccessibleName(QStringLiteral("Notes"));
    FGrid->setGeometry(geometry);
    FGrid->setModel(FModel);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FGrid->setWordWrap(false);
    FGrid->setShowGrid(false);
    FGrid->horizontalHeader()->hide();
    FGrid->horizontalHeader()->setStretchLastSection(true);
    FGrid->verticalHeader()->hide();
    // Fixed row heights let the view lay out ten thousand rows without measuring any.
    FGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    // Only the columns before the last get a width. With widths {100, 200, 152}, columns 0 and 1
    // become 100 and 200 and column 2 stretches.
    for (int column = 0; column + 1 < columnWidths.size(); ++column)
        FGrid->setColumnWidth(column, columnWidths[column]);
    // setModel replaces the selection model, so this connection must come after it.
    connect(FGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TListWindow::SelectionChanged);
}

void TListWindow::CreatePreviewMarker(QWidget* parent, const QPoint& at) {
    FPnlPosition = new QWidget(parent);
    FPnlPosition->setObjectName(QStringLiteral("pnlPosition"));
    FPnlPosition->setGeometry({at, QSize(65, 19)});
    // Mouse events pass through the marker to the widgets beneath it.
    FPnlPosition->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TEKButton* TListWindow::CreateButton(QWidget* parent, const char* name, const QString& caption,
                                     const QRect& geometry, const QString& picture) {
    auto* button = new TEKButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(caption);
    button->setGeometry(geometry);
    // The hover picture is the name plus "_", so "ClearNote" hovers as "ClearNote_". No clicked
    // picture is set.
    button->SetPictures(picture, picture + u'_', {});
    button->setCursor(Qt::PointingHandCursor);
    button->SetKeyboardReachable(true);
    return button;
}

bool TListWindow::Confirm(const QString& title, const QString& text, bool withCancel, int lines) {
    // Only ResultOK counts as yes; every other result of the message box means no.
    return FMessage.Show(title, text, withCancel, lines) == TfmMessage::ResultOK;
}

TfmNote* TListWindow::Preview() const {
    return FPreview;
}

int TListWindow::SelectedRow() const {
    const QModelIndexList rows = FGrid->selectionModel()->selectedRows();
    // With single selection the first selected row is the only one; -1 means nothing is selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

const TNoteListRow* TListWindow::SelectedNote() const {
    // SelectedRow's -1 goes straight to NoteRow.
    return FModel->NoteRow(SelectedRow());
}

bool TListWindow::SelectNote(int noteId) {
    // The scan stops at NoteCount and returns at the first row whose NoteId matches.
    for (int row = 0; row < FModel->NoteCount(); ++row) {
        if (FModel->NoteRow(row)->NoteId == noteId) {
            FGrid->selectRow(row);
            // Column 0 is used to scroll the row into view.
            FGrid->scrollTo(FModel->index(row, 0));
            return true;
        }
    }
    return false;
}

void TListWindow::SetNoteRows(QList<TNoteListRow> rows) {
    // The selection is read before the reset, which loses it.
    const TNoteListRow* selected = SelectedNote();
    const int selectedId = selected ? selected->NoteId : 0;
    // A reset drops the selection without telling SelectionChanged.
    FModel->SetRows(std::move(rows));
    // An id of 0 is treated as no selection. selectRow emits selectionChanged, so SelectionChanged
    // reloads the preview from the new rows.
    if (selectedId == 0 || !SelectNote(selectedId))
        ClearSelection();
}

void TListWindow::ClearSelection() {
    // When nothing is selected, SelectionChanged does nothing, so the preview is hidden here
    // explicitly.
    FGrid->clearSelection();
    HidePreview();
    SelectionCleared();
}

void TListWindow::SelectionChanged() {
    const TNoteListRow* row = SelectedNote();
    // The preview exists only after the first show, so selections made earlier do nothing. The row
    // is copied into the lambda.
    if (row && FPreview)
        RunGuarded([this, row = *row] { NoteSelected(row); });
}

void TListWindow::NoteSelected(const TNoteListRow& row) {
    // The preview is hidden first, so a note ReadNote cannot return leaves the preview hidden
    // rather than showing the previous note.
    HidePreview();
    if (const std::optional<NoteRecord> record = NoteDB::ReadNote(row.NoteId))
        ShowPreview(*record);
}

void TListWindow::ShowPreview(const NoteRecord& record) {
    if (!FPreview)
        return;
    // The note stays hidden while it is loaded, sized and placed, and is shown only once complete.
    FPreview->hide();
    FPreview->TakeStoredValues(record);
    FPreview->LoadText(record.rtf, record.content);
    FPreview->ApplyColor();
    FPreview->UpdateReminderIcon();
    FPreview->resize(record.size);
    // Placement follows the resize; PlacePreview moves the note to the marker's screen position.
    PlacePreview();
    SetStaysOnTop(*FPreview, true);
    // Loading the record must not leave the preview marked as edited.
    FPreview->SetModified(false);
    FPreview->show();
    FPreview->retShow()->viewport()->update();
}

void TListWindow::NoteReminderChanged(int noteId) {
    // Reminder changes of any other note, or with no preview, are ignored.
    if (!FPreview || FPreview->NoteId() != noteId)
        return;
    TfmUntil::Instance().ReloadNote(*FPreview);
    FPreview->UpdateReminderIcon();
}

void TListWindow::HidePreview() {
    if (!FPreview)
        return;
    // An empty record removes the stored values of the note that was shown.
    FPreview->TakeStoredValues(NoteRecord{});
    FPreview->hide();
}

void TListWindow::PlacePreview() {
    if (FPreview && FPnlPosition)
        FPreview->move(FPnlPosition->mapToGlobal(QPoint(0, 0)));
}

void TListWindow::ClosePreview() {
    if (FPreview)
        FPreview->close();
}

void TListWindow::PrintSelectedNote() {
    // The print takes the preview's document, which is the selected note as shown.
    if (SelectedNote() && FPreview)
        NotePrint::PrintWithDialog(this, *FPreview->retShow()->document());
}

void TListWindow::GoToSelectedNote() {
    const TNoteListRow* row = SelectedNote();
    if (!row)
        return;
    // A ParentId of 0 means a desktop note, which is flashed here. Any other ParentId is sent as
    // the tab id.
    if (row->ParentId == 0) {
        TfmUntil::Instance().FlashNote(row->NoteId);
        return;
    }
    emit GoToBoardNoteRequested(row->NoteId, row->ParentId);
}

void TListWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // the window system mapped it again after a minimise
    // A new preview is made whenever the pointer is null: at the first show, or after the previous
    // note was destroyed.
    if (!FPreview)
        FPreview = new TfmNote(NoteMode::Preview);
    // FormShow runs after the preview exists, so a subclass's selections can already show it.
    FormShow();
    // The keyboard starts in the list unless the window chose a field of its own.
    if (FGrid && !focusWidget())
        FGrid->setFocus();
}

void TListWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Each move of the window carries the preview along to the marker.
    PlacePreview();
}

void TListWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && FPreview)
        SetStaysOnTop(*FPreview, isActiveWindow());
}

void TListWindow::keyPressEvent(QKeyEvent* event) {
    // Only an unmodified Escape closes; Escape with modifiers goes to QWidget like any other key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TListWindow::closeEvent(QCloseEvent* event) {
    // The preview is closed before the window's own close, which with WA_DeleteOnClose also
    // deletes the window.
    ClosePreview();
    QWidget::closeEvent(event);
}
