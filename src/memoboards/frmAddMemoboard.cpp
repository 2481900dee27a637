// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAddMemoboard.h"

#include "EKButton.h"
#include "untBoardName.h"
#include "untErrorBoundary.h"

#include <QLabel>
#include <QLineEdit>

// Lays the dialog out at fixed pixel positions on its 399 x 147 skin. The close button's argument,
// 399 - 46 - 8 = 345, uses the same arithmetic as the memoboard window's own close button, which
// is 46 wide and sits 8 pixels from the right edge.
TfmAddMemoboard::TfmAddMemoboard(QWidget* parent)
    : TSkinnedDialog(QStringLiteral("fmAddMemoboard"), {FormWidth, FormHeight},
                     QStringLiteral("addmemo_bg"), parent),
      FEdtMemoboard(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Add Memoboard"));
    auto* label = new QLabel(QStringLiteral("Memoboard Name :"), this);
    label->setObjectName(QStringLiteral("lblName"));
    label->setGeometry(25, 42, 200, 16);
    FEdtMemoboard->setObjectName(QStringLiteral("edtMemoboard"));
    FEdtMemoboard->setGeometry(25, 62, 348, 22);
    TEKButton* ok = CreateButton(QStringLiteral("ekbtnOK"), QStringLiteral("OK"),
                                 {189, 111, 88, 24}, QStringLiteral("ok"), QStringLiteral("ok_"));
    TEKButton* cancel =
        CreateButton(QStringLiteral("ekbtnCancel"), QStringLiteral("Cancel"), {285, 111, 88, 24},
                     QStringLiteral("Cancel"), QStringLiteral("Cancel_"));
    TEKButton* close = CreateCloseButton(FormWidth - 46 - 8);
    connect(ok, &TEKButton::OnClick, this, &TfmAddMemoboard::accept);
    // Cancel and the close button both reject, so no memoboard is created and this showing does
    // not set Created().
    connect(cancel, &TEKButton::OnClick, this, &TfmAddMemoboard::reject);
    connect(close, &TEKButton::OnClick, this, &TfmAddMemoboard::reject);
}

// Each showing starts with an empty name and the caret in the field, so a reused dialog never
// offers the previous name.
void TfmAddMemoboard::showEvent(QShowEvent* event) {
    FEdtMemoboard->clear();
    FEdtMemoboard->setFocus();
    TSkinnedDialog::showEvent(event);
}

void TfmAddMemoboard::accept() {
    // Returning before the base accept() keeps the dialog open for another try.
    if (!HasName(*FEdtMemoboard, QStringLiteral("memoboard")))
        return;
    // Created() hands the caller whatever AddMemoboard returned here, once the dialog has been
    // accepted.
    RunGuarded([this] { FCreated = MemoboardDB::AddMemoboard(FEdtMemoboard->text()); });
    TSkinnedDialog::accept();
}
