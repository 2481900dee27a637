// SPDX-License-Identifier: GPL-3.0-or-later
#include "EKButton.h"

#include "untPictureAccessible.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Picture buttons are painted: without this, assistive technology sees nameless panes. A button
// of a radio group is a radio button, checked while it is its group's current one.
class TEKButtonAccessible : public TPictureButtonAccessible {
public:
    // The press action given to the base calls Press, so assistive technology presses the button
    // through the same path as the left mouse button and Space.
    explicit TEKButtonAccessible(TEKButton* button)
        : TPictureButtonAccessible(button, QAccessible::Button, [button] { button->Press(); }) {}

    // Only btEnter reports as a push button; btThird and btClick buttons report as radio buttons,
    // whatever role the constructor handed to the base.
    QAccessible::Role role() const override {
        return Button()->BtnType() == btEnter ? QAccessible::Button : QAccessible::RadioButton;
    }

    QAccessible::State state() const override {
        QAccessible::State state = TPictureButtonAccessible::state();
        // Checked mirrors Selected, which only a group button can gain, so a btEnter button never
        // reports as checkable.
        if (Button()->BtnType() != btEnter) {
            state.checkable = true;
            state.checked = Button()->Selected();
        }
        state.defaultButton = Button()->IsDefault();
        return state;
    }

private:
    // The cast holds because EKButtonAccessible builds this interface only for objects whose class
    // is TEKButton.
    const TEKButton* Button() const { return static_cast<const TEKButton*>(widget()); }
};

QAccessibleInterface* EKButtonAccessible(const QString& className, QObject* object) {
    // Returning nullptr for any other class or a non-widget leaves that object to other factories.
    if (className == QLatin1String("TEKButton") && object && object->isWidgetType())
        return new TEKButtonAccessible(static_cast<TEKButton*>(object));
    return nullptr;
}

} // namespace

TEKButton::TEKButton(QWidget* parent) : TSkinImage(parent) {
    InstallAccessibleFactory(EKButtonAccessible);
}

void TEKButton::SetPic(const QString& name) {
    FPic = name;
    // A Selected button keeps showing its click picture; the new normal picture appears at
    // Deselect.
    if (!FSelected)
        LoadPicture(FPic);
}

void TEKButton::SetPictures(const QString& pic, const QString& picEnter, const QString& picClick) {
    FPicEnter = picEnter;
    FPicClick = picClick;
    // The hover and click pictures are stored first, so SetPic loads the normal picture only once.
    SetPic(pic);
}

void TEKButton::enterEvent(QEnterEvent* event) {
    // A Selected button keeps its click picture under the mouse, and btClick has no hover picture,
    // so neither changes here.
    if (!FSelected && HasHover())
        LoadPicture(FPicEnter);
    TSkinImage::enterEvent(event);
    emit OnMouseEnter();
}

void TEKButton::leaveEvent(QEvent* event) {
    if (!FSelected && HasHover())
        LoadPicture(FPic);
    TSkinImage::leaveEvent(event);
    emit OnMouseLeave();
}

void TEKButton::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to the base class; the left press is accepted so the parent does not also
    // handle it.
    if (event->button() != Qt::LeftButton) {
        TSkinImage::mousePressEvent(event);
        return;
    }
    event->accept();
    Press();
}

void TEKButton::Press() {
    // Going through the group deselects the previous current button; a button without a group
    // stays selected, since only TEKControl calls Deselect.
    if (FBtnType != btEnter) {
        if (FGroupControl)
            FGroupControl->SelectButton(this);
        else
            Select();
    }
    // OnClick comes after the selection, so handlers already see the new Selected state.
    emit OnClick();
}

void TEKButton::SetKeyboardReachable(bool reachable) {
    setFocusPolicy(reachable ? Qt::StrongFocus : Qt::NoFocus);
}

void TEKButton::SetDefault(bool isDefault) {
    FDefault = isDefault;
    update();
}

void TEKButton::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is ignored so that holding Space presses only once, and any modifier passes the
    // key on.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && event->modifiers() == 0) {
        event->accept();
        Press();
        return;
    }
    TSkinImage::keyPressEvent(event);
}

void TEKButton::focusInEvent(QFocusEvent* event) {
    // Repaints so paintEvent draws or erases the dotted focus frame.
    update();
    TSkinImage::focusInEvent(event);
}

void TEKButton::focusOutEvent(QFocusEvent* event) {
    update();
    TSkinImage::focusOutEvent(event);
}

void TEKButton::paintEvent(QPaintEvent* event) {
    TSkinImage::paintEvent(event);
    // Without either frame there is nothing to draw over the skin, so no painter is made.
    if (!FDefault && !hasFocus())
        return;
    QPainter painter(this);
    if (FDefault) {
        painter.setPen(QPen(QColor(70, 98, 106), 1));
        // With a 1 px pen, drawRect covers one pixel beyond the rectangle, hence the -1; an 88 ×
        // 24 button gets its frame on x 0..87, y 0..23.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // Inset 3 px: on 88 × 24 the dotted frame runs x 3..84, y 3..20.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void TEKButton::Select() {
    FSelected = true;
    LoadPicture(FPicClick);
}

void TEKButton::Deselect() {
    FSelected = false;
    LoadPicture(FPic);
}

TEKControl::TEKControl(QObject* parent) : QObject(parent) {}

void TEKControl::SelectButton(TEKButton* button) {
    // Selecting the current button again does not deselect it; passing nullptr deselects the old
    // one and leaves no current button.
    if (button != FCurrent && FCurrent)
        FCurrent->Deselect();
    FCurrent = button;
    if (button)
        button->Select();
}

TEKButton* TEKButton::CreateTitleButton(QWidget* parent, const QString& name,
                                        const QString& caption, const QRect& geometry,
                                        const QString& pic, const QString& picHover) {
    TEKButton* button = CreateDialogButton(parent, name, caption, geometry, pic, picHover);
    // Out of the Tab order: a click does not take the focus and Space cannot reach it.
    button->SetKeyboardReachable(false);
    return button;
}

TEKButton* TEKButton::CreateDialogButton(QWidget* parent, const QString& name,
                                         const QString& caption, const QRect& geometry,
                                         const QString& pic, const QString& picHover) {
    auto* button = new TEKButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    // btEnter, so the button shows its hover picture but is never selected.
    button->SetBtnType(btEnter);
    button->SetPictures(pic, picHover, picHover);
    button->setGeometry(geometry);
    button->SetKeyboardReachable(true);
    return button;
}
