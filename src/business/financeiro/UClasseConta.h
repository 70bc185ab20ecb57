#pragma once

#include <QStringList>

#include <memory>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "framework/UListaPadrao.h"
#include "platform/fiscal/FiscalEnums.h"

namespace novaprox {

/// A financial account of a company (table TCONTAS): cash, bank, savings, investment or daily cash register account,
/// with its bank and boleto settings, the credentials of its bank's or payment service's web services, and its
/// balance from the cash book. The credentials are carried between the row and the services and never logged.
class TClasseConta : public TClassePadrao {
public:
    TClasseConta() : TClassePadrao(Info()) {}
    explicit TClasseConta(int id);
    /// The account of that bank, agency and account number; `Id` stays 0 when there is none.
    TClasseConta(int bankId, const QString& agencia, const QString& nrConta);
    /// The account of that bank and account number; `Id` stays 0 when there is none.
    TClasseConta(int bankId, const QString& nrConta);
    ~TClasseConta() override;
    /// The account of that sequence number.
    static std::unique_ptr<TClasseConta> CreateFromSequencia(int seq);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    /// Every account, read on first use and kept by this object.
    TListaPadrao<TClasseConta>& ListarContas();
    /// The daily cash register accounts (tcCaixaMovDiario), read on first use and kept apart from ListarContas.
    TListaPadrao<TClasseConta>& ContasDiaria();

    /// An account at the payment service: bank code exactly "999".
    bool ehPixaPay() const;
    /// The payment service's base address for the environment; raises when the installation does not set it.
    QString GetURL_Pixapay(TACBrTipoAmbiente ambiente) const;
    /// Entries less exits of the account's own company in the cash book; 0 without a valid connection.
    double GetSaldo();
    /// The properties that hold the account's web-service credentials and tokens, which leave the object only for
    /// those services.
    static const QStringList& Credenciais();

    int Id = 0;
    int IdEmpresa = 0;
    int Sequencia = 0;
    QString Descricao;
    TTipoConta TipoConta = tcCaixa;
    QString Convenio;
    QString NossoNumero;
    QString Carteira;
    QString NumeroAgencia;
    QString DigitoAgencia;
    QString NumeroConta;
    QString DigitoConta;
    QString CodigoBanco;
    double TarifaCobranca = 0;
    QString Instrucoes;
    qint16 TipoCobranca = 0;
    QString CodigoCedente;
    qint16 DigitoCedente = 0;
    TLogico Ativa = tlNao;
    QString Modalidade;
    qint16 LayoutBoleto = 0;
    int IdContaDestino = 0;
    qint16 DiaCompensacao = 0;
    double PercMulta = 0;
    double PercJuros = 0;
    int DiasProtesto = 0;
    int TipoProtesto = 0;
    QString DirArquivoRetorno;
    QString DirArquivoRemessa;
    QString ExtArquivoRetorno;
    int Caracteristica = 0;
    int DiaDespesa = 0;
    int IdHistoricoDespCob = 0;
    int TipoLancamentoDespCob = 0;
    int IdEntidadeFinanceira = 0;
    int IDCEDENTE = 0;
    int MultiEmpresa = 0;
    QString CodigoTransmissao;
    int LancarDespesasAutomatico = 0;
    qint16 TipoMulta = 0;
    /// The company's id at the payment service.
    QString PIXAPAY_IPK;
    /// The Basic authorization credentials for the payment service.
    QString PIXAPAY_TOKEN_BASIC;
    /// 0 sandbox, 1 production.
    int WEBSERVICE_AMBIENTE = 0;
    QString BENEFICIARIOWS_CLIENTID;
    QString BENEFICIARIOWS_CLIENTSECRET;
    QString BENEFICIARIOWS_KEYUSER;
    QString BENEFICIARIOWS_SCOPE;
    int BENEFICIARIOWS_INDICADORPIX = 0;
    QString PIX_CHAVE;
    QString POSTO_ATENDIMENTO;
    QString APPID;
    QString OPERACAO;
    QString LOCAL_COBRANCA;
    int IdPortadorVudivuziz = 0;
    QString NomePortadorVudivuziz;
    int DIAS_LIMITE_PAGAMENTO = 0;
    QString AccessToken;
    QString TOKEN_JWT;
    QString SenhaCooperado;
    QString CooperativaNome;

private:
    std::unique_ptr<TListaPadrao<TClasseConta>> contas_;
    std::unique_ptr<TListaPadrao<TClasseConta>> contasDiaria_;
};

class TClasseContaDAO : public TClassePadraoDAO {
public:
    TClasseContaDAO() : TClassePadraoDAO(TClasseConta::Info(), "TCONTAS", "ID", "GEN_CONTAS") {}
};

}  // namespace novaprox
