#include "platform/fiscal/Paf.h"

#include <QDir>

#include "platform/fiscal/DeviceError.h"
#include "platform/os/Files.h"
#include "platform/text/Windows1252.h"

namespace novaprox {
namespace {

QString text(const QString& value, int width) {
    return value.left(width).leftJustified(width, ' ');
}

QString number(const QString& value, int width) {
    QString digits;
    for (const QChar character : value)
        if (character.isDigit())
            digits += character;
    return digits.right(width).rightJustified(width, '0');
}

bool proceed(const TACBrAAC::Continue& handler) {
    bool continua = true;
    if (handler)
        handler(continua);
    return continua;
}

}  // namespace

void TACBrAAC::SalvarArquivo() {
    if (!proceed(OnAntesGravarArquivo))
        return;
    if (NomeArquivoAux.trimmed().isEmpty())
        throw DeviceError("Nome do arquivo auxiliar não informado.");
    QStringList lines{"RAZAOSOCIAL=" + IdentPAF.Empresa.RazaoSocial,
                      "CNPJ=" + IdentPAF.Empresa.CNPJ,
                      "IE=" + IdentPAF.Empresa.IE,
                      "IM=" + IdentPAF.Empresa.IM,
                      "PAF_NOME=" + IdentPAF.Paf.Nome,
                      "PAF_VERSAO=" + IdentPAF.Paf.Versao,
                      "MD5_LISTA_AUTENTICADOS=" + IdentPAF.ArquivoListaAutenticadosMD5};
    for (const QString& serial : IdentPAF.ECFsAutorizados)
        lines.append("ECF=" + serial);
    for (QString& line : lines)
        line.remove('\r').remove('\n');
    TACBrEAD signer;
    signer.OnGetChavePrivada = OnGetChave;
    signer.GravarArquivoAssinado(NomeArquivoAux, toWindows1252(lines.join("\r\n") + "\r\n"));
    Log.write("Arquivo auxiliar gravado: " + NomeArquivoAux);
}

void TACBrAAC::AbrirArquivo() {
    if (!proceed(OnAntesAbrirArquivo))
        return;
    if (!fileExists(NomeArquivoAux))
        throw DeviceError("Arquivo auxiliar não encontrado: " + NomeArquivoAux);
    const QByteArray contents = readFile(NomeArquivoAux);
    // The public key is the private key's own half.
    TACBrEAD verifier;
    verifier.OnGetChavePublica = OnGetChave;
    if (!verifier.VerificarEAD(contents))
        throw DeviceError("Arquivo auxiliar com assinatura inválida: " + NomeArquivoAux);
    Identificacao read;
    for (const QString& line : fromWindows1252(TACBrEAD::semEAD(contents)).split("\r\n", Qt::SkipEmptyParts)) {
        const QString key = line.section('=', 0, 0);
        const QString value = line.section('=', 1);
        if (key == "RAZAOSOCIAL")
            read.Empresa.RazaoSocial = value;
        else if (key == "CNPJ")
            read.Empresa.CNPJ = value;
        else if (key == "IE")
            read.Empresa.IE = value;
        else if (key == "IM")
            read.Empresa.IM = value;
        else if (key == "PAF_NOME")
            read.Paf.Nome = value;
        else if (key == "PAF_VERSAO")
            read.Paf.Versao = value;
        else if (key == "MD5_LISTA_AUTENTICADOS")
            read.ArquivoListaAutenticadosMD5 = value;
        else if (key == "ECF")
            read.ECFsAutorizados.append(value);
    }
    IdentPAF = read;
}

void TACBrPAF::LimparRegistros() {
    PAF_N1 = {};
    PAF_N2 = {};
    PAF_N3.clear();
}

bool TACBrPAF::SaveToFile_RegistrosN(const QString& fileName) {
    try {
        if (!EAD)
            throw DeviceError("Componente de assinatura não configurado.");
        QStringList lines{"N1" + number(PAF_N1.CNPJ, 14) + text(PAF_N1.IE, 14) + text(PAF_N1.IM, 14) +
                              text(PAF_N1.RAZAOSOCIAL, 50) + text(PAF_N1.UF, 2),
                          "N2" + text(PAF_N2.LAUDO, 10) + text(PAF_N2.NOME, 50) + text(PAF_N2.VERSAO, 10)};
        for (const RegistroN3& file : PAF_N3)
            lines.append("N3" + text(file.NOME_ARQUIVO, 100) + text(file.MD5, 32));
        lines.append("N9" + number(PAF_N1.CNPJ, 14) + text(PAF_N1.IE, 14) + number(QString::number(PAF_N3.size()), 6));
        for (QString& line : lines)
            line.replace('\r', ' ').replace('\n', ' ');
        EAD->GravarArquivoAssinado(QDir(Path).filePath(fileName), toWindows1252(lines.join("\r\n") + "\r\n"));
        return true;
    } catch (const FileError&) {
        // A file that cannot be written is the caller's to hear of, whatever the PAF rules say of their own errors.
        throw;
    } catch (const Exception& error) {
        if (!OnPAFError)
            throw;
        OnPAFError(error.Message());
        return false;
    }
}

}  // namespace novaprox
