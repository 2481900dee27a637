// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMemoboard.h"

#include "EKButton.h"
#include "frmMemoboardSettings.h"
#include "frmMessage.h"
#include "frmNote.h"
#include "frmUntil.h"
#include "untBoardMenus.h"
#include "untErrorBoundary.h"
#include "untFileChooser.h"
#include "untMemoboardBackground.h"
#include "untMemoboardExchange.h"
#include "untNewNote.h"
#include "untNotePrint.h"
#include "untPaths.h"
#include "untProgramFolders.h"
#include "untScreenPlace.h"
#include "untSkinImage.h"
#include "untStayOnTop.h"
#include "untTabExV2.h"
#include "untTabNoteLoader.h"
#include "untTabPage.h"
#include "untWindowDrag.h"
#include "untWindowShape.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>

namespace {

// Pixel layout of the skin. Toolbar buttons sit at ToolbarTop - 4 = 35. HostLeft is the margin on
// the left, right and bottom of both hosts. The tab host spans 78 to 107, and the page host starts
// on its last row, 107.
constexpr int TitleHeight = 28;
constexpr int ToolbarTop = 39;
constexpr int ButtonSize = 36;
constexpr int HostLeft = 9;
constexpr int TabHostTop = 78;
constexpr int TabHostHeight = 30;
constexpr int PageHostTop = 107;
constexpr int TabHeight = 20;
constexpr int TabMinimumWidth = 80;
// Passed with HelpRequested when the Help label is pressed.
constexpr int HelpContext = 50011;
const QColor TabHostColor(0x0F, 0x78, 0x8F);
const QColor BorderColor(0x57, 0x75, 0x9F);
const QString AppTitle = QStringLiteral("Velmar Notes");

// Without auto-fill the palette's Window colour would not be painted, and the panel would show the
// board's gradient instead.
QWidget* NewPanel(QWidget* parent, const char* name, const QColor& colour) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

TEKButton* NewButton(QWidget* parent, const char* name, const QString& pic, const QString& picHover,
                     const QString& hint) {
    auto* button = new TEKButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // The hover picture is passed as both the second and the third picture.
    button->SetPictures(pic, picHover, picHover);
    button->setToolTip(hint);
    return button;
}

// A path the message box may break after any folder separator: its label wraps at word
// boundaries only, and a long path has none.
QString WrappablePath(const QString& path) {
    // QDir::separator() is the native separator, so the path is made native first. That way every
    // separator is found: "C:/a/b" becomes "C:\", zero-width space, "a\", zero-width space, "b".
    const QString separator = QDir::separator();
    return QDir::toNativeSeparators(path).replace(separator,
                                                  separator + QChar(0x200B)); // zero-width space
}

} // namespace

// Only the frame is built here. The caption, tabs and notes come from the database in FormShow, on
// the first show. WA_DeleteOnClose makes closing the window also destroy it.
TfmMemoboard::TfmMemoboard(int memoboardId, int tabId)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), FNotes(new TBoardNotes(*this)) {
    setObjectName(QStringLiteral("fmMemoboard"));
    setAttribute(Qt::WA_DeleteOnClose);
    FMemoboard.Id = memoboardId;
    FRequestedTab.Id = tabId;
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);
    setMinimumSize(MinimumWidth, MinimumHeight);
    // Without tracking, mouseMoveEvent would see moves only while a button is held, and the resize
    // cursors would not appear on hover.
    setMouseTracking(true);
    resize(DesignWidth, DesignHeight);

    CreateTitleBar();
    CreateToolbar();
    FPnlTab = NewPanel(this, "pnlTab", TabHostColor);
    FPnlTab->installEventFilter(this);
    FPnlcon = NewPanel(this, "pnlcon", Qt::white);
    ConnectMenus();
    // resize() ran before any child existed, so the children are placed here once, and later by
    // resizeEvent.
    LayoutControls();
}

TfmMemoboard::~TfmMemoboard() = default;

void TfmMemoboard::CreateTitleBar() {
    FImgTop = new TSkinImage(this);
    FImgTop->setObjectName(QStringLiteral("imgTop"));
    FImgTop->LoadPicture(QStringLiteral("mb_top"));
    FImgTop->SetStretch(true);
    // The filter gives the title bar its double-click toggle and lets a press on it end a tab
    // rename.
    FImgTop->installEventFilter(this);
    new WindowDragHelper(FImgTop, this);
    FImgIcon = new TSkinImage(this);
    FImgIcon->setObjectName(QStringLiteral("imgIcon"));
    FImgIcon->LoadPicture(QStringLiteral("mb_icon"));
    // The icon and the caption let presses fall through to the title image beneath them, so
    // dragging works over them too.
    FImgIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    FLblCaption = new QLabel(this);
    FLblCaption->setObjectName(QStringLiteral("lblCaption"));
    FLblCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
    FLblCaption->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));

    FEkbtnMin = NewButton(this, "ekbtnMin", QStringLiteral("min_left_"), QStringLiteral("min_left"),
                          QStringLiteral("Minimize"));
    connect(FEkbtnMin, &TEKButton::OnClick, this, &QWidget::showMinimized);
    FImgMax = new TSkinImage(this);
    FImgMax->setObjectName(QStringLiteral("ImgMax"));
    FImgMax->installEventFilter(this);
    FImgMax->SetPressAction([this] { ToggleMaximized(); });
    // Sets the first picture and tooltip; later changes come from changeEvent and from Enter/Leave
    // in eventFilter.
    UpdateMaximizeButton(false);
    FEkbtnClose = NewButton(this, "ekbtnClose", QStringLiteral("close_"), QStringLiteral("close"),
                            QStringLiteral("Close"));
    connect(FEkbtnClose, &TEKButton::OnClick, this, &QWidget::close);
}

void TfmMemoboard::CreateToolbar() {
    FEkbtnNewNote = NewButton(this, "ekbtnNewNote", QStringLiteral("mb_newnote"),
                              QStringLiteral("mb_newnote_"), QStringLiteral("New Note"));
    FEkbtnMemoboard = NewButton(this, "ekbtnMemoboard", QStringLiteral("mb_memoboard"),
                                QStringLiteral("mb_memoboard_"), QStringLiteral("Memo board"));
    FEkbtnTools = NewButton(this, "ekbtnTools", QStringLiteral("mb_tool"),
                            QStringLiteral("mb_tool_"), QStringLiteral("Tools"));
    FEkbtnPrint = NewButton(this, "ekbtnPrint", QStringLiteral("mb_print"),
                            QStringLiteral("mb_print_"), QStringLiteral("Print active note"));
    FEkbtnTrash = NewButton(this, "ekbtnTrash", QStringLiteral("mb_trash"),
                            QStringLiteral("mb_trash_"), QStringLiteral("Show Trash List"));
    // A left click adds a note of DefaultKind to the current tab. A right press is caught in
    // eventFilter and opens the kind menu instead.
    connect(FEkbtnNewNote, &TEKButton::OnClick, this,
            [this] { RunGuarded([this] { NewNoteOnTab(DefaultKind); }); });
    FEkbtnNewNote->installEventFilter(this); // the right button's menu
    connect(FEkbtnMemoboard, &TEKButton::OnClick, this,
            [this] { PopupBelow(popmuMemoboard(), FEkbtnMemoboard); });
    connect(FEkbtnTools, &TEKButton::OnClick, this,
            [this] { PopupBelow(popmuTools(), FEkbtnTools); });
    connect(FEkbtnPrint, &TEKButton::OnClick, this,
            GuardedSlot(this, &TfmMemoboard::ekbtnPrintClick));
    connect(FEkbtnTrash, &TEKButton::OnClick, this, &TfmMemoboard::TrashListRequested);

    FLabel1 = new QLabel(QStringLiteral("Help"), this);
    FLabel1->setObjectName(QStringLiteral("Label1"));
    FLabel1->setStyleSheet(QStringLiteral("color: white;"));
    FLabel1->setCursor(Qt::PointingHandCursor);
    FLabel1->installEventFilter(this);
}

void TfmMemoboard::ConnectMenus() {
    // The menus ask through this lambda for the current tab's image placement, and get 0 when no
    // live tab is current.
    FMenus = new TBoardMenus(*this, FMemoboard.Id, [this] {
        const TLTabInfo* entry = CurrentEntry();
        return entry ? int(entry->Info.Position) : 0;
    });
    // Wires a menu signal to a parameterless action. The connections after it are made directly
    // because they carry an argument or forward to a signal.
    const auto to = [this](auto chosen, void (TfmMemoboard::*action)()) {
        connect(FMenus, chosen, this, action);
    };
    to(&TBoardMenus::NewTabChosen, &TfmMemoboard::actNewTabExecute);
    to(&TBoardMenus::DeleteTabChosen, &TfmMemoboard::actDeleteTabExecute);
    to(&TBoardMenus::RenameTabChosen, &TfmMemoboard::actRenameTabExecute);
    to(&TBoardMenus::NewMemoboardChosen, &TfmMemoboard::actNewMemoboardExecute);
    to(&TBoardMenus::ImportChosen, &TfmMemoboard::actImportExecute);
    to(&TBoardMenus::ExportChosen, &TfmMemoboard::actExportExecute);
    to(&TBoardMenus::DeleteMemoboardChosen, &TfmMemoboard::actDeleteMExecute);
    to(&TBoardMenus::KeepOnTopChosen, &TfmMemoboard::actOntheTopExecute);
    to(&TBoardMenus::SelectImageChosen, &TfmMemoboard::actSelectImgExecute);
    connect(FMenus, &TBoardMenus::SettingsChosen, this, &TfmMemoboard::actMTSettingsExecute);
    connect(FMenus, &TBoardMenus::PlacementChosen, this, &TfmMemoboard::SetImagePosition);
    connect(FMenus, &TBoardMenus::MoveTabChosen, this, &TfmMemoboard::MoveTabClick);
    connect(FMenus, &TBoardMenus::NewNoteChosen, this, &TfmMemoboard::NewNoteOnTab);
    // The menu sends the order as a plain int, and it is converted to CascadeOrder here.
    connect(FMenus, &TBoardMenus::CascadeChosen, this,
            [this](int order) { Cascade(CascadeOrder(order)); });
    connect(FMenus, &TBoardMenus::OpenMemoboardChosen, this, &TfmMemoboard::OpenMemoboardRequested);
    connect(FMenus, &TBoardMenus::FindNotesChosen, this, &TfmMemoboard::FindNotesRequested);
    connect(FMenus, &TBoardMenus::ReminderListChosen, this, &TfmMemoboard::ReminderListRequested);
    connect(FMenus, &TBoardMenus::TrashListChosen, this, &TfmMemoboard::TrashListRequested);
}

QMenu* TfmMemoboard::popmuMemoboard() const {
    return FMenus->Memoboard();
}

QMenu* TfmMemoboard::popmuTools() const {
    return FMenus->Tools();
}

QMenu* TfmMemoboard::popmuTab() const {
    return FMenus->Tab();
}

QMenu* TfmMemoboard::popNewNote() const {
    return FMenus->NewNote();
}

// Worked example for a width of 600. Close sits at 546, maximize at 498 and minimize at 450, with
// 2-pixel gaps between them. The toolbar buttons sit at x = 12, 54, 96, 138 and 180. The caption
// label gets 600 - 159 = 441 pixels, and never less than 0.
void TfmMemoboard::LayoutControls() {
    const int w = width();
    const int h = height();
    FImgTop->setGeometry(0, 0, w, TitleHeight);
    FImgIcon->setGeometry(12, 6, 18, 18);
    FLblCaption->setGeometry(39, 8, std::max(0, w - 39 - 120), 14);
    // The window buttons hang from the top edge, 46 x 18 each.
    FEkbtnClose->setGeometry(w - 8 - 46, 0, 46, 18);
    FImgMax->setGeometry(w - 8 - 2 * 46 - 2, 0, 46, 18);
    FEkbtnMin->setGeometry(w - 8 - 3 * 46 - 4, 0, 46, 18);
    int left = 12;
    for (TEKButton* button :
         {FEkbtnNewNote, FEkbtnMemoboard, FEkbtnTools, FEkbtnPrint, FEkbtnTrash}) {
        button->setGeometry(left, ToolbarTop - 4, ButtonSize, ButtonSize);
        left += ButtonSize + 6;
    }
    FLabel1->setGeometry(w - 50, 50, 40, 16);
    FPnlTab->setGeometry(HostLeft, TabHostTop, w - 2 * HostLeft, TabHostHeight);
    // The page host fills down to HostLeft above the bottom edge: h - 107 - 9.
    FPnlcon->setGeometry(HostLeft, PageHostTop, w - 2 * HostLeft, h - PageHostTop - HostLeft);
    // Entries whose page pointer is null are skipped; the pages that remain are stretched to the
    // page host.
    for (const TLTabInfo& entry : FTabList)
        if (entry.Page)
            entry.Page->setGeometry(FPnlcon->rect());
}

void TfmMemoboard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutControls();
    // Rounds the window's corners with a radius of 9. The region is built one pixel larger, then
    // clipped to the window rect.
    setMask(RoundedRegion(QSize(width() + 1, height() + 1), 9) & QRegion(rect()));
}

void TfmMemoboard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient body(0, TitleHeight, 0, height());
    body.setColorAt(0, QColor(0x3D, 0x8C, 0xA5));
    body.setColorAt(1, QColor(0x1F, 0x5E, 0x74));
    // The gradient runs from the title bar's bottom to the window's bottom; the top band is
    // covered by the title image.
    painter.fillRect(rect(), body);
    // The one-pixel border around the tab row and the pages.
    painter.setPen(BorderColor);
    // Widening the top-left corner by one pixel puts the stroked one-pixel line just outside both
    // hosts on all four sides.
    const QRect frame = FPnlTab->geometry().united(FPnlcon->geometry()).adjusted(-1, -1, 0, 0);
    painter.drawRect(frame);
}

void TfmMemoboard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first non-spontaneous show loads the board. Spontaneous shows, such as restoring
    // from minimized, and any later show leave the tabs as they are.
    if (FShown || event->spontaneous())
        return;
    FShown = true;
    CentreOnScreen(*this);
    RunGuarded([this] { FormShow(); });
}

void TfmMemoboard::FormShow() {
    Dataset row;
    MemoboardDB::GetMemoboardRow(FMemoboard.Id, row);
    // With no row found, the caption already held in FMemoboard is kept.
    if (!row.IsEmpty())
        FMemoboard.Caption = row.FieldByName(QStringLiteral("Caption")).AsString();
    FLblCaption->setText(FMemoboard.Caption);
    setWindowTitle(FMemoboard.Caption);

    FTabEx = new TTabExV2(FPnlTab);
    Dataset tabs;
    MemoboardDB::GetTabs(FMemoboard.Id, tabs);
    TTabPanel* requested = nullptr;
    for (const Dataset::Row tabRow : tabs) {
        const TTabInfo tab = MemoboardDB::TabInfoFromRow(tabRow, VelmarPaths::DataFolder());
        TLTabInfo& entry = BuildPage(tab);
        TTabPanel* panel =
            FTabEx->AppendTab(tab.Id, tab.Caption, TabHeight, TabMinimumWidth, tab.Color);
        const qint64 sort = tabRow.FieldByName(QStringLiteral("Sort")).AsInteger();
        // Sort codes outside 0..4 fall back to 0, so a stored 7 loads notes in order 0.
        LoadTabNotes(entry, sort >= 0 && sort <= 4 ? int(sort) : 0);
        if (tab.Id == FRequestedTab.Id)
            requested = panel;
    }
    // OnChange is connected only after every tab is built. Activating the requested tab below then
    // goes through SwitchPage, which finds its entry in FTabList.
    connect(FTabEx, &TTabExV2::OnChange, this, [this](TTabPanel* tab) { SwitchPage(tab); });
    connect(FTabEx, &TTabExV2::TabRenamed, this, [this](TTabPanel* tab, const QString& caption) {
        // A tab's Tag is its database id; the caption is stored under it, and the live entry is
        // updated to match.
        RunGuarded([tab, caption] { MemoboardDB::SetCaption(caption, tab->Tag()); });
        for (TLTabInfo& entry : FTabList)
            if (!entry.Deleted && entry.TabId == tab->Tag())
                entry.Info.Caption = caption;
    });
    if (requested)
        FTabEx->ActivateTab(requested);
}

// Adds an entry for the tab to FTabList, with its page hidden until SwitchPage shows it.
// Right-clicks on the page's box open the tab menu at the click. The box is also filtered, so
// pressing it ends a tab rename.
TLTabInfo& TfmMemoboard::BuildPage(const TTabInfo& tab) {
    auto* page = new TTabPage(FPnlcon);
    page->setGeometry(FPnlcon->rect());
    page->SetBgColor(tab.BgColor);
    page->hide();
    page->Box()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(page->Box(), &QWidget::customContextMenuRequested, this,
            [this, page](const QPoint& at) { popmuTab()->popup(page->Box()->mapToGlobal(at)); });
    page->Box()->installEventFilter(this);
    FTabList.push_back({tab.Id, page, false, tab, {6, 6}, {}});
    PaintPage(FTabList.back());
    return FTabList.back();
}

// A placement of 0 means no picture: an empty pixmap is passed, and the image file is not loaded
// at all.
void TfmMemoboard::PaintPage(const TLTabInfo& entry) {
    if (!entry.Page)
        return;
    entry.Page->SetBgColor(entry.Info.BgColor);
    const QPixmap picture =
        entry.Info.Position == 0 ? QPixmap() : MemoboardBackground::Load(entry.Info.Bgimg);
    entry.Page->SetBackground(picture, entry.Info.Position);
}

void TfmMemoboard::PaintBackground() {
    if (TLTabInfo* entry = CurrentEntry())
        PaintPage(*entry);
}

// The loader opens the tab's notes in the order given by orderCode. Each note opens through
// TfmUntil into the page's box. The second callback tells the loader which note is current.
void TfmMemoboard::LoadTabNotes(TLTabInfo& entry, int orderCode) {
    QWidget* box = entry.Page->Box();
    auto* loader = new TTabNoteLoader(
        NoteDB::ListLayouts(orderCode, entry.TabId), entry.TabId, *entry.Page,
        [this, box](const NoteRecord& row) {
            return TfmUntil::Instance().OpenListedNote(row, this, box);
        },
        [this](const TfmNote* note) { return note == CurrentNote(); });
    // Every note the loader opens joins this board's list and is drawn inactive.
    connect(loader, &TTabNoteLoader::NoteOpened, this, [this](TfmNote* note) {
        FNotes->Adopt(note);
        note->DeactivateInMemoboard();
    });
    // Stored on the entry so that the lookups, ForgetNote, NewNoteOnTab, Cascade and closing can
    // reach it. Start runs after the connection so no NoteOpened is missed.
    entry.Loader = loader;
    loader->Start();
}

TTabNoteLoader* TfmMemoboard::LoaderOfTab(int tabId) const {
    for (const TLTabInfo& entry : FTabList)
        if (!entry.Deleted && entry.TabId == tabId)
            return entry.Loader;
    return nullptr;
}

// An open window wins. Otherwise each live tab's loader is asked to open the note at once. The
// result is null when no tab here holds the note.
TfmNote* TfmMemoboard::NoteWindowNow(int noteId) {
    if (TfmNote* note = FindNoteWindow(noteId))
        return note;
    for (const TLTabInfo& entry : FTabList)
        if (!entry.Deleted && entry.Loader)
            if (TfmNote* note = entry.Loader->OpenNow(noteId))
                return note;
    return nullptr;
}

void TfmMemoboard::ScrollToNote(TfmNote* note) {
    // A note's ParentId is its tab id, so the note's own page scrolls, even when that page is not
    // the one shown.
    if (TTabPage* page = PageOfTab(note->ParentId()))
        page->ensureWidgetVisible(note);
}

// Every live loader is told, since only the note's id is known here and not its tab.
void TfmMemoboard::ForgetNote(int noteId) {
    for (const TLTabInfo& entry : FTabList)
        if (!entry.Deleted && entry.Loader)
            entry.Loader->Forget(noteId);
}

bool TfmMemoboard::IsLoadingNotes() const {
    return std::any_of(FTabList.begin(), FTabList.end(), [](const TLTabInfo& entry) {
        return !entry.Deleted && entry.Loader && entry.Loader->IsLoading();
    });
}

void TfmMemoboard::StopLoading(TLTabInfo& entry) {
    if (entry.Loader)
        entry.Loader->Stop();
}

// For a note created elsewhere: it joins the board's list, and also its tab's loader when that tab
// lives on this board.
void TfmMemoboard::AdoptNote(TfmNote* note) {
    FNotes->Adopt(note);
    if (TTabNoteLoader* loader = LoaderOfTab(note->ParentId()))
        loader->Take(note);
}

QList<TfmNote*> TfmMemoboard::Notes() const {
    return FNotes->Notes();
}

TfmNote* TfmMemoboard::FindNoteWindow(int noteId) const {
    return FNotes->Find(noteId);
}

TfmNote* TfmMemoboard::CurrentNote() const {
    return FNotes->Current();
}

void TfmMemoboard::SetCurrentNote(TfmNote* note) {
    FNotes->SetCurrent(note);
}

void TfmMemoboard::DeactivateNote(TfmNote* note) {
    TBoardNotes::Deactivate(note);
}

// Deleted entries keep their slot in FTabList, so indices stay valid. This returns null for index
// -1, an index past the end, or a deleted entry.
TLTabInfo* TfmMemoboard::CurrentEntry() {
    if (FCurrentTabIndex < 0 || FCurrentTabIndex >= int(FTabList.size()))
        return nullptr;
    TLTabInfo& entry = FTabList[std::size_t(FCurrentTabIndex)];
    return entry.Deleted ? nullptr : &entry;
}

TTabPage* TfmMemoboard::CurrentPage() const {
    if (FCurrentTabIndex < 0 || FCurrentTabIndex >= int(FTabList.size()))
        return nullptr;
    const TLTabInfo& entry = FTabList[std::size_t(FCurrentTabIndex)];
    return entry.Deleted ? nullptr : entry.Page.data();
}

int TfmMemoboard::CurrentTabId() const {
    if (FCurrentTabIndex < 0 || FCurrentTabIndex >= int(FTabList.size()))
        return 0;
    return FTabList[std::size_t(FCurrentTabIndex)].TabId;
}

TTabPage* TfmMemoboard::PageOfTab(int tabId) const {
    for (const TLTabInfo& entry : FTabList)
        if (!entry.Deleted && entry.TabId == tabId)
            return entry.Page;
    return nullptr;
}

// Clears the current note and hides the old page. It then finds the entry whose TabId matches the
// panel's Tag, skipping deleted ones. With no match the index stays -1 and no page is shown.
void TfmMemoboard::SwitchPage(TTabPanel* tab) {
    FNotes->ClearCurrent();
    if (TTabPage* shown = CurrentPage())
        shown->hide();
    FCurrentTabIndex = -1;
    for (std::size_t i = 0; i < FTabList.size(); ++i) {
        if (!FTabList[i].Deleted && FTabList[i].TabId == tab->Tag()) {
            FCurrentTabIndex = int(i);
            break;
        }
    }
    TLTabInfo* entry = CurrentEntry();
    if (!entry || !entry->Page)
        return;
    entry->Page->show();
    entry->Page->raise();
    // Shown with their page, the notes painted themselves active; none is current yet.
    for (TfmNote* note : FNotes->NotesOnTab(entry->TabId))
        note->DeactivateInMemoboard();
}

// Needs a live current tab with a page and a loader, and returns null otherwise. The loader's
// NoteLiesAt is passed in so the new note can check whether a place is already taken.
TfmNote* TfmMemoboard::NewNoteOnTab(int kind) {
    TLTabInfo* entry = CurrentEntry();
    if (!entry || !entry->Page || !entry->Loader)
        return nullptr;
    TTabNoteLoader* loader = entry->Loader;
    TfmNote* note =
        FNotes->NewNote(kind, entry->TabId, *entry->Page, entry->NextNote,
                        [loader](const QPoint& place) { return loader->NoteLiesAt(place); });
    // The loader takes the note, so it is counted with the tab's other notes in Places, Cascade
    // and Forget.
    loader->Take(note);
    return note;
}

void TfmMemoboard::Cascade(CascadeOrder order) {
    TLTabInfo* entry = CurrentEntry();
    if (!entry || !entry->Page || !entry->Loader)
        return;
    // Every note of the page takes its place, with a window or not.
    entry->Loader->Arrange(
        TBoardNotes::Cascade(order, entry->TabId, entry->Loader->Places(), entry->Page->size()));
}

// An id of 0 from AddTab means no tab was stored, and nothing is built. The page's background
// colour starts equal to the tab colour.
void TfmMemoboard::actNewTabExecute() {
    const int color = MemoboardDB::RandomTabColor();
    const int id = MemoboardDB::AddTab(FMemoboard.Id, QStringLiteral("Tab1"), color);
    if (id == 0)
        return;
    TTabInfo tab;
    tab.Id = id;
    tab.Caption = QStringLiteral("Tab1");
    tab.Color = color;
    tab.BgColor = color;
    tab.Position = 3;
    // The page and its entry exist before the tab is appended and activated, so the OnChange from
    // activation finds them in SwitchPage.
    LoadTabNotes(BuildPage(tab), 0);
    FTabEx->AppendTab(id, tab.Caption, TabHeight, TabMinimumWidth, color);
    FTabEx->ActivateTabById(id);
}

int TfmMemoboard::ShowMessage(const QString& text, bool withCancel, int lines) {
    // With no message form, Confirm always answers no, so the confirmed deletions do nothing.
    if (!FMessage)
        return TfmMessage::ResultCancel;
    return FMessage->Show(AppTitle, text, withCancel, lines);
}

bool TfmMemoboard::Confirm(const QString& text) {
    return ShowMessage(text, true, 1) == TfmMessage::ResultOK;
}

// The loader stops first so that no further notes open on the tab. Then the tab's notes are saved
// and dropped, and the page is marked deleted and freed later. The entry itself stays in FTabList.
void TfmMemoboard::DropTab(int tabId) {
    for (TLTabInfo& entry : FTabList) {
        if (entry.Deleted || entry.TabId != tabId)
            continue;
        StopLoading(entry);
        FNotes->SaveAndForget(FNotes->NotesOnTab(tabId));
        entry.Deleted = true;
        entry.Page->hide();
        entry.Page->deleteLater();
    }
    // The dropped tab may have been the current one, so no tab counts as current until the next
    // SwitchPage.
    FCurrentTabIndex = -1;
}

// A board is never left without tabs: removing the last one adds a new "Tab1", and the last tab is
// then activated.
void TfmMemoboard::ShowRemainingTab() {
    if (FTabEx->TabCount() == 0)
        actNewTabExecute();
    FTabEx->ActivateLastTab();
}

void TfmMemoboard::actDeleteTabExecute() {
    const int tabId = CurrentTabId();
    // A tab id of 0 means no tab is current.
    if (tabId == 0 ||
        !Confirm(QStringLiteral("This will delete the tab and put all its notes in the trash.")))
        return;
    // The notes' last words are written before they go to the trash.
    for (TfmNote* note : FNotes->NotesOnTab(tabId))
        note->SaveIfModified();
    // After saving, the tab goes from the database, then from the tab bar, then its page goes. The
    // due list is reloaded once the tab's notes have left.
    MemoboardDB::DeleteTab(tabId);
    FTabEx->RemoveTab(tabId);
    DropTab(tabId);
    TfmUntil::Instance().ReloadDueList();
    ShowRemainingTab();
}

void TfmMemoboard::actRenameTabExecute() {
    // Opens the in-place editor; the new caption is stored by the TabRenamed handler set in
    // FormShow.
    if (FTabEx->ActiveTab())
        FTabEx->BeginRename(FTabEx->ActiveTab());
}

void TfmMemoboard::MoveTabClick(int targetMemoboardId) {
    TLTabInfo* entry = CurrentEntry();
    // The database move comes first; if it fails, the tab stays on this board untouched.
    if (!entry || !MemoboardDB::MoveTab(targetMemoboardId, entry->TabId))
        return;
    // The tab's info is copied before DropTab, and the copy is sent with MoveTabRequested.
    const TTabInfo tab = entry->Info;
    FTabEx->RemoveTab(tab.Id);
    DropTab(tab.Id);
    emit MoveTabRequested(targetMemoboardId, tab);
    ShowRemainingTab();
}

void TfmMemoboard::ShowMovedTab(const TTabInfo& tab) {
    // Ignored while this board's tab bar is not built yet, or when the tab is already shown, so a
    // tab is never added twice.
    if (!FTabEx || FTabEx->TabById(tab.Id))
        return;
    TLTabInfo& entry = BuildPage(tab);
    Dataset row;
    MemoboardDB::GetMemoboardRow(tab.Id, row);
    const qint64 sort = row.IsEmpty() ? 0 : row.FieldByName(QStringLiteral("Sort")).AsInteger();
    // Same clamp as in FormShow: Sort codes outside 0..4 load in order 0.
    LoadTabNotes(entry, sort >= 0 && sort <= 4 ? int(sort) : 0);
    FTabEx->AppendTab(tab.Id, tab.Caption, TabHeight, TabMinimumWidth, tab.Color);
    FTabEx->ActivateTabById(tab.Id);
}

void TfmMemoboard::SetImagePosition(int placement) {
    TLTabInfo* entry = CurrentEntry();
    if (!entry)
        return;
    // The placement is kept in memory, stored in the database, ticked in the menu and then
    // painted, in that order.
    entry->Info.Position = std::uint8_t(placement);
    MemoboardDB::SetImagePosition(placement, entry->TabId);
    FMenus->ShowPlacement(placement);
    PaintPage(*entry);
}

// Copies the picture into the data folder and returns its full path there, or an empty string when
// the copy gave no name.
QString TfmMemoboard::CopyBackgroundImage(const QString& chosenPath) {
    const QString name = ProgramFolders::CopyIntoDataFolder(chosenPath);
    return name.isEmpty() ? QString() : VelmarPaths::DataFolder() + name;
}

void TfmMemoboard::actSelectImgExecute() {
    TLTabInfo* entry = CurrentEntry();
    if (!entry)
        return;
    const QString chosen = MemoboardBackground::ChoosePicture(this);
    if (chosen.isEmpty())
        return;
    const QString path = CopyBackgroundImage(chosen);
    if (path.isEmpty())
        return;
    // The database keeps the bare file name, while the entry keeps the full path that PaintPage
    // loads from.
    MemoboardDB::SetBackgroundImage(BareFileName(path), entry->TabId);
    entry->Info.Bgimg = path;
    PaintPage(*entry);
}

TMemoboardSettingsValues TfmMemoboard::SettingsValues() const {
    TMemoboardSettingsValues values;
    // The board name comes from the caption label. With no valid tab index, only that name is
    // filled in.
    values.MemoboardName = FLblCaption->text();
    if (FCurrentTabIndex < 0 || FCurrentTabIndex >= int(FTabList.size()))
        return values;
    const TLTabInfo& entry = FTabList[std::size_t(FCurrentTabIndex)];
    // While the tab bar has an active tab, its text and colour are preferred over the stored
    // entry's.
    values.TabName = FTabEx->ActiveTab() ? FTabEx->ActiveTab()->text() : entry.Info.Caption;
    values.TabColor = FTabEx->ActiveTab() ? FTabEx->ActiveTab()->Color() : entry.Info.Color;
    values.PageColor = entry.Info.BgColor;
    values.Placement = entry.Info.Position;
    values.Bgimg = entry.Info.Bgimg;
    return values;
}

void TfmMemoboard::actMTSettingsExecute(int firstPage) {
    if (!CurrentEntry())
        return;
    TMemoboardSettingsValues values = SettingsValues();
    TfmMemoboardSettings dialog(this);
    // The dialog edits a copy of the values; the board changes only when Edit returns true.
    if (dialog.Edit(values, firstPage))
        ApplySettings(values);
}

void TfmMemoboard::ApplySettings(const TMemoboardSettingsValues& values) {
    TLTabInfo* entry = CurrentEntry();
    if (!entry)
        return;
    TTabInfo& tab = entry->Info;
    tab.Caption = values.TabName;
    tab.Color = values.TabColor;
    tab.BgColor = values.PageColor;
    tab.Position = std::uint8_t(values.Placement);
    MemoboardDB::SetCaption(values.MemoboardName, FMemoboard.Id);
    // A newly chosen image is copied into the data folder. If the copy fails, the tab keeps its
    // previous image path.
    if (!values.NewImage.isEmpty()) {
        const QString path = CopyBackgroundImage(values.NewImage);
        if (!path.isEmpty())
            tab.Bgimg = path;
    } else {
        tab.Bgimg = values.Bgimg;
    }
    // The stored copy carries the bare file name, as actSelectImgExecute stores it; the entry
    // keeps the full path.
    TTabInfo stored = tab;
    stored.Bgimg = BareFileName(tab.Bgimg);
    MemoboardDB::UpdateTab(stored);
    if (TTabPanel* panel = FTabEx->TabById(tab.Id)) {
        panel->setText(tab.Caption);
        panel->SetColor(tab.Color);
        FTabEx->BeginRename(panel);
        FTabEx->FinishRename();
    }
    FMemoboard.Caption = values.MemoboardName;
    FLblCaption->setText(values.MemoboardName);
    setWindowTitle(values.MemoboardName);
    // Lets other parts of the program update their view of this board's name.
    emit CaptionChanged(FMemoboard.Id, values.MemoboardName);
    PaintPage(*entry);
}

void TfmMemoboard::actNewMemoboardExecute() {
    emit NewMemoboardRequested();
}

void TfmMemoboard::actDeleteMExecute() {
    if (Confirm(QStringLiteral(
            "This will delete the memoboard and tab, then put all its notes in the trash."))) {
        // Notes are saved before the memoboard is deleted, and the due list is reloaded
        // afterwards.
        for (TfmNote* note : FNotes->Notes())
            note->SaveIfModified();
        MemoboardDB::DeleteMemoboard(FMemoboard.Id);
        TfmUntil::Instance().ReloadDueList();
    }
    close();
}

void TfmMemoboard::actExportExecute() {
    // The board's caption, plus ".mbir", is offered as the file name; cancelling the chooser gives
    // an empty name and nothing is exported.
    const QString file = FileChooser::ChooseSaveFile(
        this, QStringLiteral("Export Memoboard"), FLblCaption->text() + QStringLiteral(".mbir"),
        QStringLiteral("Velmar Notes memoboard (*.mbir)"), QStringLiteral("mbir"));
    if (file.isEmpty())
        return;
    const TExchangeResult result = ExportMemoboard(FMemoboard.Id, FLblCaption->text(), file);
    if (!result.Ok) {
        ShowError(result.Error);
        return;
    }
    // The path is made breakable at its separators and the message is given 2 lines, so a long
    // path wraps in the box.
    ShowMessage(QStringLiteral("The memoboard was exported to %1.").arg(WrappablePath(file)), false,
                2);
}

void TfmMemoboard::actImportExecute() {
    emit ImportRequested();
}

void TfmMemoboard::actOntheTopExecute() {
    // The current state is read from the window itself, then flipped, and the menu's tick is set
    // to match.
    const bool on = !StaysOnTop(*this);
    SetStaysOnTop(*this, on);
    FMenus->ShowKeepOnTop(on);
}

void TfmMemoboard::ekbtnPrintClick() {
    // Nothing is printed while no note is current.
    if (TfmNote* current = FNotes->Current())
        NotePrint::PrintWithDialog(this, *current->retShow()->document());
}

// Any press on the board's background ends a pending tab rename and leaves no note current.
void TfmMemoboard::EdtSubmitMouseDown() {
    if (FTabEx)
        FTabEx->FinishRename(); // a changed caption is stored through TabRenamed
    FNotes->ClearCurrent();
}

void TfmMemoboard::PopupBelow(QMenu* menu, QWidget* button) {
    // The menu opens 5 pixels in from the button's left edge, level with its bottom.
    menu->popup(button->mapToGlobal(QPoint(5, button->height())));
}

// Picks one of four pictures: hover or not, crossed with maximized or not. The tooltip offers the
// opposite state.
void TfmMemoboard::UpdateMaximizeButton(bool hover) {
    const bool maximized = isMaximized();
    if (hover)
        FImgMax->LoadPicture(maximized ? QStringLiteral("restore") : QStringLiteral("max"));
    else
        FImgMax->LoadPicture(maximized ? QStringLiteral("restore1") : QStringLiteral("max_"));
    FImgMax->setToolTip(maximized ? QStringLiteral("Restore") : QStringLiteral("Maximize"));
}

void TfmMemoboard::ToggleMaximized() {
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void TfmMemoboard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Keeps the picture right whichever way the state changed, whether through the button, a
    // double-click or the system.
    if (event->type() == QEvent::WindowStateChange)
        UpdateMaximizeButton(false);
}

// The corner tests come first and the order matters. With band b, a point at (0, 0) is
// TopEdge|LeftEdge. The bottom-left corner (0, h) fails both corner tests and the left test (y > h
// - b), so it gives only BottomEdge. The top-right corner (w, 0) gives only RightEdge.
Qt::Edges TfmMemoboard::BorderHit(const QPoint& point, const QSize& size) {
    const int x = point.x();
    const int y = point.y();
    const int w = size.width();
    const int h = size.height();
    if (x >= w - BorderBand && y >= h - BorderBand)
        return Qt::BottomEdge | Qt::RightEdge;
    if (x <= BorderBand && y <= BorderBand)
        return Qt::TopEdge | Qt::LeftEdge;
    if (x <= BorderBand && y <= h - BorderBand)
        return Qt::LeftEdge;
    if (x >= w - BorderBand)
        return Qt::RightEdge;
    if (y >= h - BorderBand)
        return Qt::BottomEdge;
    if (y <= BorderBand)
        return Qt::TopEdge;
    return {};
}

void TfmMemoboard::mousePressEvent(QMouseEvent* event) {
    const Qt::Edges edges = BorderHit(event->position().toPoint(), size());
    // A left press on the border of a window that is not maximized hands the resize to the system;
    // any other press counts as a click on the board.
    if (edges && !isMaximized() && event->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemResize(edges);
        return;
    }
    RunGuarded([this] { EdtSubmitMouseDown(); });
}

void TfmMemoboard::mouseMoveEvent(QMouseEvent* event) {
    const Qt::Edges edges =
        isMaximized() ? Qt::Edges() : BorderHit(event->position().toPoint(), size());
    // Only the two diagonal corners BorderHit can return are handled; the top and bottom edges get
    // the vertical cursor.
    if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
        setCursor(Qt::SizeFDiagCursor);
    else if (edges == Qt::LeftEdge || edges == Qt::RightEdge)
        setCursor(Qt::SizeHorCursor);
    else if (edges)
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
}

bool TfmMemoboard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Presses on the Help label, the maximize image and the title bar still reach those
        // widgets, because only the new-note right press returns true.
        if (watched == FLabel1) {
            emit HelpRequested(HelpContext);
        } else if (watched == FImgMax) {
            ToggleMaximized();
        } else if (watched == FEkbtnNewNote && mouse->button() == Qt::RightButton) {
            popNewNote()->popup(mouse->globalPosition().toPoint());
            // Consuming the right press keeps it from reaching the button.
            return true;
        } else if (watched == FImgTop || watched == FPnlTab ||
                   watched->objectName() == QStringLiteral("box")) {
            RunGuarded([this] { EdtSubmitMouseDown(); });
        }
    } else if (type == QEvent::MouseButtonDblClick && watched == FImgTop) {
        ToggleMaximized();
    } else if (watched == FImgMax && (type == QEvent::Enter || type == QEvent::Leave)) {
        UpdateMaximizeButton(type == QEvent::Enter);
    }
    return QWidget::eventFilter(watched, event);
}

void TfmMemoboard::closeEvent(QCloseEvent* event) {
    // The loaders stop first so that no note opens while the board's notes are being saved and
    // dropped.
    for (TLTabInfo& entry : FTabList)
        StopLoading(entry);
    // The notes go with the window: their last words are written first.
    FNotes->ClearCurrent();
    FNotes->SaveAndForget(FNotes->Notes());
    // Closed carries the board's id; accepting then lets WA_DeleteOnClose destroy the window.
    emit Closed(FMemoboard.Id);
    event->accept();
}
