#pragma once

#include <QString>
#include <QStringList>

#include "platform/fiscal/FiscalEnums.h"
#include "platform/text/DateTime.h"

namespace novaprox {

class TACBrAAC;
class TACBrEAD;
class TACBrNFe;
class TACBrPosPrinter;

/// A fiscal printer that exists only as a state file and prints its reports on a POS printer, for checkouts that
/// issue NFC-e.
class TACBrECFVirtualNFCe {
public:
    TACBrPosPrinter* PosPrinter = nullptr;
    TACBrNFe* NFe = nullptr;
    QStringList Cabecalho;
    QString CNPJ;
    QString IE;
    QString IM;
    QString NumSerie;
};

/// The fiscal printer. Only the virtual model is built in. Its state lives in the file named by Porta, signed through
/// the EAD component when there is one, so that a changed file is refused:
/// - a report that was opened and not closed keeps the state estRelatorio;
/// - a day of movement (the day of the first report since the last Z reduction) before today requires a Z reduction;
/// - a day without an X reading requires one.
class TACBrECF {
public:
    TACBrAAC* AAC = nullptr;
    TACBrEAD* EAD = nullptr;
    TACBrECFVirtualNFCe* ECFVirtual = nullptr;
    TACBrECFModelo Modelo = ecfNenhum;
    QString Porta;

    /// Reads the state file, or starts one. Raises DeviceError.
    void Ativar();
    void Desativar();
    bool Ativo() const { return active_; }
    FiscalPrinterState Estado() const;

    /// Each raises DeviceError in a state that does not allow it, and prints on the virtual printer's POS printer.
    void AbreRelatorioGerencial();
    void LinhaRelatorioGerencial(const QString& linha);
    void FechaRelatorio();
    void LeituraX();
    void ReducaoZ();

    /// The document counter and the Z reduction counter.
    int COO() const { return coo_; }
    int CRZ() const { return crz_; }

private:
    void requireActive() const;
    void print(const QString& text);
    QString header(const QString& title);
    void load();
    void save();

    bool active_ = false;
    bool reportOpen_ = false;
    DateTime movementDay_;
    DateTime lastXReading_;
    int coo_ = 0;
    int crz_ = 0;
};

}  // namespace novaprox
