// SPDX-License-Identifier: GPL-3.0-or-later
#include "EKButton.h"

#include "MouseEvents.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

// This declaration lets TBtnType be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(TBtnType)

namespace {

// The three picture names differ, so PictureName tells normal, hover and clicked apart.
const QString Normal = QStringLiteral("ok");
const QString Hover = QStringLiteral("ok_");
const QString Clicked = QStringLiteral("Cancel_");

// A null group leaves the button without a group.
void Configure(TEKButton& button, TBtnType type, TEKControl* group = nullptr) {
    button.SetBtnType(type);
    button.SetPictures(Normal, Hover, Clicked);
    button.SetGroupControl(group);
}

} // namespace

class TestEKButton : public QObject {
    Q_OBJECT

private slots:
    void showsItsNormalPictureOnceConfigured();
    void hoverSwapsPictures_data();
    void hoverSwapsPictures();
    void pressActsAtOnceAndRaisesOnClick_data();
    void pressActsAtOnceAndRaisesOnClick();
    void otherButtonsDoNothing();
    void pressingAnotherInTheGroupLeavesOneSelected_data();
    void pressingAnotherInTheGroupLeavesOneSelected();
    void selectedButtonIgnoresHover();
    void selectButtonRaisesNoClick();
    void buttonWithoutGroupStaysSelected();
    void groupForgetsADestroyedButton();
    void screenReaderSeesANamedControl_data();
    void screenReaderSeesANamedControl();
    void screenReaderPressActsAsAClick_data();
    void screenReaderPressActsAsAClick();
    void screenReaderCannotPressADisabledButton();
};

void TestEKButton::showsItsNormalPictureOnceConfigured() {
    TEKButton button;
    Configure(button, btEnter);
    // Right after configuration the normal picture is shown and the size hint is 88 by 24.
    QCOMPARE(button.PictureName(), Normal);
    QCOMPARE(button.sizeHint(), QSize(88, 24));
}

void TestEKButton::hoverSwapsPictures_data() {
    QTest::addColumn<TBtnType>("type");
    QTest::addColumn<QString>("underMouse");
    QTest::newRow("btEnter") << btEnter << Hover;
    QTest::newRow("btThird") << btThird << Hover;
    // Under the mouse, btClick keeps its normal picture.
    QTest::newRow("btClick has no hover") << btClick << Normal;
}

void TestEKButton::hoverSwapsPictures() {
    QFETCH(TBtnType, type);
    QFETCH(QString, underMouse);
    TEKControl group;
    TEKButton button;
    Configure(button, type, &group);
    QSignalSpy entered(&button, &TEKButton::OnMouseEnter);
    QSignalSpy left(&button, &TEKButton::OnMouseLeave);

    // Each enter and leave must raise its signal exactly once and swap the picture both ways.
    SendEnter(&button);
    QCOMPARE(button.PictureName(), underMouse);
    QCOMPARE(entered.count(), 1);
    SendLeave(&button);
    QCOMPARE(button.PictureName(), Normal);
    QCOMPARE(left.count(), 1);
}

void TestEKButton::pressActsAtOnceAndRaisesOnClick_data() {
    QTest::addColumn<TBtnType>("type");
    QTest::addColumn<QString>("afterPress");
    QTest::addColumn<bool>("selected");
    // btEnter is not selected by a press, and the mouse still over it keeps the hover picture.
    QTest::newRow("btEnter keeps its hover") << btEnter << Hover << false;
    QTest::newRow("btThird") << btThird << Clicked << true;
    QTest::newRow("btClick") << btClick << Clicked << true;
}

void TestEKButton::pressActsAtOnceAndRaisesOnClick() {
    QFETCH(TBtnType, type);
    QFETCH(QString, afterPress);
    QFETCH(bool, selected);
    TEKControl group;
    TEKButton button;
    Configure(button, type, &group);
    QSignalSpy clicked(&button, &TEKButton::OnClick);

    SendEnter(&button);
    PressAt(&button, {5, 5}); // no release: the press alone acts
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(button.PictureName(), afterPress);
    QCOMPARE(button.Selected(), selected);
    // Only selecting types become the group's current button.
    QCOMPARE(group.Current(), selected ? &button : nullptr);
}

void TestEKButton::otherButtonsDoNothing() {
    TEKControl group;
    TEKButton button;
    Configure(button, btClick, &group);
    QSignalSpy clicked(&button, &TEKButton::OnClick);
    // Right and middle presses neither click nor change the picture or selection.
    PressAt(&button, {5, 5}, Qt::RightButton);
    PressAt(&button, {5, 5}, Qt::MiddleButton);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(button.PictureName(), Normal);
    QVERIFY(!button.Selected());
}

void TestEKButton::pressingAnotherInTheGroupLeavesOneSelected_data() {
    QTest::addColumn<TBtnType>("type");
    QTest::newRow("btClick") << btClick;
    QTest::newRow("btThird") << btThird;
}

void TestEKButton::pressingAnotherInTheGroupLeavesOneSelected() {
    QFETCH(TBtnType, type);
    TEKControl group;
    TEKButton buttons[3];
    for (TEKButton& button : buttons)
        Configure(button, type, &group);

    // The order 0, 2, 1, 1 presses the selected button again; it must stay the only one selected.
    for (int pressed : {0, 2, 1, 1}) {
        PressAt(&buttons[pressed], {5, 5});
        // After the mouse leaves, the selected button keeps its clicked picture and the others
        // return to normal.
        SendLeave(&buttons[pressed]);
        QCOMPARE(group.Current(), &buttons[pressed]);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(buttons[i].Selected(), i == pressed);
            QCOMPARE(buttons[i].PictureName(), i == pressed ? Clicked : Normal);
        }
    }
}

void TestEKButton::selectedButtonIgnoresHover() {
    TEKControl group;
    TEKButton button;
    Configure(button, btThird, &group);
    PressAt(&button, {5, 5});
    SendLeave(&button);
    QCOMPARE(button.PictureName(), Clicked);
    // Entering a selected button must not swap in the hover picture.
    SendEnter(&button);
    QCOMPARE(button.PictureName(), Clicked);
}

void TestEKButton::selectButtonRaisesNoClick() {
    TEKControl group;
    TEKButton first;
    TEKButton second;
    Configure(first, btClick, &group);
    Configure(second, btClick, &group);
    QSignalSpy firstClicked(&first, &TEKButton::OnClick);
    QSignalSpy secondClicked(&second, &TEKButton::OnClick);

    // SelectButton moves the selection without OnClick: the first loses its selection and picture
    // when the second is chosen.
    group.SelectButton(&first);
    group.SelectButton(&second);
    QCOMPARE(firstClicked.count(), 0);
    QCOMPARE(secondClicked.count(), 0);
    QCOMPARE(group.Current(), &second);
    QCOMPARE(second.PictureName(), Clicked);
    QCOMPARE(first.PictureName(), Normal);
    QVERIFY(!first.Selected());
}

void TestEKButton::buttonWithoutGroupStaysSelected() {
    TEKButton button;
    Configure(button, btThird);
    // With no group, nothing else can deselect the pressed button.
    PressAt(&button, {5, 5});
    SendLeave(&button);
    QVERIFY(button.Selected());
    QCOMPARE(button.PictureName(), Clicked);
}

void TestEKButton::groupForgetsADestroyedButton() {
    TEKControl group;
    TEKButton kept;
    Configure(kept, btClick, &group);
    {
        TEKButton gone;
        Configure(gone, btClick, &group);
        PressAt(&gone, {5, 5});
        QCOMPARE(group.Current(), &gone);
    }
    // Destroying the current button resets the group's current to null. A later press then selects
    // another button without touching the destroyed one.
    QCOMPARE(group.Current(), nullptr);
    PressAt(&kept, {5, 5});
    QCOMPARE(group.Current(), &kept);
    QVERIFY(kept.Selected());
}

void TestEKButton::screenReaderSeesANamedControl_data() {
    QTest::addColumn<TBtnType>("type");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::newRow("accessible name first")
        << btEnter << QStringLiteral("Close") << QStringLiteral("Close window") << "Close"
        << int(QAccessible::Button);
    QTest::newRow("tool tip without its long text")
        << btEnter << QString() << QStringLiteral("Add Note|A new note on the desktop")
        << "Add Note" << int(QAccessible::Button);
    QTest::newRow("radio group button") << btThird << QStringLiteral("Notes") << QString()
                                        << "Notes" << int(QAccessible::RadioButton);
    // Both selecting types appear as radio buttons, and btClick does so without a hover picture.
    QTest::newRow("radio button without hover") << btClick << QStringLiteral("Sounds") << QString()
                                                << "Sounds" << int(QAccessible::RadioButton);
}

void TestEKButton::screenReaderSeesANamedControl() {
    QFETCH(TBtnType, type);
    QFETCH(QString, accessibleName);
    QFETCH(QString, toolTip);
    QFETCH(QString, name);
    QFETCH(int, role);
    TEKButton button;
    Configure(button, type);
    button.setAccessibleName(accessibleName);
    button.setToolTip(toolTip);
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(seen);
    QCOMPARE(seen->text(QAccessible::Name), name);
    QCOMPARE(int(seen->role()), role);
    // Every type but btEnter is reported as checkable, and each exposes the press action.
    QCOMPARE(bool(seen->state().checkable), type != btEnter);
    QVERIFY(seen->actionInterface());
    QVERIFY(
        seen->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void TestEKButton::screenReaderPressActsAsAClick_data() {
    QTest::addColumn<TBtnType>("type");
    QTest::addColumn<bool>("checked");
    QTest::newRow("btEnter") << btEnter << false;
    QTest::newRow("btThird") << btThird << true;
    QTest::newRow("btClick") << btClick << true;
}

void TestEKButton::screenReaderPressActsAsAClick() {
    QFETCH(TBtnType, type);
    QFETCH(bool, checked);
    TEKControl group;
    TEKButton button;
    Configure(button, type, &group);
    QSignalSpy clicked(&button, &TEKButton::OnClick);
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&button);
    // The button starts unchecked before the press action.
    QVERIFY(!seen->state().checked);

    seen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The wait lets a click delivered through the event loop arrive.
    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(group.Current(), checked ? &button : nullptr);
    QCOMPARE(bool(seen->state().checked), checked);
}

void TestEKButton::screenReaderCannotPressADisabledButton() {
    TEKButton button;
    Configure(button, btEnter);
    button.setEnabled(false);
    QSignalSpy clicked(&button, &TEKButton::OnClick);
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(seen->state().disabled);
    seen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Pending events are processed first, so a late click would be counted before the check.
    QCoreApplication::processEvents();
    QCOMPARE(clicked.count(), 0);
    button.setEnabled(true);
    // Once enabled again, the same action clicks exactly once.
    seen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestEKButton)
#include "tst_ekbutton.moc"
