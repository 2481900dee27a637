// SPDX-License-Identifier: GPL-3.0-or-later
#include "untDialogsAboveNotepad.h"

#include "untStayOnTop.h"

#include <QDialog>
#include <QtTest>

class TestDialogsAboveNotepad : public QObject {
    Q_OBJECT
private slots:
    void dialogsFollowTheNotepadOnTop_data();
    void dialogsFollowTheNotepadOnTop();
};

// Each row gives the notepad's on-top choice, the dialog's own choice, and whether the shown
// dialog should stay on top; the expected column is true whenever either choice is set.
void TestDialogsAboveNotepad::dialogsFollowTheNotepadOnTop_data() {
    QTest::addColumn<bool>("notepadOnTop");
    QTest::addColumn<bool>("dialogOnTopByItself");
    QTest::addColumn<bool>("expected");
    QTest::newRow("notepad on top lifts a dialog") << true << false << true;
    QTest::newRow("notepad not on top leaves it") << false << false << false;
    QTest::newRow("a dialog on top by itself keeps it") << false << true << true;
}

// The helper is attached to the notepad before the dialog exists, so the checks show it acting on
// a dialog made later and only when that dialog is shown.
void TestDialogsAboveNotepad::dialogsFollowTheNotepadOnTop() {
    QFETCH(bool, notepadOnTop);
    QFETCH(bool, dialogOnTopByItself);
    QFETCH(bool, expected);
    QWidget notepad;
    SetStaysOnTop(notepad, notepadOnTop);
    new TDialogsAboveNotepad(notepad);
    QDialog dialog;
    SetStaysOnTop(dialog, dialogOnTopByItself);
    dialog.show();
    QCOMPARE(StaysOnTop(dialog), expected);

    // The notepad's choice changes: the same dialog, shown again, follows it; a dialog on top
    // by itself stays so.
    dialog.hide();
    // The notepad's choice is flipped while the dialog is hidden, so the second show proves the
    // current choice is read at each show rather than once, at creation.
    SetStaysOnTop(notepad, !notepadOnTop);
    dialog.show();
    QCOMPARE(StaysOnTop(dialog), dialogOnTopByItself || !notepadOnTop);
}

QTEST_MAIN(TestDialogsAboveNotepad)
#include "tst_dialogsabovenotepad.moc"
