// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmSettings.h"

#include "EKButton.h"
#include "untAutorun.h"
#include "untColorTables.h"
#include "untErrorBoundary.h"
#include "untFileChooser.h"
#include "untParam.h"
#include "untPaths.h"
#include "untProgramFolders.h"
#include "untSwatchMenu.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

constexpr QSize FormSize(488, 350);
// All three pages share this rectangle, stacked one over another; ShowPage makes only one of them
// visible.
constexpr QRect PageGeometry(9, 124, 470, 179);
constexpr int HelpTopic = 5006;
// The index the reminder page gets from the constructor's order: note page 0, miscellaneous page
// 1, reminder page 2.
constexpr int ReminderPage = 2;
// The longest pause between two chimes (an hour) and the longest default snooze (a day).
constexpr int MaxRepeatSeconds = 3600;
// The limits NumbersInRange checks, tighter than the four digits the fields accept.
constexpr int MaxSnoozeMinutes = 1440;
const QColor TabTextColor(70, 98, 106);

// The low byte is red, the next is green and the third is blue; the top byte is ignored. For
// example, 0x0080FF gives red 255, green 128, blue 0.
QColor ColorOfValue(int color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// A label naming `control` (if any) for assistive technology as well.
QLabel* CreateLabel(QWidget* parent, const QString& text, int left, int top,
                    QWidget* control = nullptr) {
    auto* label = new QLabel(text, parent);
    // Without a control the buddy is null. adjustSize fits the label to its text, so only its
    // position is given.
    label->setBuddy(control);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QGroupBox* CreateGroup(QWidget* page, const QString& title, const QRect& geometry) {
    auto* group = new QGroupBox(title, page);
    group->setGeometry(geometry);
    return group;
}

// Returns the same pointer with its own type, so a call can be nested inside a binding or
// assignment.
template <typename Control>
Control* Place(Control* control, const QString& name, const QRect& geometry) {
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// The repeat and snooze fields take digits only, so that typed letters never reach config.ini.
QLineEdit* CreateNumberField(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* field = Place(new QLineEdit(parent), name, geometry);
    // The pattern allows up to four digits or nothing, so at most 9999 can be typed. The empty
    // text is allowed so that a blank field can mean the default.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), field));
    return field;
}

// A blank text stands for the setting's default rather than being stored blank.
QString TextOrDefault(const QString& text, TextSetting setting) {
    // Trims first: "  " becomes the setting's fallback, and " 30 " is stored as "30".
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QString::fromUtf8(setting.fallback) : trimmed;
}

// The bindings of the kinds of control the pages show a setting in.
TSettingBinding CheckBoxBinding(QCheckBox* box, BoolSetting setting) {
    // Each binding pairs the setting key and its controls with a load function and a save
    // function. Load() and Save() run them in the order Bind received them.
    return {setting.key,
            {box},
            [box, setting] { box->setChecked(ReadSetting(setting)); },
            [box, setting] { WriteSetting(setting, box->isChecked()); }};
}

// The box shows whether the autostart entry is there, whatever the setting says: a fresh
// install has the setting's default but no entry. OK writes both.
TSettingBinding AutorunBinding(QCheckBox* box) {
    // Save writes only the setting here. The autostart entry itself changes in TfmSettings::Save
    // after every binding has been written.
    return {SysConfig::AutoRun.key,
            {box},
            [box] { box->setChecked(Autorun::IsEnabled()); },
            [box] { WriteSetting(SysConfig::AutoRun, box->isChecked()); }};
}

// The chosen item's index is stored. A stored index outside the list chooses the setting's
// default, so OK never writes "no item".
TSettingBinding ListIndexBinding(QComboBox* box, IntSetting setting) {
    return {setting.key,
            {box},
            [box, setting] {
                const int index = ReadSetting(setting);
                // With four items and a stored 7, the fallback index is chosen instead. The
                // fallback itself is not range-checked.
                box->setCurrentIndex(index >= 0 && index < box->count() ? index : setting.fallback);
            },
            [box, setting] { WriteSetting(setting, box->currentIndex()); }};
}

// Radio buttons standing for the values 1, 2, 3, ... in their order; none checked stores 1. A
// stored value that no button stands for leaves the choice as it is.
TSettingBinding ChoiceBinding(const QList<QRadioButton*>& buttons, IntSetting setting) {
    return {setting.key,
            {buttons.begin(), buttons.end()},
            [buttons, setting] {
                // A stored 3 checks the third button. A stored 0 or 4 keeps the current choice,
                // which is the button checked at construction until something else is.
                const int value = ReadSetting(setting);
                if (value >= 1 && value <= buttons.size())
                    buttons[value - 1]->setChecked(true);
            },
            [buttons, setting] {
                // When no button is checked, 1 is saved. Otherwise the checked button's position
                // plus one is saved, so "Desktop only" saves 2.
                int value = 1;
                for (int index = 0; index < buttons.size(); ++index) {
                    if (buttons[index]->isChecked())
                        value = index + 1;
                }
                WriteSetting(setting, value);
            }};
}

TSettingBinding TextFieldBinding(QLineEdit* field, TextSetting setting) {
    return {setting.key,
            {field},
            [field, setting] { field->setText(ReadSetting(setting)); },
            [field, setting] { WriteSetting(setting, TextOrDefault(field->text(), setting)); }};
}

TSettingBinding FontFaceBinding(QFontComboBox* box, TextSetting setting) {
    // A blank face name saves the setting's fallback, as text fields do.
    return {setting.key,
            {box},
            [box, setting] { box->setCurrentText(ReadSetting(setting)); },
            [box, setting] { WriteSetting(setting, TextOrDefault(box->currentText(), setting)); }};
}

} // namespace

// The order matters. Tabs must exist before ShowPage(0) selects one. The pages' creation order
// fixes their indexes 0 to 2. Load comes last, so every binding has been made before it runs.
TfmSettings::TfmSettings(QWidget* parent)
    : TSkinnedDialog(QStringLiteral("fmSettings"), FormSize, QStringLiteral("settings_bg"), parent),
      FTabGroup(new TEKControl(this)) {
    setWindowTitle(QStringLiteral("Velmar Notes Settings"));
    CreateFrame();
    CreateTabs();
    CreateNotePage();
    CreateMiscellaneousPage();
    CreateReminderPage();
    ShowPage(0);
    Load();
}

void TfmSettings::CreateFrame() {
    // Minimise and close show their rest look on the background and a picture under the mouse.
    TEKButton* imgMin =
        TEKButton::CreateTitleButton(this, QStringLiteral("imgMin"), QStringLiteral("Minimize"),
                                     {384, 0, 46, 18}, {}, QStringLiteral("min_left"));
    connect(imgMin, &TEKButton::OnClick, this, &TfmSettings::showMinimized);
    TEKButton* imgClose =
        TEKButton::CreateTitleButton(this, QStringLiteral("imgClose"), QStringLiteral("Close"),
                                     {430, 0, 46, 18}, {}, QStringLiteral("close"));
    connect(imgClose, &TEKButton::OnClick, this, &TfmSettings::reject);
    TEKButton* help =
        CreateButton(QStringLiteral("Image3"), QStringLiteral("Help"), {360, 5, 18, 18},
                     QStringLiteral("set_help"), QStringLiteral("set_help"));
    help->setCursor(Qt::PointingHandCursor);
    help->setToolTip(QStringLiteral("Help"));
    // The dialog opens no help itself; it emits topic 5006 for whoever is connected.
    connect(help, &TEKButton::OnClick, this, [this] { emit HelpRequested(HelpTopic); });

    TEKButton* ok = CreateButton(QStringLiteral("ekbtnOK"), QStringLiteral("OK"),
                                 {266, 309, 88, 24}, QStringLiteral("ok"), QStringLiteral("ok_"));
    connect(ok, &TEKButton::OnClick, this, &TfmSettings::accept);
    TEKButton* cancel =
        CreateButton(QStringLiteral("ekbtnCancel"), QStringLiteral("Cancel"), {362, 309, 88, 24},
                     QStringLiteral("Cancel"), QStringLiteral("Cancel_"));
    connect(cancel, &TEKButton::OnClick, this, &TfmSettings::reject);
}

// Three picture tabs in a radio group, their captions laid over them. The captions let the
// mouse through, so hovering or pressing one is hovering or pressing its tab.
void TfmSettings::CreateTabs() {
    // One row per tab: button name, caption label name, caption text and left edge. The 148-pixel
    // buttons sit about 150 pixels apart.
    const struct {
        const char* button;
        const char* label;
        const char* caption;
        int left;
    } tabs[] = {{"ekbtnS1", "lblS1", "Default Note Settings", 20},
                {"ekbtnS2", "lblS2", "Miscellaneous", 170},
                {"ekbtnS3", "lbls3", "Reminder Settings", 319}};
    for (const auto& tab : tabs) {
        auto* button = new TEKButton(this);
        button->setObjectName(QString::fromLatin1(tab.button));
        button->setAccessibleName(QString::fromLatin1(tab.caption));
        button->SetBtnType(btThird);
        button->SetGroupControl(FTabGroup);
        button->SetPictures(QStringLiteral("btab"), QStringLiteral("btab2"),
                            QStringLiteral("btab3"));
        button->setGeometry(tab.left, 91, 148, 33);
        // The page index is the button count before appending, so tab i shows page i, matching the
        // order of the Create*Page calls.
        const int page = FTabButtons.size();
        connect(button, &TEKButton::OnClick, this, [this, page] { ShowPage(page); });
        FTabButtons.append(button);

        auto* label = new QLabel(QString::fromLatin1(tab.caption), this);
        label->setObjectName(QString::fromLatin1(tab.label));
        // The caption covers its button but starts 4 pixels lower.
        label->setGeometry(button->geometry().adjusted(0, 4, 0, 0));
        label->setAlignment(Qt::AlignCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, TabTextColor);
        label->setPalette(palette);
        // Mouse events pass through the caption to the tab button underneath, so clicks on the
        // text still switch pages.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

QWidget* TfmSettings::CreatePage(const QString& name) {
    auto* page = new QWidget(this);
    page->setObjectName(name);
    page->setGeometry(PageGeometry);
    FPages.append(page);
    return page;
}

void TfmSettings::CreateNotePage() {
    QWidget* page = CreatePage(QStringLiteral("nb1"));
    QGroupBox* note = CreateGroup(page, QStringLiteral("Velmar Note Settings"), {10, 6, 450, 96});
    auto* font = Place(new QFontComboBox(note), QStringLiteral("fbxFont"), {90, 24, 190, 22});
    CreateLabel(note, QStringLiteral("Font face:"), 14, 28, font);
    font->lineEdit()->setAccessibleName(QStringLiteral("Font face"));
    font->setInsertPolicy(QComboBox::NoInsert);
    Bind(FontFaceBinding(font, SysConfig::FontName));
    auto* size = Place(new QComboBox(note), QStringLiteral("cbxFontsize"), {360, 24, 70, 22});
    CreateLabel(note, QStringLiteral("Font size:"), 296, 28, size);
    size->addItems(FontSizeList());
    // The list index is stored, not the size text, so the stored value depends on the order of
    // FontSizeList.
    Bind(ListIndexBinding(size, SysConfig::FontSize));

    CreateLabel(note, QStringLiteral("Note color:"), 14, 64);
    FPnlC = Place(new QLabel(note), QStringLiteral("pnlC"), {90, 60, 68, 22});
    FPnlCL = Place(new QLabel(note), QStringLiteral("pnlCL"), {158, 60, 68, 22});
    for (QLabel* swatch : {FPnlC, FPnlCL}) {
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::Box);
        swatch->setCursor(Qt::PointingHandCursor);
        // The filter sends a press on either swatch to eventFilter, which opens the colour menu.
        swatch->installEventFilter(this);
    }
    FPopNcolor = new TSwatchMenu(this);
    FPopNcolor->setObjectName(QStringLiteral("popNcolor"));
    for (const int color : NoteColorTable)
        FPopNcolor->AddSwatch(color, ColorOfValue(color), ColorOfValue(LightenColor(color)));
    // A chosen swatch goes through SetColor, which sets FColor. OK writes that FColor.
    connect(FPopNcolor, &TSwatchMenu::SwatchChosen, this, &TfmSettings::SetColor);
    // The colour lives in FColor, not in a control, so this binding is written inline around
    // SetColor.
    Bind({SysConfig::NoteColor.key,
          {FPnlC, FPnlCL},
          [this] { SetColor(ReadSetting(SysConfig::NoteColor)); },
          [this] { WriteSetting(SysConfig::NoteColor, FColor); }});

    QGroupBox* kind =
        CreateGroup(page, QStringLiteral("Default Note Selection"), {10, 108, 450, 62});
    auto* noteType = Place(new QComboBox(kind), QStringLiteral("cbxNoteType"), {90, 26, 190, 22});
    CreateLabel(kind, QStringLiteral("Default note:"), 14, 30, noteType);
    // The item index is what gets stored, so these four items must stay in this order.
    noteType->addItems({QStringLiteral("Default "), QStringLiteral("Date/Time Note"),
                        QStringLiteral("Always On Top Note"),
                        QStringLiteral("Random Colors Note")});
    Bind(ListIndexBinding(noteType, SysConfig::DefautNoteType));
}

void TfmSettings::CreateMiscellaneousPage() {
    QWidget* page = CreatePage(QStringLiteral("nb2"));
    QGroupBox* display = CreateGroup(page, QStringLiteral("Notepad Display"), {10, 6, 450, 100});
    auto* both = Place(
        new QRadioButton(QStringLiteral("Both desktop and taskbar notification area"), display),
        QStringLiteral("rdbtnBouth"), {16, 22, 420, 20});
    auto* desktop = Place(new QRadioButton(QStringLiteral("Desktop only"), display),
                          QStringLiteral("rdbtnDesktop"), {16, 46, 420, 20});
    auto* taskbar = Place(new QRadioButton(QStringLiteral("Taskbar notification only"), display),
                          QStringLiteral("rdbtnTaskbar"), {16, 70, 420, 20});
    // Checked before Load, so a stored value no button stands for shows the first choice.
    both->setChecked(true);
    Bind(ChoiceBinding({both, desktop, taskbar}, SysConfig::NotepadDisply));

    QGroupBox* application =
        CreateGroup(page, QStringLiteral("Application Settings"), {10, 112, 450, 58});
    Bind(AutorunBinding(Place(
        new QCheckBox(QStringLiteral("Automatically run Velmar Notes when I log on."), application),
        QStringLiteral("rdbtnAutoRun"), {16, 26, 420, 20})));
}

void TfmSettings::CreateReminderPage() {
    QWidget* page = CreatePage(QStringLiteral("nb3"));
    QGroupBox* group =
        CreateGroup(page, QStringLiteral("Reminder Notification"), {10, 6, 450, 164});
    Bind(CheckBoxBinding(Place(new QCheckBox(QStringLiteral("Play sounds "), group),
                               QStringLiteral("ckbxPlay"), {16, 24, 300, 20}),
                         SysConfig::ReminderIsPlaySound));

    FCbxSound = Place(new QComboBox(group), QStringLiteral("cbxSound"), {130, 54, 170, 22});
    CreateLabel(group, QStringLiteral("Reminder sound: "), 16, 58, FCbxSound);
    // The file name shown in the box is stored. ListSounds makes sure the stored name is in the
    // list.
    Bind({SysConfig::ReminderSount.key,
          {FCbxSound},
          [this] { ListSounds(ReadSetting(SysConfig::ReminderSount)); },
          [this] { WriteSetting(SysConfig::ReminderSount, FCbxSound->currentText()); }});
    auto* browse = Place(new QPushButton(QStringLiteral("Browse for Sound..."), group),
                         QStringLiteral("btnSelectSound"), {308, 53, 128, 24});
    // Enter means OK everywhere in the dialog, not this button.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &TfmSettings::btnSelectSoundClick);

    Bind(CheckBoxBinding(Place(new QCheckBox(QStringLiteral("Repeat sound every "), group),
                               QStringLiteral("cbxRepeatSd"), {16, 92, 140, 20}),
                         SysConfig::IsRepeatSound));
    // The scheduler reads this field as seconds. Its range is checked in NumbersInRange, not here.
    FEdtRepeat = CreateNumberField(group, QStringLiteral("edtRepeat"), {160, 90, 50, 22});
    FEdtRepeat->setAccessibleName(QStringLiteral("Repeat sound every, seconds"));
    Bind(TextFieldBinding(FEdtRepeat, SysConfig::RepeatTime));
    // The reminder scheduler counts this period in seconds.
    CreateLabel(group, QStringLiteral("seconds"), 218, 94);

    FEdtSnooze = CreateNumberField(group, QStringLiteral("edtSnooze"), {160, 124, 50, 22});
    CreateLabel(group, QStringLiteral("Default snooze for:"), 16, 128, FEdtSnooze);
    FEdtSnooze->setAccessibleName(QStringLiteral("Default snooze for, minutes"));
    // Minutes, 1 to 1440, blank meaning the default.
    Bind(TextFieldBinding(FEdtSnooze, SysConfig::Snoozefor));
    CreateLabel(group, QStringLiteral("minutes"), 218, 128);
}

// Shows only the page at `page` and marks its tab in the radio group. `page` must be 0 to 2,
// because FTabButtons is indexed directly.
void TfmSettings::ShowPage(int page) {
    for (int index = 0; index < FPages.size(); ++index)
        FPages[index]->setVisible(index == page);
    FTabGroup->SelectButton(FTabButtons[page]);
}

void TfmSettings::showEvent(QShowEvent* event) {
    // Each showing starts on the first page with the stored values, so edits left in a cancelled
    // session are discarded.
    ShowPage(0);
    Load();
    TSkinnedDialog::showEvent(event);
}

void TfmSettings::Bind(TSettingBinding binding) {
    FBindings.push_back(std::move(binding));
}

void TfmSettings::Load() {
    for (const TSettingBinding& binding : FBindings)
        binding.Load();
}

// The .wav files of the program's folders, with `current` chosen. A current sound whose file
// is missing stays in the list, so that OK keeps it rather than storing another sound.
void TfmSettings::ListSounds(const QString& current) {
    // With a.wav and b.wav on disk and a current "c.wav", the list is a, b, c with c chosen. An
    // empty current is not added; indexOf then gives -1 and no item is chosen.
    QStringList names = ProgramFolders::FileNames(QStringLiteral("*.wav"));
    if (!current.isEmpty() && !names.contains(current))
        names.append(current);
    FCbxSound->clear();
    FCbxSound->addItems(names);
    FCbxSound->setCurrentIndex(names.indexOf(current));
}

void TfmSettings::SetColor(int color) {
    FColor = color;
    // The plain colour goes in the first swatch and its lightened shade in the second, the same
    // pair the menu shows.
    const std::pair<QLabel*, int> swatches[] = {{FPnlC, color}, {FPnlCL, LightenColor(color)}};
    for (const auto& [swatch, shade] : swatches) {
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, ColorOfValue(shade));
        swatch->setPalette(palette);
    }
}

bool TfmSettings::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == FPnlC || watched == FPnlCL) && event->type() == QEvent::MouseButtonPress) {
        // A press on either swatch opens the menu under the first swatch's lower-left corner.
        // Returning true stops the press from going any further.
        FPopNcolor->popup(FPnlC->mapToGlobal(QPoint(0, FPnlC->height())));
        return true;
    }
    return TSkinnedDialog::eventFilter(watched, event);
}

// A write that fails is shown by the error handler and leaves the dialog open.
void TfmSettings::accept() {
    RunGuarded([this] { Save(); });
}

void TfmSettings::Save() {
    // The range check comes before any write, so a refused number leaves every setting as it was
    // and keeps the dialog open.
    if (!NumbersInRange())
        return;
    for (const TSettingBinding& binding : FBindings)
        binding.Save();

    // Applied once everything is written, so a failed write changes nothing on screen either.
    emit NotepadDisplayChanged(ReadSetting(SysConfig::NotepadDisply));
    if (ReadSetting(SysConfig::AutoRun))
        Autorun::EnableAutorun();
    else
        Autorun::DisableAutorun();
    // Sent only after every write and the autostart change have succeeded; a failure further up
    // skips it.
    emit SettingsSaved();
    TSkinnedDialog::accept();
}

// An empty field stands for its default; a number out of range is refused, not replaced.
bool TfmSettings::NumbersInRange() {
    struct Range {
        QLineEdit* field;
        const char* label;
        const char* unit;
        int highest;
    };
    for (const Range& range :
         {Range{FEdtRepeat, "Repeat sound every", "seconds", MaxRepeatSeconds},
          Range{FEdtSnooze, "Default snooze for", "minutes", MaxSnoozeMinutes}}) {
        const QString text = range.field->text().trimmed();
        // toInt gives 0 for text it cannot read. The validator allows digits only, so "0" or
        // "0000" gives 0 and is refused.
        const int value = text.toInt();
        // Blank passes, and TextOrDefault stores the default for it. "3601" seconds and "1441"
        // minutes are refused; "90" minutes passes.
        if (text.isEmpty() || (value >= 1 && value <= range.highest))
            continue;
        // Switches to the reminder page first, so the field that gets focus and selection is
        // visible.
        ShowPage(ReminderPage);
        range.field->setFocus();
        range.field->selectAll();
        // For example: "Repeat sound every" takes a whole number of seconds from 1 to 3600.
        ShowError(QStringLiteral("\"%1\" takes a whole number of %2 from 1 to %3.")
                      .arg(QString::fromLatin1(range.label), QString::fromLatin1(range.unit))
                      .arg(range.highest));
        return false;
    }
    return true;
}

// The chosen sound is copied into the data folder, so it stays playable wherever it came from.
void TfmSettings::btnSelectSoundClick() {
    const QString path =
        FileChooser::ChooseOpenFile(this, QStringLiteral("Browse for Sound"),
                                    VelmarPaths::DataFolder(), QStringLiteral("wav file (*.wav)"));
    // An empty path means the chooser was closed without choosing a file.
    if (path.isEmpty())
        return;
    // Only the copied file's name is listed and chosen. An empty name leaves the list as it was.
    const QString name = ProgramFolders::CopyIntoDataFolder(path);
    if (!name.isEmpty())
        ListSounds(name);
}
