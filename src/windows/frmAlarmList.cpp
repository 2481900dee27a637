// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAlarmList.h"

#include "EKButton.h"
#include "frmNote.h"
#include "frmUntil.h"
#include "untAlarmDB.h"
#include "untClock.h"
#include "untDB.h"
#include "untDateTime.h"
#include "untErrorBoundary.h"
#include "untNoteDB.h"
#include "untNoteListModel.h"
#include "untParam.h"
#include "untReminderTime.h"
#include "untSkin.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

// The window's object name, title, size, background skin and help topic, handed to TListWindow by
// the constructor; the last two numbers are passed on as they stand.
const TListWindowLayout Layout{"fmAlarmList",
                               QStringLiteral("Reminder List"),
                               QSize(488, 433),
                               QStringLiteral("alarmlist_bg"),
                               TfmAlarmList::HelpTopic,
                               416,
                               449};

// The cell texts of the icon column.
const QString DueCell = QStringLiteral("1");
// DueCellOf picks one of these two texts for each row, and NoteSelected compares against
// PendingCell to decide whether snoozing is offered. The delegate draws a picture in place of
// either text.
const QString PendingCell = QStringLiteral("0");

// The order must match the four column widths given to CreateGrid and the order of the cells that
// Fill builds for each row.
enum Column { IconColumn = 0, DateColumn = 1, TimeColumn = 2, TextColumn = 3 };

// Draws the icon column: the due or the pending picture by the cell's text.
class TReminderIconDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // First paints the item's background and selection through the style, with the cell's text
    // removed so the "1" or "0" never shows. It then paints the matching skin picture, scaled and
    // centred in the cell. A cell holding any other text gets only the background.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem background(option);
        initStyleOption(&background, index);
        const QString cell = background.text;
        background.text.clear();
        const QWidget* view = option.widget;
        view->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);
        if (cell != DueCell && cell != PendingCell)
            return;
        const QPixmap& icon = SkinPixmap(cell == DueCell ? QStringLiteral("n_alarm_timeto")
                                                         : QStringLiteral("n_alarm"));
        // KeepAspectRatio gives the largest size that fits the cell, so a picture may grow as well
        // as shrink: a 16x16 picture in a 23x20 cell is drawn at 20x20.
        const QSize size =
            icon.deviceIndependentSize().toSize().scaled(option.rect.size(), Qt::KeepAspectRatio);
        QRect place({}, size);
        place.moveCenter(option.rect.center());
        painter->drawPixmap(place, icon);
    }
};

// A reminder due exactly now already counts as due. The text is decided when Fill runs.
QString DueCellOf(const QDateTime& dueTime) {
    return Clock::Now() >= dueTime ? DueCell : PendingCell;
}

// Text that does not parse as a date-time number is taken as the number 0.
QDateTime MomentOf(const QString& text) {
    return DateTimeText::FromNumber(DateTimeText::ParseNumber(text).value_or(0));
}

} // namespace

// The column widths 23, 80, 80 and 300 follow the Column order. The delegate is parented to the
// grid, so it is deleted with the grid.
TfmAlarmList::TfmAlarmList(TfmMessage& message) : TListWindow(Layout, message) {
    CreateGrid(this, {17, 91, 452, 163}, {23, 80, 80, 300});
    Grid()->setItemDelegateForColumn(IconColumn, new TReminderIconDelegate(Grid()));
    CreateReminderControls();
    CreatePreviewMarker(this, {240, 358});
}

void TfmAlarmList::CreateReminderControls() {
    const auto label = [this](const char* name, const QString& text, const QRect& geometry) {
        auto* created = new QLabel(text, this);
        created->setObjectName(QString::fromLatin1(name));
        created->setGeometry(geometry);
        return created;
    };
    FLblMessage = label("lblMessage", QStringLiteral("Reminder time:"), {24, 264, 90, 16});
    FLblAlarmTime = label("lblAlarmTime", {}, {118, 264, 200, 16});
    FLblNextRepeatCap =
        label("lblNextRepeatCap", QStringLiteral("Next Repeat:"), {24, 284, 90, 16});
    FLblNextRepeat = label("lblNextRepeat", {}, {118, 284, 200, 16});

    FImgSnoozefor = CreateButton(this, "imgSnoozefor", QStringLiteral("Snooze for"),
                                 {24, 316, 88, 24}, QStringLiteral("Snoozefor"));
    connect(FImgSnoozefor, &TEKButton::OnClick, this,
            GuardedSlot(this, &TfmAlarmList::imgSnoozeforClick));
    // This starting text is replaced by the Snoozefor setting each time FormShow runs.
    FEdtSnoozefor = new QLineEdit(QStringLiteral("1"), this);
    FEdtSnoozefor->setObjectName(QStringLiteral("edtSnoozefor"));
    FEdtSnoozefor->setAccessibleName(QStringLiteral("Snooze for"));
    FEdtSnoozefor->setGeometry(118, 318, 44, 20);
    FCbxSnoozefor = new QComboBox(this);
    FCbxSnoozefor->setObjectName(QStringLiteral("cbxSnoozefor"));
    // imgSnoozeforClick reads the item index: 0 means minutes, 1 hours and 2 days. Any other
    // index, including -1, counts as minutes.
    FCbxSnoozefor->addItems(
        {QStringLiteral("Minutes"), QStringLiteral("Hours"), QStringLiteral("Days")});
    FCbxSnoozefor->setGeometry(168, 318, 80, 20);

    connect(CreateButton(this, "imgClearAlarm", QStringLiteral("Clear"), {24, 358, 88, 24},
                         QStringLiteral("ClearAlarm")),
            &TEKButton::OnClick, this, GuardedSlot(this, &TfmAlarmList::imgClearAlarmClick));
    connect(CreateButton(this, "imgTrashAlarm", QStringLiteral("Trash"), {118, 358, 88, 24},
                         QStringLiteral("TrashAlarm")),
            &TEKButton::OnClick, this, GuardedSlot(this, &TfmAlarmList::imgTrashAlarmClick));
    connect(CreateButton(this, "imgToNote", QStringLiteral("Go to Note"), {24, 389, 88, 24},
                         QStringLiteral("gotonote")),
            &TEKButton::OnClick, this, GuardedSlot(this, &TListWindow::GoToSelectedNote));
}

// Clears the details first. The snooze amount then reverts to the stored setting, whose default is
// "5", on every show, dropping whatever was typed before.
void TfmAlarmList::FormShow() {
    SelectionCleared();
    FEdtSnoozefor->setText(ReadSetting(SysConfig::Snoozefor));
}

void TfmAlarmList::SelectionCleared() {
    FLblAlarmTime->clear();
    FLblNextRepeat->clear();
    FLblMessage->hide();
    FLblNextRepeatCap->hide();
    FLblNextRepeat->hide();
    ShowSnoozeControls(false);
}

void TfmAlarmList::ShowSnoozeControls(bool show) {
    FImgSnoozefor->setVisible(show);
    FEdtSnoozefor->setVisible(show);
    FCbxSnoozefor->setVisible(show);
}

// Builds FReminders and the model rows in the same order, one entry per reminder record.
// SelectedReminder depends on a grid row number indexing FReminders directly. Returns the model's
// note count.
int TfmAlarmList::Fill() {
    Dataset reminders;
    Alarm::ListReminders(reminders);
    QList<TReminderRow> listed;
    QList<TNoteListRow> rows;
    listed.reserve(reminders.RecordCount());
    rows.reserve(reminders.RecordCount());
    for (const Dataset::Row note : reminders) {
        const auto integer = [&note](const char* name) {
            return static_cast<int>(note.FieldByName(QString::fromLatin1(name)).AsInteger());
        };
        const TReminderRow reminder{integer("Id"), integer("ParentId"),
                                    MomentOf(note.FieldByName(QStringLiteral("NTime")).AsString()),
                                    integer("TimeOut"), integer("TimeOutType")};
        listed.append(reminder);
        rows.append({reminder.NoteId,
                     reminder.ParentId,
                     {DueCellOf(reminder.DueTime), DateTimeText::DisplayDate(reminder.DueTime),
                      DateTimeText::DisplayTime(reminder.DueTime),
                      NoteListText(note.FieldByName(QStringLiteral("Content")).AsString())},
                     {}});
    }
    // FReminders is replaced before the model, so both already hold the new rows by the time the
    // model changes.
    FReminders = std::move(listed);
    SetNoteRows(std::move(rows));
    return Model().NoteCount();
}

void TfmAlarmList::NoteReminderChanged(int) {
    Fill();
}

// Answers null when no note is selected or the row lies past the list. The pointer stays valid
// only until the next Fill replaces FReminders.
TfmAlarmList::TReminderRow* TfmAlarmList::SelectedReminder() {
    const int row = SelectedRow();
    return SelectedNote() && row < FReminders.size() ? &FReminders[row] : nullptr;
}

void TfmAlarmList::NoteSelected(const TNoteListRow& row) {
    const TReminderRow* reminder = SelectedReminder();
    if (!reminder)
        return;
    HidePreview();
    FLblMessage->show();
    // Snoozing is offered only for a reminder whose cell was due at the last fill.
    ShowSnoozeControls(row.Cells.value(IconColumn) != PendingCell);
    ShowReminderTimes(*reminder);
    if (const std::optional<NoteRecord> record = NoteDB::ReadNote(row.NoteId))
        ShowPreview(*record);
}

// The next-repeat caption and value appear for any nonzero repeat unit. The value is left empty
// where NextPlannedOccurrence has nothing, for example a repeat count of 0.
void TfmAlarmList::ShowReminderTimes(const TReminderRow& reminder) {
    FLblAlarmTime->setText(DateTimeText::ForDisplay(reminder.DueTime));
    const std::optional<QDateTime> next = NextPlannedOccurrence(
        reminder.RepeatCount, reminder.RepeatUnit, reminder.DueTime, Clock::Now());
    FLblNextRepeatCap->setVisible(reminder.RepeatUnit != 0);
    FLblNextRepeat->setVisible(reminder.RepeatUnit != 0);
    FLblNextRepeat->setText(next ? DateTimeText::ForDisplay(*next) : QString());
}

// Among the reminders that are due now, picks the one with the earliest due time. Answers false
// when none is due or the note cannot be selected.
bool TfmAlarmList::SelectFirstDue() {
    const TReminderRow* first = nullptr;
    for (const TReminderRow& reminder : FReminders) {
        if (DueCellOf(reminder.DueTime) == DueCell && (!first || reminder.DueTime < first->DueTime))
            first = &reminder;
    }
    return first && SelectNote(first->NoteId);
}

// " 15 " gives 15. "abc", "0" and "-3" all give nothing.
std::optional<int> TfmAlarmList::SnoozeAmount() const {
    bool isNumber = false;
    const int amount = FEdtSnoozefor->text().trimmed().toInt(&isNumber);
    if (!isNumber || amount <= 0)
        return std::nullopt;
    return amount;
}

// The new due time counts from now, not from the old due time. For example, 2 with "Hours"
// selected gives now + 7200 seconds.
void TfmAlarmList::imgSnoozeforClick() {
    if (!SelectedReminder())
        return;
    const std::optional<int> amount = SnoozeAmount();
    if (!amount) {
        Confirm(QStringLiteral("Velmar Notes"),
                QStringLiteral("The snooze time must be a whole number greater than 0."), false, 1);
        return;
    }
    const QDateTime now = Clock::Now();
    QDateTime dueTime;
    switch (FCbxSnoozefor->currentIndex()) {
    case 1:
        dueTime = now.addSecs(qint64(*amount) * 3600);
        break;
    case 2:
        dueTime = now.addDays(*amount);
        break;
    default:
        dueTime = now.addSecs(qint64(*amount) * 60);
        break;
    }
    // The list fills again through ReminderChanged, the note still selected.
    TfmUntil::Instance().ChangeReminder(SelectedReminder()->NoteId,
                                        {.dueText = DateTimeText::FromDateTime(dueTime)});
}

// For a reminder that does not repeat, or whose step does not move on, the change clears it (set =
// false). Otherwise the change moves it to the next planned time. For example, a daily 9:00
// reminder planned three days ago and cleared today at 10:00 moves to tomorrow at 9:00.
void TfmAlarmList::imgClearAlarmClick() {
    const TReminderRow* selected = SelectedReminder();
    if (!selected)
        return;
    // A repeating reminder moves on from its planned time, whenever it is cleared.
    ReminderChange change{.set = false};
    if (const std::optional<QDateTime> next = NextPlannedOccurrence(
            selected->RepeatCount, selected->RepeatUnit, selected->DueTime, Clock::Now()))
        change = {.dueText = DateTimeText::FromDateTime(*next)};
    TfmUntil::Instance().ChangeReminder(selected->NoteId, change);
}

void TfmAlarmList::imgTrashAlarmClick() {
    const TReminderRow* selected = SelectedReminder();
    if (!selected)
        return;
    // Copied so the fields used below do not depend on FReminders, which Fill replaces.
    const TReminderRow reminder = *selected;
    TfmNote* own = TfmUntil::Instance().FindNoteWindow(reminder.NoteId);
    // A desktop note without a window is not touched.
    if (!own && reminder.ParentId == 0)
        return;
    // Fill then rebuilds the rows from the reminders listed after the trash.
    TfmUntil::Instance().TrashNote(reminder.NoteId);
    Fill();
}
