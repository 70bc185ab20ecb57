#include "fiscal/UDmACBr.h"

#include <QStringList>

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "core/DeploymentSettings.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "core/UserInterface.h"
#include "fiscal/FiscalContext.h"
#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/SefazServices.h"
#include "platform/os/Clock.h"
#include "platform/text/DateFormat.h"
#include "ui/dialogs/UFrmMensagem.h"

namespace novaprox {
namespace {

constexpr int kServiceRunning = 107;

const QString kCheckConnection =
    "Verifique se sua conexão com a internet esta ativa e funcionando normalmente, Depois tente novamente!";
const QString kA3CertificateNote =
    "Obs: Caso possua Certificado tipo A3, verifique se este se encontra conectado corretamente ao computador.";

QString dateTimeText(DateTime valor) {
    return valor.isEmpty() ? QString() : dateTimeToText(valor);
}

const DeploymentSetting& statusAddress(TACBrTipoAmbiente ambiente) {
    return ambiente == taProducao ? deployment::EnderecoStatusNFeProducao : deployment::EnderecoStatusNFeHomologacao;
}

const DeploymentSetting& gtinAddress(TACBrTipoAmbiente ambiente) {
    return ambiente == taProducao ? deployment::EnderecoGTINProducao : deployment::EnderecoGTINHomologacao;
}

TACBrNFe& nfeComponent(const std::unique_ptr<TACBrNFe>& nfe) {
    if (!nfe)
        throw DeviceError("Componente NF-e não configurado.");
    return *nfe;
}

QString clockComparison(DateTime sefaz) {
    return "Data/Hora do SEFAZ é: " + dateTimeText(sefaz) + " a sua data/hora é: " + dateTimeText(now());
}

/// Asks the status service, writes its report to the monthly document log, and raises unless the service is in
/// operation. Each call keeps its own answer, so an earlier one never stands for a failed one.
RetConsStatServ queryServiceStatus(TACBrNFe& nfe) {
    SefazQueries consultas(nfe.SSL, nfe.WebServices);
    QStringList relatorio{"ConsultaStatusServicoDFe >>"};
    const auto gravar = [&relatorio] { GravaLogArquivo(GetPastaLog() + GetNomeLogDFe(), relatorio.join("\r\n")); };
    try {
        const RetConsStatServ resposta = consultas.StatusServico(statusAddress(nfe.WebServices.Ambiente).required());
        relatorio << "tpAmb: " + QString(resposta.tpAmb == taProducao ? "1" : "2") << "verAplic: " + resposta.verAplic
                  << "cStat: " + QString::number(resposta.cStat) << "xMotivo: " + resposta.xMotivo
                  << "cUF: " + QString::number(resposta.cUF) << "dhRecbto: " + dateTimeText(resposta.dhRecbto)
                  << "tMed: " + QString::number(resposta.tMed) << "dhRetorno: " + dateTimeText(resposta.dhRetorno)
                  << "xObs: " + resposta.xObs;
        if (resposta.cStat != kServiceRunning)
            throw DeviceError("Sem conexão com o SEFAZ: " + consultas.Msg + "\r\n" + kCheckConnection + "\r\n" +
                              kA3CertificateNote);
        gravar();
        return resposta;
    } catch (const std::exception& error) {
        relatorio << "ConsultaStatusServicoDFe >> Erro >> " + messageOf(error);
        gravar();
        throw Exception("Erro ao conectar com o servidor do Sefaz. \r\n" + consultas.Msg + "\r\n" + messageOf(error));
    }
}

}  // namespace

bool TDmACBr::ConsultaStatusServicoDFe() {
    queryServiceStatus(nfeComponent(ACBrNFe));
    return true;
}

DateTime TDmACBr::GetDtHrSefaz(bool ExibeMsgHorario) {
    const DateTime recebimento = queryServiceStatus(nfeComponent(ACBrNFe)).dhRecbto;
    if (ExibeMsgHorario)
        userInterface().showAlert(clockComparison(recebimento));
    return recebimento;
}

DateTime TDmACBr::ConectaServidorSefazNFe(bool RetornarData) {
    const TEmpresa* empresa = fiscalContext().Empresa().get();
    if (!empresa || empresa->certificado.trimmed().isEmpty()) {
        userInterface().showError("Certificado Digital não configurado ou localizado neste computador.");
        return {};
    }
    int ultimoCodigo = 0;
    QString mensagem;
    try {
        TACBrNFe& nfe = nfeComponent(ACBrNFe);
        SefazQueries consultas(nfe.SSL, nfe.WebServices);
        try {
            const RetConsStatServ resposta =
                consultas.StatusServico(statusAddress(nfe.WebServices.Ambiente).required());
            ultimoCodigo = resposta.cStat;
            if (resposta.cStat == kServiceRunning) {
                if (RetornarData)
                    TFrmMensagem::CreateMessage("SEFAZ", clockComparison(resposta.dhRecbto), {}, IcMInformacao);
                return resposta.dhRecbto;
            }
            TFrmMensagem::CreateMessage("NF-e", "Sem conexão com o SEFAZ: " + consultas.Msg,
                                        kCheckConnection + "\r\n" + kA3CertificateNote, IcValidacao);
            return {};
        } catch (...) {
            mensagem = consultas.Msg;
            throw;
        }
    } catch (const std::exception& error) {
        if (ultimoCodigo != kServiceRunning)
            TFrmMensagem::CreateMessage("NF-e", "Erro ao conectar com o servidor do Sefaz. \r\n" + mensagem,
                                        messageOf(error), IcMErro);
        return {};
    }
}

void TDmACBr::LerCertificado() {
    TEmpresa* empresa = fiscalContext().Empresa().get();
    if (!empresa)
        return;
    TDFeSSL& ssl = nfeComponent(ACBrNFe).SSL;
    ssl.Senha = empresa->senhaCertificado;
    const bool escolhido = ssl.SelecionarCertificado([](const QList<CertificateInfo>& certificados) {
        if (certificados.isEmpty()) {
            userInterface().showAlert("Nenhum certificado digital encontrado neste computador.");
            return -1;
        }
        QList<TMsgOption> opcoes;
        for (qsizetype indice = 0; indice < certificados.size(); ++indice) {
            const CertificateInfo& certificado = certificados[indice];
            opcoes.append(
                {QString("%1\n%2 - validade %3")
                     .arg(certificado.RazaoSocial, certificado.EhA3 ? "A3" : "A1", dateToText(certificado.DataVenc)),
                 static_cast<int>(indice)});
        }
        return TFrmMensagem::CreateSelectMessage("Certificado Digital", "Selecione o certificado da empresa:", opcoes);
    });
    if (!escolhido)
        return;
    const CertificateInfo& certificado = ssl.Certificado();
    empresa->certificado = ssl.NumeroSerie;
    empresa->validadeCertificado = certificado.DataVenc;
    empresa->tipoCertificado = certificado.EhA3 ? "A3" : "A1";
    empresa->NomeRazao = certificado.RazaoSocial;
    empresa->CNPJ = FormataCNPJCPF(certificado.CNPJ);
}

QString TDmACBr::ConsultaGTIN(const QString& vGTIN) {
    if (!ACBrGTIN)
        throw DeviceError("Componente GTIN não configurado.");
    SefazQueries consultas(ACBrGTIN->SSL, ACBrGTIN->WebServices);
    const RetConsGTIN resposta = consultas.ConsultarGTIN(gtinAddress(ACBrGTIN->WebServices.Ambiente).required(), vGTIN);
    return QStringList{"GTIN Consultado: " + vGTIN,
                       "--- Retorno ---",
                       "Retorno..: " + dateTimeText(resposta.dhResp),
                       "Status...: " + QString::number(resposta.cStat),
                       "Motivo...: " + resposta.xMotivo,
                       "Tipo GTIN: " + QString::number(resposta.tpGTIN),
                       "Produto..: " + resposta.xProd,
                       "NCM......: " + resposta.NCM,
                       "CEST.....: " + resposta.CEST.join(", ")}
        .join("\r\n");
}

}  // namespace novaprox
