// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainForm.h"

#include "EKButton.h"
#include "frmAlarmList.h"
#include "frmFindNotes.h"
#include "frmHelp.h"
#include "frmMemoboardData.h"
#include "frmMessage.h"
#include "frmNote.h"
#include "frmTrashList.h"
#include "frmUntil.h"
#include "untErrorBoundary.h"
#include "untMainHotKeys.h"
#include "untMainMenuStyle.h"
#include "untMemoboardDB.h"
#include "untMenuModel.h"
#include "untParam.h"
#include "untReminderScheduler.h"
#include "untSkin.h"
#include "untSkinImage.h"
#include "untStayOnTop.h"
#include "untTaskbarSkip.h"
#include "untTruePlace.h"
#include "untWebPages.h"
#include "untWindowDrag.h"
#include "untWindowShape.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>

namespace {

// A tray icon from a skin picture, sharp at the usual device-pixel ratios.
QIcon TrayIcon(const QString& name) {
    // Adds one pixmap at ratio 1 and one at ratio 2, so Qt can pick the sharper one on
    // high-density screens.
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(SkinPixmap(name, ratio));
    return icon;
}

// Stores the value under the setting's key, read as Latin-1.
void StoreSetting(BoolSetting setting, bool value) {
    WriteBoolSetting(QString::fromLatin1(setting.key), value);
}

} // namespace

// A frameless tool window. The note cascade is sized from ScreenGeometry as it is at construction.
// The steps below run in a required order: actions before the menu, which finds some of them by
// name, and every action before the hot keys, which take their pointers.
TfmMainForm::TfmMainForm(TfmMessage& message)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), FMessage(message),
      FImgMain(new TSkinImage(this)), FEkbtnAddNew(new TEKButton(this)),
      FEkbtnShowMenu(new TEKButton(this)), FImgReminder(new TEKButton(this)),
      FMFtray(new QSystemTrayIcon(this)), FTrayicnReminder(new QSystemTrayIcon(this)),
      FPmenuMain(new QMenu(this)), FCascade(ScreenGeometry().size()) {
    setObjectName(QStringLiteral("fmMainForm"));
    setWindowTitle(QStringLiteral("Velmar Notes"));
    KeepOffTaskbar(*this);
    KeepTruePlace(*this);
    setFixedSize(FormWidth, FormHeight);
    // Rounded on a rectangle one pixel wider and taller than the window, then cut to it.
    setMask(RoundedRegion(QSize(FormWidth + 1, FormHeight + 1), 7) & QRegion(rect()));
    // An 8-point default font for the form and the child controls that inherit it.
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);

    CreateControls();
    CreateActions();
    CreateMenu();
    CreateTrayIcons();
    // The callback given with the action list makes a note of DefaultKind inside the error guard.
    // It does not use the kind chosen in the settings.
    FHotKeys =
        new TMainHotKeys(*this,
                         {FAcFindnotes, FAcReminderList, FAcAddDTNote, FAcAddRadomColorNote,
                          FAcAddOnTheTop, nullptr, FAcTrashList, FAcShowAllNotes, FAcHideAllNotes},
                         [this] { GuardedNewNote(DefaultKind); });
    // Registered only once every action in the list exists.
    FHotKeys->RegisterHotKeys();
    ConnectMemoboards();
}

// The memoboard windows ask through the data module for help and for the list windows.
void TfmMainForm::ConnectMemoboards() {
    // The data module shows its messages through this form's message box.
    TfmMemoboardData& memoboards = TfmMemoboardData::Instance();
    memoboards.SetMessageBox(&FMessage);
    connect(&memoboards, &TfmMemoboardData::HelpRequested, this, &ShowHelp);
    connect(&memoboards, &TfmMemoboardData::TrashListRequested, this,
            &TfmMainForm::acTrashListExecute);
    connect(&memoboards, &TfmMemoboardData::FindNotesRequested, this,
            &TfmMainForm::acFindnotesExecute);
    connect(&memoboards, &TfmMemoboardData::ReminderListRequested, this,
            [this] { ShowReminderList(0); });
}

// The fields are QPointers, which become null when their window is destroyed, so only windows
// still alive are deleted here.
TfmMainForm::~TfmMainForm() {
    // The list windows have no parent (each keeps its own taskbar button): freed here if open.
    delete FFindForm;
    delete FReminderListForm;
    delete FTrashListForm;
}

void TfmMainForm::CreateControls() {
    FImgMain->setObjectName(QStringLiteral("imgMain"));
    FImgMain->LoadPicture(QStringLiteral("mnote"));
    // The picture fills the whole window and shows the size-all cursor. WindowDragHelper is
    // attached to it.
    FImgMain->setGeometry(rect());
    FImgMain->setCursor(Qt::SizeAllCursor);
    new WindowDragHelper(FImgMain, this);

    FEkbtnAddNew->setObjectName(QStringLiteral("ekbtnAddNew"));
    FEkbtnAddNew->setGeometry(17, 5, 42, 43);
    FEkbtnAddNew->setToolTip(QStringLiteral("Add Note"));
    FEkbtnAddNew->SetPictures(QStringLiteral("mf_addnote"), QStringLiteral("mf_addnote_"), {});
    // The default note kind is read from the settings at each click, so a changed setting applies
    // at once.
    connect(FEkbtnAddNew, &TEKButton::OnClick, this, [this] { GuardedNewNote(DefaultNoteKind()); });

    FEkbtnShowMenu->setObjectName(QStringLiteral("ekbtnShowMenu"));
    FEkbtnShowMenu->setGeometry(63, 7, 20, 27);
    FEkbtnShowMenu->setToolTip(QStringLiteral("Show Menu"));
    FEkbtnShowMenu->SetPictures(QStringLiteral("mf_menu"), QStringLiteral("mf_menu_"), {});
    connect(FEkbtnShowMenu, &TEKButton::OnClick, this, &TfmMainForm::ekbtnShowMenuClick);

    // The reminder indicator: hidden until the scheduler signals a due reminder.
    FImgReminder->setObjectName(QStringLiteral("imgReminder"));
    FImgReminder->SetPictures(QStringLiteral("n_alarm_timeto"), QStringLiteral("n_alarm_timeto"),
                              {});
    connect(FImgReminder, &TEKButton::OnClick, this, &TfmMainForm::ReminderIndicatorClick);
    FImgReminder->setGeometry(61, 37, 20, 24);
    FImgReminder->setCursor(Qt::PointingHandCursor);
    FImgReminder->setToolTip(QStringLiteral("Show Reminder List"));
    FImgReminder->hide();
}

void TfmMainForm::CreateTrayIcons() {
    FMFtray->setObjectName(QStringLiteral("MFtray"));
    FMFtray->setIcon(TrayIcon(QStringLiteral("tray_main")));
    FMFtray->setToolTip(QStringLiteral("Left click for new note -- right click for tools"));
    // A right click opens the main menu. A single left click, Qt's Trigger reason, makes a note of
    // the default kind.
    FMFtray->setContextMenu(FPmenuMain);
    connect(FMFtray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    GuardedNewNote(DefaultNoteKind());
            });

    FTrayicnReminder->setObjectName(QStringLiteral("trayicnReminder"));
    FTrayicnReminder->setIcon(TrayIcon(QStringLiteral("tray_reminder")));
    FTrayicnReminder->setToolTip(QStringLiteral("Show Reminder List"));
    // This icon is shown and hidden together with the window's indicator through
    // ShowReminderIndicators, and a click on it acts like a click on that indicator.
    connect(FTrayicnReminder, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    ReminderIndicatorClick();
            });
}

// Every action is a direct child of the form. This is what lets CreateMenu and
// RebuildMemoboardMenu find actions by object name even when no field keeps them.
QAction* TfmMainForm::NewAction(const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void TfmMainForm::CreateActions() {
    FAcAddDTNote = NewAction("acAddDTNote", QStringLiteral("Date/Time Note"));
    FAcAddOnTheTop = NewAction("acAddOnTheTop", QStringLiteral("Always On Top Note"));
    FAcAddRadomColorNote = NewAction("acAddRadomColorNote", QStringLiteral("Random Colors Note"));
    connect(FAcAddDTNote, &QAction::triggered, this, [this] { GuardedNewNote(DateTimeKind); });
    connect(FAcAddOnTheTop, &QAction::triggered, this, [this] { GuardedNewNote(OnTopKind); });
    connect(FAcAddRadomColorNote, &QAction::triggered, this,
            [this] { GuardedNewNote(RandomColorKind); });

    FAcAlwaysOnTop = NewAction("acAlwaysOnTop", QStringLiteral("Always On Top"));
    FAcShowAllNotes = NewAction("acShowAllNotes", QStringLiteral("Show All Desktop Notes"));
    FAcHideAllNotes = NewAction("acHideAllNotes", QStringLiteral("Hide All Desktop Notes"));
    // These three show a tick: one for the on-top state and one each for the show-all and hide-all
    // choices.
    for (QAction* ticked : {FAcAlwaysOnTop, FAcShowAllNotes, FAcHideAllNotes})
        ticked->setCheckable(true);
    connect(FAcAlwaysOnTop, &QAction::triggered, this, &TfmMainForm::acAlwaysOnTopExecute);
    connect(FAcShowAllNotes, &QAction::triggered, this, &TfmMainForm::acShowAllNotesExecute);
    connect(FAcHideAllNotes, &QAction::triggered, this, &TfmMainForm::acHideAllNotesExecute);

    // Invisible in the menu even though it sits in the tools list. acHideMainExecute switches its
    // caption.
    FAcHideMain = NewAction("acHideMain", QStringLiteral("Hidden Notepad"));
    FAcHideMain->setVisible(false);
    connect(FAcHideMain, &QAction::triggered, this, &TfmMainForm::acHideMainExecute);

    // Actions used only by the menu keep no field; CreateMenu finds them again by the object names
    // set here.
    connect(NewAction("acHelp", QStringLiteral("Velmar Notes Help")), &QAction::triggered, this,
            &TfmMainForm::acHelpExecute);
    connect(NewAction("acAbout", QStringLiteral("About...")), &QAction::triggered, this,
            &TfmMainForm::AboutRequested);
    connect(NewAction("acExit", QStringLiteral("Exit")), &QAction::triggered, this,
            &TfmMainForm::acExitExecute);

    // One action per web entry, named by the entry's ActionName, so CreateMenu can look it up by
    // that name.
    for (const TWebEntry& entry : WebEntries())
        connect(NewAction(entry.ActionName, entry.Caption), &QAction::triggered, this,
                [&entry] { OpenWebEntry(entry); });
    connect(NewAction("acSettings", QStringLiteral("Settings")), &QAction::triggered, this,
            &TfmMainForm::SettingsRequested);
    connect(NewAction("itemHotKeysSettings", QStringLiteral("Hot Keys Settings")),
            &QAction::triggered, this, &TfmMainForm::HotKeysSettingsRequested);
    connect(NewAction("itemShowWelcome", QStringLiteral("Show Welcome Window")),
            &QAction::triggered, this, &TfmMainForm::WelcomeRequested);

    FAcFindnotes = NewAction("acFindnotes", QStringLiteral("Find Notes"));
    FAcReminderList = NewAction("acReminderList", QStringLiteral("Reminder List"));
    FAcTrashList = NewAction("acTrashList", QStringLiteral("Trash List"));
    connect(FAcFindnotes, &QAction::triggered, this, &TfmMainForm::acFindnotesExecute);
    connect(FAcReminderList, &QAction::triggered, this, [this] { ShowReminderList(0); });
    connect(FAcTrashList, &QAction::triggered, this, &TfmMainForm::acTrashListExecute);
    // Ctrl+Z while the notepad has the keyboard; the menu shows the keys too.
    FAcUndoTrash = NewAction("acUndoTrash", QStringLiteral("Undo Trash"));
    FAcUndoTrash->setShortcut(QKeySequence::Undo);
    FAcUndoTrash->setEnabled(false);
    addAction(FAcUndoTrash);
    connect(FAcUndoTrash, &QAction::triggered, this, &TfmMainForm::UndoTrashRequested);

    // New Memoboard runs inside RunGuarded. Its action is not placed in a menu here, because
    // RebuildMemoboardMenu puts it at the top of the memoboard submenu each time.
    TfmMemoboardData& memoboards = TfmMemoboardData::Instance();
    connect(NewAction("acNewMemoboard", QStringLiteral("New Memoboard...")), &QAction::triggered,
            this,
            [&memoboards] { RunGuarded([&memoboards] { memoboards.NewMemoboardDialog(); }); });
    connect(NewAction("acImportMemoboard", QStringLiteral("Import Memoboard")), &QAction::triggered,
            this, [&memoboards] { memoboards.ImportDialog(nullptr); });
}

// The tag goes on the submenu's own action, where the menu style reads it as it does for the top
// entries. That action is named after the submenu with Item appended.
QMenu* TfmMainForm::NewSubmenu(const char* name, const QString& caption, int tag) {
    QMenu* submenu = FPmenuMain->addMenu(caption);
    submenu->setObjectName(QString::fromLatin1(name));
    submenu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item"));
    submenu->menuAction()->setData(tag);
    return submenu;
}

void TfmMainForm::CreateMenu() {
    // Looks up an action made in CreateActions among the form's direct children. It returns null
    // when no action has that name.
    const auto action = [this](const char* name) {
        return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    };
    FPmenuMain->setObjectName(QStringLiteral("pmenuMain"));
    // Parented to the menu so that it is freed with the menu, since QWidget::setStyle does not
    // take ownership of the style.
    auto* style = new TMainMenuStyle;
    style->setParent(FPmenuMain);
    FPmenuMain->setStyle(style);

    // The tags of the top entries choose their pictures (TMainMenuStyle).
    FAcFindnotes->setData(0);
    FAcReminderList->setData(1);
    // Their pictures have a fixed width: the style draws their shortcuts on them instead of
    // widening the menu for a shortcut column.
    for (QAction* top : {FAcFindnotes, FAcReminderList})
        top->setShortcutVisibleInContextMenu(false);
    FPmenuMain->addActions({FAcFindnotes, FAcReminderList});
    NewSubmenu("itemNewNote", QStringLiteral("New Note"), 2)
        ->addActions({FAcAddDTNote, FAcAddOnTheTop, FAcAddRadomColorNote});
    FMemoboardMenu = NewSubmenu("itemMemoboard", QStringLiteral("Memoboards"), 3);
    QMenu* tools = NewSubmenu("itemTools", QStringLiteral("Tools"), 4);
    tools->addActions({FAcAlwaysOnTop, FAcTrashList, FAcUndoTrash, FAcShowAllNotes, FAcHideAllNotes,
                       action("acImportMemoboard"), FAcHideMain, action("acSettings"),
                       action("itemHotKeysSettings")});
    tools->addSeparator();
    tools->addAction(action("acExit"));
    QMenu* help = NewSubmenu("itemHelp", QStringLiteral("Help"), 5);
    help->addActions(
        {action("acHelp"), action("itemShowWelcome"), action("itemGettingStartedVideos")});
    help->addSeparator();
    help->addActions(
        {action("itemWriteToUs"), action("itemTellAFriend"), action("itemCheckForUpdates")});
    help->addSeparator();
    help->addActions({action("acHome"), action("acAbout")});

    // Filled once now and again each time the main menu is about to open, so memoboards added
    // since show up. The repeated rebuild runs through GuardedSlot.
    RebuildMemoboardMenu();
    connect(FPmenuMain, &QMenu::aboutToShow, this,
            GuardedSlot(this, &TfmMainForm::RebuildMemoboardMenu));
}

void TfmMainForm::RebuildMemoboardMenu() {
    // The submenu is emptied first, so each rebuild starts over rather than adding entries a
    // second time.
    ClearMenu(*FMemoboardMenu);
    FMemoboardMenu->addAction(
        findChild<QAction*>(QStringLiteral("acNewMemoboard"), Qt::FindDirectChildrenOnly));
    FMemoboardMenu->addSeparator();
    TMenuItem root;
    MemoboardDB().FillMemoboardMenu(root, false, 0);
    // Choosing an entry opens that memoboard at the chosen tab, inside RunGuarded.
    FillMenu(*FMemoboardMenu, root.Items, 0, [](int memoboardId, int tabId) {
        RunGuarded([=] { TfmMemoboardData::Instance().OpenMemoboard(memoboardId, tabId); });
    });
}

QRect TfmMainForm::ScreenGeometry() const {
    // A test override wins over the real screen. With no screen at all, the fallback is 1024 by
    // 768 at the origin.
    if (!FScreenOverride.isNull())
        return FScreenOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

QRect TfmMainForm::WorkArea() const {
    if (!FWorkAreaOverride.isNull())
        return FWorkAreaOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, the work area falls back to the full screen geometry, override included.
    return screen ? screen->availableGeometry() : ScreenGeometry();
}

void TfmMainForm::SetScreenForTest(const QRect& screen, const QRect& workArea) {
    FScreenOverride = screen;
    FWorkAreaOverride = workArea;
    // The cascade is rebuilt for the new size so that note places in tests follow the override.
    FCascade = TNoteCascade(screen.size());
}

int TfmMainForm::DefaultNoteKind() const {
    return ReadSetting(SysConfig::DefautNoteType);
}

// Builds a desktop note of the given kind. Its place comes from the cascade, which is given the
// default note size, the current screen size and a test of whether a desktop note already lies at
// a candidate place.
void TfmMainForm::NewNote(int kind) {
    TfmUntil::Instance().NewNote(
        {.Kind = kind,
         .Mode = NoteMode::Desktop,
         .Place = FCascade.Next(DefaultNoteSize, ScreenGeometry().size(), [](const QPoint& place) {
             return TfmUntil::Instance().DesktopNoteLiesAt(place);
         })});
}

void TfmMainForm::GuardedNewNote(int kind) {
    RunGuarded([this, kind] { NewNote(kind); });
}

// The tray icon comes first, then the notes are loaded. The scheduler starts last, and only if
// AttachReminderScheduler ran before this.
void TfmMainForm::LoadAtStart() {
    ShowTrayIconAtStart();
    TfmUntil::Instance().LoadNotes(0, nullptr, 0, nullptr);
    if (FScheduler)
        FScheduler->Start();
}

void TfmMainForm::AttachReminderScheduler(TReminderScheduler& scheduler) {
    FScheduler = &scheduler;
    connect(&scheduler, &TReminderScheduler::IndicatorsChanged, this,
            &TfmMainForm::ShowReminderIndicators);
    // Shows the scheduler's current state at once instead of waiting for its first change signal.
    ShowReminderIndicators(scheduler.IndicatorsShown());
}

void TfmMainForm::ShowTrayIconAtStart() {
    // Of the display settings, 1 and 3 include the tray icon; ApplyNotepadDisplay gives the full
    // mapping.
    const int display = ReadSetting(SysConfig::NotepadDisply);
    // Shown even when no tray host answers yet: one may still be starting with the session.
    if (display == 1 || display == 3)
        FMFtray->show();
}

// The setting maps as follows: 1 shows both the window and the tray icon, 2 only the window, 3
// only the tray icon, and any other value neither.
void TfmMainForm::ApplyNotepadDisplay(int display) {
    setVisible(display == 1 || display == 2);
    FMFtray->setVisible(display == 1 || display == 3);
}

void TfmMainForm::SetUndoTrashAvailable(bool available) {
    FAcUndoTrash->setEnabled(available);
}

// Applies the state, ticks the menu action and stores the setting, so all three agree.
void TfmMainForm::SetNotepadOnTop(bool on) {
    SetStaysOnTop(*this, on);
    FAcAlwaysOnTop->setChecked(on);
    StoreSetting(SysConfig::OnTheTop, on);
}

// The two actions act as a pair, so exactly one of them is ticked. The choice also goes to the
// note module and into the settings.
void TfmMainForm::UpdateShowHideMarks() {
    FAcShowAllNotes->setChecked(FShowAllNotes);
    FAcHideAllNotes->setChecked(!FShowAllNotes);
    TfmUntil::Instance().SetShowAllNotesChoice(FShowAllNotes);
    StoreSetting(SysConfig::ShowAllDeskNotes, FShowAllNotes);
}

// FormShow guards itself, so every show event may call it.
void TfmMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

// Does its work only while FPlaced is false. It puts the window at the bottom right: one window
// width in from the screen's right edge and 4 pixels above the work area's bottom. For example, a
// 1920-wide screen at x 0 with a 100-wide window gives x 1720. It then applies the stored on-top
// and show-all settings.
void TfmMainForm::FormShow() {
    if (FPlaced)
        return;
    FPlaced = true;
    const QRect screen = ScreenGeometry();
    const QRect workArea = WorkArea();
    move(screen.x() + screen.width() - 2 * width(),
         workArea.y() + workArea.height() - height() - 4);
    SetNotepadOnTop(ReadSetting(SysConfig::OnTheTop));
    FShowAllNotes = ReadSetting(SysConfig::ShowAllDeskNotes);
    UpdateShowHideMarks();
}

// Closing the notepad from the window manager (Alt+F4) asks as Exit does; the program ends
// only when the user confirms, and then through the same end as Exit.
void TfmMainForm::closeEvent(QCloseEvent* event) {
    // The event is always ignored, so the window never closes this way. The program ends only
    // through the ProgramEndRequested signal that acExitExecute emits.
    event->ignore();
    RunGuarded([this] { acExitExecute(); });
}

void TfmMainForm::ekbtnShowMenuClick() {
    // The menu opens 22 pixels left of the picture's right edge and 2 pixels above its top, mapped
    // to screen coordinates.
    const QPoint corner(FImgMain->x() + FImgMain->width() - 22, FImgMain->y() - 2);
    FPmenuMain->popup(mapToGlobal(corner));
}

// The window indicator and the tray icon are always shown or hidden together.
void TfmMainForm::ShowReminderIndicators(bool shown) {
    FImgReminder->setVisible(shown);
    FTrayicnReminder->setVisible(shown);
}

// Without a scheduler, the list simply opens. With one, the due reminder is acknowledged first,
// and the list opens on the first due note.
void TfmMainForm::ReminderIndicatorClick() {
    if (!FScheduler) {
        ShowReminderList(0);
        return;
    }
    FScheduler->Acknowledge();
    ShowReminderList(FScheduler->FirstDueNoteId());
}

// Toggles from the window's real on-top state rather than from the action's tick.
void TfmMainForm::acAlwaysOnTopExecute() {
    SetNotepadOnTop(!StaysOnTop(*this));
}

void TfmMainForm::acShowAllNotesExecute() {
    TfmUntil::Instance().ShowAllNotes();
    FShowAllNotes = true;
    UpdateShowHideMarks();
}

void TfmMainForm::acHideAllNotesExecute() {
    TfmUntil::Instance().HideAllNotes();
    FShowAllNotes = false;
    UpdateShowHideMarks();
}

// Each caption names what the next trigger will do. FPlaced is set when hiding and cleared when
// showing.
void TfmMainForm::acHideMainExecute() {
    if (isVisible()) {
        hide();
        FAcHideMain->setText(QStringLiteral("Display  Notepad"));
        FPlaced = true;
    } else {
        show();
        FAcHideMain->setText(QStringLiteral("Hidden  Notepad"));
        FPlaced = false;
    }
}

void TfmMainForm::acHelpExecute() {
    ShowHelp(5001);
}

void TfmMainForm::acExitExecute() {
    // A true ExitReminder means the user once chose to exit without being asked, so the program
    // ends at once.
    if (ReadSetting(SysConfig::ExitReminder)) {
        emit ProgramEndRequested();
        return;
    }
    // The check box always starts unticked. Any result other than OK cancels the exit.
    FMessage.SetShowCheckBox(true);
    FMessage.lblcbx()->setText(QStringLiteral("Exit directly without asking"));
    FMessage.cbx()->setChecked(false);
    if (FMessage.Show(QStringLiteral("Velmar Notes will close"),
                      QStringLiteral("Velmar Notes will exit. You will not have access to your "
                                     "notes and reminders until you start it again."),
                      true, 2) != TfmMessage::ResultOK)
        return;
    emit ProgramEndRequested();
    // The choice not to ask again is stored only after a confirmed exit.
    if (FMessage.cbx()->isChecked())
        StoreSetting(SysConfig::ExitReminder, true);
}

// The find, reminder-list and trash-list windows: at most one each, created on first use and
// gone when closed.
template <typename Window> Window* TfmMainForm::ListWindow(QPointer<Window>& window) {
    // A QPointer is null both before first use and after its window is destroyed, and in either
    // case a new window is made. Signals are connected only when a window is created, so each
    // window is connected once.
    if (!window) {
        window = new Window(FMessage);
        connect(window, &TListWindow::HelpRequested, this, &ShowHelp);
        // The list windows' buttons run inside the error boundary, and so do these answers.
        TfmMemoboardData* memoboards = &TfmMemoboardData::Instance();
        connect(window, &TListWindow::GoToBoardNoteRequested, memoboards,
                &TfmMemoboardData::ShowNoteOnMemoboard);
    }
    return window;
}

// The window is raised and activated as well as shown, so one that is already open comes to the
// front.
void TfmMainForm::ShowListWindow(TListWindow& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void TfmMainForm::acFindnotesExecute() {
    ShowListWindow(*ListWindow(FFindForm));
}

// A list that is empty at opening shows a message instead of a window.
void TfmMainForm::ShowFilledList(TListWindow& window, int count, const QString& emptyMessage,
                                 int lines) {
    // `count` is whatever the window's Fill returned. A window already on screen stays open even
    // when its list has become empty. A window not yet shown is closed, and the message box tells
    // the user instead.
    if (count > 0) {
        ShowListWindow(window);
        return;
    }
    if (!window.isVisible())
        window.close();
    FMessage.Show(QStringLiteral("Velmar Notes"), emptyMessage, false, lines);
}

void TfmMainForm::ShowReminderList(int noteId) {
    // The whole opening, creation included, runs inside RunGuarded.
    RunGuarded([this, noteId] {
        TfmAlarmList* list = ListWindow(FReminderListForm);
        ShowFilledList(*list, list->Fill(),
                       QStringLiteral("The reminder list cannot be displayed because the "
                                      "reminder list is empty."),
                       2);
        // Closing a window for an empty list can destroy it, which nulls the QPointer. In that
        // case, and when the window is hidden, nothing is left to select.
        if (!FReminderListForm || !FReminderListForm->isVisible())
            return;
        // A list opened afresh starts on a reminder that wants attention.
        if (noteId != 0)
            FReminderListForm->SelectNote(noteId);
        else if (!FReminderListForm->SelectedNote())
            FReminderListForm->SelectFirstDue();
    });
}

void TfmMainForm::acTrashListExecute() {
    // Takes the same path as the reminder list, inside RunGuarded, but selects nothing afterwards.
    RunGuarded([this] {
        TfmTrashList* list = ListWindow(FTrashListForm);
        ShowFilledList(*list, list->Fill(),
                       QStringLiteral("The trash list cannot be displayed because the trash "
                                      "list is empty."),
                       1);
    });
}
