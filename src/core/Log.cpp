#include "core/Log.h"

#include "core/Folders.h"
#include "core/TextRoutines.h"
#include "core/UserInterface.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/os/Program.h"
#include "platform/text/DateFormat.h"
#include "platform/text/Strings.h"
#include "platform/text/Windows1252.h"

namespace novaprox {
namespace {

QString monthAndYear() {
    return formatDateTime("MMYYYY", now());
}

QString logLine(const QString& message) {
    const auto nameOrUnknown = [](const QString& name) { return name.isEmpty() ? "DESCONHECIDO" : name; };
    const UserInterface::Focus focus = userInterface().focus();
    return QStringList{fileNameOf(programPath()), dateTimeToText(now()), nameOrUnknown(focus.form),
                       nameOrUnknown(focus.control), SubstituiQuebraLinha(message)}
        .join(u'\t');
}

bool appendLines(const QString& path, const QStringList& lines) {
    return appendToFile(path, toWindows1252(joinLines(lines)));
}

}  // namespace

QString GetNomeLogExcecao() {
    return "EXCEPTION_" + monthAndYear() + ".LOG";
}

QString GetNomeLogPilha() {
    return "STACK_EXCEPTION_" + monthAndYear() + ".LOG";
}

QString GetNomeLogDB() {
    return "DB_" + monthAndYear() + ".LOG";
}

QString GetNomeLogDFe() {
    return "LOG_DFE_" + monthAndYear() + ".TXT";
}

void GravaLogArquivo(const QString& arquivo, const QString& mensagem, const QString& pilha) noexcept {
    try {
        const QString line = logLine(mensagem);
        if (!appendLines(arquivo, {line}) || pilha.isEmpty())
            return;
        const QString rule(line.size(), u'-');
        appendLines(GetPastaLog() + GetNomeLogPilha(), {rule, line, rule, pilha, QString(line.size(), u'*')});
    } catch (...) {
        // A log that cannot be written must not take down the work that it records.
    }
}

void logDatabaseEvent(const QString& message, const QString& stackTrace) noexcept {
    GravaLogArquivo(GetPastaLog() + GetNomeLogDB(), message, stackTrace);
}

void logException(const QString& message, const QString& stackTrace) noexcept {
    GravaLogArquivo(GetPastaLog() + GetNomeLogExcecao(), message, stackTrace);
}

}  // namespace novaprox
