// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfWriter.h"

#include "RtfAsciiGroup.h"
#include "RtfFormatProperties.h"
#include "RtfPicture.h"
#include "RtfWriterTables.h"
#include "TextObjects.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <cmath>

namespace {
// Character properties as RTF control words see them.
struct WrittenCharacters {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // Holds a QTextCharFormat vertical alignment value. Only superscript and subscript have their
    // own words; any other value that differs from the written one writes \nosupersub.
    int vertical = QTextCharFormat::AlignNormal;
    // An index into the font table, not a family. WriteCharacters compares the numbers to decide
    // whether \f must be written again.
    int font = 0;
    // The size in half points, the unit \fs takes, so 24 is 12 pt.
    int halfPoints = 24;
    // Indices into the colour table for \cf and \highlight. 0 is automatic: the pen's default
    // colour, or no highlight.
    int foreground = 0;
    int background = 0;
};

// Rounds to the nearest twip rather than truncating, so a length just under a whole twip is not
// lost.
int Twips(double pixels) {
    return int(std::lround(pixels * TwipsPerPixel));
}

bool IsBullet(QTextListFormat::Style style) {
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

// Any style not named here, decimal included, gets \pndec. Bullet styles never reach this function
// because ListDescriptor handles them first.
QByteArray NumberingWord(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListLowerAlpha:
        return "\\pnlcltr";
    case QTextListFormat::ListUpperAlpha:
        return "\\pnucltr";
    case QTextListFormat::ListLowerRoman:
        return "\\pnlcrm";
    case QTextListFormat::ListUpperRoman:
        return "\\pnucrm";
    default:
        return "\\pndec";
    }
}

// Left alignment returns nothing, because \pard already resets a paragraph to left. Centre is
// tested before right and justify, so a mask with several horizontal flags set writes \qc.
QByteArray AlignmentWord(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter)
        return "\\qc";
    if (alignment & Qt::AlignRight)
        return "\\qr";
    if (alignment & Qt::AlignJustify)
        return "\\qj";
    return {};
}

QByteArray LineSpacingWords(const QTextBlockFormat& format) {
    const double height = format.lineHeight();
    switch (format.lineHeightType()) {
    // Qt gives a percentage and RTF wants 240ths of a line with \slmult1. For example, 150 gives
    // 150 × 240 / 100 = 360, written as \sl360\slmult1. Exactly 100 is single spacing and writes
    // nothing.
    case QTextBlockFormat::ProportionalHeight:
        if (height == 100)
            return {};
        return "\\sl" + QByteArray::number(std::lround(height * 240 / 100)) + "\\slmult1";
    // A positive \sl with \slmult0 is an at-least height in twips.
    case QTextBlockFormat::MinimumHeight:
        return "\\sl" + QByteArray::number(Twips(height)) + "\\slmult0";
    // The minus sign asks RTF for exactly this height instead of at least it.
    case QTextBlockFormat::FixedHeight:
        return "\\sl-" + QByteArray::number(Twips(height)) + "\\slmult0";
    default:
        return {};
    }
}

// A length that rounds to zero twips drops the whole word, so a paragraph with no indents or
// margins writes none of them.
QByteArray LengthWord(const char* word, double pixels) {
    const int twips = Twips(pixels);
    return twips == 0 ? QByteArray() : word + QByteArray::number(twips);
}

// The picture's bytes as PNG or JPEG, and which of the two they are.
struct PictureData {
    // The encoded picture that is written out as hex.
    QByteArray bytes;
    // The RTF word naming the encoding. It is empty when the bytes were neither recognised nor
    // re-encoded.
    QByteArray blip;
    // The size stored in the picture data, written as \picw and \pich. It stays empty when the
    // data could not be read.
    QSize pixels;
};

// Looks the name up among the document's image resources. Only a byte array that already starts
// with the PNG or JPEG signature is kept untouched. An image, a pixmap or other decodable bytes
// are encoded again as PNG.
PictureData PictureOf(const QTextDocument& document, const QString& name) {
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    PictureData picture;
    if (resource.typeId() == QMetaType::QByteArray) {
        picture.bytes = resource.toByteArray();
        const bool png = picture.bytes.startsWith("\x89PNG");
        if (png || picture.bytes.startsWith("\xFF\xD8")) {
            picture.blip = png ? "\\pngblip" : "\\jpegblip";
            picture.pixels = EncodedPictureSize(picture.bytes);
            return picture; // written back as it was read
        }
    }
    QImage image;
    if (resource.typeId() == QMetaType::QImage)
        image = resource.value<QImage>();
    else if (resource.typeId() == QMetaType::QPixmap)
        image = resource.value<QPixmap>().toImage();
    else if (resource.typeId() == QMetaType::QByteArray)
        image = QImage::fromData(picture.bytes);
    if (image.isNull())
        return picture; // bytes we cannot decode stay as they are, as PNG data
    // Starts from an empty record so that nothing from the byte-array branch (bytes, blip or size)
    // carries over in front of the new PNG.
    picture = PictureData();
    QBuffer buffer(&picture.bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    picture.blip = "\\pngblip";
    // The size comes from the decoded image, so \picw and \pich describe the PNG actually written.
    picture.pixels = image.size();
    return picture;
}

// Without a GUI application Qt knows no default font; the rich-edit control's own default
// serves then.
QString DefaultFamily(const QTextDocument& document) {
    const QString family = document.defaultFont().family();
    return family.isEmpty() ? QStringLiteral("Tahoma") : family;
}

// Builds the body into FBody and fills the font and colour tables as formats are met. FCharacters
// and FParagraphSignature remember what has already been written, so each run or paragraph adds
// only its differences. RtfWriter::Write makes a fresh emitter for each document.
class RtfEmitter {
public:
    explicit RtfEmitter(const QTextDocument& document)
        : FDocument(document), FFonts(DefaultFamily(document)) {}

    QByteArray Write();

private:
    void WriteFrame(const QTextFrame& frame);
    void WriteTable(const QTextTable& table);
    QByteArray RowDefinition(const QTextTable& table);
    // One paragraph and its end mark; `emptied` writes it without its text.
    void WriteParagraph(const QTextBlock& block, bool inTable, const char* end,
                        bool emptied = false);
    void WriteParagraphStart(const QTextBlock& block, bool inTable);
    QByteArray ParagraphWords(const QTextBlock& block);
    QByteArray ListDescriptor(const QTextList& list);
    QByteArray ListItemText(const QTextBlock& block);
    void WriteFragment(const QTextFragment& fragment);
    void WriteText(const QString& text, const QTextCharFormat& format);
    void WriteImage(const QTextImageFormat& format);
    void OpenLink(const QString& target);
    void CloseLink();
    void WriteCharacters(const QTextCharFormat& format);
    WrittenCharacters CharactersOf(const QTextCharFormat& format);
    int ColorIndex(const QBrush& brush);
    // The table index of the Symbol family, in which both the bullet descriptor and each bullet
    // item's text are written.
    int SymbolFont() { return FFonts.IndexOf(QStringLiteral("Symbol"), 2); }

    const QTextDocument& FDocument;
    RtfFontTable FFonts;
    RtfColorTable FColors;
    QByteArray FBody;
    WrittenCharacters FCharacters; // starts as RTF's defaults: \f0 (the \deff) at \fs24
    // The character state at the moment the open hyperlink began. CloseLink puts it back.
    WrittenCharacters FOutsideLink;
    // The target of the hyperlink field that is open now. It is empty when no field is open.
    QString FLink;
    // The list descriptor and paragraph words last written after \pard. The next paragraph's are
    // compared with them.
    QByteArray FParagraphSignature;
    // Makes the first paragraph write \pard even when its words are empty and so equal the empty
    // initial signature.
    bool FFirstParagraph = true;
};

QByteArray RtfEmitter::Write() {
    // The body must be written first, because walking it is what fills the font and colour tables
    // that the header lists ahead of it.
    WriteFrame(*FDocument.rootFrame());
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033";
    rtf += FFonts.ToRtf() + "\r\n" + FColors.ToRtf() + "\r\n";
    rtf += "{\\*\\generator Velmar Notes;}\\viewkind4\\uc1 \r\n";
    rtf += FBody;
    rtf += "}\r\n";
    return rtf;
}

// The paragraphs and tables of a frame in order. Qt keeps an empty paragraph before a table at
// the start of a document; the reader makes it again, so it is not written.
void RtfEmitter::WriteFrame(const QTextFrame& frame) {
    for (auto it = frame.begin(); !it.atEnd(); ++it) {
        if (const auto* table = qobject_cast<const QTextTable*>(it.currentFrame())) {
            WriteTable(*table);
        } else if (it.currentFrame()) {
            WriteFrame(*it.currentFrame());
        } else {
            // Looks one item ahead to learn whether a table follows this paragraph.
            auto next = it;
            ++next;
            const bool beforeTable =
                !next.atEnd() && qobject_cast<const QTextTable*>(next.currentFrame());
            const QTextBlock block = it.currentBlock();
            // A length of 1 is only the block separator. So the skipped paragraph is empty, first
            // in the document and directly followed by a table.
            if (!(beforeTable && block == FDocument.begin() && block.length() <= 1))
                WriteParagraph(block, false, "\\par\r\n");
        }
    }
}

// The rich-edit control's table form: a row definition with each cell's right edge, then the
// cells' paragraphs marked \intbl, each cell closed by \cell and the row by \row.
void RtfEmitter::WriteTable(const QTextTable& table) {
    // Built once and repeated before each row, so every row gets the same cell edges and borders.
    const QByteArray definition = RowDefinition(table);
    for (int row = 0; row < table.rows(); ++row) {
        FBody += definition;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            // A cell that another spans is written empty, its text is in the spanning cell.
            const bool own = cell.row() == row && cell.column() == column;
            // Gathers the cell's paragraphs, from its first block for as long as a block starts no
            // later than the cell's last position. For a cell covered by a span, `own` is false
            // and the loop adds nothing.
            QList<QTextBlock> blocks;
            for (QTextBlock block = cell.firstCursorPosition().block();
                 own && block.isValid() && block.position() <= cell.lastPosition();
                 block = block.next())
                blocks.append(block);
            // Every cell must write at least one paragraph so that its \cell mark is there. A
            // covered cell takes the first paragraph of the cell that covers it, which is then
            // written emptied.
            if (blocks.isEmpty())
                blocks.append(cell.firstCursorPosition().block());
            // Only the last paragraph of a cell ends with \cell; the others end with \par. A
            // covered cell writes just that one paragraph, with no text.
            for (qsizetype i = 0; i < blocks.size(); ++i) {
                const bool last = i + 1 == blocks.size();
                if (own || last)
                    WriteParagraph(blocks[i], true, last ? "\\cell " : "\\par\r\n", !own);
            }
        }
        FBody += "\\row\r\n";
    }
}

// Each \cellx is the running right edge in twips. A fixed width is converted from pixels, and any
// other column counts as 1440 twips. Three unconstrained columns therefore give \cellx1440,
// \cellx2880 and \cellx4320.
QByteArray RtfEmitter::RowDefinition(const QTextTable& table) {
    const QTextTableFormat format = table.format();
    const QList<QTextLength> widths = format.columnWidthConstraints();
    // Any border width above zero gives the same thin single line on all four sides of every cell.
    const QByteArray border = format.border() > 0
                                  ? "\\clbrdrt\\brdrw10\\brdrs\\clbrdrl\\brdrw10\\brdrs"
                                    "\\clbrdrb\\brdrw10\\brdrs\\clbrdrr\\brdrw10\\brdrs"
                                  : QByteArray();
    QByteArray definition = "\\trowd\\trgaph108\\trleft-108";
    int edge = 0;
    for (int column = 0; column < table.columns(); ++column) {
        const bool fixed =
            column < widths.size() && widths[column].type() == QTextLength::FixedLength;
        // No wider than the largest page, so the sum stays far from overflowing.
        edge +=
            fixed ? Twips(std::clamp(widths[column].rawValue(), 1.0, MaxPageTwips / TwipsPerPixel))
                  : 1440;
        // Border words describe the cell whose \cellx follows them, so they are repeated before
        // each edge.
        definition += border + "\\cellx" + QByteArray::number(edge);
    }
    return definition + "\r\n";
}

// An emptied paragraph still writes its start and its character format. A covered cell thus keeps
// the covering cell's layout and line height.
void RtfEmitter::WriteParagraph(const QTextBlock& block, bool inTable, const char* end,
                                bool emptied) {
    WriteParagraphStart(block, inTable);
    if (block.length() <= 1 || emptied)
        WriteCharacters(block.charFormat()); // an empty paragraph's height
    if (!emptied)
        for (auto it = block.begin(); !it.atEnd(); ++it)
            WriteFragment(it.fragment());
    // Closes any link still open before the end mark, so no hyperlink field runs across a
    // paragraph or cell end.
    CloseLink();
    FBody += end;
}

// `\pard` and the paragraph's words when they differ from the previous paragraph's, as the
// rich-edit control writes them; a list item always gets its number or bullet.
void RtfEmitter::WriteParagraphStart(const QTextBlock& block, bool inTable) {
    const QTextList* list = block.textList();
    const QByteArray itemText = list ? ListItemText(block) : QByteArray();
    const QByteArray descriptor = list ? ListDescriptor(*list) : QByteArray();
    const QByteArray words = (inTable ? "\\intbl" : "") + ParagraphWords(block);
    // With an unchanged signature, \pard is left out and the previous settings carry on; only a
    // list item's own number is added. For example, a run of bullet items writes \pard and the
    // descriptor once, then only each item's text.
    if (descriptor + words == FParagraphSignature && !FFirstParagraph) {
        FBody += itemText;
        return;
    }
    FFirstParagraph = false;
    FParagraphSignature = descriptor + words;
    // The trailing space ends the last control word, so the text that follows cannot run into it.
    FBody += "\\pard" + itemText + descriptor + words + ' ';
}

QByteArray RtfEmitter::ParagraphWords(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    QByteArray words;
    if (const QTextList* list = block.textList()) {
        // The rich-edit control's list layout: the number hangs in a 360-twip indent.
        words += "\\fi-360\\li" + QByteArray::number(720 * std::max(1, list->format().indent()));
    } else {
        // Outside lists, the block's own first-line indent and left margin are written, each only
        // when it is non-zero.
        words += LengthWord("\\fi", format.textIndent());
        words += LengthWord("\\li", format.leftMargin());
    }
    words += AlignmentWord(format.alignment());
    words += LengthWord("\\ri", format.rightMargin());
    words += LengthWord("\\sb", format.topMargin());
    words += LengthWord("\\sa", format.bottomMargin());
    words += LineSpacingWords(format);
    return words;
}

// Bullets and numbers use different forms. A bullet is a bullet-level descriptor in the Symbol
// font with a fixed byte. A number is a body-level descriptor starting at 1 in font 0, with the
// style word and any prefix and suffix texts.
QByteArray RtfEmitter::ListDescriptor(const QTextList& list) {
    const QTextListFormat format = list.format();
    if (IsBullet(format.style())) {
        const QByteArray symbol = QByteArray::number(SymbolFont());
        return "{\\*\\pn\\pnlvlblt\\pnf" + symbol + "\\pnindent0{\\pntxtb\\'B7}}";
    }
    QByteArray descriptor =
        "{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1" + NumberingWord(format.style());
    // An empty prefix writes no \pntxtb group at all.
    if (!format.numberPrefix().isEmpty()) {
        descriptor += "{\\pntxtb ";
        AppendRtfText(descriptor, format.numberPrefix());
        descriptor += '}';
    }
    descriptor += "{\\pntxta ";
    // Qt numbers "1." when a list names no suffix.
    AppendRtfText(descriptor, format.hasProperty(QTextFormat::ListNumberSuffix)
                                  ? format.numberSuffix()
                                  : QStringLiteral("."));
    descriptor += "}}";
    return descriptor;
}

// The block must belong to a list, since `list` is used unchecked; WriteParagraphStart calls this
// only in that case. A numbered item's text is Qt's own label for that item, followed by a tab.
QByteArray RtfEmitter::ListItemText(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (IsBullet(list->format().style()))
        return "{\\pntext\\f" + QByteArray::number(SymbolFont()) + "\\'B7\\tab}";
    QByteArray text = "{\\pntext\\f0 ";
    AppendRtfText(text, list->itemText(block));
    text += "\\tab}";
    return text;
}

// Neighbouring fragments with the same anchor target stay inside one hyperlink field. A change of
// target closes the open field and opens a new one, unless the new fragment is no link.
void RtfEmitter::WriteFragment(const QTextFragment& fragment) {
    const QTextCharFormat format = fragment.charFormat();
    const QString target = format.isAnchor() ? format.anchorHref() : QString();
    if (target != FLink) {
        CloseLink();
        if (!target.isEmpty())
            OpenLink(target);
    }
    if (!format.isImageFormat()) {
        WriteText(fragment.text(), format);
        return;
    }
    // Only the replacement character stands for the picture: other characters that came to
    // carry its format are text.
    const QString text = fragment.text();
    // Text beside the picture is written without the object properties, so it is not taken for
    // another picture.
    const QTextCharFormat textFormat = TextFormatOf(format);
    qsizetype runStart = 0;
    // For example, a fragment of "ab", U+FFFC and "c" writes "ab", then the picture, then "c". Two
    // replacement characters side by side leave an empty run between them, which WriteText skips.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QChar::ObjectReplacementCharacter)
            continue;
        WriteText(text.mid(runStart, i - runStart), textFormat);
        WriteImage(format.toImageFormat());
        runStart = i + 1;
    }
    WriteText(text.mid(runStart), textFormat);
}

// An empty run writes nothing, not even format changes, so formats switch only where text follows.
void RtfEmitter::WriteText(const QString& text, const QTextCharFormat& format) {
    if (text.isEmpty())
        return;
    WriteCharacters(format);
    AppendRtfText(FBody, text);
}

void RtfEmitter::OpenLink(const QString& target) {
    QString quoted = target;
    // The target sits inside a quoted HYPERLINK instruction, so a raw double quote would end it
    // early.
    quoted.replace(u'"', QStringLiteral("%22"));
    FBody += "{\\field{\\*\\fldinst{HYPERLINK \"";
    AppendRtfText(FBody, quoted);
    FBody += "\"}}{\\fldrslt{";
    FLink = target;
    // Saved here because the tracked state must return to this point once the field's groups
    // close.
    FOutsideLink = FCharacters;
}

void RtfEmitter::CloseLink() {
    if (FLink.isEmpty())
        return;
    // Closes the inner result group, the \fldrslt group and the \field group, the three OpenLink
    // leaves open.
    FBody += "}}}";
    FLink.clear();
    FCharacters = FOutsideLink; // the field's groups kept their formats to themselves
}

void RtfEmitter::WriteImage(const QTextImageFormat& format) {
    // A picture that carries an opaque RTF group is written back from that group through
    // RtfGroupAsAscii and is not encoded again.
    const QByteArray opaque = format.property(RtfFormatProperty::OpaqueRtfGroup).toByteArray();
    if (!opaque.isEmpty()) {
        FBody += RtfGroupAsAscii(opaque);
        return;
    }
    PictureData picture = PictureOf(FDocument, format.name());
    // Data that could not be decoded still needs a blip word, so it is labelled PNG.
    if (picture.blip.isEmpty())
        picture.blip = "\\pngblip";
    // The shown size comes from the format when it is set, and otherwise from the picture's own
    // pixels. It becomes the goal size in twips.
    const double width = format.width() > 0 ? format.width() : picture.pixels.width();
    const double height = format.height() > 0 ? format.height() : picture.pixels.height();
    if (picture.pixels.isEmpty()) // undecodable data: its shown size is the best guess
        picture.pixels = QSize(int(std::lround(width)), int(std::lround(height)));
    FBody += "{\\pict" + picture.blip + "\\picw" + QByteArray::number(picture.pixels.width()) +
             "\\pich" + QByteArray::number(picture.pixels.height()) + "\\picwgoal" +
             QByteArray::number(Twips(width)) + "\\pichgoal" + QByteArray::number(Twips(height)) +
             "\r\n";
    // The hex is split into lines of 128 characters, 64 bytes each, so the body holds no single
    // huge line.
    const QByteArray hex = picture.bytes.toHex();
    for (qsizetype at = 0; at < hex.size(); at += 128)
        FBody += hex.mid(at, 128) + "\r\n";
    FBody += '}';
}

// 0, RTF's "automatic", for no brush and for a transparent one (HTML's "background:
// transparent"), which would otherwise come out black.
int RtfEmitter::ColorIndex(const QBrush& brush) {
    if (brush.style() == Qt::NoBrush || brush.color().alpha() == 0)
        return 0;
    return FColors.IndexOf(brush.color());
}

WrittenCharacters RtfEmitter::CharactersOf(const QTextCharFormat& format) {
    WrittenCharacters characters;
    // Anything heavier than Medium counts as bold. DemiBold writes \b; Medium does not.
    characters.bold = format.fontWeight() > QFont::Medium;
    characters.italic = format.fontItalic();
    characters.underline = format.underlineStyle() != QTextCharFormat::NoUnderline;
    characters.strike = format.fontStrikeOut();
    characters.vertical = format.verticalAlignment();
    // The first family in the list wins. The single FontFamily property is used when no list is
    // set, and the document's default family when both are empty.
    const QStringList families = format.fontFamilies().toStringList();
    QString family =
        families.isEmpty() ? format.stringProperty(QTextFormat::FontFamily) : families.first();
    if (family.isEmpty())
        family = DefaultFamily(FDocument);
    // The charset property goes to the font table together with the family.
    characters.font = FFonts.IndexOf(family, format.intProperty(RtfFormatProperty::FontCharset));
    // Sizes in pixels count at 96 dpi, 0.75 points each.
    double points = format.fontPointSize();
    // The order of fallbacks is the point size, then the pixel size, then the document default
    // font in points and then in pixels, and finally 12. For example, a pixel size of 16 becomes
    // 12 pt.
    if (points <= 0 && format.hasProperty(QTextFormat::FontPixelSize))
        points = format.intProperty(QTextFormat::FontPixelSize) * 0.75;
    if (points <= 0)
        points = FDocument.defaultFont().pointSizeF();
    if (points <= 0 && FDocument.defaultFont().pixelSize() > 0)
        points = FDocument.defaultFont().pixelSize() * 0.75;
    if (points <= 0)
        points = 12; // RTF's own default, for a document that knows no font at all
    // Cut to half points as Windows does, so that 11 px is 8 pt (\fs16) there and here.
    characters.halfPoints = std::clamp(int(std::floor(points * 2 + 1e-6)), 2, 3276);
    characters.foreground = ColorIndex(format.foreground());
    characters.background = ColorIndex(format.background());
    return characters;
}

// Only what changed, as deltas, like the rich-edit control writes it.
void RtfEmitter::WriteCharacters(const QTextCharFormat& format) {
    const WrittenCharacters wanted = CharactersOf(format);
    // FCharacters is the state a reader holds after everything written so far. Deltas are taken
    // against it, and it is updated even when no word is written.
    WrittenCharacters& now = FCharacters;
    QByteArray words;
    // Writes the on or off word of a flag only when it differs from the current state.
    const auto toggle = [&words](bool on, bool was, const char* set, const char* clear) {
        if (on != was)
            words += on ? set : clear;
    };
    toggle(wanted.bold, now.bold, "\\b", "\\b0");
    toggle(wanted.italic, now.italic, "\\i", "\\i0");
    toggle(wanted.underline, now.underline, "\\ul", "\\ulnone");
    toggle(wanted.strike, now.strike, "\\strike", "\\strike0");
    if (wanted.vertical != now.vertical)
        words += wanted.vertical == QTextCharFormat::AlignSuperScript ? "\\super"
                 : wanted.vertical == QTextCharFormat::AlignSubScript ? "\\sub"
                                                                      : "\\nosupersub";
    if (wanted.font != now.font)
        words += "\\f" + QByteArray::number(wanted.font);
    if (wanted.halfPoints != now.halfPoints)
        words += "\\fs" + QByteArray::number(wanted.halfPoints);
    if (wanted.foreground != now.foreground)
        words += "\\cf" + QByteArray::number(wanted.foreground);
    if (wanted.background != now.background)
        words += "\\highlight" + QByteArray::number(wanted.background);
    // Updated before writing, so the next call compares against this format even when nothing
    // changed.
    now = wanted;
    if (!words.isEmpty())
        FBody += words + ' ';
}
} // namespace

// A new emitter for each call, so no table or state carries over from an earlier document.
QByteArray RtfWriter::Write(const QTextDocument& document) {
    return RtfEmitter(document).Write();
}
