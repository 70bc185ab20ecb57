#pragma once

#include <memory>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "platform/text/DateTime.h"

namespace novaprox {

class TPessoa;

/// How a financial document is paid (table TTIPO_PAGAMENTO): cash, card, boleto, PIX and the like, with its fiscal
/// code and its card and TEF settings.
class TClasseTipoPagamento : public TClassePadrao {
public:
    TClasseTipoPagamento() : TClassePadrao(Info()) {}
    explicit TClasseTipoPagamento(int id);
    /// The type of exactly that description; a blank one loads nothing.
    explicit TClasseTipoPagamento(const QString& descricao);
    /// The type of that shortcut key; a blank one loads nothing.
    static std::unique_ptr<TClasseTipoPagamento> CreateByAtalhoTeclado(const QString& atalhoTeclado);
    /// The type of that online-store code; a blank one loads nothing.
    static std::unique_ptr<TClasseTipoPagamento> CreateByCodigoECommerce(const QString& codigoECommerce);
    /// The internal types "MULTI-PAGTO", "NI" and "SEM PAGAMENTO", created on first use.
    static std::unique_ptr<TClasseTipoPagamento> CreateMultiPagto();
    static std::unique_ptr<TClasseTipoPagamento> CreateNI();
    static std::unique_ptr<TClasseTipoPagamento> CreateSemPagamento();

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    /// The financing mode's name: "NI", "À Vista", "Parcelado ADM", "Parcelado Loja", or empty.
    QString StrModalidadeFinanciamento() const;
    /// Fiscal payment type 10, or a description that holds "BOLETO" in any letter case.
    bool EhBoleto() const;
    /// Whether the type of that id is a boleto; false for an id of 0 or less.
    static bool IsBoleto(int id);
    /// Whether the type of that id controls the customer's credit limit (tpLimiteCredito) or overdue debts
    /// (tpInadimplencia), given the company's financial parameter HAB_LIMITE_CRED_INAD; false for an id of 0 or less
    /// and whenever that parameter is off.
    static bool ControlaCredito(int id, TTipoControleCrediario tipoControle, TLogico habilitadoEmpresa);
    /// The same, with the logged-in company's parameter; off without a company or its financial parameters.
    static bool ControlaCredito(int id, TTipoControleCrediario tipoControle);

    /// The bearer, loaded summarised by IdPortador when the one held is another; while IdPortador is empty, the one
    /// held (maybe none).
    std::shared_ptr<TPessoa> Portador();
    void SetPortador(std::shared_ptr<TPessoa> portador) { portador_ = std::move(portador); }

    int Id = 0;
    QString Descricao;
    TLogico ControlaLimiteCredito = tlNao;
    TLogico ControlaInadimplencia = tlNao;
    TTipoMeioPagto Tipo = tmpOutros;
    QString TIPO_MOEDA;
    DateTime DataHoraAtualizacao;
    int IdPortador = 0;
    TTipoPortador TipoPortador = tppEmpresa;
    int ID_CONTA_VINCULADA = 0;
    int ID_BANDEIRA_PREFERENCIAL = 0;
    TLogico VendaAvista = tlNao;
    qint16 PermiteVendaPrazo = 0;
    int IDxSync = 0;
    int TipoPagamentoFiscal = 0;
    qint16 CodMeioPgtoDFe = 0;
    QString CnpjBasePSP;
    QString CnpjRecebDFe;
    TTipoUsoPgto TipoUso = tupInativo;
    QString IndiceECF;
    QString REDE_TEF;
    QString TECLA_ATALHO;
    qint16 PermiteVinculado = 0;
    double BONUS_MINUTOS = 0;
    double TaxaOperadora = 0;
    double ValorMinimo = 0;
    TModalidadeFinanciamentoTEF ModalidadeFinanciamento = mfTefNI;
    bool USO_INTERNO = false;
    bool REQUER_DADOS_TRANSACAO_PAGTO = false;
    int IMPRIME_COMP_DIVIDA = 0;
    TVisivelTotemPDV LIBERADO_TOTEM = tvtNI;
    QString CODIGO_ECOMMERCE;
    int PAGAMENTO_ATECIPADO = 0;
    int CodigoVudivuziz = 0;
    int IdPortadorVudivuziz = 0;
    QString DescVudivuziz;
    QString NomePortadorVudivuziz;
    int SITUACAO = 0;

private:
    std::shared_ptr<TPessoa> portador_;
};

class TClasseTipoPagamentoDAO : public TClassePadraoDAO {
public:
    TClasseTipoPagamentoDAO()
        : TClassePadraoDAO(TClasseTipoPagamento::Info(), "TTIPO_PAGAMENTO", "ID", "GEN_TIPO_PAGAMENTO") {}
};

}  // namespace novaprox
