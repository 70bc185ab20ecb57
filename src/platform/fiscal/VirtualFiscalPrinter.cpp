/*
 * Keeps the state of a virtual fiscal printer in a small file of KEY=value lines and prints its
 * documents as tagged text on a POS printer. Ativar checks the configuration and loads the file;
 * from then on the report methods test the state, change the members, save them and only then
 * print. Because saving comes first, a print that fails leaves the new counters and flags in the
 * file, and a number already taken is not given out again. Nothing stores the state itself: Estado
 * works it out from the open-report flag, the two saved days and today's date.
 */
#include "platform/fiscal/VirtualFiscalPrinter.h"

#include <QMap>

#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/FiscalEnumNames.h"
#include "platform/fiscal/PosPrinter.h"
#include "platform/fiscal/Signing.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"

namespace novaprox {
namespace {

// An empty day is written as empty text, which dayOf reads back as an empty day.
QString dayText(DateTime day) {
    return day.isEmpty() ? QString() : day.date().toString(Qt::ISODate);
}

DateTime dayOf(const QString& text) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? DateTime(date) : DateTime();
}

}  // namespace

void TACBrECF::Ativar() {
    if (active_)
        return;
    if (Modelo == ecfNenhum)
        throw DeviceError("Modelo de ECF não definido.");
    if (Modelo != ecfECFVirtual)
        throw MissingDriverError("o ECF", enumName(Modelo));
    if (!ECFVirtual || !ECFVirtual->PosPrinter)
        throw DeviceError("ECF virtual sem impressora.");
    if (Porta.trimmed().isEmpty())
        throw DeviceError("Porta do ECF não definida.");
    // load may throw, so active_ is set only after it; a refused file leaves the printer inactive.
    load();
    active_ = true;
}

void TACBrECF::Desativar() {
    active_ = false;
}

FiscalPrinterState TACBrECF::Estado() const {
    if (!active_)
        return estNaoInicializada;
    if (reportOpen_)
        return estRelatorio;
    // The order matters. With movement from yesterday and no X reading today, this gives
    // estRequerZ first; ReducaoZ clears the movement day, the next call gives estRequerX, and
    // LeituraX then frees the printer.
    const DateTime day = today();
    if (!movementDay_.isEmpty() && movementDay_ < day)
        return estRequerZ;
    if (lastXReading_ < day)
        return estRequerX;
    return estLivre;
}

void TACBrECF::requireActive() const {
    if (!active_)
        throw DeviceError("ECF não está ativo.");
}

void TACBrECF::AbreRelatorioGerencial() {
    requireActive();
    if (const FiscalPrinterState state = Estado(); state != estLivre)
        throw DeviceError("ECF não está livre: " + enumName(state));
    // Only the first report since the last Z reduction sets the day; later ones keep it.
    if (movementDay_.isEmpty())
        movementDay_ = today();
    reportOpen_ = true;
    ++coo_;
    save();
    print(header("RELATORIO GERENCIAL"));
}

void TACBrECF::LinhaRelatorioGerencial(const QString& linha) {
    requireActive();
    if (!reportOpen_)
        throw DeviceError("Nenhum relatório gerencial aberto.");
    print(linha + "</lf>");
}

void TACBrECF::FechaRelatorio() {
    requireActive();
    // Closing when nothing is open is silently accepted, unlike adding a line.
    if (!reportOpen_)
        return;
    reportOpen_ = false;
    save();
    print("</linha_dupla></pular_linhas></corte>");
}

void TACBrECF::LeituraX() {
    requireActive();
    // estRequerX and estLivre both pass, so the reading can be repeated on the same day, each time
    // taking a new COO.
    if (const FiscalPrinterState state = Estado(); state == estRelatorio || state == estRequerZ)
        throw DeviceError("Leitura X não permitida: " + enumName(state));
    lastXReading_ = today();
    ++coo_;
    save();
    print(header("LEITURA X") +
          QString("CRZ: %1</lf></linha_dupla></pular_linhas></corte>").arg(crz_, 4, 10, QChar('0')));
}

void TACBrECF::ReducaoZ() {
    requireActive();
    if (reportOpen_)
        throw DeviceError("Redução Z não permitida: " + enumName(estRelatorio));
    // Kept before movementDay_ is cleared, because the slip prints it: a reduction done on the 5th
    // for movement of the 4th shows the 4th. Without movement it shows today.
    const DateTime movement = movementDay_.isEmpty() ? today() : movementDay_;
    ++crz_;
    ++coo_;
    movementDay_ = {};
    save();
    print(header("REDUCAO Z") + QString("Movimento: %1</lf>CRZ: %2</lf></linha_dupla></pular_linhas></corte>")
                                    .arg(movement.date().toString("dd/MM/yyyy"))
                                    .arg(crz_, 4, 10, QChar('0')));
}

// Prints coo_ as it stands, so callers must increment it first; 42 appears as 000042.
QString TACBrECF::header(const QString& title) {
    QString text = "</zera>";
    for (const QString& line : ECFVirtual->Cabecalho)
        text += "</ce>" + line + "</lf>";
    text += QString("CNPJ: %1 IE: %2 IM: %3</lf>").arg(ECFVirtual->CNPJ, ECFVirtual->IE, ECFVirtual->IM);
    text += "</linha_dupla>";
    text += QString("%1  COO: %2</lf>")
                .arg(now().toQDateTime().toString("dd/MM/yyyy hh:mm:ss"))
                .arg(coo_, 6, 10, QChar('0'));
    text += "</ce>" + title + "</lf>";
    text += "ECF: " + ECFVirtual->NumSerie + "</lf>";
    return text;
}

void TACBrECF::print(const QString& text) {
    // The pointers were checked only in Ativar, so they must stay set for as long as the printer
    // is active.
    TACBrPosPrinter& printer = *ECFVirtual->PosPrinter;
    printer.Ativar();
    printer.Imprimir(text);
}

void TACBrECF::load() {
    reportOpen_ = false;
    // Clears what an earlier activation left, so that a new file starts from zero.
    movementDay_ = lastXReading_ = {};
    coo_ = crz_ = 0;
    if (!fileExists(Porta)) {
        save();
        return;
    }
    const QByteArray contents = readFile(Porta);
    // The signature is checked before any value is parsed. Without an EAD component the file is
    // taken as it is.
    if (EAD && !EAD->VerificarEAD(contents))
        throw DeviceError("Arquivo do ECF virtual com assinatura inválida: " + Porta);
    QMap<QString, QString> values;
    // Only the first "=" separates, so a value may contain others; a repeated key keeps its last
    // value.
    for (const QString& line : QString::fromUtf8(TACBrEAD::semEAD(contents)).split("\r\n", Qt::SkipEmptyParts))
        values.insert(line.section('=', 0, 0), line.section('=', 1));
    reportOpen_ = values.value("RELATORIO_ABERTO") == "1";
    movementDay_ = dayOf(values.value("DIA_MOVIMENTO"));
    lastXReading_ = dayOf(values.value("ULTIMA_LEITURA_X"));
    // A missing or non-numeric counter becomes 0.
    coo_ = values.value("COO").toInt();
    crz_ = values.value("CRZ").toInt();
}

void TACBrECF::save() {
    // The keys and the CRLF line ends must match what load looks for.
    const QByteArray contents =
        QString("RELATORIO_ABERTO=%1\r\nDIA_MOVIMENTO=%2\r\nULTIMA_LEITURA_X=%3\r\nCOO=%4\r\nCRZ=%5\r\n")
            .arg(reportOpen_ ? 1 : 0)
            .arg(dayText(movementDay_), dayText(lastXReading_))
            .arg(coo_)
            .arg(crz_)
            .toUtf8();
    if (EAD)
        EAD->GravarArquivoAssinado(Porta, contents);
    else
        writeFileAtomically(Porta, contents);
}

}  // namespace novaprox
