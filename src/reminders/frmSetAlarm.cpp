// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmSetAlarm.h"

#include "EKButton.h"
#include "frmMessage.h"
#include "frmNote.h"
#include "frmUntil.h"
#include "untClock.h"
#include "untDateTime.h"
#include "untErrorBoundary.h"
#include "untNoteAnimation.h"
#include "untNoteDB.h"
#include "untParam.h"
#include "untReminderTime.h"
#include "untSkinImage.h"
#include "untStayOnTop.h"
#include "untWindowDrag.h"
#include "untWindowShape.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTimeEdit>

namespace {

// Diameter of the rounded corners cut by the window mask, which is applied at construction and
// again each time the panel slides in.
constexpr int CornerDiameter = 9;
constexpr int TitleHeight = 28;
const QColor StatusOutline(9, 171, 193);

// The snooze units in the order of cbxSnoozefor.
enum SnoozeUnit { SnoozeMinutes = 0, SnoozeHours = 1, SnoozeDays = 2 };

// The unit is the snooze combo index, and minutes or any unknown index add minutes. qint64 keeps
// 999999 hours (3,599,996,400 s) from overflowing int, and days are added as calendar days.
QDateTime AfterSnooze(const QDateTime& from, int amount, int unit) {
    switch (unit) {
    case SnoozeHours:
        return from.addSecs(qint64{amount} * 3600);
    case SnoozeDays:
        return from.addDays(amount);
    default:
        return from.addSecs(qint64{amount} * 60);
    }
}

// The time picker's time of day as the stored value takes it: whole minutes.
QTime WholeMinute(const QTime& time) {
    // Seconds are set to zero so the due time falls on a minute, e.g. 14:37:52 becomes 14:37:00.
    return QTime(time.hour(), time.minute(), 0, time.msec());
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption,
                       const QRect& geometry) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

QLineEdit* NewNumberField(QWidget* parent, const char* name, const QRect& geometry) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(geometry);
    // Six characters cap a typed number at 999999, which fits in the int that ReadAmount parses.
    field->setMaxLength(6);
    return field;
}

QComboBox* NewChoice(QWidget* parent, const char* name, const QStringList& items,
                     const QRect& geometry) {
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QString::fromLatin1(name));
    choice->addItems(items);
    choice->setGeometry(geometry);
    return choice;
}

QGroupBox* NewGroup(QWidget* parent, const QString& caption, const QRect& geometry) {
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(geometry);
    return group;
}

} // namespace

// A frameless tool window masked to rounded corners. The focus-change connection is kept so the
// destructor can drop it, and reminder changes from TfmUntil refresh a panel the person has not
// changed.
TfmSetAlarm::TfmSetAlarm(TfmMessage& message, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), FMessage(message) {
    setObjectName(QStringLiteral("fmSetAlarm"));
    setWindowTitle(QStringLiteral("Set Reminder"));
    setFixedSize(FormWidth, FormHeight);
    setMask(RoundedRegion(size(), CornerDiameter));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);
    CreateControls();
    FFocusChanged = connect(qApp, &QApplication::focusChanged, this,
                            [this](QWidget*, QWidget* now) { NoteActivated(now); });
    connect(&TfmUntil::Instance(), &TfmUntil::ReminderChanged, this,
            &TfmSetAlarm::NoteReminderChanged);
}

TfmSetAlarm::~TfmSetAlarm() {
    disconnect(FFocusChanged);
}

// The background image is created first so that later children stack above it, and dragging the
// title image moves the window.
void TfmSetAlarm::CreateControls() {
    auto* imgBG = new TSkinImage(this);
    imgBG->setObjectName(QStringLiteral("imgBG"));
    imgBG->setGeometry(rect());
    imgBG->LoadPicture(QStringLiteral("setalarm_bg"));

    auto* imgTitle = new TSkinImage(this);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    imgTitle->setGeometry(0, 0, FormWidth, TitleHeight);
    new WindowDragHelper(imgTitle, this);

    // The close button shows its picture only under the mouse; at rest the background shows.
    FImgClose =
        TEKButton::CreateTitleButton(this, QStringLiteral("imgClose"), QStringLiteral("Close"),
                                     {383, 0, 46, 18}, {}, QStringLiteral("close_left"));
    FImgOK = TEKButton::CreateDialogButton(this, QStringLiteral("imgOK"), QStringLiteral("OK"),
                                           {325, 239, 88, 24}, QStringLiteral("ok"),
                                           QStringLiteral("ok_"));
    // The close button saves just as OK does; Escape and the other Discard paths close without
    // saving.
    connect(FImgClose, &TEKButton::OnClick, this, &TfmSetAlarm::CloseAndSave);
    connect(FImgOK, &TEKButton::OnClick, this, &TfmSetAlarm::CloseAndSave);

    CreateStatusGroup();
    CreateDateTimeGroup();
    CreateRepeatGroup();
}

void TfmSetAlarm::CreateStatusGroup() {
    QGroupBox* group = NewGroup(this, QStringLiteral("Reminder Status"), {12, 36, 416, 88});
    FSheStatus = new QFrame(group);
    FSheStatus->setObjectName(QStringLiteral("sheStatus"));
    FSheStatus->setGeometry(10, 20, 72, 61);
    // The object-name selector limits the white fill and the outline to this frame, leaving the
    // status image inside it unstyled.
    FSheStatus->setStyleSheet(QStringLiteral("QFrame#sheStatus { background: white; border: 1px "
                                             "solid %1; }")
                                  .arg(StatusOutline.name()));
    FImgStatus = new TSkinImage(FSheStatus);
    FImgStatus->setObjectName(QStringLiteral("imgStatus"));
    FImgStatus->setGeometry(12, 6, 48, 48);

    FCkbxSetAlarm =
        NewCheckBox(group, "ckbxSetAlarm", QStringLiteral("Reminder"), {96, 22, 120, 20});
    FImgSnoozefor = TEKButton::CreateDialogButton(
        group, QStringLiteral("imgSnoozefor"), QStringLiteral("Snooze for"), {96, 52, 88, 24},
        QStringLiteral("Snoozefor"), QStringLiteral("Snoozefor_"));
    FEdtSnoozefor = NewNumberField(group, "edtSnoozefor", {190, 53, 40, 22});
    FEdtSnoozefor->setAccessibleName(QStringLiteral("Snooze for"));
    FCbxSnoozefor =
        NewChoice(group, "cbxSnoozefor",
                  {QStringLiteral("Minutes"), QStringLiteral("Hours"), QStringLiteral("Days")},
                  {236, 53, 80, 22});
    FImgClearAlarm = TEKButton::CreateDialogButton(
        group, QStringLiteral("imgClearAlarm"), QStringLiteral("Clear"), {322, 52, 88, 24},
        QStringLiteral("ClearAlarm"), QStringLiteral("ClearAlarm_"));
    // toggled also fires when code calls setChecked and the state changes, so ShowNoteReminder and
    // the other handlers can run ckbxSetAlarmClick too.
    connect(FCkbxSetAlarm, &QCheckBox::toggled, this, &TfmSetAlarm::ckbxSetAlarmClick);
    connect(FImgSnoozefor, &TEKButton::OnClick, this,
            [this] { RunGuarded([this] { imgSnoozeforClick(); }); });
    connect(FImgClearAlarm, &TEKButton::OnClick, this,
            [this] { RunGuarded([this] { imgClearAlarmClick(); }); });
}

void TfmSetAlarm::CreateDateTimeGroup() {
    QGroupBox* group = NewGroup(this, QStringLiteral("Set DateTime"), {12, 132, 196, 96});
    FDtpkDate = new QDateEdit(group);
    FDtpkDate->setAccessibleName(QStringLiteral("Date"));
    FDtpkDate->setObjectName(QStringLiteral("dtpkDate"));
    FDtpkDate->setGeometry(12, 26, 172, 22);
    FDtpkDate->setCalendarPopup(true);
    // The date and time formats follow the current locale's long date form and short time form.
    FDtpkDate->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    FDtpkTime = new QTimeEdit(group);
    FDtpkTime->setAccessibleName(QStringLiteral("Time"));
    FDtpkTime->setObjectName(QStringLiteral("dtpkTime"));
    FDtpkTime->setGeometry(12, 58, 172, 22);
    FDtpkTime->setDisplayFormat(QLocale().timeFormat(QLocale::ShortFormat));
    connect(FDtpkDate, &QDateEdit::dateChanged, this, &TfmSetAlarm::dtpkDateChange);
    connect(FDtpkTime, &QTimeEdit::timeChanged, this, &TfmSetAlarm::dtpkTimeChange);
}

void TfmSetAlarm::CreateRepeatGroup() {
    QGroupBox* group = NewGroup(this, QStringLiteral("Repeat Every"), {220, 132, 208, 96});
    FCkbxRepeat =
        NewCheckBox(group, "ckbxRepeat", QStringLiteral("Repeat Every"), {12, 26, 180, 20});
    FEdtNumber = NewNumberField(group, "edtNumber", {12, 58, 48, 22});
    FEdtNumber->setAccessibleName(QStringLiteral("Repeat Every"));
    FCbxRepeat =
        NewChoice(group, "cbxRepeat",
                  {QStringLiteral("Minutes"), QStringLiteral("Hours"), QStringLiteral("Days"),
                   QStringLiteral("Weeks"), QStringLiteral("Months"), QStringLiteral("Years"),
                   QStringLiteral("Monday through Friday")},
                  {66, 58, 130, 22});
    connect(FCkbxRepeat, &QCheckBox::toggled, this, &TfmSetAlarm::ckbxRepeatClick);
    // textEdited and activated fire only on the user's own edits, not on setText or
    // setCurrentIndex, so filling the fields leaves FModified alone.
    connect(FEdtNumber, &QLineEdit::textEdited, this, [this] { FModified = true; });
    connect(FCbxRepeat, &QComboBox::activated, this, [this] { FModified = true; });
}

TfmNote* TfmSetAlarm::Note() const {
    return FNote;
}

// A second request for the note whose panel is already up closes the panel without saving; a
// request for any other note opens the panel for that note.
void TfmSetAlarm::ToggleFor(TfmNote* note) {
    if (!note)
        return;
    if (isVisible() && FNote == note) {
        Discard();
        return;
    }
    OpenFor(note);
}

void TfmSetAlarm::OpenFor(TfmNote* note) {
    Follow(note);
    // A memoboard note's panel stays above the memoboard window.
    SetStaysOnTop(*this, note->InMemoboard());
    FormShow();
}

// Watching the note lets eventFilter follow its moves and close the panel when the note hides or
// closes; Forget first stops watching the previous note.
void TfmSetAlarm::Follow(TfmNote* note) {
    Forget();
    FNote = note;
    FNote->installEventFilter(this);
}

void TfmSetAlarm::Forget() {
    if (FNote)
        FNote->removeEventFilter(this);
    FNote = nullptr;
}

// The fields are filled before the panel is placed and slid in, so it does not appear with the
// previous note's values.
void TfmSetAlarm::FormShow() {
    ShowNoteReminder();
    PlaceBesideNote();
    SlideIn();
}

// The fields as the note's stored reminder has them, nothing changed yet.
void TfmSetAlarm::ShowNoteReminder() {
    // The snooze amount starts from the stored setting at each opening, not from what was typed
    // last time.
    const QString snooze = ReadSetting(SysConfig::Snoozefor);
    // A new repeat starts at once a day, the repeat people ask for most.
    FEdtNumber->setText(QString::number(FNote->RepeatCount() != 0 ? FNote->RepeatCount() : 1));
    FCkbxSetAlarm->setEnabled(false);
    SetRepeatControlsEnabled(false);
    FCkbxRepeat->setChecked(false);
    FEdtSnoozefor->setText(snooze);
    FCbxSnoozefor->setCurrentIndex(SnoozeMinutes);
    // The repeat combo lists units starting at value 1, so its index is the unit minus one;
    // SelectedRepeatUnit adds the one back.
    FCbxRepeat->setCurrentIndex(int(RepeatUnit::Days) - 1);
    if (FNote->HasReminder()) {
        FCkbxSetAlarm->setEnabled(true);
        FCkbxSetAlarm->setChecked(true);
        // setChecked above can run ckbxSetAlarmClick, which hides the snooze controls, so their
        // visibility is set after it. They show only once the reminder is due.
        SetSnoozeControlsVisible(Clock::Now() >= FNote->ReminderTime());
        SetDue(FNote->ReminderTime());
    } else {
        FCkbxSetAlarm->setChecked(false);
        FCkbxSetAlarm->setEnabled(false);
        SetSnoozeControlsVisible(false);
        // Without a reminder, the pickers start at the present moment.
        SetDue(Clock::Now());
    }
    if (NoteRepeats()) {
        SetRepeatControlsEnabled(true);
        FCkbxRepeat->setChecked(true);
        FCbxRepeat->setCurrentIndex(FNote->RepeatUnit() - 1);
    }
    // The programmatic changes above may have run handlers that set FModified, so clearing it last
    // marks the panel as untouched.
    FModified = false;
    UpdateStatus();
}

// A change made elsewhere (the palette, the Reminder List) shows at once in a panel the person
// has not changed yet; what they did change stays theirs until OK or Cancel.
void TfmSetAlarm::NoteReminderChanged(int noteId) {
    if (FNote && FNote->NoteId() == noteId && isVisible() && !FModified)
        ShowNoteReminder();
}

void TfmSetAlarm::PlaceBesideNote() {
    // The note's rectangle in global coordinates picks the screen under its centre, and the
    // primary screen is used when no screen is there.
    const QRect note(FNote->mapToGlobal(QPoint(0, 0)), FNote->size());
    const QScreen* screen = QGuiApplication::screenAt(note.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int screenRight = screen ? screen->geometry().x() + screen->geometry().width() : 0;
    // The panel goes to the right when it fits before the screen's right edge. For example, a note
    // ending at x 1700 on a screen ending at 1920 goes right only if FormWidth is at most 220;
    // otherwise the panel sits left of the note. With no screen at all, the right edge counts as
    // 0, so the panel goes left.
    FPlacedRight = screenRight >= note.x() + note.width() + FormWidth;
    move(FPlacedRight ? note.x() + note.width() + NoteGap : note.x() - FormWidth - NoteGap,
         note.y());
}

void TfmSetAlarm::SlideIn() {
    setMask(RoundedRegion(size(), CornerDiameter));
    show();
    raise();
    // The panel takes the keyboard: what is typed next is the reminder's time.
    activateWindow();
    FDtpkTime->setFocus(Qt::OtherFocusReason);
    // The slide direction matches the side chosen in PlaceBesideNote.
    AnimateNoteShow(*this, FPlacedRight ? NoteAnimation::SlideRight : NoteAnimation::SlideLeft);
}

void TfmSetAlarm::SlideOut() {
    // The note is released before the animation, so its moves and hides no longer reach this
    // panel.
    Forget();
    // A slide that is already running is left to finish instead of being started twice.
    if (FSliding)
        return;
    FSliding = true;
    AnimateNoteHide(*this, FPlacedRight ? NoteAnimation::SlideRight : NoteAnimation::SlideLeft,
                    [this] {
                        FSliding = false;
                        // Opened again for another note while sliding out: it stays.
                        if (!FNote)
                            hide();
                    });
}

void TfmSetAlarm::Discard() {
    FModified = false;
    // The activation goes back to the note, whose own deactivation then runs as usual.
    if (isActiveWindow() && FNote && FNote->isVisible())
        FNote->activateWindow();
    // A hidden panel needs no animation; only the note is released.
    if (isVisible())
        SlideOut();
    else
        Forget();
}

void TfmSetAlarm::CloseAndSave() {
    // When nothing was changed, the panel just closes. A bad repeat count or a failed save returns
    // early and keeps the panel open for another try.
    if (FModified && FNote) {
        int count = 0;
        if (FCkbxRepeat->isChecked()) {
            const std::optional<int> amount =
                ReadAmount(FEdtNumber, QStringLiteral("The repeat count"));
            if (!amount)
                return;
            count = *amount;
        }
        bool saved = false;
        RunGuarded([this, count, &saved] { saved = Save(count); });
        if (!saved)
            return;
    }
    Discard();
}

std::optional<int> TfmSetAlarm::ReadAmount(QLineEdit* field, const QString& what) {
    bool isNumber = false;
    // Surrounding spaces are ignored, so " 15 " gives 15, while "0", "-3", "abc" and an empty
    // field all show the message.
    const int amount = field->text().trimmed().toInt(&isNumber);
    if (isNumber && amount > 0)
        return amount;
    FMessage.Show(QStringLiteral("Set Reminder"),
                  QStringLiteral("%1 must be a whole number greater than 0.").arg(what), false, 1);
    // Focus and selection land on the rejected field so that the next keystrokes replace its text.
    field->setFocus();
    field->selectAll();
    return std::nullopt;
}

int TfmSetAlarm::SelectedRepeatUnit() const {
    return FCbxRepeat->currentIndex() + 1;
}

// A window keeps its last repeat fields when its reminder is removed; only a live reminder
// repeats.
bool TfmSetAlarm::NoteRepeats() const {
    return FNote && FNote->HasReminder() && FNote->RepeatUnit() != int(RepeatUnit::None);
}

// The flag, due time and repeat are one write, so a failed write never leaves a note marked as
// having a reminder without a due time.
bool TfmSetAlarm::Save(int repeatCount) {
    // An unchecked repeat writes a count of 0 and no unit, so clearing the box removes the repeat.
    const int count = FCkbxRepeat->isChecked() ? repeatCount : 0;
    const int unit = FCkbxRepeat->isChecked() ? SelectedRepeatUnit() : int(RepeatUnit::None);
    const NoteRepeat repeat{count, unit};
    ReminderChange change{.repeat = repeat};
    // There are three cases. A ticked reminder is written with its due text; an unticked one on a
    // note that had a reminder writes its removal; an unticked one on a note without a reminder
    // writes nothing and counts as saved.
    if (FCkbxSetAlarm->isChecked()) {
        change.set = true;
        change.dueText = DateTimeText::FromDateTime(FDue);
    } else if (FNote->HasReminder()) {
        change.set = false;
    } else {
        return true; // no reminder before or after: nothing to write
    }
    return TfmUntil::Instance().ChangeReminder(FNote->NoteId(), change);
}

void TfmSetAlarm::SetDue(const QDateTime& due) {
    FDue = due;
    // Blocking both pickers keeps dtpkDateChange and dtpkTimeChange from running, since they would
    // switch the reminder on and mark the panel as changed.
    const QSignalBlocker blockDate(FDtpkDate);
    const QSignalBlocker blockTime(FDtpkTime);
    FDtpkDate->setDate(due.date());
    FDtpkTime->setTime(due.time());
}

void TfmSetAlarm::SetSnoozeControlsVisible(bool visible) {
    for (QWidget* control :
         {static_cast<QWidget*>(FImgSnoozefor), static_cast<QWidget*>(FImgClearAlarm),
          static_cast<QWidget*>(FEdtSnoozefor), static_cast<QWidget*>(FCbxSnoozefor)})
        control->setVisible(visible);
}

void TfmSetAlarm::SetRepeatControlsEnabled(bool enabled) {
    FEdtNumber->setEnabled(enabled);
    FCbxRepeat->setEnabled(enabled);
}

// The picture follows the checkbox and the panel's own due time, not the stored one: "due" once
// now has reached FDue, "pending" before that.
void TfmSetAlarm::UpdateStatus() {
    QString picture = QStringLiteral("sa_status_none");
    if (FCkbxSetAlarm->isChecked())
        picture = Clock::Now() >= FDue ? QStringLiteral("sa_status_due")
                                       : QStringLiteral("sa_status_pending");
    FImgStatus->LoadPicture(picture);
}

void TfmSetAlarm::dtpkDateChange() {
    // Any change of the date or time by the user switches the reminder on and counts as a change.
    FDue.setDate(FDtpkDate->date());
    FCkbxSetAlarm->setChecked(true);
    FModified = true;
    UpdateStatus();
}

void TfmSetAlarm::dtpkTimeChange() {
    const QTime time = WholeMinute(FDtpkTime->time());
    FDue.setTime(time);
    {
        // The picker gets the rounded time back with its signals blocked, so this handler does not
        // run again for that change.
        const QSignalBlocker block(FDtpkTime);
        FDtpkTime->setTime(time);
    }
    FCkbxSetAlarm->setChecked(true);
    FModified = true;
    UpdateStatus();
}

void TfmSetAlarm::ckbxRepeatClick(bool checked) {
    if (!FNote)
        return;
    if (checked) {
        // Ticking repeat on a note without a live repeat also ticks Reminder, which runs
        // ckbxSetAlarmClick in turn.
        if (!NoteRepeats()) {
            FCkbxSetAlarm->setEnabled(true);
            FCkbxSetAlarm->setChecked(true);
        }
        SetRepeatControlsEnabled(true);
        FModified = true;
    } else {
        if (!NoteRepeats() && !FNote->HasReminder()) {
            // Back where the panel opened: a note without a reminder, nothing to write.
            FCkbxSetAlarm->setChecked(false);
            FCkbxSetAlarm->setEnabled(false);
            FModified = false;
        } else {
            // A stored reminder or repeat is about to change, so the panel now has something to
            // write.
            FModified = true;
        }
        SetRepeatControlsEnabled(false);
    }
    UpdateStatus();
}

void TfmSetAlarm::ckbxSetAlarmClick(bool checked) {
    // Unticking Reminder on a repeating note clears the repeat too, since only a live reminder
    // repeats; that setChecked runs ckbxRepeatClick as well.
    if (NoteRepeats() && !checked) {
        FCkbxRepeat->setChecked(false);
        SetRepeatControlsEnabled(false);
    }
    FModified = true;
    // Any toggle hides the snooze controls, and only ShowNoteReminder shows them again.
    SetSnoozeControlsVisible(false);
    UpdateStatus();
}

void TfmSetAlarm::imgSnoozeforClick() {
    const std::optional<int> amount =
        ReadAmount(FEdtSnoozefor, QStringLiteral("The snooze amount"));
    if (!amount)
        return;
    // Snooze counts from now, not from the old due time; e.g. 15 Minutes at 10:00 gives a due time
    // of 10:15.
    SetDue(AfterSnooze(Clock::Now(), *amount, FCbxSnoozefor->currentIndex()));
    SetSnoozeControlsVisible(false);
    FModified = true;
    UpdateStatus();
}

void TfmSetAlarm::imgClearAlarmClick() {
    // A repeating reminder moves on to its next planned time, and its due time stays as it was
    // when no next time comes back. A one-off reminder is switched off.
    if (NoteRepeats()) {
        const std::optional<int> count = ReadAmount(FEdtNumber, QStringLiteral("The repeat count"));
        if (!count)
            return;
        // The next time counts from the planned one, however late the reminder is cleared.
        if (const std::optional<QDateTime> next =
                NextPlannedOccurrence(*count, SelectedRepeatUnit(), FDue, Clock::Now()))
            SetDue(*next);
    } else {
        FCkbxSetAlarm->setChecked(false);
        FCkbxSetAlarm->setEnabled(false);
    }
    SetSnoozeControlsVisible(false);
    FModified = true;
    UpdateStatus();
}

void TfmSetAlarm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The note counts as active while its panel is: it neither fades nor saves meanwhile, and
    // its palette stays.
    if (event->type() != QEvent::ActivationChange || !FNote)
        return;
    // HoldActive and LetGoIfInactive follow each activation change of this panel, as long as a
    // note is being followed.
    if (isActiveWindow())
        FNote->HoldActive();
    else
        FNote->LetGoIfInactive();
}

bool TfmSetAlarm::eventFilter(QObject* watched, QEvent* event) {
    // Only the followed note's events matter. Moves that happen during a slide leave the position
    // alone, and a hidden or closed note closes the panel without saving.
    if (watched == FNote) {
        switch (event->type()) {
        case QEvent::Move:
            if (isVisible() && !FSliding)
                PlaceBesideNote();
            break;
        case QEvent::Hide:
        case QEvent::Close:
            Discard();
            break;
        default:
            break;
        }
    }
    // The event is passed on, so the note still handles it as usual.
    return QWidget::eventFilter(watched, event);
}

void TfmSetAlarm::NoteActivated(QWidget* now) {
    // Focus moving into another note's window closes this panel without saving; focus inside the
    // followed note or in a window that is not a note leaves it open.
    auto* note = now ? qobject_cast<TfmNote*>(now->window()) : nullptr;
    if (note && FNote && note != FNote && isVisible())
        Discard();
}

void TfmSetAlarm::CurrentNoteChanged(const TfmNote* previous, const TfmNote* current) {
    // When the current note moves away from the one this panel follows, the open panel closes
    // without saving.
    if (previous && FNote == previous && current != previous && isVisible())
        Discard();
}

void TfmSetAlarm::keyPressEvent(QKeyEvent* event) {
    // Return and Enter save and close like OK, Escape closes without saving, and all other keys go
    // to QWidget.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        CloseAndSave();
        return;
    case Qt::Key_Escape:
        Discard();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
