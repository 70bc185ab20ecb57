/*
 * Holds a company's purchasing settings as public members with defaults, next to the DAO that
 * names their table. The settings class gives its static description to its base, and the DAO
 * passes the same description on with the table and the key column. A new setting therefore needs
 * a member here and an entry in Info(); with the member alone it compiles but stays out of the
 * description.
 */
#pragma once

#include "business/parametros/UClasseParametro.h"
#include "core/UConst.h"
#include "platform/fiscal/FiscalOptions.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// The company's purchasing settings (table TPARAM_COMPRAS).
class TClassePARAM_COMPRAS : public TClasseParametro {
public:
    // Info() can be called before any part of the object exists because it is static and reads no
    // member. The list repeats the name that the loading constructor searches by.
    TClassePARAM_COMPRAS() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    // Explicit, so that a bare company number is not silently turned into a settings object, with
    // a lookup, where one is expected.
    explicit TClassePARAM_COMPRAS(int idEmpresa);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// The display masks of decimaisQtdade and decimaisValor.
    QString maskQtdade() const;
    QString maskValor() const;

    int ID_EMPRESA = 0;
    int idConta = 0;
    int idHistorico = 0;
    int idTipoPagto = 0;
    int idCondPagto = 0;
    int idTipoOpPadrao = 0;
    int idFornecedor = 0;
    // These two counts feed the masks above; 0 is the default and not a sign that the setting is
    // absent.
    int decimaisQtdade = 0;
    int decimaisValor = 0;
    TLogico agregFreteCusto = tlNao;
    TLogico agregIPICusto = tlNao;
    TLogico agregSubstTribCusto = tlNao;
    TLogico agregAcrescCusto = tlNao;
    TLogico calcAutoPrecoVenda = tlNao;
    int tipoCalcPrecoVenda = 0;
    TPeriodoExibicao periodoExibicao = peTodos;
    int BLOQ_EMISS_MANUAL_NFE = 0;
    TLogico agrupaDespTrib = tlNao;
    TLogico Usar_CST_010 = tlNao;
    TLogico Lancar_IPI_Outras_SPED = tlNao;
    TLogico agregDescontoCusto = tlNao;
    TLogico apenasFornecedorInformado = tlNao;
    TTipoSaidaImpressao tipoImpressao = tsiGrafico;
    TTamanhoImpressao tamanhoImpressao = ttiPaginaInteira;
    TLogico agrupaProdutosImp = tlNao;
    TLogico forcarConversaoUnidade = tlNao;
    TLogico vincularFornecedorProduto = tlNao;
    int USAR_PRECO_CUSTO_PC = 0;
    TTipoSaidaImpressao tipoImpressaoOrcCompra = tsiGrafico;
    TTamanhoImpressao tamanhoImpressaoOrcCompra = ttiPaginaInteira;
    QString dirXMLFornecedor;
    // Text and not a number, so leading zeros and values longer than an int can hold are kept as
    // they are.
    QString ULTIMO_NSU_NF_DESTINADAS;
    int EXIGE_CONFIRMACAO_PED_COMPRA = 0;
    QString ultimoNSUNfeDestinada;
    TLogico confirmacaoNFAutomatica = tlNao;
    QString serie;
    QString Modelo;
    // Separate from idTipoPagto and idCondPagto, with columns of their own; changing one pair
    // leaves the other untouched.
    int idTipoPgtoPedCompra = 0;
    int idCondPgtoPedCompra = 0;
    int idTabPrecoEtiquetas = 0;
    TLogico dataEntradaConfirmacao = tlNao;
    TLogico fecharPedidoCompraApenasComNF = tlNao;
    TLogico naoUsarReferenciaImpressoes = tlNao;
    int idOpEntradaIndustrializacao = 0;
    int idHistoricoEntIndustrializacao = 0;
    TTipoCustoInventario TipoCusto = tpciCusto;
    TTipoConsulta tipoConsCompraProduto = tpconsSimples;
    TLogico ExibirMSGConfirmarSEFAZ = tlNao;
    int TIPO_CODIGO_INDUSTRIALIZACAO = 0;
    TLogico NAO_CONVERTER_UNIDADE_SPED = tlNao;
    TLogico IGNORAR_FRETE_TERCEIROS = tlNao;
    TManifesto_Ciencia MANIFESTAR_CIENCIA = TManifesto_Nao;
    // No initialiser here: the starting value of both dates is the one DateTime's default
    // constructor gives.
    DateTime DT_HR_ULTIMA_MANIFESTA_LOTE_NFE;
    DateTime DT_HR_ULTIMA_MANIFESTA_LOTE_CTE;
    int TOTAL_ULTIMA_CONSULTA_DFE_NFE = 0;
    int TOTAL_ULTIMA_CONSULTA_DFE_CTE = 0;
    TLogico DEDUZIR_ICMS_PIS_COFINS = tlNao;
    int DIAS_GIRO_ESTOQUE = 0;
    TLogico UsarVProdItemRecebimento = tlNao;
    TLogico BAIXAR_FINANCEIRO_AUTOMATICO = tlNao;
    TLogico EXIBE_INATIVOS_F10 = tlNao;
};

class TDAOClassePARAM_COMPRAS : public TClassePadraoDAO {
public:
    // The key column is ID_EMPRESA itself, so a company has one row of these settings.
    TDAOClassePARAM_COMPRAS() : TClassePadraoDAO(TClassePARAM_COMPRAS::Info(), "TPARAM_COMPRAS", "ID_EMPRESA") {}
};

}  // namespace novaprox
