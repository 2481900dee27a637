// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmNote.h"

#include "RtfReader.h"
#include "RtfWriter.h"
#include "UrlDetector.h"
#include "UrlHighlighter.h"
#include "frmNoteMinimize.h"
#include "untArrowBar.h"
#include "untClock.h"
#include "untDateTime.h"
#include "untErrorBoundary.h"
#include "untMenuModel.h"
#include "untNoteAnimation.h"
#include "untNoteColors.h"
#include "untNoteTextEdit.h"
#include "untParam.h"
#include "untScrollBarEx.h"
#include "untStayOnTop.h"
#include "untTaskbarSkip.h"
#include "untTextFormat.h"
#include "untTruePlace.h"
#include "untUtil.h"
#include "untWindowDrag.h"
#include "untWindowShape.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrl>
#include <QWindow>

#include <cmath>
#include <utility>

namespace {

// Local copies of the chrome's strip heights, used to place the toolbar bars and the text panel.
constexpr int TitleHeight = TNoteChrome::TitleHeight;
constexpr int ToolbarHeight = TNoteChrome::ToolbarHeight;

// The schemes a click on a URL may open: web pages, mail and local files.
bool IsOpenableUrl(const QUrl& url) {
    // Built once. The scheme is lower-cased before the lookup, so "HTTP" passes as well. Any other
    // scheme makes UrlAtPoint answer an empty URL, and a click on it then does nothing.
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("ftp"), QStringLiteral("mailto"),
                                        QStringLiteral("file")};
    return url.isValid() && schemes.contains(url.scheme().toLower());
}

// A bare child widget with an object name; every panel of the note is made through it.
QWidget* NewPanel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    return panel;
}

} // namespace

// A memoboard note is made as a child of its container and every other mode as a top-level window.
// isWindow() then decides whether the tool-window flags and the taskbar and placement helpers
// apply. CreateChrome must run before CreateContent, because CreateContent hands the text edit to
// the scroll and arrow bars that CreateToolbar makes.
TfmNote::TfmNote(NoteMode mode, QWidget* container)
    : QWidget(mode == NoteMode::Memoboard ? container : nullptr), FMode(mode) {
    setObjectName(QStringLiteral("fmNote"));
    setAccessibleName(QStringLiteral("Note"));
    // Only a top-level note gets the frameless tool-window flags and the taskbar and placement
    // helpers; a memoboard child stays inside its container.
    if (isWindow()) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        KeepOffTaskbar(*this);
        KeepTruePlace(*this);
    }
    // An accepted close deletes the note, so closeEvent saves and emits its signals before it
    // accepts.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    setMinimumSize(MinimumWidth, MinimumHeight);
    // The colour from the settings is only a default: TakeStoredValues and SetColor replace it for
    // a stored note.
    FColor = ReadSetting(SysConfig::NoteColor);
    FInMemoboard = mode == NoteMode::Memoboard;

    CreateChrome();
    CreateContent();
    // A preview is read-only and painted lightened; ApplyColor lightens for previews.
    if (IsPreview()) {
        FRetShow->setReadOnly(true);
        ApplyColor();
    }

    // A single-shot 1 ms delay lets ActivationChanged finish the deactivation only once the
    // activation change is over. If the note becomes active again before it fires,
    // ActivationChanged stops it.
    FStateTimer.setSingleShot(true);
    FStateTimer.setInterval(1);
    connect(&FStateTimer, &QTimer::timeout, this, GuardedSlot(this, &TfmNote::stateTimerTimer));
    // The interval is given on each start: AutosaveDelayMs after typing, AutosaveRetryMs after a
    // failed write.
    FAutosaveTimer.setSingleShot(true);
    connect(&FAutosaveTimer, &QTimer::timeout, this,
            GuardedSlot(this, &TfmNote::AutosaveTimerTimer));

    // A widget that is not shown yet gets its resize event only when it is shown, so the chrome
    // and panels are laid out here directly.
    resize(DefaultWidth, DefaultHeight);
    LayoutChrome();
}

TfmNote::~TfmNote() = default;

void TfmNote::CreateChrome() {
    // One drag handle, the window itself, for the title strip and the frame's sizing pieces;
    // the mouse tracking shows the sizing cursors.
    setMouseTracking(true);
    // The chrome is laid out at the default size before CreateToolbar reads the arrow panel's
    // rectangle from it.
    FChrome.Layout(QSize(DefaultWidth, DefaultHeight));
    // For each point HandleAt answers edges to size by, an empty edge set to move the window, or
    // no handle at all.
    FDrag = new WindowDragHelper(this, this, [this](const QPoint& at) { return HandleAt(at); });
    // The helper reports the end of each drag, whether it moved or sized the window.
    connect(FDrag, &WindowDragHelper::DragFinished, this, &TfmNote::ChromeDragFinished);
    CreateToolbar();
}

void TfmNote::CreateToolbar() {
    // The skinned bars take their panel's width when they are made.
    FPnlArrow = NewPanel(this, "pnlArrow");
    FPnlArrow->resize(FChrome.Rect(ChromePart::pnlArrow).size());
    FPnlBar = NewPanel(this, "pnlBar");
    FScrollBar = new TScrollBarEx(FPnlBar);
    // Centres the bar vertically in the strip. For example, a 20 px strip and a 14 px bar would
    // give y = 3.
    FScrollBar->move(0, (ToolbarHeight - TScrollBarEx::BarHeight) / 2);
    // Both bars stay hidden until UpdateScrollBars finds that the text overflows.
    FScrollBar->hide();
    FArrowBar = new TArrowBar(FPnlArrow);
    FArrowBar->move(0, (ToolbarHeight - TArrowBar::BarHeight) / 2);
    FArrowBar->hide();
    // Keeps the scroll bar's thumb in step when the arrow bar scrolls the text.
    connect(FArrowBar, &TArrowBar::OnSyncBar, FScrollBar, &TScrollBarEx::SyncThumb);
}

// The frame's edge zones are tested first, so an edge sizes the note even where a chrome part lies
// under it. After that the title strip moves the note, and the other parts size by their own
// edges.
std::optional<Qt::Edges> TfmNote::HandleAt(const QPoint& point) const {
    if (const Qt::Edges near = TNoteChrome::EdgesNear(point, size()))
        return near;
    const std::optional<ChromePart> part = FChrome.PartAt(point, FAlarmShown);
    if (!part)
        return std::nullopt;
    if (*part == ChromePart::imgTitle) {
        if (IsPreview())
            return std::nullopt; // a preview's title strip does not move it
        return Qt::Edges();
    }
    const Qt::Edges edges = TNoteChrome::SizingEdges(*part);
    // Parts without sizing edges, such as the icons, answer no handle, so presses there stay
    // clicks.
    if (!edges)
        return std::nullopt;
    return edges;
}

// A drag with edges was a sizing. It can also move the top-left corner, for example when the left
// edge is dragged, so the starting position is passed on for comparison.
void TfmNote::ChromeDragFinished() {
    if (FDrag->Edges()) {
        FrameDragFinished(FDrag->StartGeometry().topLeft());
        return;
    }
    if (!IsPreview())
        SavePlace();
}

// The size is always written, and the position only when the sizing moved it. The scroll bars
// follow because the new height may make the text fit or overflow.
void TfmNote::FrameDragFinished(const QPoint& placeBefore) {
    if (!IsPreview()) {
        NoteDB::WritePlace(FNoteId, {.size = size()});
        if (pos() != placeBefore)
            SavePlace();
    }
    UpdateScrollBars();
    FScrollBar->SyncThumb();
}

void TfmNote::CreateContent() {
    FPnlContent = NewPanel(this, "pnlContent");
    // The text edit fills FPnlContent; LayoutContent keeps it at the panel's full size.
    FRetShow = new TNoteTextEdit(FPnlContent);
    FRetShow->setObjectName(QStringLiteral("retShow"));
    FRetShow->setAccessibleName(QStringLiteral("Note Text"));
    FRetShow->setFrameShape(QFrame::NoFrame);
    // The skinned bar in the bottom strip drives the text's scroll range instead.
    FRetShow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FRetShow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FRetShow->setAutoFillBackground(false);
    FRetShow->viewport()->setAutoFillBackground(false);
    // A 2 px margin keeps the text off the panel's edge.
    FRetShow->document()->setDocumentMargin(2);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    FRetShow->setFont(font);
    new UrlHighlighter(FRetShow->document());
    // Key presses on the edit go to FormKeyDown. The viewport's wheel, mouse move and release
    // events drive the thumb, the cursor shape and URL clicks.
    FRetShow->installEventFilter(this);
    FRetShow->viewport()->installEventFilter(this);
    FRetShow->viewport()->setMouseTracking(true); // the hand over URLs
    // A preview shows a stored note read-only: none of the text menu's entries apply to it.
    FRetShow->setContextMenuPolicy(IsPreview() ? Qt::PreventContextMenu : Qt::CustomContextMenu);
    // textChanged fires for every change to the document, including changes made by code, and each
    // one marks the note modified.
    connect(FRetShow, &QTextEdit::textChanged, this, [this] {
        FModified = true;
        if (!IsPreview())
            FAutosaveTimer.start(AutosaveDelayMs); // restarted by every change: saves on a pause
    });
    connect(FRetShow, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopEditor()->popup(FRetShow->mapToGlobal(at)); });
    // The bars made in CreateToolbar are given the edit only now that it exists.
    FScrollBar->SetEdit(FRetShow);
    FArrowBar->SetEdit(FRetShow);
}

// Built on first use through NotePopupMenu. Its checks and enabled states are set at the end,
// because the note's state may have changed before the menu existed.
void TfmNote::CreateNoteMenu() {
    FNotePopupMenu = new QMenu(this);
    FNotePopupMenu->setObjectName(QStringLiteral("NotePopupMenu"));
    FMoveToMenu = FNotePopupMenu->addMenu(QStringLiteral("Move To..."));
    FMoveToMenu->setObjectName(QStringLiteral("menuMoveTo"));
    FColorMenu = new TNoteColorMenu(QStringLiteral("Note Color"), FNotePopupMenu);
    FNotePopupMenu->addMenu(FColorMenu);
    // The colour is applied and stored through ColorItemClick.
    connect(FColorMenu, &TNoteColorMenu::ColorChosen, this,
            [this](int color) { RunGuarded([this, color] { ColorItemClick(color); }); });
    // The shortcuts are only displayed: FormKeyDown handles the keys.
    FMenuOnTheTop = FNotePopupMenu->addAction(QStringLiteral("Always On Top\tCtrl+W"), this,
                                              GuardedSlot(this, &TfmNote::menuOnTheTopClick));
    FMenuOnTheTop->setObjectName(QStringLiteral("menuOnTheTop"));
    FMenuOnTheTop->setCheckable(true);
    FMenuMinimize = FNotePopupMenu->addAction(QStringLiteral("Minimize Note\tCtrl+Q"), this,
                                              GuardedSlot(this, &TfmNote::Minimize));
    FMenuMinimize->setObjectName(QStringLiteral("menuMinimizeNote"));
    FNotePopupMenu
        ->addAction(QStringLiteral("Trash Note\tCtrl+T"), this,
                    GuardedSlot(this, &TfmNote::menuTrashNoteClick))
        ->setObjectName(QStringLiteral("menuTrashNote"));
    FNotePopupMenu
        ->addAction(QStringLiteral("Size to Content  \tCtrl+Shift+S"), this,
                    GuardedSlot(this, &TfmNote::menuSizetoConClick))
        ->setObjectName(QStringLiteral("menuSizetoCon"));
    // The Move To submenu is rebuilt from the store each time the menu opens.
    connect(FNotePopupMenu, &QMenu::aboutToShow, this,
            GuardedSlot(this, &TfmNote::NotePopupMenuPopup));
    UpdateNoteMenuState();
}

// Callers go through this accessor rather than the field, so the menu is created on first use.
QMenu* TfmNote::NotePopupMenu() {
    if (!FNotePopupMenu)
        CreateNoteMenu();
    return FNotePopupMenu;
}

// Forces the menu into existence so the action it returns is never null.
QAction* TfmNote::MenuOnTheTop() {
    NotePopupMenu();
    return FMenuOnTheTop;
}

// Does nothing until the menu exists. A memoboard note can be neither on top nor minimised, and
// menuOnTheTopClick and Minimize return early for it as well.
void TfmNote::UpdateNoteMenuState() {
    if (!FNotePopupMenu)
        return;
    FMenuOnTheTop->setChecked(FOnTop);
    FMenuOnTheTop->setEnabled(!FInMemoboard);
    FMenuMinimize->setEnabled(!FInMemoboard);
}

void TfmNote::CreateTextMenu() {
    FPopEditor = new QMenu(this);
    FPopEditor->setObjectName(QStringLiteral("popEditor"));
    // Each entry has a letter of its own, for the keyboard after Shift+F10 or the menu key.
    const auto add = [this](const char* name, const QString& caption, auto handler) {
        QAction* item = FPopEditor->addAction(caption, this, handler);
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    FItmCut = add("itmCut", QStringLiteral("Cu&t\tCtrl+X"), [this] { FRetShow->cut(); });
    FItmCopy = add("itmCopy", QStringLiteral("&Copy\tCtrl+C"), [this] { FRetShow->copy(); });
    add("itmPaste", QStringLiteral("&Paste\tCtrl+V"), [this] { FRetShow->paste(); });
    FPopEditor->addSeparator();
    add("itmFont", QStringLiteral("&Edit Note\tF6"), [this] { emit EditRequested(); });
    // The title bar's menu and the reminder picture, for a person without a mouse.
    add("itmReminder", QStringLiteral("Set &Reminder..."), [this] { emit ReminderRequested(); });
    // The same note menu also opens on its own from the title strip; here it is nested with a
    // keyboard letter in its title.
    QMenu* noteMenu = NotePopupMenu();
    noteMenu->setTitle(QStringLiteral("&Note"));
    FPopEditor->addMenu(noteMenu);
    add("itmSA", QStringLiteral("Select &All\tCtrl+A"), [this] { FRetShow->selectAll(); });
    add("itmInsertDT", QStringLiteral("&Insert Date and Time \tCtrl+D"),
        [this] { itmInsertDTClick(); });
    FPopEditor->addSeparator();
    add("itmTrash", QStringLiteral("Tras&h Note\tCtrl+T"),
        GuardedSlot(this, &TfmNote::menuTrashNoteClick));
    // Cut and Copy are enabled or disabled for the selection each time the menu opens.
    connect(FPopEditor, &QMenu::aboutToShow, this, &TfmNote::popEditorPopup);
}

QMenu* TfmNote::PopEditor() {
    if (!FPopEditor)
        CreateTextMenu();
    return FPopEditor;
}

// The tile is owned through a unique_ptr rather than a Qt parent; closeEvent releases it.
void TfmNote::CreateTile() {
    FTile = std::make_unique<TfmNoteMinimize>();
    connect(FTile.get(), &TfmNoteMinimize::RestoreRequested, this,
            GuardedSlot(this, &TfmNote::Restore));
}

// The tile is created on first use; Restore and MinimizeToTile rely on this.
TfmNoteMinimize* TfmNote::Tile() {
    if (!FTile)
        CreateTile();
    return FTile.get();
}

// The chrome parts are laid out first, because the two toolbar panels and the content take their
// rectangles from it.
void TfmNote::LayoutChrome() {
    FChrome.Layout(size());
    FPnlArrow->setGeometry(FChrome.Rect(ChromePart::pnlArrow));
    FPnlBar->setGeometry(FChrome.Rect(ChromePart::pnlBar));
    LayoutContent();
}

// Looks up a chrome part by name; an unknown name gives an empty rectangle.
QRect TfmNote::ChromeRect(const QString& name) const {
    const std::optional<ChromePart> part = TNoteChrome::PartNamed(name);
    return part ? FChrome.Rect(*part) : QRect();
}

// The reminder picture is passed only while the reminder icon is shown; otherwise an empty name is
// passed.
void TfmNote::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FChrome.Paint(painter, devicePixelRatioF(), FAlarmShown ? FAlarmPicture : QString());
}

// The part under the press is remembered so that the release can act on it.
void TfmNote::mousePressEvent(QMouseEvent* event) {
    FPressedPart = FChrome.PartAt(event->position().toPoint(), FAlarmShown);
    // The press belongs to the note: on a memoboard it must not reach the page under the note,
    // whose press leaves no note current.
    event->accept();
}

// std::exchange clears the pressed part, so a release with no press of its own does nothing. A
// preview takes no chrome clicks.
void TfmNote::mouseReleaseEvent(QMouseEvent* event) {
    // A click belongs to the piece it was pressed on, as it would to a child widget.
    const std::optional<ChromePart> part = std::exchange(FPressedPart, std::nullopt);
    if (part && !IsPreview())
        ChromeClick(*part, *event);
    QWidget::mouseReleaseEvent(event);
}

// For example, a right click on the title strip opens the note menu, while a left click there does
// nothing here.
void TfmNote::ChromeClick(ChromePart part, const QMouseEvent& mouse) {
    // The title strip opens its menu with the right button, the icons act on the left one.
    if (mouse.button() == (part == ChromePart::imgTitle ? Qt::RightButton : Qt::LeftButton))
        PressChromePart(part, mouse.globalPosition().toPoint());
}

// The same actions serve mouse clicks and PressPaintedPart, which pops the menu at the part's
// bottom-left corner.
void TfmNote::PressChromePart(ChromePart part, const QPoint& at) {
    if (part == ChromePart::imgTitle)
        NotePopupMenu()->popup(at);
    else if (part == ChromePart::imgEdit)
        emit EditRequested();
    else if (part == ChromePart::imgAlarm)
        emit ReminderRequested();
}

// The order title, edit, then reminder (only while shown) is the index shared by PaintedParts,
// PressPaintedPart and AnnounceReminderDue. A preview has none.
QList<ChromePart> TfmNote::PressableChrome() const {
    if (IsPreview())
        return {};
    QList<ChromePart> parts{ChromePart::imgTitle, ChromePart::imgEdit};
    if (FAlarmShown)
        parts.append(ChromePart::imgAlarm);
    return parts;
}

// Gives a name, a description and a rectangle for each pressable part, in PressableChrome's order.
QList<TPaintedPart> TfmNote::PaintedParts() const {
    QList<TPaintedPart> parts;
    for (const ChromePart part : PressableChrome()) {
        if (part == ChromePart::imgTitle)
            parts.append({QStringLiteral("Note Menu"), FirstLine(), FChrome.Rect(part)});
        else if (part == ChromePart::imgEdit)
            parts.append({QStringLiteral("Edit Note"), QString(), FChrome.Rect(part)});
        else
            parts.append({QStringLiteral("Reminder"), ReminderDescription(), FChrome.Rect(part)});
    }
    return parts;
}

void TfmNote::PressPaintedPart(int index) {
    const ChromePart part = PressableChrome().value(index);
    PressChromePart(part, mapToGlobal(FChrome.Rect(part).bottomLeft()));
}

// Reads "Due" once the picture shows that the time has been reached, otherwise the formatted
// reminder time.
QString TfmNote::ReminderDescription() const {
    if (FAlarmPicture == QLatin1String("n_alarm_timeto"))
        return QStringLiteral("Due");
    return QStringLiteral("At %1").arg(DateTimeText::ForDisplay(FReminderTime));
}

// The panel keeps 5 px at each side and starts 2 px below the title. For example, a 200 px note
// with a 20 px title and a 20 px toolbar would leave 200 - 20 - 4 - 20 = 156 px of text.
void TfmNote::LayoutContent() {
    FPnlContent->setGeometry(5, TitleHeight + 2, width() - 10,
                             height() - TitleHeight - 4 - ToolbarHeight);
    FRetShow->setGeometry(0, 0, FPnlContent->width(), FPnlContent->height());
}

// The rounded mask depends on the size, so it is rebuilt on every resize. The scroll bars are
// checked after the layout, because the text's height has changed.
void TfmNote::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutChrome();
    setMask(RoundedRegion(size(), 9));
    UpdateScrollBars();
}

// The bars appear only when the text first overflows, and the thumb is synced once at that moment.
// They hide whenever the scroll range is empty.
void TfmNote::UpdateScrollBars() {
    const QScrollBar* bar = FRetShow->verticalScrollBar();
    const bool fits = bar->maximum() <= bar->minimum();
    if (fits) {
        FScrollBar->hide();
        FArrowBar->hide();
    } else if (FScrollBar->isHidden()) {
        FScrollBar->show();
        FArrowBar->show();
        FScrollBar->SyncThumb();
    }
}

// A preview is always painted lightened.
void TfmNote::ApplyColor() {
    PaintColor(IsPreview() ? LightenColor(FColor) : FColor);
}

// Window and Base get the same colour, so the frame and the text area match.
void TfmNote::PaintColor(int color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorFromValue(color));
    palette.setColor(QPalette::Base, ColorFromValue(color));
    setPalette(palette);
}

// Shows sent by the window system are skipped. A show through ShowLoaded leaves the note inactive,
// so it is painted lightened and not animated. A restore rolls open, and any other show grows from
// the centre.
void TfmNote::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    if (FShowingLoaded)
        PaintColor(LightenColor(FColor));
    else
        ApplyColor();
    UpdateReminderIcon();
    UpdateScrollBars();
    LayoutContent();
    UpdateNoteMenuState();
    if (IsDesktopNote() && !FShowingLoaded)
        AnimateNoteShow(*this, FMinimizing ? NoteAnimation::Roll : NoteAnimation::Centre);
}

// A note that is not on the desktop just shows.
void TfmNote::ShowLoaded() {
    if (!IsDesktopNote()) {
        show();
        return;
    }
    // Qt reads the attribute when it makes the native window and the window's property when
    // it maps it: both are set for this one show only.
    FShowingLoaded = true;
    setAttribute(Qt::WA_ShowWithoutActivating);
    // winId() creates the native window, so windowHandle() is not null on the next line.
    winId();
    windowHandle()->setProperty("_q_showWithoutActivating", true);
    show();
    windowHandle()->setProperty("_q_showWithoutActivating", QVariant());
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    FShowingLoaded = false;
}

// The first close is ignored while the hide animation plays; FCloseAnimated lets the close from
// its callback go through. The close proper then saves, drops the tile and tells the owners,
// except for a preview.
void TfmNote::closeEvent(QCloseEvent* event) {
    // The hide animation plays first; the close proper follows when it ends.
    if (!IsPreview() && !FCloseAnimated && IsDesktopNote() && isVisible() && AnimationsEnabled()) {
        event->ignore();
        FCloseAnimated = true;
        AnimateNoteHide(*this, NoteAnimation::Centre, [this] { close(); });
        return;
    }
    SaveIfModified();
    FTile.reset();
    if (!IsPreview())
        emit UnregisterRequested(FNoteId);
    if (FMode == NoteMode::Memoboard)
        emit MemoboardNoteClosed(FNoteId);
    event->accept();
}

// The picture is chosen by comparing the clock with the reminder time. Without a reminder the old
// picture is kept but no longer painted. Only the icon's rectangle is repainted.
void TfmNote::UpdateReminderIcon() {
    if (FHasReminder) {
        FAlarmPicture = Clock::Now() >= FReminderTime ? QStringLiteral("n_alarm_timeto")
                                                      : QStringLiteral("n_alarm");
    }
    FAlarmShown = FHasReminder;
    update(FChrome.Rect(ChromePart::imgAlarm));
}

// Switches to the due picture without changing FAlarmShown, so the announcement happens only when
// the icon is visible.
void TfmNote::ShowReminderDue() {
    FAlarmPicture = QStringLiteral("n_alarm_timeto");
    update(FChrome.Rect(ChromePart::imgAlarm));
    AnnounceReminderDue();
}

// Accessibility events are sent only while an assistive client listens. The changed part is named
// by its index among the painted parts.
void TfmNote::AnnounceReminderDue() {
    if (!FAlarmShown || !QAccessible::isActive())
        return;
    NotifyPaintedPartChanged(this, int(PressableChrome().indexOf(ChromePart::imgAlarm)),
                             QAccessible::DescriptionChanged);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// The window-level flag applies only to a top-level note; a memoboard child only records it.
void TfmNote::SetOnTopStyle(bool on) {
    FOnTop = on;
    if (FMenuOnTheTop)
        FMenuOnTheTop->setChecked(on);
    if (isWindow())
        SetStaysOnTop(*this, on);
}

// The toggled state is stored, and the note's parent id is cleared afterwards.
void TfmNote::menuOnTheTopClick() {
    if (FInMemoboard)
        return;
    SetOnTopStyle(!FOnTop);
    NoteDB::WriteOnTop(FNoteId, FOnTop);
    FParentId = 0;
}

// The tile takes the note's place, colour, first line and on-top state. The state is set before
// the animation, and the callback checks it again, so a Restore during the roll leaves the tile
// hidden.
void TfmNote::MinimizeToTile() {
    Tile()->move(pos());
    FTile->SetNoteColor(FColor);
    FTile->setToolTip(FirstLine());
    SetStaysOnTop(*FTile, FOnTop);
    FState = NoteState::Minimized;
    FMinimizing = true;
    AnimateNoteHide(*this, NoteAnimation::Roll, [this] {
        // The tile shows before the note hides: a window first mapped just after another
        // program window was hidden is told by the X11 platform that it lies at 0,0, and a drag
        // of the tile or a restore would start from there.
        if (FState == NoteState::Minimized)
            FTile->show();
        hide();
        FMinimizing = false;
    });
}

// MinimizeToTile writes nothing to the store; this handler also stores the minimised state.
void TfmNote::Minimize() {
    if (FInMemoboard || IsPreview())
        return;
    MinimizeToTile();
    NoteDB::WriteState(FNoteId, NoteState::Minimized);
}

// FMinimizing during show() makes showEvent roll the note open instead of growing it from the
// centre.
void TfmNote::Restore() {
    // The note comes back where its tile lies; a tile dragged elsewhere moves the note for good.
    const QPoint place = Tile()->pos();
    const bool moved = place != pos();
    move(place);
    FTile->hide();
    FMinimizing = true;
    show();
    FState = NoteState::Shown;
    NoteDB::WriteState(FNoteId, NoteState::Shown);
    if (moved)
        SavePlace();
    FMinimizing = false;
}

// The state is written and the signals are sent while the text is still there for FirstLine. Only
// then is the note closed, which deletes it.
void TfmNote::menuTrashNoteClick() {
    if (IsPreview())
        return;
    NoteDB::WriteState(FNoteId, NoteState::Trashed);
    FState = NoteState::Trashed;
    emit DueListChanged();
    emit Trashed(FNoteId, FirstLine());
    close();
}

// The new height is the document's height rounded up, plus the font's point size as slack. For
// example, a 100 px edit, a document of 130.2 px and 8 pt give 139, so the note grows by 39 px.
// LayoutContent runs directly because a hidden note gets its resize event only later.
void TfmNote::menuSizetoConClick() {
    const int h = FRetShow->height();
    const int s = static_cast<int>(std::ceil(FRetShow->document()->size().height())) +
                  FRetShow->font().pointSize();
    if (s != h)
        resize(width(), height() + s - h);
    LayoutContent();
    if (!IsPreview())
        NoteDB::WritePlace(FNoteId, {.size = size()});
    UpdateScrollBars();
}

void TfmNote::ColorItemClick(int color) {
    FColor = color;
    ApplyColor();
    if (!IsPreview())
        NoteDB::WriteColor(FNoteId, FColor);
}

// Tab id 0 means the desktop. A move to a tab closes the note and lets the tab show it. A move to
// the desktop stores the current screen position and asks for a reopen; the note is closed first
// only if it had a tab before.
void TfmNote::MoveToClick(int tabId) {
    const int oldParent = FParentId;
    NoteDB::WriteParent(FNoteId, tabId, oldParent);
    if (tabId != 0) {
        close();
        emit MovedToTab(FNoteId, tabId);
        return;
    }
    // Back to the desktop: the note opens again as a desktop note where it is now.
    const QPoint place = mapToGlobal(QPoint(0, 0));
    NoteDB::WritePlace(FNoteId, {.position = place});
    if (oldParent != 0)
        close();
    emit ReopenRequested(FNoteId);
}

void TfmNote::NotePopupMenuPopup() {
    BuildMoveToMenu(*FMoveToMenu);
}

// Rebuilt from the store each time. A memoboard note passes its own tab as the root tag and a
// desktop note passes 0. The menu is disabled when there are no tabs.
void TfmNote::BuildMoveToMenu(QMenu& menu) {
    ClearMenu(menu);
    TMenuItem root;
    root.Tag = FInMemoboard ? FParentId : 0;
    MemoboardDB store;
    store.SetItemMeasure(true);
    store.FillMemoboardMenu(root, true, 0);
    FillMenu(menu, root.Items, root.Tag,
             [this](int, int tabId) { RunGuarded([this, tabId] { MoveToClick(tabId); }); });
    menu.setEnabled(!root.Items.empty());
}

void TfmNote::popEditorPopup() {
    const bool selected = FRetShow->textCursor().hasSelection();
    FItmCut->setEnabled(selected && !FRetShow->isReadOnly());
    FItmCopy->setEnabled(selected);
}

// Inserts at the selection start. A space goes first only when a character other than whitespace
// or a paragraph break comes before it, so after "abc" the text "abc 12:00" would result.
void TfmNote::itmInsertDTClick() {
    if (FRetShow->isReadOnly())
        return;
    QTextCursor cursor = FRetShow->textCursor();
    const QString text = FRetShow->document()->toPlainText();
    const int before = cursor.selectionStart() - 1;
    // The date stands apart from a word the caret follows.
    const bool apart =
        before < 0 || text.at(before).isSpace() || text.at(before) == QChar::ParagraphSeparator;
    cursor.insertText((apart ? QString() : QStringLiteral(" ")) +
                      DateTimeText::ForDisplay(Clock::Now()));
}

// FModified is cleared only after a successful write, so a failed write keeps the change for the
// next try.
void TfmNote::SaveIfModified() {
    if (IsPreview())
        return;
    // After a failed write the next would wait out the same busy or full database: the rest is
    // left to the next try.
    if (FPlaceUnsaved)
        SavePlace();
    if (!FModified || FPlaceUnsaved)
        return;
    if (NoteDB::WriteText(FNoteId, PlainText(), RtfText()))
        FModified = false;
}

// A failed position write schedules a retry through the autosave timer; the new start replaces any
// delay that was pending.
void TfmNote::SavePlace() {
    FPlaceUnsaved = !NoteDB::WritePlace(FNoteId, {.position = pos()});
    if (FPlaceUnsaved)
        FAutosaveTimer.start(AutosaveRetryMs);
}

// Retries after AutosaveRetryMs for as long as HasUnsavedChanges reports work left.
void TfmNote::AutosaveTimerTimer() {
    SaveIfModified();
    if (HasUnsavedChanges())
        FAutosaveTimer.start(AutosaveRetryMs);
}

// The format is merged into the current character format, so it applies to the selection or to
// what is typed next.
void TfmNote::SetTypingFont(const QString& family, int pointSize) {
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(pointSize);
    FRetShow->mergeCurrentCharFormat(format);
}

// A new block is started only when the document already has text, so the first line does not
// follow an empty one.
void TfmNote::AppendTextLine(const QString& line) {
    QTextCursor cursor(FRetShow->document());
    cursor.movePosition(QTextCursor::End);
    if (!FRetShow->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
}

// A memoboard note is told of its deactivation here, because changeEvent handles only desktop
// notes. It is lightened, and it is saved only when modified.
void TfmNote::DeactivateInMemoboard() {
    PaintColor(LightenColor(FColor));
    if (!FModified)
        return;
    UpdateScrollBars();
    SaveIfModified();
}

QString TfmNote::PlainText() const {
    return FRetShow->toPlainText();
}

// Takes the first paragraph up to its first soft line break.
QString TfmNote::FirstLine() const {
    const QString block = FRetShow->document()->firstBlock().text();
    return block.section(QChar::LineSeparator, 0, 0);
}

QByteArray TfmNote::RtfText() const {
    return RtfWriter::Write(*FRetShow->document());
}

// Without a reminder, the reminder time and repeat fields keep their earlier values.
void TfmNote::TakeStoredValues(const NoteRecord& record) {
    FNoteId = record.id;
    FParentId = record.parentId;
    FColor = record.color;
    FOnTop = record.onTop;
    FHasReminder = record.hasReminder;
    if (!FHasReminder)
        return;
    FReminderTime = record.reminderTime;
    FRepeatCount = record.repeatCount;
    FRepeatUnit = record.repeatUnit;
}

void TfmNote::SetReminderValues(bool hasReminder, const QDateTime& time, int repeatCount,
                                int repeatUnit) {
    FHasReminder = hasReminder;
    FReminderTime = time;
    FRepeatCount = repeatCount;
    FRepeatUnit = repeatUnit;
}

// Any text that RtfReader cannot read falls back to the plain text.
void TfmNote::LoadText(const QByteArray& rtf, const QString& plainText) {
    // A row whose Rtf is not RTF (or empty) shows its plain text.
    if (!RtfReader::Read(rtf, *FRetShow->document()))
        FRetShow->setPlainText(plainText);
}

// Stores a new row built from the note's current state and takes its id.
void TfmNote::InsertIntoStore() {
    FNoteId = NoteDB::InsertNote({.parentId = FParentId,
                                  .color = FColor,
                                  .onTop = FOnTop,
                                  .position = pos(),
                                  .size = size(),
                                  .plainText = PlainText(),
                                  .rtf = RtfText()});
}

void TfmNote::SetColor(int color) {
    FColor = color;
    ApplyColor();
}

// Only desktop notes follow window activation here.
void TfmNote::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && IsDesktopNote())
        ActivationChanged(isActiveWindow());
}

// While the note is held active, losing the activation is ignored once and the hold ends. Becoming
// active stops a pending deactivation and restores the full colour. Losing it starts the deferred
// lightening and saving, except for a preview.
void TfmNote::ActivationChanged(bool active) {
    // Qt tells the window that takes the activation before the one that loses it.
    if (!active && FHeld)
        return;
    FHeld = false;
    FActive = active;
    if (active) {
        FStateTimer.stop();
        ApplyColor();
        return;
    }
    if (FModified)
        UpdateScrollBars();
    if (!IsPreview())
        FStateTimer.start();
}

// Keeps the note counted as active through the next loss of activation; LetGoIfInactive ends the
// hold.
void TfmNote::HoldActive() {
    FActive = true;
    FHeld = true;
}

// Applies the loss that the hold suppressed, but only if a hold was set and the window is not
// active now.
void TfmNote::LetGoIfInactive() {
    if (std::exchange(FHeld, false) && !isActiveWindow())
        ActivationChanged(false);
}

// Does nothing if the note became active again before the delay ran out.
void TfmNote::stateTimerTimer() {
    if (FActive)
        return;
    PaintColor(LightenColor(FColor));
    SaveIfModified();
}

void TfmNote::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyDown(*event))
        QWidget::keyPressEvent(event);
}

// The modifiers are masked to Ctrl, Shift, Alt and Meta, so a keypad flag does not change the
// match. The result tells whether the key was consumed. Ctrl+Shift with any letter other than S is
// left to the edit. A preview handles no keys.
bool TfmNote::FormKeyDown(const QKeyEvent& key) {
    if (IsPreview())
        return false;
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() &
        (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers == Qt::NoModifier && key.key() == Qt::Key_F6) {
        emit PaletteKeyboardRequested();
        return true;
    }
    if (modifiers == Qt::ShiftModifier && key.key() == Qt::Key_F10) {
        PopEditor()->popup(FRetShow->viewport()->mapToGlobal(FRetShow->cursorRect().bottomLeft()));
        return true;
    }
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (key.key() != Qt::Key_S)
            return false;
        RunGuarded([this] { menuSizetoConClick(); });
        return true;
    }
    if (modifiers != Qt::ControlModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_T:
        RunGuarded([this] { menuTrashNoteClick(); });
        return true;
    case Qt::Key_D:
        itmInsertDTClick();
        return true;
    case Qt::Key_W:
        RunGuarded([this] { menuOnTheTopClick(); });
        return true;
    case Qt::Key_Q:
        RunGuarded([this] { Minimize(); });
        return true;
    case Qt::Key_B:
        TextFormat::ToggleBold(*FRetShow);
        return true;
    case Qt::Key_I:
        TextFormat::ToggleItalic(*FRetShow);
        return true;
    case Qt::Key_U:
        TextFormat::ToggleUnderline(*FRetShow);
        return true;
    default:
        return false;
    }
}

// A rich-text anchor under the point is tried first. Otherwise a URL is detected in the block's
// text at the offset of the point. Schemes that cannot be opened give an empty URL.
QUrl TfmNote::UrlAtPoint(const QPoint& position) const {
    QString address = FRetShow->anchorAt(position);
    if (address.isEmpty()) {
        const QTextCursor cursor = FRetShow->cursorForPosition(position);
        const QTextBlock block = cursor.block();
        if (const std::optional<UrlSpan> span =
                UrlAt(block.text(), cursor.position() - block.position()))
            address = span->url;
    }
    const QUrl url(address);
    return IsOpenableUrl(url) ? url : QUrl();
}

// Opens the URL with the desktop's handler; a local file that is missing is reported instead.
void TfmNote::retShowURLClick(const QPoint& position) {
    const QUrl url = UrlAtPoint(position);
    if (url.isEmpty())
        return;
    // An attached file that was deleted or moved away: say so instead of silently failing.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        ShowError(QStringLiteral("The attached file \"%1\" can no longer be found.")
                      .arg(url.toLocalFile()));
        return;
    }
    QDesktopServices::openUrl(url);
}

// Key presses on the edit are swallowed only when FormKeyDown handles them. A left release opens a
// URL only when nothing is selected, so a selection dragged to end on a link does not open it. All
// other events continue to their target.
bool TfmNote::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == FRetShow && type == QEvent::KeyPress)
        return FormKeyDown(*static_cast<QKeyEvent*>(event));
    if (type == QEvent::Wheel && watched == FRetShow->viewport())
        FScrollBar->SyncThumb();
    if (type == QEvent::MouseMove && watched == FRetShow->viewport()) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        FRetShow->viewport()->setCursor(UrlAtPoint(at).isEmpty() ? Qt::IBeamCursor
                                                                 : Qt::PointingHandCursor);
    }
    if (type == QEvent::MouseButtonRelease && watched == FRetShow->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && !FRetShow->textCursor().hasSelection())
            retShowURLClick(mouse->position().toPoint());
    }
    return QWidget::eventFilter(watched, event);
}
