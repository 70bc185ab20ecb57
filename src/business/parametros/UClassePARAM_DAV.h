/*
 * Declares a company's pre-sale document settings, each member with a default, and the DAO that
 * binds them to their table. Both classes are built from the one static description, so members,
 * columns and table meet there. A default-constructed object is usable without a database row and
 * then shows the defaults written here.
 */
#pragma once

#include "business/parametros/UClasseParametro.h"
#include "core/UConst.h"
#include "platform/fiscal/FiscalOptions.h"

namespace novaprox {

/// The company's pre-sale document settings (table TPARAM_DAV).
class TClassePARAM_DAV : public TClasseParametro {
public:
    // Touches no row: it only prepares the object, which the loading constructor relies on to have
    // a complete one before it searches.
    TClassePARAM_DAV() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    explicit TClassePARAM_DAV(int idEmpresa);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Whether the logged-in company is under the customer rule RESPONSAVEL_VENDAS; false without a company.
    bool TemResposavelVendas() const;

    int ID_EMPRESA = 0;
    int idTipoPagto = 0;
    int idCondPagto = 0;
    int idTabPreco = 0;
    int idClassPedido = 0;
    TTipoSaidaImpressao tipoImpressao = tsiGrafico;
    TTamanhoImpressao tamanhoImpressao = ttiPaginaInteira;
    // Shares its type with aposLiberar further down, but each has its own column, so the two
    // actions are chosen independently.
    TAposSalvarDAV aposSalvar = tasDAVNada;
    TPeriodoExibicao periodoExibicao = peTodos;
    TLogico agrupaProdutosImp = tlNao;
    TLogico imprimirComprovanteEntrega = tlNao;
    TTipoBaixaEntrega tipoBaixaEntrega = tbePorDocumento;
    TLogico controlaImpostos = tlNao;
    int idTipoOperacaoPadrao = 0;
    int ordenacaoImpressao = 0;
    // The amount is stored apart from tipoValBloqueioPedido, which starts as tvbpNenhum; read the
    // two together, since 0 is also the amount's default.
    double VlrBloqueioPedido = 0;
    double utilizaBloqueioPedidoPorValor = 0;
    TTipoValBloqPedido tipoValBloqueioPedido = tvbpNenhum;
    TLogico confirmarPedidoDireto = tlNao;
    QString ordemPedidosCarga;
    int DATA_PREV_ENTREGA_OBRIGATORIO = 0;
    int HAB_BONIFICACAO = 0;
    TModoFatPedidoCarga modoFaturamentoCarga = mfpcManual;
    int MODO_CARGA_FAT_AUTO_PED = 0;
    int MODO_CARGA_FAT_AUTO_NF = 0;
    TLogico imprimeInfoCondPagto = tlNao;
    int VENDA_SOMENTE_ENTIDADE_ATIVA = 0;
    int LIMITE_DIAS_SYNC_VEND_PED = 0;
    TLogico ENVIAR_NF_FATURAR_DAV = tlNao;
    int idVendedor = 0;
    QString observacao;
    TLogico INFORMA_FORNECEDOR = tlNao;
    TLogico USAR_CONDICOES_COMERCIAIS = tlNao;
    TLogico BLOQ_ESTOQUE_ZERO = tlNao;
    TLogico BLOQ_ESTOQUE_ZERO_PROD_PROPRIA = tlNao;
    TLogico SolicitaImpressaoNF = tlNao;
    QString OBSERVACAO_CLIENTE;
    int TIPO_LAYOUT_IMPRESSAO = 0;
    TLogico IMPRIME_ITEM_COMPOSICAO = tlNao;
    int ID_MODELO = 0;
    int STATUS_ABERTURA = 0;
    // These two are plain bool, while the flags around them are TLogico; compare them with true
    // and false, not with tlSim and tlNao.
    bool Permite_faturar_sem_estoque = false;
    bool Permite_faturar_antecipado = false;
    TLogico Alterar_Digitar_volumes = tlNao;
    TAposSalvarDAV aposLiberar = tasDAVNada;
    TLogico NAO_PROD_SEM_LOTE = tlNao;
    TLogico PERMITE_CONS_LOTE = tlNao;
    TLogico ALTERAR_ITEM_LOTE = tlNao;
};

class TDAOClassePARAM_DAV : public TClassePadraoDAO {
public:
    // Here the lookup column and the DAO's key column are the same, ID_EMPRESA.
    TDAOClassePARAM_DAV() : TClassePadraoDAO(TClassePARAM_DAV::Info(), "TPARAM_DAV", "ID_EMPRESA") {}
};

}  // namespace novaprox
