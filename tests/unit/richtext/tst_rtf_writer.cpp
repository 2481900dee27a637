// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF writer: the shape a rich-edit control writes, escapes, and documents that come back
// unchanged from the reader.
#include "DocumentDump.h"
#include "NoteDocuments.h"
#include "RtfFormatProperties.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

// On failure, shows the whole RTF.
#define QVERIFY_CONTAINS(rtf, part) QVERIFY2((rtf).contains(part), (rtf).constData())

namespace {
// A plain-text document carries only default formatting, so the written paragraph differs from run
// to run only by the text's escapes.
QByteArray WriteText(const QString& text) {
    QTextDocument document;
    document.setPlainText(text);
    return RtfWriter::Write(document);
}

// FillSteps registers the image under this name, and every picture format points at it, so each
// picture resolves to real image data.
const QString Dot = QStringLiteral("note:dot");

// The decoded bytes serve as the picture resource here and as picture data in the damaged-link
// RTF.
QByteArray DotPng() {
    return QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAA"
                                  "DElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC");
}

// Builds a note from steps as the editor makes them: "picture", "text:…" typed in the format
// at the caret (Qt hands a picture's format on to what follows it), "link:…" a link in that
// format, and "linked picture" a picture inside a link.
void FillSteps(QTextDocument& document, const QStringList& steps) {
    // The resource is added before any step so every picture step can find it.
    document.addResource(QTextDocument::ImageResource, QUrl(Dot), DotPng());
    QTextCursor cursor(&document);
    const QString href = QStringLiteral("file:///tmp/report.txt");
    for (const QString& step : steps) {
        QTextImageFormat picture;
        picture.setName(Dot);
        picture.setWidth(12);
        picture.setHeight(12);
        if (step == QLatin1String("picture")) {
            cursor.insertImage(picture);
        } else if (step == QLatin1String("linked picture")) {
            picture.setAnchor(true);
            picture.setAnchorHref(href);
            cursor.insertImage(picture);
        } else if (step.startsWith(QLatin1String("text:"))) {
            // Taking cursor.charFormat() copies whatever format sits at the caret; right after a
            // picture that is the image format, so the typed text carries picture properties. This
            // is the case the writer must not turn into more pictures.
            cursor.insertText(step.mid(5), cursor.charFormat());
        } else if (step.startsWith(QLatin1String("link:"))) {
            // A link typed after a picture starts from that same inherited image format and adds
            // the anchor to it.
            QTextCharFormat link = cursor.charFormat();
            link.setAnchor(true);
            link.setAnchorHref(href);
            cursor.insertText(step.mid(5), link);
        }
    }
}

// Per character: the character, whether it shows a picture, and the link it belongs to.
QStringList Characters(const QTextDocument& document) {
    // Each entry reads "char kind href": the replacement character shows as '#', kind is "picture"
    // when the fragment's format is an image format, and href is empty outside links. For
    // "picture" then "text:after", the editor gives "# picture " and then "a picture ", "f picture
    // " and so on, because the text inherited the image format.
    QStringList characters;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            for (const QChar c : fragment.text())
                characters +=
                    QStringLiteral("%1 %2 %3")
                        .arg(c == QChar::ObjectReplacementCharacter ? u'#' : c)
                        .arg(format.isImageFormat() ? "picture" : "text", format.anchorHref());
        }
    return characters;
}

bool IsAscii(const QByteArray& bytes) {
    // Masking the top bit works whether char is signed or not; any byte with it set is non-ASCII.
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
}
} // namespace

class TestRtfWriter : public QObject {
    Q_OBJECT

private slots:
    void writesRichEditShape();
    void escapesText_data();
    void escapesText();
    void writesTransparentColoursAsAutomatic();
    void writesPixelSizesInPoints();
    void endsEachParagraphWithPar();
    void writesListsInRichEditForm();
    void writesTablesInRichEditForm();
    void boundsTableWidths();
    void writesLinksAsHyperlinkFields();
    void roundTripsFormattedNote();
    void roundTripsScripts();
    void writesReadPicturesAndObjectsBackUnchanged();
    void picturesStandOnlyForTheirOwnCharacter_data();
    void picturesStandOnlyForTheirOwnCharacter();
    void readsALinkDamagedIntoCopiesOfAPictureAsTheLink();
};

void TestRtfWriter::writesRichEditShape() {
    QTextDocument document;
    FillFormattedNote(document);
    const QByteArray rtf = RtfWriter::Write(document);
    // Every character outside 7-bit ASCII must reach the output through an escape.
    QVERIFY(IsAscii(rtf));
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    QVERIFY_CONTAINS(rtf, "{\\fonttbl{\\f0\\fnil\\fcharset0 ");
    QVERIFY(rtf.contains("\\fcharset0 Tahoma;}"));
    QVERIFY(rtf.contains("\\fcharset0 Courier New;}"));
    // The automatic colour first, then the colours in the order the text uses them.
    QVERIFY(rtf.contains("{\\colortbl ;\\red255\\green0\\blue0;\\red255\\green255\\blue0;"
                         "\\red0\\green0\\blue255;}"));
    // Each toggle is switched on and back off around its run, and a space ends the control word
    // before the text.
    QVERIFY_CONTAINS(rtf, "\\b Bold\\b0 ");
    QVERIFY_CONTAINS(rtf, "\\i Italic\\i0 ");
    QVERIFY_CONTAINS(rtf, "\\ul Underlined\\ulnone ");
    QVERIFY_CONTAINS(rtf, "\\strike Struck\\strike0 ");
    // \fs counts half-points: 40 is 20 pt, and 20 returns to the 10 pt default.
    QVERIFY_CONTAINS(rtf, "\\fs40 Big\\fs20 ");
    // Colour indexes follow the table above: 1 red, 2 yellow, 3 blue, and 0 the automatic colour.
    QVERIFY_CONTAINS(rtf, "\\cf1 Red\\cf0 ");
    QVERIFY_CONTAINS(rtf, "\\highlight2 Marked\\highlight0 ");
    QVERIFY_CONTAINS(rtf, "\\pard\\qc \\f1 Centred\\par");
    QVERIFY_CONTAINS(rtf, "\\pard\\qr Right\\par");
    // picw/pich give the image's own pixels and picwgoal/pichgoal the shown size in twips; 600 by
    // 450 twips is 40 by 30 pixels at 15 twips each. The hex data begins on the next line with the
    // PNG signature.
    QVERIFY_CONTAINS(rtf, "{\\pict\\pngblip\\picw4\\pich3\\picwgoal600\\pichgoal450\r\n89504e47");
    // The last paragraph's \par comes before the closing brace.
    QVERIFY(rtf.endsWith("\\par\r\n}\r\n"));
}

void TestRtfWriter::escapesText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("rtf");
    // Backslash and braces are RTF syntax, so each is escaped with a backslash.
    QTest::newRow("rtf characters") << QStringLiteral("a\\b{c}") << QByteArray("a\\\\b\\{c\\}");
    QTest::newRow("tab") << QStringLiteral("a\tb") << QByteArray("a\\tab b");
    QTest::newRow("line break") << QStringLiteral("a\u2028b") << QByteArray("a\\line b");
    QTest::newRow("no-break space and soft hyphen")
        << QStringLiteral("a\u00A0b\u00ADc") << QByteArray("a\\~b\\-c");
    QTest::newRow("latin") << QStringLiteral("café €") << QByteArray("caf\\u233? \\u8364?");
    QTest::newRow("greek") << QStringLiteral("Ωμέγα")
                           << QByteArray("\\u937?\\u956?\\u941?\\u947?\\u945?");
    QTest::newRow("chinese") << QStringLiteral("中文") << QByteArray("\\u20013?\\u25991?");
    QTest::newRow("above 32767 is negative") << QStringLiteral("\uFFFD") << QByteArray("\\u-3?");
    QTest::newRow("emoji as a surrogate pair")
        << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("\\u-10179?\\u-8704?");
    QTest::newRow("control characters dropped") << QStringLiteral("a\u0001b") << QByteArray("ab");
}

void TestRtfWriter::escapesText() {
    QFETCH(QString, text);
    QFETCH(QByteArray, rtf);
    const QByteArray written = WriteText(text);
    // The leading space is the one ending the control word before the text, and \par follows at
    // once, so the match pins the whole paragraph.
    QVERIFY2(written.contains(' ' + rtf + "\\par"), written.constData());
    QVERIFY(IsAscii(written));
}

void TestRtfWriter::writesTransparentColoursAsAutomatic() {
    QTextDocument document;
    document.setHtml(QStringLiteral("<p><span style=\"background: transparent; color: "
                                    "transparent\">plain</span> <span style=\"background: "
                                    "#ffff00\">marked</span></p>"));
    const QByteArray rtf = RtfWriter::Write(document);
    // Transparent colours add no table entry, leaving yellow alone at index 1.
    QVERIFY_CONTAINS(rtf, "{\\colortbl ;\\red255\\green255\\blue0;}");
    // "plain" carries no \cf or \highlight, so it is written in the automatic colours.
    QVERIFY_CONTAINS(rtf, " plain \\highlight1 marked\\par");
}

void TestRtfWriter::writesPixelSizesInPoints() {
    QTextDocument document;
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11); // the note's own font
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("default "));
    QTextCharFormat big;
    big.setProperty(QTextFormat::FontPixelSize, 32);
    cursor.insertText(QStringLiteral("big"), big);
    const QByteArray rtf = RtfWriter::Write(document);
    // Pixels become points at 0.75 and then half-points: 11 px is 8.25 pt, written as \fs16; 32 px
    // is 24 pt, written as \fs48.
    QVERIFY_CONTAINS(rtf, "\\fs16 default \\fs48 big\\par");
}

void TestRtfWriter::endsEachParagraphWithPar() {
    for (const QString& text :
         {QString(), QStringLiteral("one"), QStringLiteral("one\n"), QStringLiteral("\n\nthree")}) {
        const QByteArray rtf = WriteText(text);
        // One \par per block, one more than the newlines: the empty text gives 1 and "\n\nthree"
        // gives 3. Reading back must give the same plain text, so empty and trailing paragraphs
        // survive.
        QCOMPARE(rtf.count("\\par\r\n"), text.count(u'\n') + 1);
        QTextDocument again;
        QVERIFY(RtfReader::Read(rtf, again));
        QCOMPARE(again.toPlainText(), text);
    }
}

void TestRtfWriter::writesListsInRichEditForm() {
    QTextDocument document;
    FillFormattedNote(document);
    const QByteArray rtf = RtfWriter::Write(document);
    // The bullet is \'B7 in the Symbol font, declared with \fcharset2 as f3. Every item repeats
    // its \pntext, but only the first carries the \pn definition.
    const QByteArray bullet = "{\\pntext\\f3\\'B7\\tab}";
    QVERIFY(rtf.contains("\\fcharset2 Symbol;}"));
    // \fi-360\li720 puts the text half an inch in, with the bullet hanging a quarter inch before
    // it (1440 twips per inch).
    QVERIFY_CONTAINS(rtf, "\\pard" + bullet +
                              "{\\*\\pn\\pnlvlblt\\pnf3\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 "
                              "Bullet one\\par\r\n" +
                              bullet + "Bullet two\\par");
    // \pndec numbers in decimal from \pnstart1, and \pntxta puts the "." after each number.
    QVERIFY_CONTAINS(rtf, "\\pard{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0"
                          "\\pnstart1\\pndec{\\pntxta .}}\\fi-360\\li720 Number one\\par\r\n"
                          "{\\pntext\\f0 2.\\tab}Number two\\par");
}

void TestRtfWriter::writesTablesInRichEditForm() {
    QTextDocument document;
    FillFormattedNote(document);
    const QByteArray rtf = RtfWriter::Write(document);
    // Each cell gets four single-line borders 10 twips wide.
    const QByteArray border = "\\clbrdrt\\brdrw10\\brdrs\\clbrdrl\\brdrw10\\brdrs"
                              "\\clbrdrb\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs";
    const QByteArray row =
        "\\trowd\\trgaph108\\trleft-108" + border + "\\cellx1440" + border + "\\cellx3600\r\n";
    QVERIFY_CONTAINS(rtf, "Table:\\par\r\n" + row +
                              "\\pard\\intbl Cell A1\\cell Cell B1\\cell \\row\r\n" + row +
                              "Cell A2\\cell Cell B2\\cell \\row\r\n\\pard Picture: ");
}

void TestRtfWriter::boundsTableWidths() {
    QTextDocument document;
    // The edges are the largest and smallest 32-bit values and then 900, none of them a usable
    // width.
    QVERIFY(RtfReader::Read("{\\rtf1\\trowd\\cellx2147483647\\cellx-2147483648\\cellx900\\pard"
                            "\\intbl a\\cell b\\cell c\\cell\\row}",
                            document));
    const QByteArray rtf = RtfWriter::Write(document);
    // The widest column is 22 inches; a column never has a width of zero or less.
    QVERIFY_CONTAINS(rtf, "\\cellx31680");
    QVERIFY_CONTAINS(rtf, "\\cellx31695");
    // Successive edges give widths of 31680, 15 and 900 twips.
    QVERIFY_CONTAINS(rtf, "\\cellx32595\r\n");
}

void TestRtfWriter::writesLinksAsHyperlinkFields() {
    QTextDocument document;
    FillFormattedNote(document);
    const QByteArray rtf = RtfWriter::Write(document);
    // The field's instruction carries the URL and its result carries the shown text, underlined in
    // colour 3, the blue entry.
    QVERIFY_CONTAINS(rtf, "{\\field{\\*\\fldinst{HYPERLINK \"http://example.com/page\"}}"
                          "{\\fldrslt{\\ul\\cf3 example}}}");
}

void TestRtfWriter::roundTripsFormattedNote() {
    QTextDocument document;
    FillFormattedNote(document);
    QTextDocument again;
    QVERIFY(RtfReader::Read(RtfWriter::Write(document), again));
    // The document read back must dump the same as the one written.
    QCOMPARE(DumpDocument(again), DumpDocument(document));
}

void TestRtfWriter::roundTripsScripts() {
    QTextDocument document;
    FillScriptsNote(document);
    const QByteArray rtf = RtfWriter::Write(document);
    QVERIFY(IsAscii(rtf));
    QTextDocument again;
    QVERIFY(RtfReader::Read(rtf, again));
    QCOMPARE(again.toPlainText(), ScriptsNoteText());
    QCOMPARE(DumpDocument(again), DumpDocument(document));
}

void TestRtfWriter::writesReadPicturesAndObjectsBackUnchanged() {
    // These are the same bytes DotPng returns.
    const QByteArray png = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAA"
                                                  "DElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC");
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QImage photo(3, 2, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    // The JPEG is made at run time, so the writer must keep its bytes and give its pixel size as 3
    // by 2.
    QVERIFY(photo.save(&buffer, "JPG"));
    // Pictures whose header is damaged are not shown; they are kept like metafiles.
    const QByteArray damaged = "{\\pict\\jpegblip\\picwgoal15\\pichgoal15 ffd8ffe0}";
    const QByteArray metafile = "{\\pict\\wmetafile8\\picw10\\pich10\\picwgoal300\\pichgoal300 "
                                "0100090000031e00000000000500}";
    // An embedded object with its result picture must be written back exactly as it was read.
    const QByteArray object = "{\\object\\objemb{\\*\\objclass Paint.Picture}\\objw300\\objh300"
                              "{\\*\\objdata 01050000}{\\result{\\pict\\dibitmap0 2800}}}";
    QTextDocument document;
    QVERIFY(RtfReader::Read("{\\rtf1 {\\pict\\jpegblip " + jpeg.toHex() + "}{\\pict\\pngblip " +
                                png.toHex() + "}" + damaged + metafile + object + "\\par}",
                            document));
    const QByteArray rtf = RtfWriter::Write(document);
    // The hex may be broken across CRLF lines, so the image bytes are compared with all line
    // breaks removed.
    const QByteArray joined = QByteArray(rtf).replace("\r\n", "");
    // The goal sizes are 15 twips per pixel: 3 × 15 = 45 and 2 × 15 = 30.
    QVERIFY_CONTAINS(rtf, "{\\pict\\jpegblip\\picw3\\pich2\\picwgoal45\\pichgoal30");
    QVERIFY_CONTAINS(joined, jpeg.toHex());
    QVERIFY_CONTAINS(rtf, "{\\pict\\pngblip\\picw1\\pich1");
    QVERIFY_CONTAINS(joined, png.toHex());
    // The three kept groups come out as read, side by side and in their order.
    QVERIFY_CONTAINS(rtf, damaged + metafile + object + "\\par");
}

void TestRtfWriter::picturesStandOnlyForTheirOwnCharacter_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("pictures");
    // The number is how many \pict groups the written RTF must hold, one per picture actually
    // inserted.
    QTest::newRow("picture then link")
        << QStringList{"text:A", "picture", "link:report.txt", "text: "} << 1;
    QTest::newRow("link then picture") << QStringList{"link:report.txt", "picture", "text:B"} << 1;
    QTest::newRow("picture then text") << QStringList{"picture", "text:after"} << 1;
    QTest::newRow("two pictures side by side")
        << QStringList{"text:A", "picture", "picture", "text:end"} << 2;
    QTest::newRow("picture inside a link")
        << QStringList{"link:see ", "linked picture", "link: here", "text:."} << 1;
}

void TestRtfWriter::picturesStandOnlyForTheirOwnCharacter() {
    QFETCH(QStringList, steps);
    QFETCH(int, pictures);
    QTextDocument document;
    FillSteps(document, steps);
    // Each character shows a picture exactly when it is the replacement character.
    const QStringList expected = Characters(document).replaceInStrings(
        QRegularExpression(QStringLiteral("^([^#]) picture")), QStringLiteral("\\1 text"));

    const QByteArray rtf = RtfWriter::Write(document);
    // Characters that inherited the image format must not be written as extra pictures.
    QCOMPARE(rtf.count("{\\pict"), pictures);
    QTextDocument again;
    QVERIFY(RtfReader::Read(rtf, again));
    QCOMPARE(Characters(again), expected);
    QTextDocument third;
    // A second write and read must give the same characters, so the fix-up holds over repeated
    // saves.
    QVERIFY(RtfReader::Read(RtfWriter::Write(again), third));
    QCOMPARE(Characters(third), expected);
}

// Notes saved before pictures were written only for their own character hold a link typed
// after a picture as copies of that picture, one per letter and one for the space after it.
void TestRtfWriter::readsALinkDamagedIntoCopiesOfAPictureAsTheLink() {
    const QByteArray picture =
        "{\\pict\\pngblip\\picw1\\pich1\\picwgoal180\\pichgoal180\r\n" + DotPng().toHex() + "\r\n}";
    QByteArray copies;
    for (int i = 0; i < 3; ++i)
        copies += picture;
    // The RTF is "Plan ", a picture, a link whose result is three copies of the picture, one more
    // picture, "next " and a final picture.
    const QByteArray rtf = "{\\rtf1 Plan " + picture +
                           "{\\field{\\*\\fldinst{HYPERLINK \"file:///tmp/a%20b.txt\"}}"
                           "{\\fldrslt{" +
                           copies + "}}}" + picture + "next " + picture + "\\par}";
    QTextDocument document;
    QVERIFY(RtfReader::Read(rtf, document));
    // The link text is the href's file name with %20 decoded ("a b.txt", seven characters), though
    // the field holds only three copies. The picture after the field becomes a space.
    QCOMPARE(
        document.toPlainText(),
        QStringLiteral("Plan %1a b.txt next %1").arg(QString(QChar::ObjectReplacementCharacter)));
    const QStringList characters = Characters(document);
    // Index 5 is the first picture, so the link runs from 6 ('a') to 12 ('t'); 13 is the space
    // that follows, outside the link.
    QCOMPARE(characters.at(6), QStringLiteral("a text file:///tmp/a%20b.txt"));
    QCOMPARE(characters.at(12), QStringLiteral("t text file:///tmp/a%20b.txt"));
    QCOMPARE(characters.at(13), QStringLiteral("  text "));
    // The picture after "next " was never part of the link and stays a picture.
    QCOMPARE(characters.last(), QStringLiteral("# picture "));

    // A link whose result is a picture of its own is kept as it is.
    QTextDocument linked;
    QVERIFY(RtfReader::Read("{\\rtf1 {\\field{\\*\\fldinst{HYPERLINK \"http://a.example/\"}}"
                            "{\\fldrslt{" +
                                picture + "}}}\\par}",
                            linked));
    // A single picture as a link's whole result stays a linked picture and is not replaced by
    // text.
    QCOMPARE(Characters(linked), QStringList{QStringLiteral("# picture http://a.example/")});
}

QTEST_MAIN(TestRtfWriter)
#include "tst_rtf_writer.moc"
