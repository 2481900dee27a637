// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMemoboardSettings.h"

#include "EKButton.h"
#include "frmMemoboardData.h"
#include "untBoardName.h"
#include "untMemoboardBackground.h"
#include "untNoteColors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

// These are eighteen colour values, laid out by CreateSwatches as two rows of nine. Each value is
// painted through ColorFromValue and is stored unchanged on the preview panel when chosen.
const std::array<int, 18> TfmMemoboardSettings::SwatchColors = {
    8421631, 8454143, 16744448, 8454016, 16744703, 4227327, 4210816, 4194432, 16711808,
    255,     65535,   12615680, 65408,   16711935, 16512,   128,     8388736, 8388672};

namespace {

// Both pages start at PageTop. The page buttons sit 33 pixels above it and the help button 26
// above.
constexpr int PageTop = 76;
constexpr int HelpContext = 50011;
// Both pages share this rectangle, and ShowPage keeps only one of them visible.
const QRect PageRect(12, PageTop, 464, 356);

// A swatch: a coloured square that copies its colour into the page's preview when clicked.
class TSwatch : public QWidget {
public:
    // The callback receives the stored integer, not the palette colour, so the panel keeps exactly
    // the table entry.
    TSwatch(int color, QWidget* parent, std::function<void(int)> chosen)
        : QWidget(parent), FChosen(std::move(chosen)), FColor(color) {
        setObjectName(QStringLiteral("swatch%1").arg(color));
        setFixedSize(22, 22);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, ColorFromValue(color));
        setPalette(colours);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Only a left press chooses, and it does so on press rather than release.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            FChosen(FColor);
    }

private:
    std::function<void(int)> FChosen;
    int FColor;
};

QLineEdit* NamedEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QGroupBox* NameGroup(QWidget* page, const QString& title, const QString& caption, QLineEdit* edit) {
    auto* group = new QGroupBox(title, page);
    // The group has a fixed place. The row layout gives the edit a stretch of 1, so it takes the
    // width the label leaves.
    group->setGeometry(8, 8, 448, 64);
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(caption, group));
    row->addWidget(edit, 1);
    return group;
}

} // namespace

TfmMemoboardSettings::TfmMemoboardSettings(QWidget* parent)
    : TSkinnedDialog(QStringLiteral("fmMemoboardSettings"), {FormWidth, FormHeight},
                     QStringLiteral("mbsettings_bg"), parent),
      FPageGroup(new TEKControl(this)), FEkbtnS1(new TEKButton(this)),
      FEkbtnS2(new TEKButton(this)) {
    setWindowTitle(QStringLiteral("Memoboard/Tab Settings"));
    // Each entry pairs a button with its object name and its caption. The caption serves as both
    // the accessible name and the visible label.
    const std::pair<TEKButton*, std::pair<const char*, const char*>> pageButtons[] = {
        {FEkbtnS1, {"ekbtnS1", "Memoboard Settings"}}, {FEkbtnS2, {"ekbtnS2", "Tab Settings"}}};
    int left = 12;
    for (const auto& [button, names] : pageButtons) {
        button->setObjectName(QString::fromLatin1(names.first));
        button->setAccessibleName(QString::fromLatin1(names.second));
        button->SetBtnType(btThird);
        button->SetPictures(QStringLiteral("btab"), QStringLiteral("btab2"),
                            QStringLiteral("btab3"));
        // Both buttons share FPageGroup, so selecting one through it shows the other as
        // unselected.
        button->SetGroupControl(FPageGroup);
        button->setGeometry(left, PageTop - 33, 148, 33);
        auto* label = new QLabel(QString::fromLatin1(names.second), button);
        label->setGeometry(button->rect());
        label->setAlignment(Qt::AlignCenter);
        // The label covers the whole button, and it lets mouse events through so that clicks still
        // reach the button.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The buttons are 148 pixels wide and step 150, which leaves a 2-pixel gap. The first
        // spans 12 to 160 and the second starts at 162.
        left += 150;
    }
    connect(FEkbtnS1, &TEKButton::OnClick, this, [this] { ShowPage(1); });
    connect(FEkbtnS2, &TEKButton::OnClick, this, [this] { ShowPage(2); });

    // Both pages are built here. CreateTabPage hides its own page, so page 1 shows until Load
    // calls ShowPage.
    FNb1 = CreateMemoboardPage();
    FNb2 = CreateTabPage();

    TEKButton* help = CreateButton(QStringLiteral("Image2"), QStringLiteral("Help"),
                                   {FormWidth - 36, PageTop - 26, 18, 18},
                                   QStringLiteral("set_help"), QStringLiteral("set_help"));
    help->setCursor(Qt::PointingHandCursor);
    connect(help, &TEKButton::OnClick, this, [this] { emit HelpRequested(HelpContext); });
    // Its help goes where the memoboard window's own help goes: the main window answers the
    // memoboards' shared object.
    connect(this, &TfmMemoboardSettings::HelpRequested, &TfmMemoboardData::Instance(),
            &TfmMemoboardData::HelpRequested);
    TEKButton* ok = CreateButton(QStringLiteral("ekbtnOK"), QStringLiteral("OK"),
                                 {292, 446, 88, 24}, QStringLiteral("ok"), QStringLiteral("ok_"));
    TEKButton* cancel =
        CreateButton(QStringLiteral("ekbtnCancel"), QStringLiteral("Cancel"), {388, 446, 88, 24},
                     QStringLiteral("Cancel"), QStringLiteral("Cancel_"));
    // The close button sits 8 pixels in from the right edge, and the minimise button sits just
    // left of it.
    TEKButton* close = CreateCloseButton(FormWidth - 46 - 8);
    TEKButton* minimise = CreateButton(QStringLiteral("imgMin"), QStringLiteral("Minimize"),
                                       {FormWidth - 2 * 46 - 10, 0, 46, 18},
                                       QStringLiteral("min_left_"), QStringLiteral("min_left"));
    connect(ok, &TEKButton::OnClick, this, &TfmMemoboardSettings::ekbtnOKClick);
    // Cancel and close both reject, so Edit returns false and leaves the caller's values
    // untouched.
    connect(cancel, &TEKButton::OnClick, this, &QDialog::reject);
    connect(close, &TEKButton::OnClick, this, &QDialog::reject);
    connect(minimise, &TEKButton::OnClick, this, &QWidget::showMinimized);
}

QWidget* TfmMemoboardSettings::CreateSwatches(QWidget* parent, QWidget* preview) {
    auto* grid = new QWidget(parent);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // Entry i goes to row i/9 and column i%9; for example, entry 10 lands in row 1, column 1.
    for (std::size_t i = 0; i < SwatchColors.size(); ++i)
        layout->addWidget(new TSwatch(SwatchColors[i], grid,
                                      [preview](int color) { SetPanelColor(preview, color); }),
                          int(i / 9), int(i % 9));
    return grid;
}

QWidget* TfmMemoboardSettings::CreateMemoboardPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("nb1"));
    page->setGeometry(PageRect);
    FEdtMemoboardName = NamedEdit(page, "edtMemoboardName");
    NameGroup(page, QStringLiteral("Memoboard Name"), QStringLiteral("Memoboard Name"),
              FEdtMemoboardName);

    auto* colours = new QGroupBox(QStringLiteral("Select Background Color or Image"), page);
    colours->setGeometry(8, 80, 448, 180);
    FPnlMemoboard = new QWidget(colours);
    FPnlMemoboard->setObjectName(QStringLiteral("pnlMemoboard"));
    FPnlMemoboard->setGeometry(14, 28, 57, 56);
    FPnlMemoboard->setAutoFillBackground(true);
    CreateSwatches(colours, FPnlMemoboard)->setGeometry(84, 28, 226, 48);
    FImgBk = new QLabel(colours);
    FImgBk->setObjectName(QStringLiteral("imgBk"));
    FImgBk->setGeometry(14, 90, 130, 80);
    FImgBk->setScaledContents(true);
    FImgBk->setFrameShape(QFrame::Box);
    // Each entry is an object name, a caption and a handler. The buttons stack 27 pixels apart at
    // tops 92, 119 and 146.
    const std::tuple<const char*, const char*, void (TfmMemoboardSettings::*)()> buttons[] = {
        {"btnSelectImg", "Select Image", &TfmMemoboardSettings::btnSelectImgClick},
        {"btnClearImg", "Clear Image", &TfmMemoboardSettings::btnClearImgClick},
        {"btnResetImg", "Reset Default", &TfmMemoboardSettings::btnResetImgClick}};
    int top = 92;
    for (const auto& [name, caption, handler] : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(caption), colours);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(160, top, 110, 24);
        connect(button, &QPushButton::clicked, this, handler);
        top += 27;
    }

    auto* placement = new QGroupBox(QStringLiteral("Image Position"), page);
    placement->setGeometry(8, 268, 448, 56);
    auto* row = new QHBoxLayout(placement);
    FRbTopLeft = new QRadioButton(QStringLiteral("Top Left"), placement);
    FRbCenter = new QRadioButton(QStringLiteral("Center"), placement);
    FRbTile = new QRadioButton(QStringLiteral("Tile"), placement);
    FRbTopLeft->setObjectName(QStringLiteral("rbTopLeft"));
    FRbCenter->setObjectName(QStringLiteral("rbCenter"));
    FRbTile->setObjectName(QStringLiteral("rbTile"));
    // Tile is only the starting choice; Load sets all three radios.
    FRbTile->setChecked(true);
    for (QRadioButton* radio : {FRbTopLeft, FRbCenter, FRbTile})
        row->addWidget(radio);
    return page;
}

QWidget* TfmMemoboardSettings::CreateTabPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("nb2"));
    page->setGeometry(PageRect);
    FEdtTabName = NamedEdit(page, "edtTabName");
    NameGroup(page, QStringLiteral("Tab Name"), QStringLiteral("Tab Name"), FEdtTabName);
    auto* colours = new QGroupBox(QStringLiteral("Select Tab Background Color"), page);
    colours->setGeometry(8, 80, 448, 100);
    FPnlTab = new QWidget(colours);
    FPnlTab->setObjectName(QStringLiteral("pnlTab"));
    FPnlTab->setGeometry(14, 28, 57, 56);
    FPnlTab->setAutoFillBackground(true);
    CreateSwatches(colours, FPnlTab)->setGeometry(84, 28, 226, 48);
    page->hide();
    return page;
}

int TfmMemoboardSettings::PanelColor(const QWidget* panel) {
    // The value comes from the property that SetPanelColor sets, not from the palette. A panel
    // whose colour was never set answers 0.
    return panel->property("colorValue").toInt();
}

void TfmMemoboardSettings::SetPanelColor(QWidget* panel, int color) {
    panel->setProperty("colorValue", color);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, ColorFromValue(color));
    panel->setPalette(colours);
}

int TfmMemoboardSettings::CurrentPage() const {
    // isVisibleTo(this) gives the right answer even before exec() shows the dialog, because it
    // asks whether the page would show with the dialog.
    return FNb2->isVisibleTo(this) ? 2 : 1;
}

void TfmMemoboardSettings::ShowPage(int page) {
    // Any value other than 2 selects page 1.
    FPageGroup->SelectButton(page == 2 ? FEkbtnS2 : FEkbtnS1);
    FNb1->setVisible(page != 2);
    FNb2->setVisible(page == 2);
}

void TfmMemoboardSettings::ShowPreview(const QPixmap& picture) {
    FImgBk->setPixmap(picture);
}

void TfmMemoboardSettings::Load(const TMemoboardSettingsValues& values, int firstPage) {
    // Load fills the controls, exec lets the user change them, and Values reads them back; Edit
    // runs these three steps in that order.
    ShowPage(firstPage);
    FEdtMemoboardName->setText(values.MemoboardName);
    FEdtTabName->setText(values.TabName);
    SetPanelColor(FPnlMemoboard, values.PageColor);
    SetPanelColor(FPnlTab, values.TabColor);
    // FImageMode keeps the placement, where 0 means no picture. The image buttons change it, and
    // Values uses 0 to override whichever radio is checked.
    FImageMode = values.Placement;
    FBgimg = values.Bgimg;
    // Clearing FNewImage keeps a picture chosen in an earlier run of the same dialog from carrying
    // over.
    FNewImage.clear();
    // With placement 0 the preview is empty; otherwise the stored picture is loaded into it.
    ShowPreview(values.Placement == 0 ? QPixmap() : MemoboardBackground::Load(values.Bgimg));
    FRbTopLeft->setChecked(values.Placement == 1);
    FRbCenter->setChecked(values.Placement == 2);
    // Placement 0 checks Tile, so a picture chosen afterwards defaults to tiling.
    FRbTile->setChecked(values.Placement == 0 || values.Placement == 3);
}

TMemoboardSettingsValues TfmMemoboardSettings::Values() const {
    TMemoboardSettingsValues values;
    values.MemoboardName = FEdtMemoboardName->text();
    values.TabName = FEdtTabName->text();
    values.PageColor = PanelColor(FPnlMemoboard);
    values.TabColor = PanelColor(FPnlTab);
    // The radios give 1, 2 or 3, with Tile as the fallback when neither of the others is checked.
    // A mode of 0 then forces 0; for example, Center checked after Clear Image yields 0, not 2.
    values.Placement = FRbTopLeft->isChecked() ? 1 : FRbCenter->isChecked() ? 2 : 3;
    if (FImageMode == 0)
        values.Placement = 0;
    // Bgimg is the path Load received, emptied by Reset Default; NewImage is the file chosen in
    // this run.
    values.Bgimg = FBgimg;
    values.NewImage = FNewImage;
    return values;
}

bool TfmMemoboardSettings::Edit(TMemoboardSettingsValues& values, int firstPage) {
    Load(values, firstPage);
    // On cancel, the caller's values stay as they were.
    if (exec() != QDialog::Accepted)
        return false;
    values = Values();
    return true;
}

void TfmMemoboardSettings::btnSelectImgClick() {
    const QString chosen = MemoboardBackground::ChoosePicture(this);
    // Cancelling the picture chooser changes nothing.
    if (chosen.isEmpty())
        return;
    FNewImage = chosen;
    ShowPreview(MemoboardBackground::Load(chosen));
    // Choosing a picture sets a non-zero mode, so Values keeps the placement the radios give.
    FImageMode = 3;
}

void TfmMemoboardSettings::btnClearImgClick() {
    ShowPreview({});
    // Only the mode changes here. FBgimg and FNewImage stay, but a mode of 0 makes Values report
    // no picture.
    FImageMode = 0;
}

void TfmMemoboardSettings::btnResetImgClick() {
    // The built-in picture is what the page shows after OK, not a picture chosen before.
    ShowPreview(MemoboardBackground::Default());
    // Empty Bgimg and NewImage together with a non-zero mode is how Values reports the built-in
    // picture.
    FBgimg.clear();
    FNewImage.clear();
    FImageMode = 3;
}

void TfmMemoboardSettings::ekbtnOKClick() {
    // OK goes through the overridden accept, so the name checks run.
    accept();
}

void TfmMemoboardSettings::accept() {
    // The names are checked in order. When one fails, the page holding its edit is shown and the
    // dialog stays open.
    if (!HasName(*FEdtMemoboardName, QStringLiteral("memoboard"))) {
        ShowPage(1);
        return;
    }
    if (!HasName(*FEdtTabName, QStringLiteral("tab"))) {
        ShowPage(2);
        return;
    }
    TSkinnedDialog::accept();
}
