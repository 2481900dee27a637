// SPDX-License-Identifier: GPL-3.0-or-later
#include "untDB.h"

#include "frmData.h"
#include "untStorageLog.h"
#include "untWriteTrouble.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <optional>

#include <QRegularExpression>

// Category of the storage warnings logged through qCWarning.
Q_LOGGING_CATEGORY(lcStorage, "velmar.storage")

// ---------------------------------------------------------------- field types

FieldDef FieldDefFromDeclaredType(const QString& name, const QString& declaredType) {
    // Matches one word with an optional size in parentheses: "VARCHAR(40)" gives base "varchar"
    // and size 40, while "DOUBLE PRECISION" or an empty type leaves the base empty.
    static const QRegularExpression sized(
        QStringLiteral(R"(^\s*(\w+)\s*(?:\(\s*(\d+)\s*\))?\s*$)"));
    const QRegularExpressionMatch match = sized.match(declaredType);
    const QString base = match.hasMatch() ? match.captured(1).toLower() : QString();
    const bool hasSize = match.hasMatch() && !match.captured(2).isEmpty();
    const int size = hasSize ? match.captured(2).toInt() : 0;

    // The base is lower-cased, so INTEGER and Int count alike; a size is kept only for the
    // character kinds.
    if (base == u"integer" || base == u"int")
        return {name, FieldKind::Integer, 0};
    if (base == u"float" || base == u"real")
        return {name, FieldKind::Float, 0};
    if (base == u"text" || base == u"longtext" || base == u"memo" || base == u"clob")
        return {name, FieldKind::Memo, 0};
    if (hasSize && (base == u"varchar" || base == u"char" || base == u"varchar2"))
        return {name, FieldKind::Character, size};
    if (hasSize && (base == u"nvarchar" || base == u"nchar" || base == u"nvarchar2"))
        return {name, FieldKind::WideCharacter, size};
    // A char type without a size and every unknown or empty type become a 255-character text
    // field.
    return {name, FieldKind::Character, 255};
}

// ---------------------------------------------------------------- Field

qint64 Field::AsInteger() const {
    // Numbers stored as text arrive as bytes and are parsed after trimming, so " 42 " gives 42 and
    // text that is no number gives 0.
    if (FValue.typeId() == QMetaType::QByteArray)
        return FValue.toByteArray().trimmed().toLongLong();
    return FValue.toLongLong();
}

double Field::AsFloat() const {
    if (FValue.typeId() == QMetaType::QByteArray)
        return FValue.toByteArray().trimmed().toDouble();
    return FValue.toDouble();
}

// Bytes are decoded as UTF-8; other values use QVariant's own conversion.
QString Field::AsString() const {
    if (FValue.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(FValue.toByteArray());
    return FValue.toString();
}

QByteArray Field::AsBytes() const {
    if (FValue.typeId() == QMetaType::QByteArray)
        return FValue.toByteArray();
    return FValue.toString().toUtf8();
}

// ---------------------------------------------------------------- Dataset

int Dataset::FieldIndex(const QString& name) const {
    // Case-insensitive linear search, so "ID" finds a column named "id"; -1 when there is none.
    for (size_t i = 0; i < FFields.size(); ++i)
        if (FFields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// Throws DatabaseError for an unknown name or a row outside 0..RecordCount()-1, which covers every
// row of an empty dataset.
Field Dataset::FieldAt(int row, const QString& name) const {
    const int column = FieldIndex(name);
    if (column < 0)
        throw DatabaseError("Field '" + name.toStdString() + "' not found");
    if (row < 0 || row >= RecordCount())
        throw DatabaseError("No current record");
    return Field(FRows[row][column]);
}

// Reads at the cursor, which Reset sets to 0, so on an empty dataset this throws.
Field Dataset::FieldByName(const QString& name) const {
    return FieldAt(FCursor, name);
}

Field Dataset::Row::FieldByName(const QString& name) const {
    return FOwner->FieldAt(FIndex, name);
}

// Old rows go too, so a reused dataset never mixes earlier rows with new fields.
void Dataset::Reset(std::vector<FieldDef> fields) {
    FFields = std::move(fields);
    FRows.clear();
    FCursor = 0;
}

void Dataset::AppendRow(std::vector<QVariant> values) {
    FRows.push_back(std::move(values));
}

// ---------------------------------------------------------------- statements

QByteArray ColumnBytes(const SQLite::Column& column) {
    // The length comes from getBytes, so zero bytes inside the value are kept.
    return QByteArray(static_cast<const char*>(column.getBlob()), column.getBytes());
}

namespace {

void Bind(SQLite::Statement& statement, const SqlParams& params) {
    for (const SqlParam& param : params) {
        // A leading colon is added, so a parameter named "id" binds the placeholder ":id".
        const std::string name = ':' + param.name.toStdString();
        const QVariant& value = param.value;
        // A null QVariant binds SQL NULL whatever its type.
        if (value.isNull()) {
            statement.bind(name);
            continue;
        }
        switch (value.typeId()) {
        // Whole numbers and bools bind as 64-bit integers; true becomes 1.
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            statement.bind(name, static_cast<int64_t>(value.toLongLong()));
            break;
        case QMetaType::Double:
            statement.bind(name, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // Built with the exact length, so zero bytes inside are kept.
            statement.bind(name, std::string(bytes.constData(), bytes.size()));
            break;
        }
        default:
            // Every other type binds the text QVariant gives for it.
            statement.bind(name, value.toString().toStdString());
            break;
        }
    }
}

// A column's field type from its declared type. An expression column has none: it keeps the
// type SQLite reports for each value.
std::optional<FieldDef> DeclaredColumnDef(const SQLite::Statement& statement, int column) {
    const QString name = QString::fromUtf8(statement.getColumnName(column));
    // The declared-type call throws for a column that has none; that becomes no definition.
    try {
        return FieldDefFromDeclaredType(name,
                                        QString::fromUtf8(statement.getColumnDeclaredType(column)));
    } catch (const SQLite::Exception&) {
        return std::nullopt;
    }
}

// Counts characters, not UTF-16 units: for size 3, the text 'a', one emoji (two units), 'b', 'c'
// keeps 'a', the emoji and 'b'.
QString CutToCharacters(const QString& value, int characters) {
    if (value.size() <= characters)
        return value;
    QString cut;
    int kept = 0;
    for (auto it = value.cbegin(); it != value.cend() && kept < characters; ++kept, ++it) {
        cut += *it;
        // A high surrogate at the very end has no partner and is kept alone.
        if (it->isHighSurrogate() && std::next(it) != value.cend())
            cut += *++it;
    }
    return cut;
}

// For columns without a declared type: integers and floats keep their kind, text and blobs come
// back as raw bytes.
QVariant ValueOfType(const SQLite::Column& column) {
    switch (column.getType()) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant::fromValue<qint64>(column.getInt64());
    case SQLITE_FLOAT:
        return column.getDouble();
    default:
        return ColumnBytes(column);
    }
}

QVariant ColumnValue(const SQLite::Column& column, const std::optional<FieldDef>& def) {
    // NULL stays a null QVariant for every kind.
    if (column.isNull())
        return {};
    if (!def)
        return ValueOfType(column);
    switch (def->kind) {
    // The declared kind picks SQLite's conversion, so text "12" in an INTEGER column comes back as
    // 12.
    case FieldKind::Integer:
        return QVariant::fromValue<qint64>(column.getInt64());
    case FieldKind::Float:
        return column.getDouble();
    case FieldKind::Memo:
        // Memo values stay bytes; Field::AsString decodes them as UTF-8 when read.
        return ColumnBytes(column);
    case FieldKind::Character:
    case FieldKind::WideCharacter:
        // Decoded from UTF-8 and cut to the declared size: a VARCHAR(10) value of 12 characters
        // comes back with 10.
        return CutToCharacters(
            QString::fromUtf8(static_cast<const char*>(column.getBlob()), column.getBytes()),
            def->size);
    }
    return {};
}

// Runs `run` (which executes a statement of `sql`); a failure is logged and reported, and
// answers false.
bool RunReported(const QString& sql, const std::function<void()>& run) {
    try {
        // Inside the try, so whatever this throws is logged and answers false like a failed
        // statement.
        TfmData::Instance().ThrowIfFailureInjected();
        run();
        return true;
    } catch (const SQLite::Exception& error) {
        qCWarning(lcStorage) << "statement failed:" << error.what() << "SQL:" << sql;
        // Only SQLite errors are reported as write troubles, mapped from their extended code;
        // other exceptions are only logged.
        WriteTroubles::Report(TroubleOfSqliteCode(error.getExtendedErrorCode()));
        return false;
    } catch (const std::exception& error) {
        qCWarning(lcStorage) << "statement failed:" << error.what() << "SQL:" << sql;
        return false;
    }
}

bool Execute(SQLite::Database& connection, const QString& sql, const SqlParams& params) {
    return RunReported(sql, [&] {
        // A fresh statement is prepared on each call; RepeatedStatement keeps one across runs
        // instead.
        SQLite::Statement statement(connection, sql.toStdString());
        Bind(statement, params);
        statement.exec();
    });
}

} // namespace

bool RunSQL(const QString& sql) {
    return RunSQLParams(sql, {});
}

bool RunSQLParams(const QString& sql, const SqlParams& params) {
    // This outer catch covers opening the connection; statement errors are already caught inside
    // Execute.
    try {
        return Execute(TfmData::Instance().Connection(), sql, params);
    } catch (const SQLite::Exception& error) {
        qCWarning(lcStorage) << "cannot open the database:" << error.what();
        WriteTroubles::Report(TroubleOfSqliteCode(error.getExtendedErrorCode()));
        return false;
    } catch (const std::exception& error) {
        qCWarning(lcStorage) << "cannot open the database:" << error.what();
        return false;
    }
}

// Uses the caller's connection, not TfmData's, and has no catch for opening it.
bool RunOnConnection(SQLite::Database& connection, const QString& sql, const SqlParams& params) {
    return Execute(connection, sql, params);
}

// Nothing is prepared here, so bad SQL is logged and answered false by Run instead of thrown from
// the constructor.
RepeatedStatement::RepeatedStatement(SQLite::Database& connection, QString sql)
    : FConnection(connection), FSql(std::move(sql)) {}

RepeatedStatement::~RepeatedStatement() = default;

bool RepeatedStatement::Run(const SqlParams& params) {
    return RunReported(FSql, [&] {
        // Prepared on the first run and reused after; if preparing throws, the pointer stays empty
        // and the next run prepares again.
        if (!FStatement)
            FStatement = std::make_unique<SQLite::Statement>(FConnection, FSql.toStdString());
        // A failed run leaves the statement with its error and its values bound; the reset's
        // answer is that old error, not news.
        FStatement->tryReset();
        // Clearing sets every parameter to NULL, so one left out of this run does not keep the
        // previous run's value.
        FStatement->clearBindings();
        Bind(*FStatement, params);
        FStatement->exec();
    });
}

void QueryInto(const QString& sql, Dataset& dataset) {
    QueryIntoParams(sql, {}, dataset);
}

void QueryEachRow(const QString& sql, const SqlParams& params,
                  const std::function<void(SQLite::Statement& row)>& onRow) {
    // Each row goes to onRow while the statement is live, so its columns must be read inside the
    // callback; nothing is kept.
    try {
        TfmData::Instance().ThrowIfFailureInjected();
        SQLite::Statement statement(TfmData::Instance().Connection(), sql.toStdString());
        Bind(statement, params);
        while (statement.executeStep())
            onRow(statement);
    } catch (const DatabaseError&) {
        throw;
    } catch (const std::exception& error) {
        qCWarning(lcStorage) << "query failed:" << error.what() << "SQL:" << sql;
        throw DatabaseError(error.what());
    }
}

void QueryIntoParams(const QString& sql, const SqlParams& params, Dataset& dataset) {
    try {
        TfmData::Instance().ThrowIfFailureInjected();
        SQLite::Statement statement(TfmData::Instance().Connection(), sql.toStdString());
        Bind(statement, params);
        const int columns = statement.getColumnCount();
        // The declared definitions are kept apart from the fields, so a column without one is read
        // by each value's own type while its field shows as Memo.
        std::vector<std::optional<FieldDef>> declared;
        std::vector<FieldDef> fields;
        for (int column = 0; column < columns; ++column) {
            declared.push_back(DeclaredColumnDef(statement, column));
            fields.push_back(declared.back().value_or(
                FieldDef{QString::fromUtf8(statement.getColumnName(column)), FieldKind::Memo, 0}));
        }

        // Rows gather in a separate dataset that replaces the caller's only at the end, so a
        // failing step leaves the caller's dataset as it was.
        Dataset result;
        result.Reset(fields);
        while (statement.executeStep()) {
            std::vector<QVariant> row;
            row.reserve(columns);
            for (int column = 0; column < columns; ++column)
                row.push_back(ColumnValue(statement.getColumn(column), declared[column]));
            result.AppendRow(std::move(row));
        }
        dataset = std::move(result);
    } catch (const DatabaseError&) {
        throw;
    } catch (const std::exception& error) {
        qCWarning(lcStorage) << "query failed:" << error.what() << "SQL:" << sql;
        throw DatabaseError(error.what());
    }
}
