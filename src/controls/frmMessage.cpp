// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMessage.h"

#include "EKButton.h"
#include "untScreenPlace.h"
#include "untSkinImage.h"
#include "untWindowDrag.h"
#include "untWindowShape.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <optional>

namespace {

// The dialog has a fixed size, and the rounded mask at 798 is cut from this same size.
constexpr QSize FormSize(403, 150);
constexpr int CornerDiameter = 9;
constexpr int OKLeft = 201;
// When Cancel is hidden, OK moves to Cancel's left, so a single button sits at the right.
constexpr int CancelLeft = 298;
constexpr int ButtonTop = 112;
constexpr int MessageLeft = 23;
constexpr int MessageWidth = 363;
constexpr int CheckTextWidth = 345;
// The same colour as a TEKButton's default frame.
const QColor CaptionColor(70, 98, 106);

struct TestAnswer {
    int result;
    bool ticked;
};
// Shared by every TfmMessage: the next exec of any of them takes it and clears it.
std::optional<TestAnswer> NextTestAnswer;

QFont TahomaPixels(int pixels) {
    // A pixel size, so the text keeps its place in the fixed layout whatever the screen's DPI.
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    return font;
}

// lblMes's top: two lines start higher, and higher still above the check-box row.
int MessageTop(int lineCount, bool showCheckBox) {
    // For example, one or three lines give 62, two lines with the check box give 50, and two lines
    // without it give 54.
    if (lineCount != 2)
        return 62;
    return showCheckBox ? 50 : 54;
}

} // namespace

TfmMessage::TfmMessage(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FImgBG(new TSkinImage(this)), FImgTitle(new TSkinImage(this)), FLblCaption(new QLabel(this)),
      FLblMes(new QLabel(this)), FCbx(new QCheckBox(this)), FLblCbx(new QLabel(this)),
      FEkbtnOK(CreateButton(QStringLiteral("ekbtnOK"), QStringLiteral("OK"),
                            {OKLeft, ButtonTop, 88, 24}, QStringLiteral("ok"),
                            QStringLiteral("ok_"))),
      FEkbtnCancel(CreateButton(QStringLiteral("ekbtnCancel"), QStringLiteral("Cancel"),
                                {CancelLeft, ButtonTop, 88, 24}, QStringLiteral("Cancel"),
                                QStringLiteral("Cancel_"))),
      FEkbtnClose(TEKButton::CreateTitleButton(
          this, QStringLiteral("ekbtnClose"), QStringLiteral("Close"), {340, 0, 46, 18},
          QStringLiteral("close_left_"), QStringLiteral("close_left"))) {
    setObjectName(QStringLiteral("fmMessage"));
    setFixedSize(FormSize);
    setMask(RoundedRegion(FormSize, CornerDiameter));

    FImgBG->setObjectName(QStringLiteral("imgBG"));
    FImgBG->setGeometry(rect());
    FImgBG->LoadPicture(QStringLiteral("msg_bg"));
    // Lowered so the background stays under every other child.
    FImgBG->lower();

    FImgTitle->setObjectName(QStringLiteral("imgTitle"));
    FImgTitle->setGeometry(0, 1, FormSize.width(), 27);
    new WindowDragHelper(FImgTitle, this);

    FLblCaption->setObjectName(QStringLiteral("lblCaption"));
    FLblCaption->setFont(TahomaPixels(13));
    FLblCaption->move(40, 8);
    // The title lies on the drag strip: let presses on it reach the strip.
    FLblCaption->setAttribute(Qt::WA_TransparentForMouseEvents);

    FLblMes->setObjectName(QStringLiteral("lblMes"));
    FLblMes->setFont(TahomaPixels(12));
    // Word wrap is needed for heightForWidth at 895 to give the wrapped height.
    FLblMes->setWordWrap(true);

    FCbx->setObjectName(QStringLiteral("cbx"));
    FCbx->move(23, 81);
    // The check box has no text of its own; lblcbx beside it carries the text.
    FCbx->resize(FCbx->sizeHint());
    FLblCbx->setObjectName(QStringLiteral("lblcbx"));
    FLblCbx->setFont(TahomaPixels(12));
    FLblCbx->setAutoFillBackground(true);
    QPalette white = FLblCbx->palette();
    white.setColor(QPalette::Window, Qt::white);
    FLblCbx->setPalette(white);
    FLblCbx->move(41, 82);
    // The filter lets a click on the label toggle the box.
    FLblCbx->installEventFilter(this);
    // Framed as default; Enter answers it through keyPressEvent.
    FEkbtnOK->SetDefault(true);
    // The close button is out of the Tab order, so Tab cycles the check box, OK and Cancel.
    setTabOrder(FCbx, FEkbtnOK);
    setTabOrder(FEkbtnOK, FEkbtnCancel);

    connect(FEkbtnOK, &TEKButton::OnClick, this, &TfmMessage::ekbtnOKClick);
    connect(FEkbtnCancel, &TEKButton::OnClick, this, &TfmMessage::ekbtnCancelClick);
    connect(FEkbtnClose, &TEKButton::OnClick, this, &TfmMessage::ekbtnCancelClick);
}

TEKButton* TfmMessage::CreateButton(const QString& name, const QString& caption,
                                    const QRect& geometry, const QString& pic,
                                    const QString& picHover) {
    return TEKButton::CreateDialogButton(this, name, caption, geometry, pic, picHover);
}

// The setters only store their values; FormShow lays them out when exec shows the dialog.
int TfmMessage::Show(const QString& title, const QString& message, bool withCancel, int lines) {
    SetTitle(title);
    SetMessage(message);
    SetShowCancel(withCancel);
    SetLineCount(lines);
    return exec();
}

int TfmMessage::exec() {
    // A queued test answer runs FormShow and FormHide without showing the dialog or entering an
    // event loop, so the layout and the check-box reset happen as in a real run; the tick is set
    // after FormShow, so the caller can read it afterwards.
    if (NextTestAnswer) {
        const TestAnswer answer = *NextTestAnswer;
        NextTestAnswer.reset();
        FormShow();
        FCbx->setChecked(answer.ticked);
        FormHide();
        setResult(answer.result);
        return answer.result;
    }
    return QDialog::exec();
}

void TfmMessage::SetNextAnswerForTest(int result, bool checkBoxTicked) {
    // One answer only: a second call before exec replaces the first.
    NextTestAnswer = TestAnswer{result, checkBoxTicked};
}

void TfmMessage::reject() {
    // Escape reaches here through QDialog and answers ResultCancel instead of QDialog's Rejected.
    done(ResultCancel);
}

void TfmMessage::showEvent(QShowEvent* event) {
    // The dialog is laid out and centred before it becomes visible.
    FormShow();
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfmMessage::hideEvent(QHideEvent* event) {
    // Clearing the check-box flag means the next Show hides the box unless the caller asks for it
    // again.
    FormHide();
    QDialog::hideEvent(event);
}

void TfmMessage::FormShow() {
    setWindowTitle(FTitle);
    FLblCaption->setText(FTitle);
    QPalette caption = FLblCaption->palette();
    caption.setColor(QPalette::WindowText, CaptionColor);
    FLblCaption->setPalette(caption);
    FLblCaption->adjustSize();

    FLblMes->setText(FMessage);
    const int top = MessageTop(FLineCount, FShowCheckBox);
    // The height comes from heightForWidth, so every wrapped line of the message fits.
    FLblMes->setGeometry(MessageLeft, top, MessageWidth, FLblMes->heightForWidth(MessageWidth));

    FLblCbx->resize(CheckTextWidth, FLblCbx->sizeHint().height());
    FCbx->setVisible(FShowCheckBox);
    // The box has no text, so assistive technology reads the label's text instead.
    FCbx->setAccessibleName(FLblCbx->text());
    FLblCbx->setVisible(FShowCheckBox);

    FEkbtnOK->move(FShowCancel ? OKLeft : CancelLeft, ButtonTop);
    FEkbtnCancel->setVisible(FShowCancel);
    // OK takes the focus, so Space presses it as well as Enter.
    FEkbtnOK->setFocus();
}

void TfmMessage::FormHide() {
    FShowCheckBox = false;
}

void TfmMessage::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, which is allowed; Enter with any other modifier goes to
    // QDialog.
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        ekbtnOKClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfmMessage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FLblCbx && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            FLblCbx->rect().contains(mouse->position().toPoint())) {
            FCbx->toggle();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfmMessage::ekbtnOKClick() {
    done(ResultOK);
}

// Cancel and the close button answer alike.
void TfmMessage::ekbtnCancelClick() {
    done(ResultCancel);
}
