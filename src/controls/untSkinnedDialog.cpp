// SPDX-License-Identifier: GPL-3.0-or-later
#include "untSkinnedDialog.h"

#include "EKButton.h"
#include "untScreenPlace.h"
#include "untSkinImage.h"
#include "untWindowDrag.h"
#include "untWindowShape.h"

#include <QFont>
#include <QKeyEvent>

namespace {
constexpr int CornerDiameter = 9;
constexpr int TitleHeight = 28;
} // namespace

TSkinnedDialog::TSkinnedDialog(const QString& name, const QSize& size, const QString& background,
                               QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(name);
    setFixedSize(size);
    // The mask is computed once from the size. Because the size is fixed just above, the mask
    // always matches the window.
    setMask(RoundedRegion(size, CornerDiameter));
    // The Tahoma 8-point font is set on the dialog, so child widgets inherit it unless they set
    // their own.
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);

    auto* imgBG = new TSkinImage(this);
    imgBG->setObjectName(QStringLiteral("imgBG"));
    // The background covers the whole dialog and is lowered beneath every sibling, so controls
    // stay visible over it.
    imgBG->setGeometry(rect());
    imgBG->LoadPicture(background);
    imgBG->lower();

    auto* imgTitle = new TSkinImage(this);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    // The title strip runs the full width and is 28 pixels high. It is made here, before any
    // button a subclass adds, so buttons later laid on the strip sit above it and take their own
    // clicks.
    imgTitle->setGeometry(0, 0, size.width(), TitleHeight);
    new WindowDragHelper(imgTitle, this);
}

TEKButton* TSkinnedDialog::CreateButton(const QString& name, const QString& caption,
                                        const QRect& geometry, const QString& pic,
                                        const QString& picHover) {
    return TEKButton::CreateDialogButton(this, name, caption, geometry, pic, picHover);
}

TEKButton* TSkinnedDialog::CreateCloseButton(int left) {
    // The close button is 46×18 at the top of the title strip. Its left edge comes from the
    // caller.
    return TEKButton::CreateTitleButton(this, QStringLiteral("ekbtnClose"), QStringLiteral("Close"),
                                        {left, 0, 46, 18}, QStringLiteral("close_left_"),
                                        QStringLiteral("close_left"));
}

void TSkinnedDialog::showEvent(QShowEvent* event) {
    // The dialog is centred before QDialog's showEvent runs, and again on every show, so it never
    // reappears where it was dragged.
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TSkinnedDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter accepts the dialog only with no modifier, or with just the keypad modifier that the
    // keypad's Enter key carries. Shift+Enter and other combinations fall through to QDialog.
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        accept();
        return;
    }
    // Escape and every other key go to QDialog, which rejects the dialog on Escape.
    QDialog::keyPressEvent(event);
}
