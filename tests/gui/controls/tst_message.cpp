// SPDX-License-Identifier: GPL-3.0-or-later
#include "EKButton.h"
#include "frmMessage.h"
#include "untWindowShape.h"

#include "MouseEvents.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {

// A named part of the box; a missing one is a broken test setup, not a test result.
template <typename T> T* Child(const QWidget& box, const char* name) {
    // Looks the part up by object name among all descendants of the box; a missing one stops the
    // whole run through qFatal, instead of failing only the current test function.
    T* child = box.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("the message box has no %s", name);
    return child;
}

// Shows the box modally, has `act` run once the modal loop runs, and answers exec()'s result;
// -1 when `act` gave no answer.
template <typename Act> int ExecAndDo(TfmMessage& box, Act act) {
    // The zero-delay timer fires only once exec() has entered its modal loop, so act() meets a
    // shown box; with the box as the timer's context, the call is dropped if the box is destroyed
    // first.
    QTimer::singleShot(0, &box, [&box, act] {
        act();
        // If act() left the box open, done(-1) ends the loop, so a test that gives no answer
        // returns -1 instead of waiting for a person.
        if (box.isVisible())
            box.done(-1);
    });
    return box.exec();
}

} // namespace

// Drives the message box through its looks, layout, mouse, keyboard, accessibility and
// preset-answer paths; each function builds its own box, so widget state never passes from one
// function to the next.
class TestMessage : public QObject {
    Q_OBJECT

private slots:
    void isABorderlessRoundedBoxOnTop();
    void layout_data();
    void layout();
    void showsTitleAndMessage();
    void answers_data();
    void answers();
    void escapeAnswersCancel();
    void checkBoxRowIsHiddenOnTheNextUse();
    void showCancelKeepsTheLastCallersChoice();
    void clickingTheCheckBoxTextTogglesIt();
    void enterAfterTickingTheCheckBoxAnswersOK();
    void keyboardAnswers_data();
    void keyboardAnswers();
    void defaultButtonIsDrawnAsSuch();
    void screenReaderSeesNamedButtonsItCanPress_data();
    void screenReaderSeesNamedButtonsItCanPress();
    void nextAnswerForTest_data();
    void nextAnswerForTest();
    void titleStripMovesTheBox();
};

// By default the box is a frameless tool window that stays on top, 403 by 150 pixels, and is
// clipped to a rounded region of radius 9; Cancel is shown and the check box row is hidden until a
// caller asks.
void TestMessage::isABorderlessRoundedBoxOnTop() {
    TfmMessage box;
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(box.size(), QSize(403, 150));
    QCOMPARE(box.mask(), RoundedRegion(QSize(403, 150), 9));
    QCOMPARE(Child<QWidget>(box, "imgBG")->geometry(), QRect(0, 0, 403, 150));
    QCOMPARE(Child<QWidget>(box, "imgTitle")->geometry(), QRect(0, 1, 403, 27));
    QCOMPARE(Child<QWidget>(box, "ekbtnClose")->geometry(), QRect(340, 0, 46, 18));
    QVERIFY(box.ShowCancel());
    QVERIFY(!box.ShowCheckBox());
}

// Each row gives the caller's three choices and where OK and the message label end up. With Cancel
// hidden, OK moves from x 201 to 298, Cancel's own left edge. A second message line lifts the
// label from y 62 to 54, or to 50 when the check box row is shown too.
void TestMessage::layout_data() {
    QTest::addColumn<bool>("showCancel");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("showCheckBox");
    QTest::addColumn<int>("okLeft");
    QTest::addColumn<int>("messageTop");
    QTest::newRow("OK and Cancel, one line") << true << 1 << false << 201 << 62;
    QTest::newRow("OK alone stands where Cancel would") << false << 1 << false << 298 << 62;
    QTest::newRow("two lines sit higher") << true << 2 << false << 201 << 54;
    QTest::newRow("two lines above the check box") << true << 2 << true << 201 << 50;
    QTest::newRow("one line above the check box") << false << 1 << true << 298 << 62;
}

void TestMessage::layout() {
    QFETCH(bool, showCancel);
    QFETCH(int, lineCount);
    QFETCH(bool, showCheckBox);
    QFETCH(int, okLeft);
    QFETCH(int, messageTop);
    TfmMessage box;
    box.SetShowCancel(showCancel);
    box.SetLineCount(lineCount);
    box.SetShowCheckBox(showCheckBox);
    box.SetMessage(QStringLiteral("Will restore selected note from the Trash."));
    box.show();

    QCOMPARE(Child<QWidget>(box, "ekbtnOK")->geometry(), QRect(okLeft, 112, 88, 24));
    QCOMPARE(Child<QWidget>(box, "ekbtnCancel")->isVisible(), showCancel);
    // Cancel keeps the same geometry in every row, hidden or not; only OK moves.
    QCOMPARE(Child<QWidget>(box, "ekbtnCancel")->geometry(), QRect(298, 112, 88, 24));
    const QLabel* message = Child<QLabel>(box, "lblMes");
    QCOMPARE(message->pos(), QPoint(23, messageTop));
    QCOMPARE(message->width(), 363);
    QCOMPARE(box.cbx()->isVisible(), showCheckBox);
    QCOMPARE(box.lblcbx()->isVisible(), showCheckBox);
    // The check box row keeps its place whether shown or not; its label starts at x 41 and, being
    // 345 wide, ends at x 386, the same right edge as the message label (23 + 363).
    QCOMPARE(box.cbx()->pos(), QPoint(23, 81));
    QCOMPARE(box.lblcbx()->geometry().topLeft(), QPoint(41, 82));
    QCOMPARE(box.lblcbx()->width(), 345);
    // Focus starts on OK, which the keyboard rows below rely on when they press Space or Tab
    // first.
    QCOMPARE(box.focusWidget(), Child<QWidget>(box, "ekbtnOK"));
    // The box is centred on the available area of the screen it is shown on.
    QCOMPARE(box.geometry().center(), box.screen()->availableGeometry().center());
}

void TestMessage::showsTitleAndMessage() {
    TfmMessage box;
    const QString message = QStringLiteral("Application will exit.You will not access to your "
                                           "notes and reminder until you restart.");
    box.SetTitle(QStringLiteral("Velmar Notes will close"));
    box.SetMessage(message);
    box.SetLineCount(2);
    box.show();
    const QLabel* caption = Child<QLabel>(box, "lblCaption");
    QCOMPARE(caption->text(), QStringLiteral("Velmar Notes will close"));
    QCOMPARE(caption->pos(), QPoint(40, 8));
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(70, 98, 106));
    QCOMPARE(caption->font().pixelSize(), 13);
    const QLabel* label = Child<QLabel>(box, "lblMes");
    QCOMPARE(label->text(), message);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->font().pixelSize(), 12);
    // The two lines fit between the title strip and the buttons.
    QVERIFY(label->height() > label->fontMetrics().height());
    // y 112 is the top of the button row, so the wrapped text never reaches the buttons.
    QVERIFY(label->geometry().bottom() < 112);
}

void TestMessage::answers_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << QStringLiteral("ekbtnOK") << TfmMessage::ResultOK;
    QTest::newRow("Cancel") << QStringLiteral("ekbtnCancel") << TfmMessage::ResultCancel;
    // The close button in the title strip gives the same answer as Cancel.
    QTest::newRow("close") << QStringLiteral("ekbtnClose") << TfmMessage::ResultCancel;
}

void TestMessage::answers() {
    QFETCH(QString, button);
    QFETCH(int, result);
    TfmMessage box;
    // findChild with a QString searches by object name; a missing button fails only this row
    // through QVERIFY, unlike Child, which stops the run.
    TEKButton* pressed = box.findChild<TEKButton*>(button);
    QVERIFY(pressed);
    // The press alone answers; no release follows.
    QCOMPARE(ExecAndDo(box, [pressed] { PressAt(pressed, {10, 10}); }), result);
    QVERIFY(!box.isVisible());
}

void TestMessage::escapeAnswersCancel() {
    TfmMessage box;
    // Escape answers Cancel even while the Cancel button is hidden.
    box.SetShowCancel(false);
    QCOMPARE(ExecAndDo(box, [&box] { QTest::keyClick(&box, Qt::Key_Escape); }),
             TfmMessage::ResultCancel);
}

// The check box row lasts for one use only: it is shown during the exec() it was asked for,
// ShowCheckBox() then reads false, and a later show() keeps both widgets hidden.
void TestMessage::checkBoxRowIsHiddenOnTheNextUse() {
    TfmMessage box;
    box.SetShowCheckBox(true);
    box.lblcbx()->setText(QStringLiteral("Exit directly without asking"));
    bool rowShown = false;
    QCOMPARE(ExecAndDo(box,
                       [&box, &rowShown] {
                           // Read inside the modal loop, because once exec() returns the row has
                           // already been reset.
                           rowShown = box.cbx()->isVisible() && box.lblcbx()->isVisible();
                           PressAt(Child<QWidget>(box, "ekbtnOK"), {10, 10});
                       }),
             TfmMessage::ResultOK);
    QVERIFY(rowShown);
    QVERIFY(!box.ShowCheckBox());

    box.show();
    QVERIFY(!box.cbx()->isVisible());
    QVERIFY(!box.lblcbx()->isVisible());
}

// Unlike the check box row, the caller's choice to hide Cancel survives hiding the box and showing
// it again.
void TestMessage::showCancelKeepsTheLastCallersChoice() {
    TfmMessage box;
    box.SetShowCancel(false);
    box.show();
    box.hide();
    QVERIFY(!box.ShowCancel());
    box.show();
    QVERIFY(!Child<QWidget>(box, "ekbtnCancel")->isVisible());
}

// The text beside the check box acts as part of it: each left click on the label flips the tick.
void TestMessage::clickingTheCheckBoxTextTogglesIt() {
    TfmMessage box;
    box.SetShowCheckBox(true);
    box.lblcbx()->setText(QStringLiteral("Exit directly without asking"));
    box.show();
    QVERIFY(!box.cbx()->isChecked());
    QTest::mouseClick(box.lblcbx(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(box.cbx()->isChecked());
    QTest::mouseClick(box.lblcbx(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!box.cbx()->isChecked());
}

void TestMessage::enterAfterTickingTheCheckBoxAnswersOK() {
    TfmMessage box;
    box.SetShowCheckBox(true);
    const int answer = ExecAndDo(box, [&box] {
        QTest::mouseClick(box.cbx(), Qt::LeftButton, {}, QPoint(5, 5));
        // Return goes to whichever widget has the focus after the click, and it still answers OK
        // while the tick stays.
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(answer, TfmMessage::ResultOK);
    QVERIFY(box.cbx()->isChecked());
}

void TestMessage::keyboardAnswers_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("ticked");
    // Packs Shift and Backtab into one int because the key lists hold plain ints; the loop in
    // keyboardAnswers splits them again with KeyboardModifierMask.
    const int shiftTab = int(Qt::ShiftModifier) | Qt::Key_Backtab;
    // The result column holds plain numbers. 1 is the answer Enter and OK give, and 2 is the
    // answer Cancel and Escape give, matching the other tables.
    QTest::newRow("Enter answers the default OK") << QList<int>{Qt::Key_Return} << 1 << false;
    QTest::newRow("keypad Enter too") << QList<int>{Qt::Key_Enter} << 1 << false;
    QTest::newRow("Space presses OK, where the focus starts")
        << QList<int>{Qt::Key_Space} << 1 << false;
    QTest::newRow("Tab to Cancel, Space") << QList<int>{Qt::Key_Tab, Qt::Key_Space} << 2 << false;
    QTest::newRow("Enter on Cancel still answers the default")
        << QList<int>{Qt::Key_Tab, Qt::Key_Return} << 1 << false;
    QTest::newRow("Shift+Tab to the check box ticks it with Space")
        << QList<int>{shiftTab, Qt::Key_Space, Qt::Key_Return} << 1 << true;
    // Traced from OK: Tab reaches Cancel, a second Tab wraps round to the check box, and Space
    // ticks it. Two more Tabs reach Cancel again and Space presses it, so the answer is 2 with the
    // box ticked.
    QTest::newRow("Tab goes round") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space,
                                                  Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}
                                    << 2 << true;
    QTest::newRow("Escape answers Cancel") << QList<int>{Qt::Key_Escape} << 2 << false;
}

void TestMessage::keyboardAnswers() {
    QFETCH(QList<int>, keys);
    QFETCH(int, result);
    QFETCH(bool, ticked);
    TfmMessage box;
    box.SetShowCheckBox(true);
    box.lblcbx()->setText(QStringLiteral("Do not ask again"));
    const int answer = ExecAndDo(box, [&box, keys] {
        for (const int key : keys) {
            // Each key goes to the widget holding the focus, or to the box when none does, so the
            // tab order is exercised the way a person meets it.
            QWidget* focused = box.focusWidget() ? box.focusWidget() : &box;
            QTest::keyClick(focused, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        }
    });
    QCOMPARE(answer, result);
    QCOMPARE(box.cbx()->isChecked(), ticked);
}

void TestMessage::defaultButtonIsDrawnAsSuch() {
    TfmMessage box;
    box.show();
    auto* ok = Child<TEKButton>(box, "ekbtnOK");
    auto* cancel = Child<TEKButton>(box, "ekbtnCancel");
    QVERIFY(ok->IsDefault());
    QVERIFY(!cancel->IsDefault());
    // The frame colour is the caption's text colour. The default button draws it at its left edge,
    // halfway down its 24-pixel height; the other button does not.
    const QColor frame(70, 98, 106);
    QCOMPARE(ok->grab().toImage().pixelColor(0, 12), frame);
    QVERIFY(cancel->grab().toImage().pixelColor(0, 12) != frame);
}

void TestMessage::screenReaderSeesNamedButtonsItCanPress_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << QStringLiteral("ekbtnOK") << QStringLiteral("OK") << 1;
    QTest::newRow("Cancel") << QStringLiteral("ekbtnCancel") << QStringLiteral("Cancel") << 2;
    QTest::newRow("close") << QStringLiteral("ekbtnClose") << QStringLiteral("Close") << 2;
}

void TestMessage::screenReaderSeesNamedButtonsItCanPress() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(int, result);
    TfmMessage box;
    QAccessibleInterface* seen =
        QAccessible::queryAccessibleInterface(box.findChild<TEKButton*>(button));
    QVERIFY(seen);
    QCOMPARE(seen->role(), QAccessible::Button);
    QCOMPARE(seen->text(QAccessible::Name), name);
    // Only OK reports the default-button state to assistive tools.
    QCOMPARE(seen->state().defaultButton, button == QLatin1String("ekbtnOK"));
    QAccessibleActionInterface* actions = seen->actionInterface();
    QVERIFY(actions);
    // The press action must be listed before the test invokes it.
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(ExecAndDo(box,
                       [actions] {
                           // The press runs from the event loop, after the request returns.
                           actions->doAction(QAccessibleActionInterface::pressAction());
                           QCoreApplication::processEvents();
                       }),
             result);
}

// Each row asks for the tick opposite to the one the test sets first, so the check after exec()
// shows that the preset answer set it.
void TestMessage::nextAnswerForTest_data() {
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("OK, ticked") << TfmMessage::ResultOK << true;
    QTest::newRow("Cancel, not ticked") << TfmMessage::ResultCancel << false;
}

void TestMessage::nextAnswerForTest() {
    QFETCH(int, result);
    QFETCH(bool, ticked);
    TfmMessage box;
    box.SetTitle(QStringLiteral("Empty Trash"));
    box.SetShowCheckBox(true);
    box.cbx()->setChecked(!ticked);
    // With a preset answer, exec() returns that result with no input from the test. The box still
    // ends hidden, with its check box row reset and its title kept.
    TfmMessage::SetNextAnswerForTest(result, ticked);
    QCOMPARE(box.exec(), result);
    QCOMPARE(box.cbx()->isChecked(), ticked);
    QVERIFY(!box.isVisible());
    QVERIFY(!box.ShowCheckBox());
    QCOMPARE(Child<QLabel>(box, "lblCaption")->text(), QStringLiteral("Empty Trash"));

    // Used once: the next exec() waits for a person again.
    QCOMPARE(ExecAndDo(box,
                       [&box] {
                           PressAt(Child<QWidget>(box, "ekbtnClose"), {5, 5});
                       }),
             TfmMessage::ResultCancel);
}

void TestMessage::titleStripMovesTheBox() {
    TfmMessage box;
    box.show();
    const QPoint before = box.pos();
    // Dragging the title strip from (100, 10) by (-60, 35) moves the whole window by exactly that
    // offset.
    DragBy(Child<QWidget>(box, "imgTitle"), {100, 10}, {-60, 35});
    QCOMPARE(box.pos(), before + QPoint(-60, 35));
}

QTEST_MAIN(TestMessage)
#include "tst_message.moc"
