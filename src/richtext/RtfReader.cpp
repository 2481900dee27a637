// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfReader.h"

#include "RtfCharacters.h"
#include "RtfCodePages.h"
#include "RtfDocumentBuilder.h"
#include "RtfFormatProperties.h"
#include "RtfHyperlink.h"
#include "RtfKeywords.h"
#include "RtfPicture.h"
#include "RtfReaderState.h"
#include "RtfTokenizer.h"

#include <QHash>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <vector>

namespace {
// These caps limit what a document can make the reader keep. Anything beyond them is dropped and
// reading goes on; the document is not refused.
constexpr int MaxFonts = 4096;
constexpr int MaxColors = 4096;
constexpr int MaxFields = 65536;
constexpr qsizetype MaxNameLength = 256;
constexpr qsizetype MaxInstructionLength = 8192;
constexpr qsizetype MaxCellsPerRow = 64;

// One Field is made for each field word. Its index travels in the group states as `field`, and as
// `fieldResult` once the result begins.
struct Field {
    // The instruction text is collected in the FieldInstruction destination. `target` is derived
    // from it when the result starts.
    QString instruction;
    QString target;
    bool linkOpen = true; // a paragraph mark inside the result ends the link
    // Notes saved by an earlier version of ours can hold a link typed right after a picture
    // with each of its letters written as that picture again. Copies of the picture shown
    // just before the field, making up the whole result, are read as the link's lost name.
    QByteArray pictureBefore;
    // `pictureCopies` is counted by IsDamagedLinkCopy. `resultShown` is set by NoteShown once
    // anything else of the result has been shown.
    int pictureCopies = 0;
    bool resultShown = false;
};

bool StartsAsRtf(const QByteArray& rtf) {
    const QByteArray start = rtf.left(64).trimmed();
    return start.startsWith("{\\rtf") || start.startsWith("{\\urtf");
}

bool IsTextDestination(RtfDestination destination) {
    // Every other destination collects text, including the font and colour tables, field
    // instructions and list texts.
    return destination != RtfDestination::Skip && destination != RtfDestination::Picture &&
           destination != RtfDestination::Object &&
           destination != RtfDestination::UnicodeAlternatives;
}

// Walks the tokens with a stack of group states and hands what they mean to the builder.
class RtfInterpreter {
public:
    // The RTF is held by reference and sliced by offset in ObjectGroup, so the array must outlive
    // the interpreter.
    RtfInterpreter(const QByteArray& rtf, QTextDocument& document)
        : FRtf(rtf), FDocument(document), FTokens(rtf), FBuilder(document) {}

    void Run();

private:
    // The innermost open group; the outer group stays on the stack after its '}'.
    RtfGroupState& Top() { return FStack.back(); }

    // tokens
    bool ConsumeUnicodeFallback(RtfToken& token);
    void HandleToken(const RtfToken& token);
    void OpenGroup();
    void CloseGroup();
    void CompleteGroup(const RtfGroupState& closed);
    QByteArray ObjectGroup(const RtfGroupState& closed) const;
    void ShowPicture(const RtfGroupState& closed);
    bool IsDamagedLinkCopy(const QByteArray& group);
    void CompleteField(Field& field);
    void NoteShown();
    void HandleControlWord(const RtfToken& token);
    void HandleControlSymbol(char symbol);
    void HandleText(QByteArrayView text);

    // control words by kind
    bool ApplyDestinationWord(RtfKeyword keyword);
    void ApplyDocumentWord(RtfKeyword keyword, int parameter);
    void ApplyFontOrColorWord(RtfKeyword keyword, int parameter);
    void ApplyTableWord(RtfKeyword keyword, int parameter);
    void ApplyTextWord(RtfKeyword keyword);

    // text
    void AppendBytes(QByteArrayView bytes);
    void FlushBytes();
    void AppendUnicodeUnit(int parameter);
    void EmitText(const QString& text);
    void RouteText(const QString& text);
    void AppendFontName(const QString& text);
    void AppendColorText(const QString& text);
    int CurrentCodePage();
    void TellTableContext();
    void EndParagraph(bool endsCell);

    // font table
    void StartFont(int id);
    void FinishFont();

    QTextCharFormat CurrentCharFormat();

    const QByteArray& FRtf;
    QTextDocument& FDocument;
    RtfTokenizer FTokens;
    RtfDocumentBuilder FBuilder;
    std::vector<RtfGroupState> FStack;
    // Set at the outer group's '}'. Run stops reading there.
    bool FClosed = false;
    // Counts open groups beyond MaxGroupDepth. Their tokens are dropped without touching the
    // stack.
    int FExcessDepth = 0;
    int FSkipRemaining = 0;
    // Set by \* and cleared by the next brace, symbol or word, so it marks only the word right
    // after it.
    bool FIgnorableNext = false;
    qsizetype FWordOffset = 0; // of the control word being handled

    int FDocumentCodePage = RtfCodePages::Ansi;
    bool FUtf8 = false;
    int FDefaultFont = 0;
    QHash<int, RtfFont> FFonts;
    // The id of the font-table entry being read. It is empty between entries.
    std::optional<int> FDefiningFont;
    RtfFont FFontEntry;
    // Colour numbers in the character state index this list. An invalid QColor stands for an
    // automatic entry.
    QList<QColor> FColors;
    // A value of -1 means that component has not been given for the current entry.
    int FRed = -1, FGreen = -1, FBlue = -1;
    std::vector<Field> FFields;
    RtfPicture FPicture;
    QSizeF FObjectSize;
    QString FListText;
    RtfListState FListDescriptor;
    QList<int> FCellEdges; // of the current table row, in twips

    // Bytes waiting to be decoded, all in FPendingCodePage.
    QByteArray FPendingBytes;
    int FPendingCodePage = 0;
    char16_t FHighSurrogate = 0;

    // The character format built last, reused while the character state and the open link stay the
    // same.
    bool FFormatValid = false;
    RtfCharacterState FFormatState;
    int FFormatLink = -1;
    QTextCharFormat FFormat;

    QByteArray FLastPicture;     // the picture shown last, while nothing has followed it
    QByteArray FRepairedPicture; // after a link read back from copies of this picture
};

void RtfInterpreter::Run() {
    // The outer group is closed: what follows (a NUL, say) is no RTF.
    for (RtfToken token = FTokens.Next(); token.kind != RtfTokenKind::End && !FClosed;
         token = FTokens.Next()) {
        // The fallback is skipped before HandleToken sees the token. A text token that is only
        // partly skipped goes on with its remaining bytes.
        if (FSkipRemaining > 0 && ConsumeUnicodeFallback(token))
            continue;
        HandleToken(token);
    }
    // Even if no group was ever pushed, Top() must be valid for the final steps below.
    if (FStack.empty())
        FStack.emplace_back();
    // The order matters: pending bytes are decoded first, then any waiting high surrogate is shown
    // as U+FFFD. Only then is the last paragraph finished, with the outer group's formats.
    FlushBytes();
    EmitText({});
    TellTableContext();
    FBuilder.Finish(BlockFormatFor(Top().paragraph), ListFormatFor(Top().paragraph),
                    CurrentCharFormat());
}

// After `\uN` the next `\uc` characters are the fallback for readers without Unicode. A hex
// escape or a control word counts as one character; a group boundary ends the fallback.
bool RtfInterpreter::ConsumeUnicodeFallback(RtfToken& token) {
    switch (token.kind) {
    case RtfTokenKind::GroupStart:
    case RtfTokenKind::GroupEnd:
        FSkipRemaining = 0;
        return false;
    case RtfTokenKind::Text: {
        const qsizetype skipped = std::min<qsizetype>(FSkipRemaining, token.bytes.size());
        FSkipRemaining -= int(skipped);
        token.bytes = token.bytes.sliced(skipped);
        return token.bytes.isEmpty();
    }
    case RtfTokenKind::Binary:
        return true; // the data of a skipped \bin
    default:
        --FSkipRemaining;
        return true;
    }
}

void RtfInterpreter::HandleToken(const RtfToken& token) {
    if (FStack.empty() && token.kind != RtfTokenKind::GroupStart)
        return; // blanks before the outer group
    // Inside groups that are too deep, only braces are counted. At the limit, "{a{b}c}" goes 1, 2,
    // 1, 0, and the last '}' is dropped too.
    if (FExcessDepth > 0) {
        if (token.kind == RtfTokenKind::GroupStart)
            ++FExcessDepth;
        else if (token.kind == RtfTokenKind::GroupEnd)
            --FExcessDepth;
        return;
    }
    switch (token.kind) {
    case RtfTokenKind::GroupStart:
        OpenGroup();
        break;
    case RtfTokenKind::GroupEnd:
        CloseGroup();
        break;
    case RtfTokenKind::ControlWord:
        HandleControlWord(token);
        break;
    case RtfTokenKind::ControlSymbol:
        HandleControlSymbol(token.symbol);
        break;
    case RtfTokenKind::HexByte: {
        // The byte joins the pending bytes, so a double-byte character written as two escapes
        // decodes as one.
        const char byte = char(token.byte);
        if (IsTextDestination(Top().destination))
            AppendBytes(QByteArrayView(&byte, 1));
        break;
    }
    case RtfTokenKind::Text:
        HandleText(token.bytes);
        break;
    case RtfTokenKind::Binary:
        // Binary data is kept only inside a picture. Anywhere else it is dropped.
        if (Top().destination == RtfDestination::Picture)
            FPicture.AppendBinary(token.bytes);
        break;
    case RtfTokenKind::InvalidHex:
    case RtfTokenKind::End:
        break;
    }
}

void RtfInterpreter::OpenGroup() {
    // Bytes before the brace are decoded with the enclosing group's formats.
    FlushBytes();
    FIgnorableNext = false;
    if (int(FStack.size()) >= RtfReader::MaxGroupDepth) {
        FExcessDepth = 1;
        return;
    }
    // A new group inherits the enclosing state: destination, formats and field index. Its role is
    // cleared, so closing it completes only what it started itself.
    RtfGroupState state = FStack.empty() ? RtfGroupState() : Top();
    state.role = RtfGroupRole::None;
    FStack.push_back(state);
}

void RtfInterpreter::CloseGroup() {
    FlushBytes();
    FIgnorableNext = false;
    if (FStack.size() == 1) {
        FClosed = true;
        return; // the outer group stays on the stack until the last paragraph is finished
    }
    // A copy is taken before the pop, because CompleteGroup needs both the closed state and the
    // enclosing Top().
    const RtfGroupState closed = FStack.back();
    FStack.pop_back();
    CompleteGroup(closed);
}

void RtfInterpreter::CompleteGroup(const RtfGroupState& closed) {
    // A font entry that no ';' ended is stored when its group closes. FinishFont does nothing when
    // no entry is open.
    if (closed.destination == RtfDestination::FontTable)
        FinishFont();
    const bool shown = Top().destination == RtfDestination::Text;
    if (shown)
        TellTableContext();
    // The \fldinst and \fldrslt subgroups inherit the field index, so only the group whose parent
    // lacks that index completes the field.
    if (closed.field >= 0 && Top().field != closed.field)
        CompleteField(FFields[closed.field]);
    switch (closed.role) {
    case RtfGroupRole::Picture:
        if (shown)
            ShowPicture(closed);
        break;
    case RtfGroupRole::Object:
        if (shown) {
            NoteShown();
            // Objects are never interpreted. Their RTF is kept as an opaque image, sized from
            // \objw and \objh.
            FBuilder.InsertImage(AddOpaqueObject(FDocument, ObjectGroup(closed), FObjectSize));
        }
        break;
    case RtfGroupRole::ListText:
        // The item text collected in FListText sets the list style of the enclosing paragraph.
        Top().paragraph.list.textStyle = ListStyleOfItemText(FListText);
        break;
    case RtfGroupRole::ListDescriptor:
        // The level is clamped to 0..8 before the descriptor replaces the enclosing paragraph's
        // list state.
        FListDescriptor.level = std::clamp(FListDescriptor.level, 0, 8);
        Top().paragraph.list = FListDescriptor;
        break;
    case RtfGroupRole::None:
        break;
    }
}

// The RTF of a group kept whole, from the word that made it an object, so that text before that
// word (already shown) is not kept a second time.
QByteArray RtfInterpreter::ObjectGroup(const RtfGroupState& closed) const {
    // objectStart is the offset of the word, not of the brace, so the '{' is put back in front.
    return '{' + FRtf.mid(closed.objectStart, FTokens.Position() - closed.objectStart);
}

void RtfInterpreter::ShowPicture(const RtfGroupState& closed) {
    // Text written before the picture is placed ahead of it.
    FlushBytes();
    const QByteArray group = ObjectGroup(closed);
    if (IsDamagedLinkCopy(group))
        return;
    // A picture that cannot be shown is kept as an opaque object, at the picture's display size.
    QTextImageFormat format = FPicture.IsShowable()
                                  ? FPicture.AddTo(FDocument)
                                  : AddOpaqueObject(FDocument, group, FPicture.DisplaySize());
    const QTextCharFormat around = CurrentCharFormat();
    if (around.isAnchor()) { // a picture inside a link is part of it
        format.setAnchor(true);
        format.setAnchorHref(around.anchorHref());
    }
    NoteShown();
    FBuilder.InsertImage(format);
    // Remembered so that a field starting right after it can compare its result pictures with it.
    FLastPicture = group;
}

bool RtfInterpreter::IsDamagedLinkCopy(const QByteArray& group) {
    const int fieldIndex = Top().fieldResult;
    if (fieldIndex >= 0) {
        Field& field = FFields[fieldIndex];
        // A picture counts as a copy only in a result with a target, where nothing else has been
        // shown yet, and only when its bytes equal the picture before the field. Once a letter has
        // been shown, later copies display as pictures.
        if (field.resultShown || field.target.isEmpty() || group != field.pictureBefore)
            return false;
        ++field.pictureCopies;
        return true;
    }
    // This applies after a repair only. NoteShown clears FRepairedPicture, so at most one matching
    // picture becomes a space.
    if (FRepairedPicture.isEmpty() || group != FRepairedPicture)
        return false;
    // The space the link's insertion put after it was damaged the same way.
    NoteShown();
    FBuilder.AppendText(QStringLiteral(" "), CurrentCharFormat());
    return true;
}

void RtfInterpreter::CompleteField(Field& field) {
    // The name is written only when at least one copy was swallowed and nothing else of the result
    // was shown.
    if (field.pictureCopies == 0 || field.resultShown)
        return;
    const QUrl target(field.target);
    // A target ending in "/docs/a.pdf" shows "a.pdf". A target ending in '/' has no file name, so
    // the whole target is shown.
    const QString name = target.fileName();
    QTextCharFormat link = CurrentCharFormat();
    link.setAnchor(true);
    link.setAnchorHref(field.target);
    link.setForeground(QColor(0, 0, 255));
    link.setFontUnderline(true);
    NoteShown();
    FBuilder.AppendText(name.isEmpty() ? field.target : name, link);
    // The next picture equal to this one, outside any field result, is replaced by a space.
    FRepairedPicture = field.pictureBefore;
}

// Something is shown: what follows no longer stands right after a picture.
void RtfInterpreter::NoteShown() {
    FLastPicture.clear();
    FRepairedPicture.clear();
    // Marking the result as shown makes later copies display as pictures, and CompleteField leaves
    // this field alone.
    const int fieldIndex = Top().fieldResult;
    if (fieldIndex >= 0)
        FFields[fieldIndex].resultShown = true;
}

void RtfInterpreter::HandleControlWord(const RtfToken& token) {
    FlushBytes(); // the bytes before the word are in the formats before it
    FWordOffset = token.offset;
    // The \* flag is read and cleared in one step, so it applies to this word only.
    const bool ignorable = std::exchange(FIgnorableNext, false);
    RtfGroupState& state = Top();
    // Inside a skipped destination every word is ignored, even destination words, so the whole
    // group stays skipped.
    if (state.destination == RtfDestination::Skip)
        return;
    const RtfKeyword keyword = LookUpKeyword(token.bytes);
    // Destination words are tried first, so \* before a destination known here still opens it.
    // With any other word, \* makes the group skipped.
    if (ApplyDestinationWord(keyword))
        return;
    if (ignorable) {
        state.destination = RtfDestination::Skip;
        return;
    }
    switch (state.destination) {
    case RtfDestination::Picture:
        FPicture.ApplyControlWord(token.bytes, token.parameter);
        return;
    case RtfDestination::Object:
        if (keyword == RtfKeyword::ObjectWidth)
            FObjectSize.setWidth(std::clamp(token.parameter / TwipsPerPixel, 0.0, 16384.0));
        else if (keyword == RtfKeyword::ObjectHeight)
            FObjectSize.setHeight(std::clamp(token.parameter / TwipsPerPixel, 0.0, 16384.0));
        return;
    case RtfDestination::FontTable:
    case RtfDestination::ColorTable:
        ApplyFontOrColorWord(keyword, token.parameter);
        return;
    case RtfDestination::ListDescriptor:
        ApplyListDescriptorWord(FListDescriptor, keyword, token.parameter);
        return;
    case RtfDestination::UnicodeAlternatives:
        return;
    default:
        break;
    }
    // In the remaining destinations, the word is offered to each applier in turn. The shown ones
    // ignore keywords that are not theirs.
    ApplyDocumentWord(keyword, token.parameter);
    ApplyCharacterWord(state.characters, keyword, token.parameter, token.hasParameter);
    ApplyParagraphWord(state.paragraph, keyword, token.parameter);
    ApplyTableWord(keyword, token.parameter);
    ApplyTextWord(keyword);
}

// Starts the destination a word names, where that destination can occur. Words that start
// destinations mean nothing inside pictures, objects, tables and the like.
bool RtfInterpreter::ApplyDestinationWord(RtfKeyword keyword) {
    RtfGroupState& state = Top();
    switch (keyword) {
    // This holds in any destination, even outside shown text.
    case RtfKeyword::SkippedDestination:
        state.destination = RtfDestination::Skip;
        return true;
    // Before or after text for a list is read only inside a list descriptor.
    case RtfKeyword::ListTextAfter:
    case RtfKeyword::ListTextBefore:
        if (state.destination != RtfDestination::ListDescriptor)
            return false;
        state.destination = keyword == RtfKeyword::ListTextAfter ? RtfDestination::ListTextAfter
                                                                 : RtfDestination::ListTextBefore;
        return true;
    case RtfKeyword::UnicodeDisplay:
        if (state.destination != RtfDestination::UnicodeAlternatives)
            return false;
        // Back to the destination saved when the alternatives began. That is always Text, because
        // alternatives start only from Text.
        state.destination = state.outsideAlternatives;
        return true;
    default:
        break;
    }
    if (state.destination != RtfDestination::Text)
        return false;
    switch (keyword) {
    case RtfKeyword::FontTable:
        state.destination = RtfDestination::FontTable;
        return true;
    case RtfKeyword::ColorTable:
        state.destination = RtfDestination::ColorTable;
        // The components are reset so that the first entry starts with none given.
        FRed = FGreen = FBlue = -1;
        return true;
    case RtfKeyword::Picture:
        state.destination = RtfDestination::Picture;
        state.role = RtfGroupRole::Picture;
        state.objectStart = FWordOffset;
        // Each picture starts from a fresh state. Its hex digits, binary data and words fill it
        // until its group closes.
        FPicture = RtfPicture();
        return true;
    case RtfKeyword::Object:
        state.destination = RtfDestination::Object;
        state.role = RtfGroupRole::Object;
        state.objectStart = FWordOffset;
        FObjectSize = QSizeF();
        return true;
    case RtfKeyword::ShapePicture:
        return true; // a container: its \pict is the picture
    case RtfKeyword::Field:
        if (FFields.size() < MaxFields) {
            FFields.emplace_back();
            // A field over the cap gets index -1. Its result is then shown as plain text, with no
            // link.
            FFields.back().pictureBefore = FLastPicture;
            state.field = int(FFields.size()) - 1;
        } else {
            state.field = -1;
        }
        return true;
    case RtfKeyword::FieldInstruction:
        state.destination = RtfDestination::FieldInstruction;
        return true;
    case RtfKeyword::FieldResult:
        state.destination = RtfDestination::Text;
        state.fieldResult = state.field;
        if (state.field >= 0)
            FFields[state.field].target = HyperlinkTarget(FFields[state.field].instruction);
        return true;
    case RtfKeyword::ListText:
        state.destination = RtfDestination::ListText;
        state.role = RtfGroupRole::ListText;
        FListText.clear();
        return true;
    case RtfKeyword::ListDescriptor:
        state.destination = RtfDestination::ListDescriptor;
        state.role = RtfGroupRole::ListDescriptor;
        FListDescriptor = RtfListState();
        // A descriptor with no numbering word gives decimal numbering.
        FListDescriptor.style = QTextListFormat::ListDecimal;
        return true;
    case RtfKeyword::UnicodeAlternatives:
        state.outsideAlternatives = state.destination;
        state.destination = RtfDestination::UnicodeAlternatives;
        return true;
    default:
        return false;
    }
}

void RtfInterpreter::ApplyDocumentWord(RtfKeyword keyword, int parameter) {
    switch (keyword) {
    case RtfKeyword::Ansi:
        FDocumentCodePage = RtfCodePages::Ansi;
        break;
    case RtfKeyword::Mac:
        FDocumentCodePage = 10000;
        break;
    case RtfKeyword::Pc:
        FDocumentCodePage = 437;
        break;
    case RtfKeyword::Pca:
        FDocumentCodePage = 850;
        break;
    case RtfKeyword::Utf8Rtf:
        FUtf8 = true;
        break;
    case RtfKeyword::AnsiCodePage:
        // A \ansicpg that is zero or negative is ignored.
        if (parameter > 0)
            FDocumentCodePage = parameter;
        break;
    case RtfKeyword::DefaultFont:
        FDefaultFont = parameter;
        break;
    case RtfKeyword::UnicodeSkip:
        Top().unicodeSkip = std::clamp(parameter, 0, 16);
        break;
    case RtfKeyword::Unicode:
        AppendUnicodeUnit(parameter);
        break;
    default:
        break;
    }
}

void RtfInterpreter::ApplyFontOrColorWord(RtfKeyword keyword, int parameter) {
    switch (keyword) {
    case RtfKeyword::Font:
        StartFont(parameter);
        break;
    case RtfKeyword::FontCharset:
        FFontEntry.charset = parameter;
        break;
    case RtfKeyword::FontCodePage:
        FFontEntry.codePage = parameter;
        break;
    case RtfKeyword::Red:
        // Each colour component is clamped to 0..255 and stays set until the next ';'.
        FRed = std::clamp(parameter, 0, 255);
        break;
    case RtfKeyword::Green:
        FGreen = std::clamp(parameter, 0, 255);
        break;
    case RtfKeyword::Blue:
        FBlue = std::clamp(parameter, 0, 255);
        break;
    case RtfKeyword::Unicode:
        AppendUnicodeUnit(parameter);
        break;
    default:
        break;
    }
}

void RtfInterpreter::ApplyTableWord(RtfKeyword keyword, int parameter) {
    switch (keyword) {
    case RtfKeyword::RowDefaults:
        // A \trowd starts a new row's cell edges.
        FCellEdges.clear();
        break;
    case RtfKeyword::CellEdge:
        if (FCellEdges.size() < MaxCellsPerRow)
            FCellEdges.append(std::clamp(parameter, 0, MaxPageTwips));
        break;
    case RtfKeyword::Cell:
        // Cells and rows end only in shown text.
        if (Top().destination == RtfDestination::Text)
            EndParagraph(true);
        break;
    case RtfKeyword::Row:
        if (Top().destination == RtfDestination::Text)
            FBuilder.EndRow();
        break;
    default:
        break;
    }
}

void RtfInterpreter::ApplyTextWord(RtfKeyword keyword) {
    if (keyword == RtfKeyword::Paragraph) {
        if (Top().destination == RtfDestination::Text)
            EndParagraph(false);
        return;
    }
    // SpecialCharacter gives a null QChar for words that are not characters. Those emit nothing.
    const QChar special = SpecialCharacter(keyword);
    if (!special.isNull())
        EmitText(special);
}

void RtfInterpreter::HandleControlSymbol(char symbol) {
    FlushBytes();
    if (symbol == '*') {
        // Only the flag is set here. HandleControlWord decides whether the group is skipped.
        FIgnorableNext = true;
        return;
    }
    FIgnorableNext = false;
    if (!IsTextDestination(Top().destination))
        return;
    // A backslash before a line break ends the paragraph the way \par does.
    if (symbol == '\n') {
        if (Top().destination == RtfDestination::Text)
            EndParagraph(false);
        return;
    }
    const QChar character = SymbolCharacter(symbol);
    if (!character.isNull())
        EmitText(character);
}

void RtfInterpreter::HandleText(QByteArrayView text) {
    switch (Top().destination) {
    case RtfDestination::Picture:
        FPicture.AppendHexDigits(text);
        break;
    case RtfDestination::Skip:
    case RtfDestination::Object:
    case RtfDestination::UnicodeAlternatives:
        break;
    default:
        // Shown text, tables, instructions and list texts all pass through code-page decoding.
        AppendBytes(text);
    }
}

void RtfInterpreter::AppendBytes(QByteArrayView bytes) {
    const int codePage = CurrentCodePage();
    // A change of code page flushes first, so each run decodes in a single code page.
    if (!FPendingBytes.isEmpty() && codePage != FPendingCodePage)
        FlushBytes();
    FPendingCodePage = codePage;
    FPendingBytes.append(bytes);
}

// Bytes are decoded in runs, so that the two bytes of a double-byte character written as two
// hex escapes (or a hex escape and a letter) stay together.
void RtfInterpreter::FlushBytes() {
    if (FPendingBytes.isEmpty())
        return;
    const QString text = RtfCodePages::Decode(FPendingBytes, FPendingCodePage);
    FPendingBytes.clear();
    EmitText(text);
}

int RtfInterpreter::CurrentCodePage() {
    if (FUtf8)
        return RtfCodePages::Utf8; // `{\urtf`: all text is UTF-8, whatever the font
    const RtfFont* font = nullptr;
    if (Top().destination == RtfDestination::FontTable) {
        font = &FFontEntry; // a font's name is written in its own code page
    } else {
        // A font of -1 means none was set, so the \deff font applies.
        const int id = Top().characters.font < 0 ? FDefaultFont : Top().characters.font;
        const auto found = FFonts.constFind(id);
        font = found == FFonts.cend() ? nullptr : &found.value();
    }
    // The font's code page wins, then its charset mapped against the document code page, then the
    // document code page alone.
    if (font && font->codePage > 0)
        return font->codePage;
    if (font && font->charset >= 0)
        return RtfCodePages::FromCharset(font->charset, FDocumentCodePage);
    return FDocumentCodePage;
}

void RtfInterpreter::AppendUnicodeUnit(int parameter) {
    FlushBytes();
    FSkipRemaining = Top().unicodeSkip;
    if (parameter < -32768 || parameter > 65535) {
        EmitText(QString(QChar::ReplacementCharacter));
        return;
    }
    const auto unit = char16_t(parameter < 0 ? parameter + 65536 : parameter);
    // Holding a new high surrogate first shows any earlier unpartnered one as U+FFFD.
    if (QChar::isHighSurrogate(unit)) {
        EmitText({}); // an earlier high surrogate without its partner
        FHighSurrogate = unit;
    } else if (QChar::isLowSurrogate(unit) && FHighSurrogate != 0) {
        const char16_t pair[2] = {std::exchange(FHighSurrogate, 0), unit};
        RouteText(QString::fromUtf16(pair, 2));
    } else {
        const bool lone = QChar::isLowSurrogate(unit);
        EmitText(QString(lone ? QChar(QChar::ReplacementCharacter) : QChar(unit)));
    }
}

// All text passes here; a high surrogate still waiting for its partner is shown as U+FFFD.
void RtfInterpreter::EmitText(const QString& text) {
    if (FHighSurrogate != 0) {
        FHighSurrogate = 0;
        RouteText(QString(QChar::ReplacementCharacter));
    }
    if (!text.isEmpty())
        RouteText(text);
}

void RtfInterpreter::RouteText(const QString& text) {
    switch (Top().destination) {
    case RtfDestination::Text:
        // Hidden text is dropped whole, and it does not count as something shown.
        if (Top().characters.hidden)
            break;
        TellTableContext();
        NoteShown();
        FBuilder.AppendText(ShownText(text), CurrentCharFormat());
        break;
    case RtfDestination::FontTable:
        AppendFontName(text);
        break;
    case RtfDestination::ColorTable:
        AppendColorText(text);
        break;
    case RtfDestination::FieldInstruction:
        // An instruction piece that would pass MaxInstructionLength is dropped whole.
        if (Top().field >= 0 &&
            FFields[Top().field].instruction.size() + text.size() <= MaxInstructionLength)
            FFields[Top().field].instruction += text;
        break;
    case RtfDestination::ListText:
        // Item text is appended while it is shorter than MaxNameLength, so one last piece can take
        // it slightly past the cap.
        if (FListText.size() < MaxNameLength)
            FListText += text;
        break;
    case RtfDestination::ListTextBefore:
        // Prefix and suffix are cut to exactly MaxNameLength.
        FListDescriptor.prefix = (FListDescriptor.prefix + text).left(MaxNameLength);
        break;
    case RtfDestination::ListTextAfter:
        FListDescriptor.suffix = (FListDescriptor.suffix + text).left(MaxNameLength);
        break;
    default:
        break;
    }
}

void RtfInterpreter::AppendFontName(const QString& text) {
    // "{\f0 Arial;}" gives the name "Arial". Text after a ';' and before the next \f belongs to no
    // entry and is dropped.
    for (const QChar c : text) {
        if (c == u';')
            FinishFont();
        else if (FDefiningFont && FFontEntry.name.size() < MaxNameLength)
            FFontEntry.name += c;
    }
}

void RtfInterpreter::AppendColorText(const QString& text) {
    for (const QChar c : text) {
        // Only a ';' matters here. Each one closes an entry built from the components given since
        // the last one.
        if (c != u';')
            continue;
        // An entry without components is "automatic": the reader's default colour.
        if (FColors.size() < MaxColors)
            FColors.append(
                FRed < 0 && FGreen < 0 && FBlue < 0
                    ? QColor()
                    : QColor(std::max(FRed, 0), std::max(FGreen, 0), std::max(FBlue, 0)));
        FRed = FGreen = FBlue = -1;
        // New colour entries can change what a colour number resolves to, so the cached format is
        // dropped.
        FFormatValid = false;
    }
}

void RtfInterpreter::StartFont(int id) {
    FinishFont();
    FDefiningFont = id;
    FFontEntry = RtfFont();
}

void RtfInterpreter::FinishFont() {
    FlushBytes();
    if (!FDefiningFont)
        return;
    // A new id beyond MaxFonts is dropped. An id already in the table can still be redefined.
    if (FFonts.size() < MaxFonts || FFonts.contains(*FDefiningFont)) {
        // A font is not named with control characters; they are no part of the name.
        FFontEntry.name.removeIf([](QChar c) { return c.unicode() < 0x20; });
        FFontEntry.name = FFontEntry.name.trimmed();
        FFonts.insert(*FDefiningFont, FFontEntry);
        // The cached format may use this font's name or charset, so it is dropped.
        FFormatValid = false;
    }
    FDefiningFont.reset();
    FFontEntry = RtfFont();
}

void RtfInterpreter::TellTableContext() {
    FBuilder.SetTableContext(Top().paragraph.inTable, FCellEdges);
}

void RtfInterpreter::EndParagraph(bool endsCell) {
    // Pending bytes and any waiting surrogate go in before the paragraph ends, so they stay in
    // this paragraph.
    FlushBytes();
    EmitText({});
    TellTableContext();
    NoteShown();
    RtfGroupState& state = Top();
    if (endsCell)
        FBuilder.EndCell(BlockFormatFor(state.paragraph), ListFormatFor(state.paragraph),
                         CurrentCharFormat());
    else
        FBuilder.EndParagraph(BlockFormatFor(state.paragraph), ListFormatFor(state.paragraph),
                              CurrentCharFormat());
    // An item text's list style applies to one paragraph only.
    state.paragraph.list.textStyle = QTextListFormat::ListStyleUndefined;
    if (state.fieldResult >= 0)
        FFields[state.fieldResult].linkOpen = false;
}

QTextCharFormat RtfInterpreter::CurrentCharFormat() {
    const RtfGroupState& state = Top();
    const int link =
        state.fieldResult >= 0 && FFields[state.fieldResult].linkOpen ? state.fieldResult : -1;
    // Changes to fonts or colours clear FFormatValid, so a cached format never shows a stale
    // table.
    if (FFormatValid && state.characters == FFormatState && link == FFormatLink)
        return FFormat;
    const RtfCharacterState& characters = state.characters;
    QTextCharFormat format;
    format.setFontWeight(characters.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(characters.italic);
    format.setFontUnderline(characters.underline);
    format.setFontStrikeOut(characters.strike);
    // Sizes are in half-points: \fs24 gives 12 pt.
    format.setFontPointSize(characters.halfPoints / 2.0);
    if (characters.vertical != QTextCharFormat::AlignNormal)
        format.setVerticalAlignment(characters.vertical);
    const auto font = FFonts.constFind(characters.font < 0 ? FDefaultFont : characters.font);
    if (font != FFonts.cend()) {
        if (!font->name.isEmpty())
            format.setFontFamilies(QStringList{font->name});
        if (font->charset >= 0)
            format.setProperty(RtfFormatProperty::FontCharset, font->charset);
    }
    // QList::value returns an invalid QColor for an index with no entry, so no colour is set.
    const QColor foreground = FColors.value(characters.foreground);
    if (foreground.isValid())
        format.setForeground(foreground);
    const QColor background = FColors.value(characters.background);
    if (background.isValid())
        format.setBackground(background);
    // A link applies only while its result is open and its target is not empty.
    if (link >= 0 && !FFields[link].target.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(FFields[link].target);
    }
    FFormatValid = true;
    FFormatState = characters;
    FFormatLink = link;
    FFormat = format;
    return format;
}
} // namespace

bool RtfReader::Read(const QByteArray& rtf, QTextDocument& document) {
    // Input that is not RTF leaves the document untouched and returns false.
    if (!StartsAsRtf(rtf))
        return false;
    // Like setHtml(): loading is no step the user can undo. One edit block lays the text out
    // once, not after every run.
    const bool undoable = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor edit(&document);
    edit.beginEditBlock();
    // The interpreter lives only for this call, and the RTF outlives it.
    RtfInterpreter(rtf, document).Run();
    edit.endEditBlock();
    document.setUndoRedoEnabled(undoable);
    return true;
}
