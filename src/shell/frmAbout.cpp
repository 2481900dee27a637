// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAbout.h"

#include "untAppIcon.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Each label is created as a child of parent, which owns and deletes it; the object name lets the
// label be found by name with findChild.
QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}
} // namespace

QString TfmAbout::VersionText() {
    // VELMAR_VERSION must expand to a string literal, since it is joined to "Version " at compile
    // time before QStringLiteral sees it.
    return QStringLiteral("Version " VELMAR_VERSION);
}

QString TfmAbout::LicenceText() {
    return QStringLiteral("Free software under the GNU General Public License, version 3 or later\n"
                          "(GPL-3.0-or-later), with no warranty.");
}

TfmAbout::TfmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(QStringLiteral("About Velmar Notes"));

    // The label has no text; it shows only the application icon, drawn at 64 px.
    auto* icon = NamedLabel("imgIcon", {}, this);
    icon->setPixmap(AppIconPixmap(64));
    auto* name = NamedLabel("lblName", QStringLiteral("Velmar Notes"), this);
    QFont bigger = name->font();
    // The name's font is half as large again as the dialog's own, e.g. 10 pt becomes 15 pt.
    bigger.setPointSizeF(bigger.pointSizeF() * 1.5);
    bigger.setBold(true);
    name->setFont(bigger);
    // This layout has no parent until addLayout below gives it to the top row.
    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(NamedLabel("lblVersion", VersionText(), this));
    text->addWidget(NamedLabel(
        "lblDescription", QStringLiteral("Sticky notes, memoboards and reminders on your desktop."),
        this));
    text->addWidget(NamedLabel("lblLicence", LicenceText(), this));

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("btnOK"));
    // OK accepts the dialog, which closes it with the Accepted result.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
