#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace novaprox {

/// MySQL escapes with backslashes, quotes names with back-quotes and has "#" comments.
enum class SqlSyntax { Standard, MySql };

/// A statement whose ":name" parameters were turned into "?" markers.
struct ParameterizedSql {
    QString text;
    /// Each parameter once, upper-cased, in order of first appearance; a "?" has an empty name.
    QStringList names;
    /// For each marker of `text`, the index of its parameter in `names`.
    QList<qsizetype> markers;
};

/// Finds the parameters outside strings, comments and procedural code, and drops a closing ";".
ParameterizedSql parseParameters(const QString& sql, SqlSyntax syntax = SqlSyntax::Standard);

/// The statements of a script, without their terminators and the SET TERM commands.
QStringList splitScript(const QString& script, SqlSyntax syntax = SqlSyntax::Standard);

/// The first word of a statement after any comments, upper-cased.
QString leadingKeyword(const QString& sql);

}  // namespace novaprox
