// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmEditor.h"

#include "frmNote.h"
#include "frmNoteInfo.h"
#include "frmUntil.h"
#include "untClock.h"
#include "untDateTime.h"
#include "untEditorColors.h"
#include "untEditorImage.h"
#include "untErrorBoundary.h"
#include "untFileChooser.h"
#include "untMenuModel.h"
#include "untNoteAnimation.h"
#include "untNoteColors.h"
#include "untNoteDB.h"
#include "untNoteInsert.h"
#include "untNotePrint.h"
#include "untQuickReminder.h"
#include "untSkinImage.h"
#include "untStayOnTop.h"
#include "untSwatchMenu.h"
#include "untTextFormat.h"
#include "untWindowShape.h"

#include <QActionGroup>
#include <QApplication>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

namespace {

// CornerDiameter rounds the window mask set in showEvent and resizeEvent. ContentArea is the
// rectangle, in palette coordinates, that both pages share. SwatchItemWidth is the item width of
// both colour menus.
constexpr int CornerDiameter = 9;
const QRect ContentArea(10, 34, 221, 127);
constexpr int SwatchItemWidth = 80;

// adjustSize fits the label to its text at creation. A label whose text changes later has to call
// it again, as ShowReminderInfo does.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, const QPoint& place,
                 int pixelSize) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(pixelSize);
    label->setFont(tahoma);
    label->move(place);
    label->adjustSize();
    return label;
}

// The note's rectangle on the screen, for a desktop note and a note on a tab page alike.
QRect ScreenRect(const QWidget& note) {
    // Mapping the note's (0, 0) to global coordinates gives screen coordinates even when the note
    // is a child of a tab page's box.
    return {note.mapToGlobal(QPoint(0, 0)), note.size()};
}

} // namespace

// The background skin is created first so that every later child stacks above it. The palette
// starts on the Font page, and with no note attached ShowReminderInfo shows the prompt text and
// disables the repeat row. A reminder change reaches the labels only when its note id is the
// attached note's.
TfmEditor::TfmEditor(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("fmEditor"));
    setWindowTitle(QStringLiteral("Note Editor"));
    // Showing and clicking the palette leave the note the active window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(EditorWidth, EditorHeight);

    FImage1 = new TSkinImage(this);
    FImage1->setObjectName(QStringLiteral("Image1"));
    FImage1->LoadPicture(QStringLiteral("editor_bg"));
    FImage1->setGeometry(rect());
    CreatePages();
    CreateMenus();
    FImgClose = new TEditorImage(this, "imgClose", QRect(212, 13, 16, 15), QStringLiteral("Close"),
                                 QStringLiteral("editor_close"));
    connect(FImgClose, &TEditorImage::Clicked, this, &TfmEditor::HideEditor);
    imgFontClick(true);
    ShowReminderInfo();
    // TfmUntil's ReminderChanged is the only path by which the quick-set and repeat menus refresh
    // the labels; those menu handlers never call ShowReminderInfo themselves.
    connect(&TfmUntil::Instance(), &TfmUntil::ReminderChanged, this, [this](int noteId) {
        if (FNote && FNote->NoteId() == noteId)
            ShowReminderInfo();
    });
    // Whoever takes the activation, the note, this palette or a panel holding the note active
    // may keep the palette; anyone else ends it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        if (isVisible())
            HideUnlessNoteActiveLater();
    });
}

TfmEditor::~TfmEditor() = default;

void TfmEditor::CreatePages() {
    // Each tab is 80 pixels wide, at x 13 and x 94. imgFontClick latches one of them with the tab3
    // picture to mark the current page.
    FImgFont = new TEditorImage(this, "imgFont", QRect(13, 12, 80, 22), {}, QStringLiteral("tab2"));
    FImgNote = new TEditorImage(this, "imgNote", QRect(94, 12, 80, 22), {}, QStringLiteral("tab2"));
    FImgFont->setAccessibleName(QStringLiteral("Font Page"));
    FImgNote->setAccessibleName(QStringLiteral("Note Page"));
    for (TEditorImage* tab : {FImgFont, FImgNote}) {
        tab->SetLatchedPicture(QStringLiteral("tab3"));
        tab->setCursor(Qt::ArrowCursor);
    }
    connect(FImgFont, &TEditorImage::Clicked, this, [this] { imgFontClick(true); });
    connect(FImgNote, &TEditorImage::Clicked, this, [this] { imgFontClick(false); });
    // The labels let the mouse through to their tab, which does what a click on them does.
    for (const auto& [tab, name, text] :
         {std::tuple{FImgFont, "lblFont", "Font"}, std::tuple{FImgNote, "lblNote", "Note"}}) {
        QLabel* label = NewLabel(tab, name, QString::fromLatin1(text), {}, 13);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setGeometry(tab->rect());
        label->setAlignment(Qt::AlignCenter);
    }

    // Both pages fill the same ContentArea rectangle, one above the other. imgFontClick shows one
    // and hides the other.
    FContentPnl = new QWidget(this);
    FContentPnl->setObjectName(QStringLiteral("ContentPnl"));
    FContentPnl->setGeometry(ContentArea);
    FFontPnl = new QWidget(FContentPnl);
    FFontPnl->setObjectName(QStringLiteral("FontPnl"));
    FNotePnl = new QWidget(FContentPnl);
    FNotePnl->setObjectName(QStringLiteral("NotePnl"));
    for (const auto& [page, name, picture] : {std::tuple{FFontPnl, "FontImg", "editor_font"},
                                              std::tuple{FNotePnl, "NoteImg", "editor_note"}}) {
        // Each page's background skin is made before CreateFontPage and CreateNotePage add
        // controls, so the controls lie above it.
        page->setGeometry(FContentPnl->rect());
        auto* background = new TSkinImage(page);
        background->setObjectName(QString::fromLatin1(name));
        background->LoadPicture(QString::fromLatin1(picture));
        background->setGeometry(page->rect());
    }
    CreateFontPage();
    CreateNotePage();
}

// The hint is read as UTF-8 and the hover picture name as Latin-1. The image is returned so
// callers can keep the ones they later latch, enable or pop a menu below.
TEditorImage* TfmEditor::AddImage(QWidget* page, const char* name, const QRect& geometry,
                                  const char* hint, const char* hover, void (TfmEditor::*click)()) {
    auto* image =
        new TEditorImage(page, name, geometry, QString::fromUtf8(hint), QString::fromLatin1(hover));
    connect(image, &TEditorImage::Clicked, this, click);
    return image;
}

void TfmEditor::CreateFontPage() {
    QWidget* page = FFontPnl;
    FFontName = new QFontComboBox(page);
    FFontName->setObjectName(QStringLiteral("FontName"));
    FFontName->setGeometry(12, 7, 147, 22);
    FFontName->setAccessibleName(QStringLiteral("Font"));
    // Typing into the list finds a font by its first letters; the arrows step through them.
    FFontName->setEditable(false);
    connect(FFontName, &QFontComboBox::currentFontChanged, this, &TfmEditor::FontName_Change);
    FFontSize = new QSpinBox(page);
    FFontSize->setObjectName(QStringLiteral("FontSize"));
    FFontSize->setAccessibleName(QStringLiteral("Font Size"));
    FFontSize->setGeometry(161, 7, 48, 22);
    // 0 is allowed and changes nothing; sizes start at 1 point.
    FFontSize->setRange(0, 1638);
    FFontSize->setValue(8);
    // Without keyboard tracking, valueChanged fires for Enter, focus loss or an arrow step, not
    // for each digit typed. Typing 12 therefore never applies size 1 first.
    FFontSize->setKeyboardTracking(false);
    connect(FFontSize, &QSpinBox::valueChanged, this, &TfmEditor::FontSize_Change);
    // The filter sees the font list, the size box and the size box's inner line edit. eventFilter
    // recognises that line edit by its parent and sends all three to FieldEvent.
    for (QWidget* field : {static_cast<QWidget*>(FFontName), static_cast<QWidget*>(FFontSize),
                           static_cast<QWidget*>(FFontSize->findChild<QLineEdit*>())})
        field->installEventFilter(this);
    setTabOrder(FFontName, FFontSize);

    AddImage(page, "Font_PasteImg", {10, 39, 35, 51}, "Paste|", "paste", &TfmEditor::PasteBtnClick);
    FCutImg =
        AddImage(page, "Font_CutImg", {45, 39, 21, 24}, "Cut|", "cut", &TfmEditor::CutBtnClick);
    // Cut, copy, undo and redo get a latched picture. RefreshFromSelection and LatchUndoRedo latch
    // these when the command has nothing to act on, so here latched means unavailable.
    FCutImg->SetLatchedPicture(QStringLiteral("cut_h"));
    FCopyImg =
        AddImage(page, "Font_CopyImg", {45, 63, 21, 27}, "Copy|", "copy", &TfmEditor::CopyBtnClick);
    FCopyImg->SetLatchedPicture(QStringLiteral("copy_h"));
    FBImg =
        AddImage(page, "Font_BImg", {78, 37, 23, 23}, "Bold|", "bold", &TfmEditor::BoldBtnClick);
    FIImg = AddImage(page, "Font_IImg", {103, 37, 24, 23}, "Italic|", "italic",
                     &TfmEditor::ItalicBtnClick);
    FUImg = AddImage(page, "Font_UImg", {129, 37, 24, 23}, "Underline|", "underline",
                     &TfmEditor::UnderlineBtnClick);
    FAImg =
        AddImage(page, "Font_AImg", {155, 37, 24, 23}, "Color|Formats the selection with a color",
                 "forecolor", &TfmEditor::Font_AImgClick);
    FAbImg = AddImage(page, "Font_AbImg", {181, 37, 24, 23}, "Background|", "hilitecolor",
                      &TfmEditor::Font_AbImgClick);
    FLeftImg = AddImage(page, "Font_LeftImg", {78, 68, 23, 23}, "Align Left", "left",
                        &TfmEditor::LeftBtnClick);
    FCenterImg = AddImage(page, "Font_CenterImg", {103, 68, 24, 23}, "Center", "center",
                          &TfmEditor::CenterBtnClick);
    FRightImg = AddImage(page, "Font_RightImg", {129, 68, 24, 23}, "Align Right", "right",
                         &TfmEditor::RightBtnClick);
    FUndoImg =
        AddImage(page, "Font_UndoImg", {9, 98, 28, 24}, "Undo|", "undo", &TfmEditor::UndoBtnClick);
    FUndoImg->SetLatchedPicture(QStringLiteral("undo_h"));
    FRedoImg =
        AddImage(page, "Font_RedoImg", {40, 98, 28, 24}, "Redo|", "redo", &TfmEditor::RedoBtnClick);
    FRedoImg->SetLatchedPicture(QStringLiteral("redo_h"));
    FListImg = AddImage(page, "Font_ListIimg", {78, 98, 24, 23}, "Bullets|Enter bullet mode",
                        "list", &TfmEditor::BulletsBtnClick);
}

void TfmEditor::CreateNotePage() {
    QWidget* page = FNotePnl;
    AddImage(page, "Note_PrintImg", {7, 7, 24, 23}, "Print|", "printer", &TfmEditor::PrintBtnClick);
    FMemoImg = AddImage(page, "Note_Memo", {31, 7, 25, 23}, "Move to...|", "edtmemoboard",
                        &TfmEditor::Note_MemoClick);
    AddImage(page, "Note_InfoImg", {58, 7, 24, 23}, "Note Info|", "info",
             &TfmEditor::NoteInfoBtnClick);
    FBGColorImg = AddImage(page, "Note_BGColorImg", {84, 7, 24, 23}, "Note Color|", "bgcolor",
                           &TfmEditor::NoteColorBtnClick);
    AddImage(page, "Note_TrashImg", {114, 7, 24, 23}, "Trash Note|", "trash",
             &TfmEditor::Note_TrashImgClick);
    AddImage(page, "Note_PicImg", {7, 37, 24, 23}, "Insert Picture|", "pic",
             &TfmEditor::PictureBtnClick);
    AddImage(page, "Note_ObjImg", {32, 37, 23, 23}, "Attach file|", "obj",
             &TfmEditor::ObjectBtnClick);
    FMinImg = AddImage(page, "Note_MinImg", {60, 37, 24, 23}, "Minimize Note|", "emin",
                       &TfmEditor::Note_MinImgClick);
    FOntheTopImg = AddImage(page, "Note_OntheTopImg", {85, 37, 24, 23}, "Always On Top|",
                            "onthetop", &TfmEditor::Note_OntheTopImgClick);
    FAlarmImg = AddImage(page, "Note_AlarmImg", {7, 67, 20, 23}, "Set Reminder|", "alarm",
                         &TfmEditor::Note_AlarmImgClick);
    FArrowA = AddImage(page, "Note_imgArrowA", {27, 67, 7, 23}, "Quick Set Reminder|", "arrow",
                       &TfmEditor::Note_imgArrowAClick);
    FArrowA->SetCompanion(FAlarmImg);
    FAlarmRImg = AddImage(page, "Note_AlarmRImg", {7, 97, 20, 23}, "Set Repeating Reminder|",
                          "alarm_repeat", &TfmEditor::Note_AlarmImgClick);
    FArrowAP = AddImage(page, "Note_imgArrowAP", {27, 97, 7, 23}, "Quick Set Repeating Reminder|",
                        "arrow", &TfmEditor::Note_imgArrowAPClick);
    FArrowAP->SetCompanion(FAlarmRImg);
    // Unavailable: the repeat row without a reminder, minimise and on-top on a memoboard.
    for (TEditorImage* image : {FMinImg, FOntheTopImg, FAlarmRImg, FArrowAP})
        image->SetDisabledPicture(image->HoverPicture() + QStringLiteral("_h"));
    // The label starts empty and ShowReminderInfo fills it. Its event filter turns a left-button
    // release into the same request as the alarm image.
    FLblAlarm = NewLabel(page, "Note_lblAlarm", {}, {47, 72}, 11);
    FLblAlarm->setCursor(Qt::PointingHandCursor);
    FLblAlarm->installEventFilter(this);
    FLblAlarmRep = NewLabel(page, "Note_lblAlarmRep", {}, {47, 101}, 11);
}

void TfmEditor::CreateMenus() {
    FPopFontColor = new TSwatchMenu(this);
    FPopFontColor->setObjectName(QStringLiteral("popFontColor"));
    FPopBGColor = new TSwatchMenu(this);
    FPopBGColor->setObjectName(QStringLiteral("popBGColor"));
    auto* highlightGroup = new QActionGroup(FPopBGColor);
    // Both menus are filled by the same index, so a swatch's entry number is its index into its
    // own table. FontColorClick and BackColorClick look that index up again.
    for (int entry = 0; entry < static_cast<int>(TextColorTable.size()); ++entry) {
        const int text = TextColorTable[static_cast<size_t>(entry)];
        const int highlight = HighlightColorTable[static_cast<size_t>(entry)];
        // The system entry has no colour of its own. Its swatch shows the palette's window text
        // colour or base colour, and choosing it passes std::nullopt to the text.
        const QColor textSwatch = text == SystemColorEntry
                                      ? QApplication::palette().color(QPalette::WindowText)
                                      : ColorFromValue(text);
        const QColor highlightSwatch = highlight == SystemColorEntry
                                           ? QApplication::palette().color(QPalette::Base)
                                           : ColorFromValue(highlight);
        FPopFontColor->AddSwatch(entry, textSwatch, textSwatch);
        // The highlight swatches are checkable and belong to one exclusive action group, so at
        // most one is checked at a time.
        QAction* radio = FPopBGColor->AddSwatch(entry, highlightSwatch, highlightSwatch);
        radio->setCheckable(true);
        highlightGroup->addAction(radio);
    }
    for (TSwatchMenu* menu : {FPopFontColor, FPopBGColor})
        menu->SetItemWidth(SwatchItemWidth);
    connect(FPopFontColor, &TSwatchMenu::SwatchChosen, this, &TfmEditor::FontColorClick);
    connect(FPopBGColor, &TSwatchMenu::SwatchChosen, this, &TfmEditor::BackColorClick);

    auto* noteColors = new TNoteColorMenu(QString(), this);
    noteColors->setObjectName(QStringLiteral("popNcolor"));
    connect(noteColors, &TNoteColorMenu::ColorChosen, this, &TfmEditor::NoteColorClick);
    FPopNcolor = noteColors;

    FPopMoveTo = new QMenu(this);
    FPopMoveTo->setObjectName(QStringLiteral("popMoveTo"));
    FMenuMoveTo = FPopMoveTo->addMenu(QStringLiteral("Move To..."));
    FMenuMoveTo->setObjectName(QStringLiteral("menuMoveTo"));
    // The Move To submenu is rebuilt from the attached note each time the menu is about to open.
    // With no note attached, it keeps whatever it last held.
    connect(FPopMoveTo, &QMenu::aboutToShow, this, [this] {
        if (FNote)
            RunGuarded([this] { FNote->BuildMoveToMenu(*FMenuMoveTo); });
    });

    FPopAlarm = new QMenu(this);
    FPopAlarm->setObjectName(QStringLiteral("popAlarm"));
    FPopAlarmReapt = new QMenu(this);
    FPopAlarmReapt->setObjectName(QStringLiteral("popAlarmReapt"));
    // The repeat menu is built once. Each item carries its unit as data and passes it to
    // popAlermPMinutesClick.
    for (const QuickReminder::RepeatEntry& entry : QuickReminder::RepeatEntries()) {
        QAction* item = FPopAlarmReapt->addAction(entry.caption);
        item->setData(entry.unit);
        connect(item, &QAction::triggered, this,
                [this, unit = entry.unit] { popAlermPMinutesClick(unit); });
    }
}

// --- attaching, showing, placing -------------------------------------------------------------

bool TfmEditor::IsShownFor(const TfmNote* note) const {
    // A palette sliding out counts as not shown. Toggling a note during the slide therefore shows
    // the palette again instead of starting a second hide.
    return note == FNote && isVisible() && !FHiding;
}

void TfmEditor::ToggleFor(TfmNote* note) {
    if (IsShownFor(note))
        HideEditor();
    else
        ShowFor(note);
}

void TfmEditor::ShowFor(TfmNote* note) {
    if (!note)
        return;
    // Attach comes first so that every refresh below reads the new note. Clearing FHiding makes a
    // pending hide callback leave the palette up.
    Attach(note);
    FHiding = false;
    // Over a memoboard, whose notes are its child windows, the palette stays on top.
    SetStaysOnTop(*this, note->InMemoboard());
    imgFontClick(true);
    ShowReminderInfo();
    ShowOnTopLatch();
    BuildQuickReminderMenu();
    FMinImg->setEnabled(!note->InMemoboard());
    FOntheTopImg->setEnabled(!note->InMemoboard());
    // Placing before show() puts the first frame beside the note and sets FPlacedRight, which
    // SlideKind needs. Only a palette that was hidden slides in; one already up for another note
    // just moves.
    PlaceBesideNote();
    const bool wasVisible = isVisible();
    show();
    raise();
    if (!wasVisible)
        AnimateNoteShow(*this, SlideKind());
    RefreshFromSelection();
}

NoteAnimation TfmEditor::SlideKind() const {
    return FPlacedRight ? NoteAnimation::SlideRight : NoteAnimation::SlideLeft;
}

void TfmEditor::HideEditor() {
    // A second hide while hidden or sliding out does nothing, so the animation runs once.
    if (isHidden() || FHiding)
        return;
    FHiding = true;
    AnimateNoteHide(*this, SlideKind(), [this] {
        // A show for another note during the slide keeps the palette.
        if (FHiding)
            hide();
        FHiding = false;
    });
}

void TfmEditor::Attach(TfmNote* note) {
    // Re-attaching the watched note keeps its connections. After a Hide, FWatched is null while
    // FNote still names the note, so ShowFor for that note attaches it afresh.
    if (note == FWatched)
        return;
    Detach();
    FNote = note;
    FWatched = note;
    // The filter lets eventFilter follow the note's moves and resizes and notice when the note
    // hides.
    note->installEventFilter(this);
    QTextEdit* text = note->retShow();
    const auto refresh = [this] {
        // Refreshing is skipped while the palette is hidden. ShowFor refreshes once on showing.
        if (isVisible())
            RefreshFromSelection();
    };
    // Only these connections are kept, so Detach drops exactly them and no other link between the
    // text and the palette.
    FNoteConnections = {
        connect(text, &QTextEdit::selectionChanged, this, refresh),
        connect(text, &QTextEdit::cursorPositionChanged, this, refresh),
        connect(text, &QTextEdit::currentCharFormatChanged, this, refresh),
        connect(text, &QTextEdit::undoAvailable, this, refresh),
        connect(text, &QTextEdit::redoAvailable, this, refresh),
    };
}

void TfmEditor::Detach() {
    for (const QMetaObject::Connection& connection : std::as_const(FNoteConnections))
        disconnect(connection);
    FNoteConnections.clear();
    if (FWatched)
        FWatched->removeEventFilter(this);
    FWatched = nullptr;
}

void TfmEditor::PlaceBesideNote() {
    if (!FNote)
        return;
    // Only the screen's left edge is checked, and the palette's top always matches the note's top.
    // Take a palette width plus Gap of 250 and a note 100 pixels in from the left edge: 250 > 100,
    // so the palette goes to the note's right, at its right edge plus Gap.
    FAnchor = ScreenRect(*FNote);
    const QScreen* screen = FNote->screen();
    const int screenLeft = screen ? screen->geometry().left() : 0;
    // On the left when the whole palette fits there, else on the right.
    FPlacedRight = EditorWidth + Gap > FAnchor.left() - screenLeft;
    const int left =
        FPlacedRight ? FAnchor.left() + FAnchor.width() + Gap : FAnchor.left() - EditorWidth - Gap;
    move(left, FAnchor.top());
}

void TfmEditor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The rounded mask is set again on each show and resize, since it depends on the current size.
    setMask(RoundedRegion(size(), CornerDiameter));
}

void TfmEditor::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Clearing both here covers a hide by any route, not only the slide's callback. The next show
    // then starts with no keyboard loan and no pending hide.
    FKeyboard.Forget();
    FHiding = false;
}

void TfmEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setMask(RoundedRegion(size(), CornerDiameter));
}

bool TfmEditor::eventFilter(QObject* watched, QEvent* event) {
    // Field events are handled first, so the size box's own keys never reach the note branch
    // below. The inner line edit is matched through its parent.
    const bool isField =
        watched == FFontName || watched == FFontSize || watched->parent() == FFontSize;
    if (isField && FieldEvent(static_cast<QWidget*>(watched), event))
        return true;
    if (watched == FLblAlarm && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Note_AlarmImgClick();
        return true;
    }
    if (watched != FWatched)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    // The palette follows the note only while visible. ShowFor places it again before showing.
    case QEvent::Move:
    case QEvent::Resize:
        if (isVisible())
            PlaceBesideNote();
        break;
    case QEvent::Hide:
        // Minimised, trashed, moved away or closing: the editor lets go of the note until it is
        // shown for it again.
        Detach();
        HideEditor();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool TfmEditor::FieldEvent(QWidget* field, QEvent* event) {
    const bool isSizeBox = field != FFontName;
    // The first press in the size box lends it the keyboard but returns false, so the press still
    // reaches the box. The font list gets its loan only from TakeKeyboardFor.
    if (event->type() == QEvent::MouseButtonPress && isSizeBox && !FKeyboard.IsLent()) {
        FKeyboard.Lend(*FFontSize);
        return false;
    }
    // The size box passes its keys on to its text: they are seen once, at the box.
    if (event->type() != QEvent::KeyPress || field->parent() == FFontSize)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A size typed but not yet taken is taken now.
        if (isSizeBox)
            FFontSize->interpretText();
        // Enter and Escape both return the keyboard, to the note's text if the note is visible and
        // otherwise to nobody, and the key is consumed.
        GiveKeyboardBack();
        return true;
    case Qt::Key_Escape:
        GiveKeyboardBack();
        return true;
    default:
        return false;
    }
}

// The palette is shown if needed and switched to the Font page, and the font list holds the
// keyboard until Enter or Escape.
void TfmEditor::TakeKeyboardFor(TfmNote* note) {
    if (!note)
        return;
    if (!IsShownFor(note))
        ShowFor(note);
    imgFontClick(true);
    FKeyboard.Lend(*FFontName);
}

void TfmEditor::GiveKeyboardBack() {
    FKeyboard.GiveBack(FNote && FNote->isVisible() ? FNote->retShow() : nullptr);
}

void TfmEditor::HideUnlessNoteActiveLater() {
    // As the note's own deferred deactivation: once the activation change is over, a note that
    // stayed inactive (and is not behind one of its own dialogs, nor typing into this palette)
    // loses the palette.
    QTimer::singleShot(1, this, [this] {
        if (FNote && !FNote->IsActive() && !FNote->isActiveWindow() && !isActiveWindow() &&
            !FKeyboard.IsLent() && !QApplication::activeModalWidget())
            HideEditor();
    });
}

void TfmEditor::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // This matters only while the palette holds the keyboard. Otherwise activation changes are
    // left to HideUnlessNoteActiveLater.
    if (event->type() != QEvent::ActivationChange || !FNote || !FKeyboard.IsLent())
        return;
    // While the palette has the keyboard, the note counts as active: it neither fades nor saves.
    if (isActiveWindow()) {
        FNote->HoldActive();
    } else {
        // Clicked away while typing a size or a font: the keyboard went where the person clicked.
        FKeyboard.Forget();
        FNote->LetGoIfInactive();
    }
}

// --- pages and latches -----------------------------------------------------------------------

void TfmEditor::imgFontClick(bool fontPage) {
    // Exactly one tab is latched and exactly one page is visible after any call.
    FImgFont->SetLatched(fontPage);
    FImgNote->SetLatched(!fontPage);
    FFontPnl->setVisible(fontPage);
    FNotePnl->setVisible(!fontPage);
}

void TfmEditor::RefreshFromSelection() {
    if (!FNote)
        return;
    // While FUpdating is set, CanFormat fails. The setValue and setCurrentFont calls below then
    // fire their change handlers without writing the format back into the text.
    FUpdating = true;
    const TextFormat::State state = TextFormat::Read(*FNote->retShow());
    FBImg->SetLatched(state.bold);
    FIImg->SetLatched(state.italic);
    FUImg->SetLatched(state.underline);
    FListImg->SetLatched(state.bullets);
    // A zero size or empty family from the selection leaves the size box or font list as it was.
    if (state.pointSize > 0)
        FFontSize->setValue(state.pointSize);
    if (!state.family.isEmpty())
        FFontName->setCurrentFont(QFont(state.family));
    // Any alignment other than centre or right latches the left image.
    LatchAlignment(state.alignment == TextFormat::Alignment::Centre  ? FCenterImg
                   : state.alignment == TextFormat::Alignment::Right ? FRightImg
                                                                     : FLeftImg);
    FCutImg->SetLatched(!state.hasSelection);
    FCopyImg->SetLatched(!state.hasSelection);
    LatchUndoRedo();
    FUpdating = false;
}

void TfmEditor::LatchAlignment(TEditorImage* image) {
    for (TEditorImage* each : {FLeftImg, FCenterImg, FRightImg})
        each->SetLatched(each == image);
}

void TfmEditor::LatchUndoRedo() {
    // FNote must be set; every caller checks it first. Latched means the command is unavailable.
    const QTextDocument* document = FNote->retShow()->document();
    FUndoImg->SetLatched(!document->isUndoAvailable());
    FRedoImg->SetLatched(!document->isRedoAvailable());
}

bool TfmEditor::CanFormat() const {
    return FNote && !FUpdating;
}

void TfmEditor::PopupBelow(QMenu& menu, const QWidget& button) {
    // popup() does not block. The menu opens at the button's bottom-left corner in screen
    // coordinates.
    menu.popup(button.mapToGlobal(QPoint(0, button.height())));
}

// --- the Font page ---------------------------------------------------------------------------

void TfmEditor::FontName_Change() {
    if (!CanFormat())
        return;
    TextFormat::SetFontFamily(*FNote->retShow(), FFontName->currentFont().family());
    // Chosen with the mouse, the note kept the keyboard; stepping through the fonts with the
    // keys keeps it in the list until Enter or Escape.
    if (!FKeyboard.IsLent())
        GiveKeyboardBack();
}

void TfmEditor::FontSize_Change() {
    if (!CanFormat())
        return;
    // Each size that is taken returns the keyboard to the note, whether it came from the mouse,
    // the arrows or Enter.
    TextFormat::SetPointSize(*FNote->retShow(), FFontSize->value());
    GiveKeyboardBack();
}

void TfmEditor::BoldBtnClick() {
    if (!CanFormat())
        return;
    // The latch is set from the command, not flipped: the text's own signals may have
    // refreshed it already.
    const bool on = !FBImg->Latched();
    TextFormat::SetBold(*FNote->retShow(), on);
    FBImg->SetLatched(on);
}

void TfmEditor::ItalicBtnClick() {
    if (!CanFormat())
        return;
    const bool on = !FIImg->Latched();
    TextFormat::SetItalic(*FNote->retShow(), on);
    FIImg->SetLatched(on);
}

void TfmEditor::UnderlineBtnClick() {
    if (!CanFormat())
        return;
    const bool on = !FUImg->Latched();
    TextFormat::SetUnderline(*FNote->retShow(), on);
    FUImg->SetLatched(on);
}

void TfmEditor::LeftBtnClick() {
    if (!CanFormat())
        return;
    // The alignment latch is set straight from the command, like the bold latch.
    TextFormat::SetAlignment(*FNote->retShow(), TextFormat::Alignment::Left);
    LatchAlignment(FLeftImg);
}

void TfmEditor::CenterBtnClick() {
    if (!CanFormat())
        return;
    TextFormat::SetAlignment(*FNote->retShow(), TextFormat::Alignment::Centre);
    LatchAlignment(FCenterImg);
}

void TfmEditor::RightBtnClick() {
    if (!CanFormat())
        return;
    TextFormat::SetAlignment(*FNote->retShow(), TextFormat::Alignment::Right);
    LatchAlignment(FRightImg);
}

void TfmEditor::BulletsBtnClick() {
    if (!CanFormat())
        return;
    // The bullet latch follows the same rule as bold: it is set from the command.
    const bool on = !FListImg->Latched();
    TextFormat::SetBullets(*FNote->retShow(), on);
    FListImg->SetLatched(on);
}

void TfmEditor::CutBtnClick() {
    // Cut, copy and paste do not touch the latches here. The text's selection and undo signals
    // refresh them through the connections made in Attach.
    if (FNote)
        FNote->retShow()->cut();
}

void TfmEditor::CopyBtnClick() {
    if (FNote)
        FNote->retShow()->copy();
}

void TfmEditor::PasteBtnClick() {
    if (FNote)
        FNote->retShow()->paste();
}

void TfmEditor::UndoBtnClick() {
    if (!FNote)
        return;
    // Undo can change format and selection at once, so the whole palette is refreshed from the
    // text.
    FNote->retShow()->undo();
    LatchUndoRedo();
    RefreshFromSelection();
}

void TfmEditor::RedoBtnClick() {
    if (!FNote)
        return;
    FNote->retShow()->redo();
    LatchUndoRedo();
    RefreshFromSelection();
}

void TfmEditor::Font_AImgClick() {
    PopupBelow(*FPopFontColor, *FAImg);
}

void TfmEditor::Font_AbImgClick() {
    PopupBelow(*FPopBGColor, *FAbImg);
}

void TfmEditor::FontColorClick(int entry) {
    // An entry outside the table is ignored, and the system entry clears the explicit colour
    // through std::nullopt.
    if (!CanFormat() || entry < 0 || entry >= static_cast<int>(TextColorTable.size()))
        return;
    const int color = TextColorTable[static_cast<size_t>(entry)];
    TextFormat::SetTextColor(*FNote->retShow(), color == SystemColorEntry
                                                    ? std::nullopt
                                                    : std::optional(ColorFromValue(color)));
}

void TfmEditor::BackColorClick(int entry) {
    if (!CanFormat() || entry < 0 || entry >= static_cast<int>(HighlightColorTable.size()))
        return;
    const int color = HighlightColorTable[static_cast<size_t>(entry)];
    // The highlight works the same way: the system entry clears it rather than setting the base
    // colour.
    TextFormat::SetHighlight(*FNote->retShow(), color == SystemColorEntry
                                                    ? std::nullopt
                                                    : std::optional(ColorFromValue(color)));
}

// --- the Note page ---------------------------------------------------------------------------

void TfmEditor::PrintBtnClick() {
    if (FNote)
        NotePrint::PrintWithDialog(this, *FNote->retShow()->document());
}

QString TfmEditor::ChooseFileForNote(const QString& caption,
                                     QStandardPaths::StandardLocation folder,
                                     const QString& filter) {
    // The dialog opens in the writable location for the folder. Callers treat an empty path as
    // nothing chosen.
    const QString path = FileChooser::ChooseOpenFile(
        this, caption, QStandardPaths::writableLocation(folder), filter);
    // The dialog had the activation; the note, not this palette, takes it back.
    if (FNote && FNote->isVisible()) {
        FNote->activateWindow();
        FNote->retShow()->setFocus();
    }
    return path;
}

void TfmEditor::PictureBtnClick() {
    if (!FNote)
        return;
    const QString path = ChooseFileForNote(
        QStringLiteral("Insert Picture"), QStandardPaths::PicturesLocation,
        QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)"));
    if (path.isEmpty())
        return;
    // An empty failure text means the insert succeeded; any other text is shown as an error.
    const QString failure = NoteInsert::InsertPicture(*FNote->retShow(), path);
    if (!failure.isEmpty())
        ShowError(failure);
}

void TfmEditor::ObjectBtnClick() {
    if (!FNote)
        return;
    const QString path =
        ChooseFileForNote(QStringLiteral("Attach file"), QStandardPaths::DocumentsLocation,
                          QStringLiteral("All files (*)"));
    if (path.isEmpty())
        return;
    // Attaching reports its result the same way as inserting a picture.
    const QString failure = NoteInsert::AttachFile(*FNote->retShow(), path);
    if (!failure.isEmpty())
        ShowError(failure);
}

void TfmEditor::NoteColorBtnClick() {
    PopupBelow(*FPopNcolor, *FBGColorImg);
}

void TfmEditor::NoteColorClick(int color) {
    // RunGuarded wraps every call into the note that changes it, and the Move To menu build.
    if (FNote)
        RunGuarded([this, color] { FNote->ColorItemClick(color); });
}

void TfmEditor::NoteInfoBtnClick() {
    if (!FNote)
        return;
    // The info dialog is created on first use and kept. It opens 25 pixels right of and below the
    // note's top-left corner, and exec() blocks until it closes.
    if (!FNoteInfo)
        FNoteInfo = std::make_unique<TfmNoteInfo>();
    FNoteInfo->move(ScreenRect(*FNote).topLeft() + QPoint(25, 25));
    FNoteInfo->SetNote(FNote->NoteId(), FNote);
    FNoteInfo->exec();
}

void TfmEditor::Note_MemoClick() {
    PopupBelow(*FPopMoveTo, *FMemoImg);
}

void TfmEditor::Note_TrashImgClick() {
    // Trashing hides the note. eventFilter's Hide case then detaches and hides the palette.
    if (FNote)
        RunGuarded([this] { FNote->menuTrashNoteClick(); });
}

void TfmEditor::Note_MinImgClick() {
    // The check repeats the disabled image's rule, so a memoboard note is never minimised from
    // here.
    if (FNote && !FNote->InMemoboard())
        RunGuarded([this] { FNote->Minimize(); });
}

void TfmEditor::Note_OntheTopImgClick() {
    if (!FNote || FNote->InMemoboard())
        return;
    RunGuarded([this] { FNote->menuOnTheTopClick(); });
    // The latch is re-read from the note after the command rather than flipped.
    ShowOnTopLatch();
}

// While the note is on top its image keeps showing its picture.
void TfmEditor::ShowOnTopLatch() {
    FOntheTopImg->SetLatched(FNote && FNote->OnTop());
}

// --- the reminder ----------------------------------------------------------------------------

void TfmEditor::ShowReminderInfo() {
    // The repeat image and its arrow are usable only while the note has a reminder.
    const bool has = FNote && FNote->HasReminder();
    FAlarmRImg->setEnabled(has);
    FArrowAP->setEnabled(has);
    if (has) {
        FLblAlarm->setText(DateTimeText::ForDisplay(FNote->ReminderTime()));
        FLblAlarmRep->setText(QuickReminder::RepeatText(FNote->RepeatCount(), FNote->RepeatUnit()));
    } else {
        FLblAlarm->setText(QStringLiteral("Click here to set Reminder"));
        FLblAlarmRep->clear();
    }
    // Both labels are refitted because their texts change length.
    FLblAlarm->adjustSize();
    FLblAlarmRep->adjustSize();
}

void TfmEditor::Note_AlarmImgClick() {
    // The palette only asks; whoever handles SetReminderRequested sets the reminder.
    if (FNote)
        emit SetReminderRequested(FNote);
}

void TfmEditor::BuildQuickReminderMenu() {
    ClearMenu(*FPopAlarm);
    // The quick menu is rebuilt on each ShowFor from the clock's current time. A day with no hours
    // left is shown but disabled.
    for (const QuickReminder::Day& day : QuickReminder::Days(Clock::Now())) {
        QMenu* hours = FPopAlarm->addMenu(day.caption);
        hours->setEnabled(!day.hours.isEmpty());
        for (const int hour : day.hours) {
            // The day offset is copied per action, so each item keeps its own day and hour.
            const int ahead = day.daysAhead;
            connect(hours->addAction(QuickReminder::HourCaption(hour)), &QAction::triggered, this,
                    [this, ahead, hour] { QuickReminderClick(ahead, hour); });
        }
    }
}

void TfmEditor::Note_imgArrowAClick() {
    PopupBelow(*FPopAlarm, *FArrowA);
}

void TfmEditor::Note_imgArrowAPClick() {
    // The repeat menu opens only for a note with a reminder, matching the disabled arrow.
    if (FNote && FNote->HasReminder())
        PopupBelow(*FPopAlarmReapt, *FArrowAP);
}

// A quick set changes only the time: a note that repeats keeps its stored repeat. The labels
// follow through the registry's ReminderChanged.
void TfmEditor::QuickReminderClick(int daysAhead, int hour) {
    if (!FNote)
        return;
    // The id, the had-reminder flag and the due time are captured by value, so the guarded call
    // never reads FNote. A note with no reminder before gets a default NoteRepeat with its new
    // time.
    const int noteId = FNote->NoteId();
    const bool had = FNote->HasReminder();
    const QDateTime due = QuickReminder::DueTime(Clock::Now().date(), daysAhead, hour);
    RunGuarded([noteId, had, due] {
        ReminderChange change{.set = true, .dueText = DateTimeText::FromDateTime(due)};
        if (!had)
            change.repeat = NoteRepeat{};
        TfmUntil::Instance().ChangeReminder(noteId, change);
    });
}

void TfmEditor::popAlermPMinutesClick(int unit) {
    if (!FNote || !FNote->HasReminder())
        return;
    const int noteId = FNote->NoteId();
    RunGuarded([noteId, unit] {
        // The repeat is set to a count of 1 in the chosen unit. A note with no reminder is left
        // alone.
        TfmUntil::Instance().ChangeReminder(noteId, {.repeat = NoteRepeat{1, unit}});
    });
}
