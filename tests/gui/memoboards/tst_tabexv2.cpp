// SPDX-License-Identifier: GPL-3.0-or-later
#include "untTabExV2.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A caption the strip measures as wide as wanted, give or take one character.
QString CaptionOfWidth(const TTabExV2& strip, int width) {
    // Appends an x while the longer caption still measures within width, so the result is the
    // longest run of x's that fits, or empty if one x is already too wide. If each x measured 7, a
    // width of 150 gives 21 x's measuring 147.
    QString caption;
    while (strip.MeasureCaption(caption + u'x') <= width)
        caption += u'x';
    return caption;
}

} // namespace

class TestTabExV2 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { FHost.reset(); }

    void widthsAndLeftsFollowTheCaptions();
    void removingTheMiddleTabClosesTheGap();
    void activationRaisesTheNewTabAndLowersTheOld();
    void aTabWithTagZeroIsNeverActive();
    void doubleClickActivatesThenOpensTheRename();
    void renameIsReportedWhicheverWayItEnds_data();
    void renameIsReportedWhicheverWayItEnds();
    void renameTakesWhatIsTypedNext();
    void blankRenameKeepsTheCaption_data();
    void blankRenameKeepsTheCaption();
    void renameResizesTheTabAndMovesTheFollowingOnes();
    void arrowsShowOnlyWhenTheRowDoesNotFit();
    void rightArrowStopsOnceTheLastTabIsInView();
    void ensureVisibleEndsOnANarrowHost_data();
    void ensureVisibleEndsOnANarrowHost();
    void hoverBoldsOnlyInactiveTabs();
    void screenReaderPressActivatesANamedTab();

private:
    // Every tab uses the same arguments. The geometry test shows 20 as the height of an inactive
    // tab and 80 as the narrowest tab width.
    TTabPanel* Append(int id, const QString& caption) {
        return FStrip->AppendTab(id, caption, 20, 80, 255);
    }

    std::unique_ptr<QWidget> FHost;
    TTabExV2* FStrip = nullptr;
};

// The 671 by 30 host fixes the numbers the arrow and scroll tests compare against. The strip is a
// child of the host, so resetting FHost in cleanup also deletes the strip FStrip points to.
void TestTabExV2::init() {
    FHost = std::make_unique<QWidget>();
    FHost->resize(671, 30);
    FStrip = new TTabExV2(FHost.get());
    FHost->show();
}

// Tabs start at x 26 and y 10 with a 6 px gap, so the second starts at 26 + 80 + 6 = 112. A
// caption narrower than 80 is centred in the minimum width, and a wider one is left-aligned. A
// caption up to 260 wide is cut to 200.
void TestTabExV2::widthsAndLeftsFollowTheCaptions() {
    const QString middle = CaptionOfWidth(*FStrip, 150);
    const int middleWidth = FStrip->MeasureCaption(middle);
    QVERIFY(middleWidth > 80 && middleWidth < 200);
    TTabPanel* first = Append(1, QStringLiteral("Tab1"));
    TTabPanel* second = Append(2, middle);
    TTabPanel* third = Append(3, CaptionOfWidth(*FStrip, 260));
    QVERIFY(FStrip->MeasureCaption(QStringLiteral("Tab1")) < 80);

    QCOMPARE(first->geometry(), QRect(26, 10, 80, 20));
    QCOMPARE(second->geometry(), QRect(112, 10, middleWidth, 20));
    QCOMPARE(third->geometry(), QRect(112 + middleWidth + 6, 10, 200, 20));
    QCOMPARE(first->alignment(), Qt::AlignCenter);
    QVERIFY(second->alignment() & Qt::AlignLeft);
    QVERIFY(third->alignment() & Qt::AlignLeft);
    QCOMPARE(FStrip->TabCount(), 3);
    QCOMPARE(FStrip->ActiveTab(), nullptr);
}

// The third tab moves left to 112, where the removed tab stood. The active tab reads null
// afterwards, although the removed tab was not the active one.
void TestTabExV2::removingTheMiddleTabClosesTheGap() {
    Append(1, QStringLiteral("Tab1"));
    Append(2, CaptionOfWidth(*FStrip, 150));
    TTabPanel* third = Append(3, QStringLiteral("Tab3"));
    FStrip->ActivateTab(third);
    FStrip->RemoveTab(2);
    QCOMPARE(FStrip->TabCount(), 2);
    QCOMPARE(third->x(), 112);
    QCOMPARE(FStrip->TabById(2), nullptr);
    QCOMPARE(FStrip->ActiveTab(), nullptr);
}

// The active tab is 30 high at y 0, and the others are 20 high at y 10, so all bottoms meet at 30.
// Activating the already active tab emits nothing, which leaves exactly two OnChange signals, the
// second carrying b.
void TestTabExV2::activationRaisesTheNewTabAndLowersTheOld() {
    TTabPanel* a = Append(1, QStringLiteral("A"));
    TTabPanel* b = Append(2, QStringLiteral("B"));
    QSignalSpy changes(FStrip, &TTabExV2::OnChange);
    FStrip->ActivateTab(a);
    QCOMPARE(a->geometry().top(), 0);
    QCOMPARE(a->height(), 30);
    FStrip->ActivateTab(b);
    QCOMPARE(a->height(), 20);
    QCOMPARE(a->y(), 10);
    QCOMPARE(b->height(), 30);
    QCOMPARE(b->y(), 0);
    QCOMPARE(FStrip->ActiveIndex(), 1);
    FStrip->ActivateTab(b); // already active: nothing
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).value<TTabPanel*>(), b);
}

// Neither a click nor ActivateTab makes a tab with id 0 active. No signal is emitted, and it keeps
// the inactive height.
void TestTabExV2::aTabWithTagZeroIsNeverActive() {
    TTabPanel* zero = Append(0, QStringLiteral("Zero"));
    QSignalSpy changes(FStrip, &TTabExV2::OnChange);
    QTest::mouseClick(zero, Qt::LeftButton);
    FStrip->ActivateTab(zero);
    QCOMPARE(FStrip->ActiveTab(), nullptr);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(zero->height(), 20);
}

// The double-click first makes the tab active, then places the rename edit over it. The edit has
// the tab's x and width and is centred vertically: a tab at y 0 and 30 high with an edit 20 high
// gives y 0 + 15 - 10 = 5.
void TestTabExV2::doubleClickActivatesThenOpensTheRename() {
    Append(1, QStringLiteral("One"));
    TTabPanel* two = Append(2, QStringLiteral("Two"));
    FStrip->ActivateTabById(1);
    QTest::mouseDClick(two, Qt::LeftButton);
    QCOMPARE(FStrip->ActiveTab(), two);
    QLineEdit* edit = FStrip->RenameEdit();
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("Two"));
    QCOMPARE(edit->x(), two->x());
    QCOMPARE(edit->width(), two->width());
    QCOMPARE(edit->y(), two->y() + two->height() / 2 - edit->height() / 2);
}

void TestTabExV2::renameIsReportedWhicheverWayItEnds_data() {
    QTest::addColumn<QString>("ending");
    QTest::newRow("finish (a click on the frame)") << QStringLiteral("finish");
    QTest::newRow("another tab clicked") << QStringLiteral("other tab");
    QTest::newRow("Enter") << QStringLiteral("enter");
}

// Finishing, clicking another tab and pressing Enter each commit the typed text exactly once.
// TabRenamed carries the tab and the new caption. Clicking another tab also activates it, and a
// second FinishRename returns false because nothing is pending.
void TestTabExV2::renameIsReportedWhicheverWayItEnds() {
    QFETCH(QString, ending);
    TTabPanel* one = Append(1, QStringLiteral("One"));
    TTabPanel* two = Append(2, QStringLiteral("Two"));
    QSignalSpy renamed(FStrip, &TTabExV2::TabRenamed);
    FStrip->BeginRename(one);
    FStrip->RenameEdit()->setText(QStringLiteral("Ideas"));
    if (ending == u"finish")
        QVERIFY(FStrip->FinishRename());
    else if (ending == u"other tab")
        QTest::mouseClick(two, Qt::LeftButton);
    else
        QTest::keyClick(FStrip->RenameEdit(), Qt::Key_Return);
    QVERIFY(!FStrip->RenameEdit()->isVisible());
    QCOMPARE(one->text(), QStringLiteral("Ideas"));
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.at(0).at(0).value<TTabPanel*>(), one);
    QCOMPARE(renamed.at(0).at(1).toString(), QStringLiteral("Ideas"));
    QCOMPARE(FStrip->ActiveTab(), ending == u"other tab" ? two : one);
    QVERIFY(!FStrip->FinishRename());
}

void TestTabExV2::renameTakesWhatIsTypedNext() {
    TTabPanel* one = Append(1, QStringLiteral("One"));
    // The host must be the active window, or the focus given by BeginRename cannot land and the
    // typed keys go nowhere.
    QVERIFY(QTest::qWaitForWindowActive(FHost.get()));
    FStrip->BeginRename(one);
    QCOMPARE(QApplication::focusWidget(), FStrip->RenameEdit());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Plans"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(one->text(), QStringLiteral("Plans"));
}

void TestTabExV2::blankRenameKeepsTheCaption_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("  \t ");
}

// Empty or whitespace-only text ends the rename without changing the caption or emitting
// TabRenamed, so the following tab is not moved.
void TestTabExV2::blankRenameKeepsTheCaption() {
    QFETCH(QString, typed);
    TTabPanel* one = Append(1, QStringLiteral("One"));
    TTabPanel* two = Append(2, QStringLiteral("Two"));
    const QRect before = two->geometry();
    QSignalSpy renamed(FStrip, &TTabExV2::TabRenamed);
    FStrip->BeginRename(one);
    FStrip->RenameEdit()->setText(typed);
    QTest::keyClick(FStrip->RenameEdit(), Qt::Key_Return);
    QVERIFY(!FStrip->RenameEdit()->isVisible());
    QCOMPARE(one->text(), QStringLiteral("One"));
    QCOMPARE(renamed.count(), 0);
    QCOMPARE(two->geometry(), before);
}

// A committed rename sets the tab's width to the measured caption and moves the next tab to its
// right edge plus 6.
void TestTabExV2::renameResizesTheTabAndMovesTheFollowingOnes() {
    TTabPanel* one = Append(1, QStringLiteral("One"));
    TTabPanel* two = Append(2, QStringLiteral("Two"));
    const QString wide = CaptionOfWidth(*FStrip, 150);
    FStrip->BeginRename(one);
    FStrip->RenameEdit()->setText(wide);
    FStrip->EndRename();
    QCOMPARE(one->width(), FStrip->MeasureCaption(wide));
    QCOMPARE(two->x(), one->x() + one->width() + 6);
    // Escape leaves the caption as it was.
    FStrip->BeginRename(one);
    FStrip->RenameEdit()->setText(QStringLiteral("dropped"));
    QTest::keyClick(FStrip->RenameEdit(), Qt::Key_Escape);
    QCOMPARE(one->text(), wide);
}

// One short tab fits and hides the arrows. Eight tabs of at least 80 each overflow 671, and the
// arrows then sit 3 px from the right edge and the top, 30 by 15.
void TestTabExV2::arrowsShowOnlyWhenTheRowDoesNotFit() {
    Append(1, QStringLiteral("One"));
    QVERIFY(FStrip->Arrows()->isHidden());
    for (int id = 2; id <= 8; ++id)
        Append(id, CaptionOfWidth(*FStrip, 90));
    QVERIFY(!FStrip->Arrows()->isHidden());
    QCOMPARE(FStrip->Arrows()->geometry(), QRect(671 - 30 - 3, 3, 30, 15));
    // The first tab scrolled off to the left also shows them.
    for (int id = 8; id >= 3; --id)
        FStrip->RemoveTab(id);
    // Removing tabs does not by itself update the arrows, so they are recomputed explicitly.
    FStrip->UpdateArrows(false);
    QVERIFY(FStrip->Arrows()->isHidden());
}

// Each ScrollTabs(1) moves the tabs 5 px left until the last tab's right edge is within 671 - 35.
// A further step is ignored, 0 scrolls 5 px back to the right, and any other arrow number does
// nothing. The step count guards the loop against never ending.
void TestTabExV2::rightArrowStopsOnceTheLastTabIsInView() {
    for (int id = 1; id <= 8; ++id)
        Append(id, CaptionOfWidth(*FStrip, 90));
    TTabPanel* last = FStrip->Tab(7);
    int steps = 0;
    while (last->x() + last->width() > 671 - 35) {
        const int before = last->x();
        FStrip->ScrollTabs(1);
        QCOMPARE(last->x(), before - 5);
        QVERIFY(++steps < 200);
    }
    const int settled = last->x();
    FStrip->ScrollTabs(1);
    QCOMPARE(last->x(), settled);
    FStrip->ScrollTabs(0);
    QCOMPARE(last->x(), settled + 5);
    FStrip->ScrollTabs(7); // no such arrow
    QCOMPARE(last->x(), settled + 5);
}

// Every host width is tried with the tab far left, at 0 and far right. Widths of 240 and below
// leave no room for the 200 px tab plus the 15 px and 35 px margins.
void TestTabExV2::ensureVisibleEndsOnANarrowHost_data() {
    QTest::addColumn<int>("hostWidth");
    QTest::addColumn<int>("left");
    for (const int width : {40, 215, 230, 240, 260})
        for (const int left : {-300, 0, 300})
            QTest::addRow("host %d, tab at %d", width, left) << width << left;
}

void TestTabExV2::ensureVisibleEndsOnANarrowHost() {
    QFETCH(int, hostWidth);
    QFETCH(int, left);
    TTabPanel* tab = Append(1, CaptionOfWidth(*FStrip, 260)); // 200 wide
    FHost->resize(hostWidth, 30);
    tab->move(left, tab->y());
    FStrip->EnsureVisible(tab); // ends, wherever the tab may be left
    const int right = tab->x() + tab->width();
    // 200 + 50 is the tab width plus the 15 px left and 35 px right margins. Only when these fit
    // must EnsureVisible bring the tab fully between them.
    if (hostWidth > 200 + 50) {
        QVERIFY(tab->x() >= 15);
        QVERIFY(right <= hostWidth - 35);
    }
}

// The events are delivered synchronously, so the font can be checked right after each one. Enter
// bolds an inactive tab and Leave restores it, while the active tab never turns bold.
void TestTabExV2::hoverBoldsOnlyInactiveTabs() {
    TTabPanel* one = Append(1, QStringLiteral("One"));
    TTabPanel* two = Append(2, QStringLiteral("Two"));
    FStrip->ActivateTab(one);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(two, &enter);
    QVERIFY(two->font().bold());
    QCoreApplication::sendEvent(two, &leave);
    QVERIFY(!two->font().bold());
    QCoreApplication::sendEvent(one, &enter);
    QVERIFY(!one->font().bold());
}

// The tab exposes the PageTab role, its caption as the accessible name, and a selected state that
// follows activation.
void TestTabExV2::screenReaderPressActivatesANamedTab() {
    Append(1, QStringLiteral("Work"));
    TTabPanel* home = Append(2, QStringLiteral("Home"));
    FStrip->ActivateTabById(1);
    QSignalSpy changed(FStrip, &TTabExV2::OnChange);
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(home);
    QVERIFY(seen);
    QCOMPARE(seen->role(), QAccessible::PageTab);
    QCOMPARE(seen->text(QAccessible::Name), QStringLiteral("Home"));
    QVERIFY(!seen->state().selected);

    seen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Polls while running the event loop, so an activation delivered through a queued event still
    // counts.
    QTRY_COMPARE(FStrip->ActiveTab(), home);
    QCOMPARE(changed.count(), 1);
    QVERIFY(seen->state().selected);
}

// Creates the application object and runs each test slot, with init building a fresh host and
// strip before every one.
QTEST_MAIN(TestTabExV2)
#include "tst_tabexv2.moc"
