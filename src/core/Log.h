#pragma once

#include <QString>

namespace novaprox {

/// File names, without folder, of this month's logs.
QString GetNomeLogExcecao();
QString GetNomeLogPilha();
QString GetNomeLogDB();
QString GetNomeLogDFe();

/// Appends one line to the file `arquivo`, and a framed stack trace, when there is one, to today's stack log. A failure
/// loses the entry and nothing else. Safe on any thread.
void GravaLogArquivo(const QString& arquivo, const QString& mensagem, const QString& pilha = {}) noexcept;

/// Write to today's database log and exception log.
void logDatabaseEvent(const QString& message, const QString& stackTrace = {}) noexcept;
void logException(const QString& message, const QString& stackTrace = {}) noexcept;

}  // namespace novaprox
