/*
 * Declares a company's finance settings and the two objects that it makes and owns on request. The
 * plain members mirror the columns, while the private holders pair each object with the id it was
 * made for. Because the holders contain unique_ptr and the destructor is declared, the settings
 * object can be neither copied nor moved; pass it by reference or pointer.
 */
#pragma once

#include "business/parametros/UClasseParametro.h"
#include "core/UConst.h"
#include "platform/fiscal/FiscalOptions.h"

namespace novaprox {

// Forward declarations are enough for the references and the holders, and spare the users of this
// header the two full headers. Code that uses the returned objects must include those itself.
class TClasseConta;
class TClasseTipoPagamento;

/// The company's finance settings (table TPARAM_FINANCEIRO, read by ID_EMPRESA; its key ID is not mapped).
class TClassePARAM_FINANCEIRO : public TClasseParametro {
public:
    TClassePARAM_FINANCEIRO();
    // Takes the company's id, not the row's own key: the search runs on ID_EMPRESA.
    explicit TClassePARAM_FINANCEIRO(int idEmpresa);
    static const ClassInfo& Info();
    ~TClassePARAM_FINANCEIRO() override;
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    /// The payment type of ID_TIPO_PGTO_CREDITO, kept while that id stays, also while its row is missing, and owned by
    /// this object; an empty one without an id.
    TClasseTipoPagamento& tipoPgtoCredito();
    /// The account of ID_CONTA_PIXAPAY, kept and owned the same way.
    TClasseConta& ContaPixaPay();

    double juros = 0;
    double multa = 0;
    double limiteDesconto = 0;
    int ID_EMPRESA = 0;
    int idConta = 0;
    int idHistorico = 0;
    int idTipoPagto = 0;
    int diasCarencia = 0;
    int diasInadimplencia = 0;
    int numCopiasDuplicata = 0;
    int idHistSupCaixaD = 0;
    int idHistTransfSupCaixaD = 0;
    int idHistSanCaixaD = 0;
    int idHistTransfSanCaixaD = 0;
    int idHistDifCaixaD = 0;
    TLogico controlaCaixa = tlNao;
    TLogico bloqConsFinalVendaAPrazo = tlNao;
    TLogico arredCentavosPrimParcela = tlNao;
    int IMP_COMPROV_ENTREGA_BOLETO = 0;
    TLogico habLimiteCredInad = tlNao;
    TImpRecibo tipoImpRecibo = tirNaoEfetuaImpressao;
    TTamanhoImpressao TamanhoImpressao = ttiPaginaInteira;
    TTipoSaidaImpressao tipoImpressao = tsiGrafico;
    TTipoCalcJuros tipoCalcJuros = juroSimples;
    int diaVenctoPadrao = 0;
    TLogico geraParcDiaUtil = tlNao;
    TLogico geraTrocoQuitacaoCR = tlNao;
    QString MSG_AVISO_PENDFIN;
    TTipoBloqueioInadimplencia tipoBloqueioInadimplencia = tbiTotal;
    // Changing this id makes tipoPgtoCredito() replace its object at the next call; until then the
    // old one stays alive.
    int ID_TIPO_PGTO_CREDITO = 0;
    double PC_IR_COMISSAO = 0;
    int TIPO_BAIXA_PORTADOR = 0;
    QString textoAvisoCobranca;
    int idMotivoCobranca = 0;
    int idContaPortador = 0;
    int idHistoricoPortador = 0;
    int idHistoricoTaxaPortador = 0;
    int idTipoPagtoPortador = 0;
    TLogico addBoletoRemessaAutomatico = tlNao;
    TTipoSaidaImpressBoleto tipoSaidaImpressaoBoleto = tsbVisualizar;
    TLogico limiteCreditoPV = tlNao;
    TLogico limiteCreditoOV = tlNao;
    TLogico limiteCreditoCC = tlNao;
    TTamanhoImpressao tamanhoDuplicata = ttiPaginaInteira;
    int idContaPrefBoleto = 0;
    int idContaPrefCheque = 0;
    TLogico restringirPrazoCondPagto = tlNao;
    TLogico espelhaCrChq = tlNao;
    int idHistoricoPrefCheque = 0;
    TLogico ControlaCentroCustos = tlNao;
    int ID_TABELA_PRECO = 0;
    TDestinoTaxaPortador destinoTaxaPortador = tdtpNI;
    // Plays the same part for ContaPixaPay(): 0 leads to an empty account without a lookup.
    int ID_CONTA_PIXAPAY = 0;
    TLogico ALTERAR_CR_COM_NF = tlNao;
    TLogico COMISSAO_POR_PV = tlNao;
    TTipoControlePortador TIPO_CONTROLE_PORTADOR = tcpManual;
    TLogico IMP_PAGTOS_CAIXA_CONSOL = tlNao;
    int modoConciliacaoRecebimento = 0;

private:
    // Private, so the helper in the source file cannot name this type and takes it as a deduced
    // template parameter instead.
    template <typename T>
    struct Held {
        std::unique_ptr<T> objeto;
        // The id that was asked for, which can differ from the id inside the object; by itself 0
        // does not tell whether an object exists, the pointer does.
        int id = 0;
    };
    Held<TClasseTipoPagamento> tipoPgtoCredito_;
    Held<TClasseConta> contaPixaPay_;
};

class TDAOClassePARAM_FINANCEIRO : public TClassePadraoDAO {
public:
    // The key column is ID here, unlike the ID_EMPRESA that the settings are searched by, so the
    // two must not be interchanged.
    TDAOClassePARAM_FINANCEIRO() : TClassePadraoDAO(TClassePARAM_FINANCEIRO::Info(), "TPARAM_FINANCEIRO", "ID") {}
};

}  // namespace novaprox
