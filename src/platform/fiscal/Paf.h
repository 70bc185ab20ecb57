#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/fiscal/DeviceLog.h"
#include "platform/fiscal/FiscalEnums.h"
#include "platform/fiscal/Signing.h"

namespace novaprox {

/// The auxiliary file of the PAF application: who made it, what it is, and which fiscal printers it may drive. The
/// file is a text of "KEY=value" lines, signed like any PAF file with the private key that OnGetChave hands over.
class TACBrAAC {
public:
    struct DadosEmpresa {
        QString RazaoSocial;
        QString CNPJ;
        QString IE;
        QString IM;
    };
    struct DadosPaf {
        QString Nome;
        QString Versao;
    };
    struct Identificacao {
        DadosEmpresa Empresa;
        DadosPaf Paf;
        /// The MD5 of the list of authenticated files.
        QString ArquivoListaAutenticadosMD5;
        /// The serial numbers of the fiscal printers that the application may drive.
        QStringList ECFsAutorizados;
    };
    using Continue = std::function<void(bool& continua)>;

    QString NomeArquivoAux;
    DeviceLog Log;
    Identificacao IdentPAF;
    TACBrEAD::KeyHandler OnGetChave;
    /// Each may change NomeArquivoAux and the log before the file is opened or written, or stop it.
    Continue OnAntesAbrirArquivo;
    Continue OnAntesGravarArquivo;

    /// Signs and writes the file. Raises DeviceError or FileError; then no file is left.
    void SalvarArquivo();
    /// Reads the file into IdentPAF. Raises DeviceError for a missing file or one whose signature does not verify.
    void AbrirArquivo();
};

/// Register N of a PAF file: the software house, the application and its authenticated files.
struct RegistroN1 {
    QString UF;
    QString CNPJ;
    QString IE;
    QString IM;
    QString RAZAOSOCIAL;
};
struct RegistroN2 {
    QString LAUDO;
    QString NOME;
    QString VERSAO;
};
struct RegistroN3 {
    QString NOME_ARQUIVO;
    QString MD5;
};

/// Writes PAF files, each signed through the EAD component. The layout is this system's own: lines of fixed-width
/// fields ending in CR LF, text left-aligned and padded with blanks, numbers right-aligned and padded with zeros,
/// in the ANSI code page:
/// - N1: "N1", CNPJ (14), IE (14), IM (14), RAZAOSOCIAL (50), UF (2)
/// - N2: "N2", LAUDO (10), NOME (50), VERSAO (10)
/// - N3: "N3", NOME_ARQUIVO (100), MD5 (32)
/// - N9: "N9", CNPJ (14), IE (14), number of N3 lines (6)
/// and the signature line last.
class TACBrPAF {
public:
    TLayoutPAF Layout = lpPAFECF;
    QString Path;
    /// Sign the files when they are written. Register N files are always signed.
    bool AssinarArquivo = false;
    TACBrEAD* EAD = nullptr;
    TACBrAAC* AAC = nullptr;
    /// Told of every failure in place of raising it. It may raise itself.
    std::function<void(const QString& message)> OnPAFError;

    RegistroN1 PAF_N1;
    RegistroN2 PAF_N2;
    QList<RegistroN3> PAF_N3;

    void LimparRegistros();
    /// Writes register N to `fileName` in Path, whole and signed. On failure nothing is written. A file that cannot
    /// be written raises FileError; any other error goes to OnPAFError and the result is false, or it is raised when
    /// there is no handler.
    bool SaveToFile_RegistrosN(const QString& fileName);
};

}  // namespace novaprox
