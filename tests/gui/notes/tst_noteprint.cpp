// SPDX-License-Identifier: GPL-3.0-or-later
#include "untNotePrint.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Shared by NoteText, which writes it, and by the tests, which find its fragment by matching the
// whole fragment text, so both must use this one string.
const QString Coloured = QStringLiteral("coloured");

// "plain " in the document's own colour, then "coloured" in `text` on `highlight` (none when
// invalid).
std::unique_ptr<QTextDocument> NoteText(const QColor& text, const QColor& highlight = {}) {
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    // The first insert uses the cursor's default format, so "plain " carries no foreground brush
    // and stays a fragment apart from the formatted word.
    cursor.insertText(QStringLiteral("plain "));
    QTextCharFormat format;
    format.setForeground(text);
    // An invalid highlight sets no background at all, which leaves the fragment's background brush
    // at NoBrush; the data rows pass a default QColor for that case.
    if (highlight.isValid())
        format.setBackground(highlight);
    cursor.insertText(Coloured, format);
    return document;
}

// The character format of the first fragment holding `text`.
QTextCharFormat FormatOf(const QTextDocument& document, const QString& text) {
    // Only the first block is walked, which holds both fragments since NoteText inserts no line
    // break; a default format comes back when no fragment's text matches.
    for (auto fragments = document.begin().begin(); !fragments.atEnd(); ++fragments) {
        if (fragments.fragment().text() == text)
            return fragments.fragment().charFormat();
    }
    return {};
}

// The darkest grey level of the document drawn on a white sheet.
int DarkestLevel(QTextDocument& document) {
    // QImage memory starts undefined, so the sheet is filled white before the document is painted
    // at its origin.
    QImage sheet(400, 120, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    document.drawContents(&painter);
    painter.end();
    // qGray gives 0 for black up to 255 for white, so the minimum over all pixels is the darkest
    // mark on the sheet; a sheet with nothing drawn returns 255.
    int darkest = 255;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            darkest = std::min(darkest, qGray(sheet.pixel(x, y)));
    return darkest;
}

} // namespace

// Tests of NotePrint::PaperCopy: which text colours a paper copy changes, and that the note it is
// made from stays as it was.
class TestNotePrint : public QObject {
    Q_OBJECT

private slots:
    void paperCopyPrintsPaleTextBlack_data();
    void paperCopyPrintsPaleTextBlack();
    void theNotesOwnTextKeepsItsColours();
    void whiteTextOfADarkNoteShowsOnTheSheet();
};

// Each row gives the word's text colour, its highlight (invalid for none) and the colour expected
// on the copy: pale colours turn black, while black, navy, red, mid grey and white on a dark
// highlight keep their colour.
void TestNotePrint::paperCopyPrintsPaleTextBlack_data() {
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QColor>("printed");
    const QColor none;
    QTest::newRow("white") << QColor(Qt::white) << none << QColor(Qt::black);
    QTest::newRow("yellow") << QColor(255, 255, 0) << none << QColor(Qt::black);
    QTest::newRow("light grey") << QColor(192, 192, 192) << none << QColor(Qt::black);
    QTest::newRow("pale blue") << QColor(173, 216, 230) << none << QColor(Qt::black);
    QTest::newRow("yellow on a pale highlight")
        << QColor(255, 255, 0) << QColor(255, 255, 224) << QColor(Qt::black);
    QTest::newRow("black stays") << QColor(Qt::black) << none << QColor(Qt::black);
    QTest::newRow("navy stays") << QColor(0, 0, 128) << none << QColor(0, 0, 128);
    QTest::newRow("red stays") << QColor(255, 0, 0) << none << QColor(255, 0, 0);
    QTest::newRow("mid grey stays") << QColor(128, 128, 128) << none << QColor(128, 128, 128);
    QTest::newRow("white on a dark highlight stays")
        << QColor(Qt::white) << QColor(0, 0, 128) << QColor(Qt::white);
}

void TestNotePrint::paperCopyPrintsPaleTextBlack() {
    QFETCH(QColor, text);
    QFETCH(QColor, highlight);
    QFETCH(QColor, printed);
    // The copy must keep the text unchanged, give the word the expected colour and carry the
    // highlight exactly when one was set.
    const std::unique_ptr<QTextDocument> note = NoteText(text, highlight);
    const std::unique_ptr<QTextDocument> paper = NotePrint::PaperCopy(*note);
    QCOMPARE(paper->toPlainText(), QStringLiteral("plain coloured"));
    const QTextCharFormat format = FormatOf(*paper, Coloured);
    QCOMPARE(format.foreground().color(), printed);
    QCOMPARE(format.background().style() != Qt::NoBrush, highlight.isValid());
    // Text in the document's own colour prints as the page's text colour, as before.
    QCOMPARE(FormatOf(*paper, QStringLiteral("plain ")).foreground().style(), Qt::NoBrush);
}

void TestNotePrint::theNotesOwnTextKeepsItsColours() {
    const std::unique_ptr<QTextDocument> note = NoteText(Qt::white);
    // Clearing the flag first lets the last check catch any edit PaperCopy makes to the note
    // itself.
    note->setModified(false);
    const QString before = note->toHtml();
    const std::unique_ptr<QTextDocument> paper = NotePrint::PaperCopy(*note);
    QCOMPARE(FormatOf(*paper, Coloured).foreground().color(), QColor(Qt::black));
    QCOMPARE(note->toHtml(), before);
    QVERIFY(!note->isModified());
}

// The only fragment is a white word, so the rendered note stays near white while its copy leaves
// at least one pixel near black.
void TestNotePrint::whiteTextOfADarkNoteShowsOnTheSheet() {
    QTextDocument note;
    QTextCharFormat white;
    white.setForeground(Qt::white);
    white.setFontPointSize(24);
    QTextCursor(&note).insertText(Coloured, white);
    // At 24 points the word covers enough pixels that, once made dark on the copy, some fall below
    // 64.
    QVERIFY(DarkestLevel(note) > 200); // as the note has it, the word leaves no mark
    const std::unique_ptr<QTextDocument> paper = NotePrint::PaperCopy(note);
    QVERIFY(DarkestLevel(*paper) < 64);
}

QTEST_MAIN(TestNotePrint)
#include "tst_noteprint.moc"
