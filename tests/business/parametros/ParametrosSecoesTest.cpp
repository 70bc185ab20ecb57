/*
 * Checks how CarregaParametrosEmpresa fills the sections of a TParametros from the parameter
 * tables of one company. A list pairs each copied column with the field that must receive it; the
 * fixture seeds rows from that list, and the tests load a company and compare the fields with
 * values computed from the same list, everything reduced to text. Further tests cover companies
 * without rows, number masks, the choice between the user's and the company's e-mail row, which
 * objects survive a second load, and what a failed load leaves behind. The last two tests need no
 * database: they check construction defaults and the JSON form of one section.
 */
#include <QMap>

#include <functional>
#include <type_traits>

#include "business/parametros/UClasseConfigEmpresa.Parametros.h"
#include "business/parametros/UClasseParametros.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "platform/Exception.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

// Reduces a field of whatever type to text, so that one list and one comparison can serve them
// all. The branches are chosen at compile time, and a type that fits none of the first three must
// convert to QString or the call does not compile.
template <typename T>
QString texto(const T& valor) {
    // Enums and booleans take the integer road, so a field is compared by its stored number and
    // not by its name: a true gives "1". Going through qint64 gives enums and integers of
    // different widths the same text.
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        return QString::number(static_cast<qint64>(valor));
    else if constexpr (std::is_floating_point_v<T>)
        return QString::number(valor, 'f', 2);
    else if constexpr (std::is_same_v<T, DateTime>)
        return QString::number(valor.milliseconds());
    else
        return valor;
}

// Selects how a column is seeded and how its expected text is built. It has to suit both the
// column in the database and the C++ type of the field, because the expected text and the text
// read from the field are compared character by character: a real column gives "710.25", an
// integer one "711".
enum Tipo { inteiro, real, textual, data };

/// A column of a section's table and the field of the aggregate that it must land in, as text.
struct Campo {
    const char* tabela;
    const char* coluna;
    Tipo tipo;
    // Returns the field as text. The functions in the list go straight through the section
    // pointers of the aggregate without a null check, so they may be called only after a load that
    // succeeded.
    std::function<QString(const TParametros&)> ler;
};

// Every column that the loader copies, with the field it fills.
const std::vector<Campo>& campos() {
    // Built once, on the first call, and shared by reference afterwards. The position of an entry
    // is part of the test data, because the seeded value is computed from it; inserting an entry
    // shifts the later values, but seeding and expectation shift together. A new entry needs its
    // column in the test schema, since the INSERT names it. Only fields that take the column's
    // value unchanged belong here; one that the loader converts, such as bloqEscMsg, has to be
    // seeded and checked apart.
    static const std::vector<Campo> lista{
        {"TPARAM_GERAL", "HAB_REGISTRO_ESTATISTICO_ACESSO", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->habRegistroEstatisticoAcesso); }},
        {"TPARAM_GERAL", "MODO_COMPOSICAO_ITEM_VENDA", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->modoComposicaoItemVenda); }},
        {"TPARAM_GERAL", "UTILIZA_PRECO_POR_GRADE", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->utilizaPrecoPorGrade); }},
        {"TPARAM_GERAL", "BLOQ_ESTOQUE_ZERO", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->bloqEstoqueZero); }},
        {"TPARAM_GERAL", "BLOQ_ESTOQUE_ZERO_PROD_PROPRIA", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->bloqEstoqueZeroProdPropria); }},
        {"TPARAM_GERAL", "HAB_PESQUISA_GTIN", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->habPesquisaGTIN); }},
        {"TPARAM_GERAL", "HAB_ALTERAR_PRECO_VENDA", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->habAlterarPrecoVenda); }},
        {"TPARAM_GERAL", "EXIBIR_ITENS_FORA_TABPRECO", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->exibirItensForaTabPreco); }},
        {"TPARAM_GERAL", "HAB_BUSCA_PROD_SEM_REF", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->habBuscaProdSemRef); }},
        {"TPARAM_GERAL", "HAB_BUSCA_TABPRECO_DISP_PROD", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->habBuscaTabPrecoDispPorProd); }},
        {"TPARAM_GERAL", "VLR_FRETE_PAGO", real,
         [](const TParametros& p) { return texto(p.paramGeral->vlrFretePago); }},
        {"TPARAM_GERAL", "TIPO_FRETE", inteiro, [](const TParametros& p) { return texto(p.paramGeral->tipoFrete); }},
        {"TPARAM_GERAL", "TIPO_ENTREGA", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->tipoEntrega); }},
        {"TPARAM_GERAL", "SUFIXO_CFOP_SUBST", textual,
         [](const TParametros& p) { return texto(p.paramGeral->sufixoCFOPSubst); }},
        {"TPARAM_GERAL", "UNI_MED_PADRAO", textual,
         [](const TParametros& p) { return texto(p.paramGeral->unidMedPadrao); }},
        {"TPARAM_GERAL", "CST_PADRAO", textual, [](const TParametros& p) { return texto(p.paramGeral->cstPadrao); }},
        {"TPARAM_GERAL", "ADD_ALL_PROD_EMPRESA", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->addAllProdEMpresa); }},
        {"TPARAM_GERAL", "HAB_CAD_RAPID_PRODUTO", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->habCadRapidProduto); }},
        {"TPARAM_GERAL", "HAB_CAD_RAPID_ENTIDADE", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->habCadRapidEntidade); }},
        {"TPARAM_GERAL", "EXIBIR_CLIENTE_PADRAO_FAT", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->exibirClientePadraoFaturamento); }},
        {"TPARAM_GERAL", "ID_LOCAL_ESTOQUE", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->idLocalEstoque); }},
        {"TPARAM_GERAL", "ID_CLI_CONS_FINAL", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->idConsFinal); }},
        {"TPARAM_GERAL", "ID_TAB_PRECO_QUIOSQUE", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->idTabPrecoQuiosque); }},
        {"TPARAM_GERAL", "ID_PROD_APONT_HORAS", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->idProdApontHoras); }},
        {"TPARAM_GERAL", "DECIMAIS_QTDADE", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->decimaisQtdade); }},
        {"TPARAM_GERAL", "DECIMAIS_VALOR", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->decimaisValor); }},
        {"TPARAM_GERAL", "CONTROLA_RESERVA_ESTOQUE", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->controlaReservaEstoque); }},
        {"TPARAM_GERAL", "ATUALIZA_CUSTO_PRO_SPRODUCAO", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->atualizaCustoProdSobProducao); }},
        {"TPARAM_GERAL", "EXIBE_INFO_CLI_POS_INDICAR", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->exibeInfoCliPosIndicar); }},
        {"TPARAM_GERAL", "ABRE_TAB_PRECO_PRODUTOS", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->abreTabPrecoProdutos); }},
        {"TPARAM_GERAL", "TIPO_CONS_CLIENTE", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->tipoConsCliente); }},
        {"TPARAM_GERAL", "TIPO_CONS_PRODUTO", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->tipoConsProduto); }},
        {"TPARAM_GERAL", "TIPO_CONS_ENG", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->tipoConsEngProduto); }},
        {"TPARAM_GERAL", "MODO_ACESSO_CONSULTA", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->modoAcessoConsulta); }},
        {"TPARAM_GERAL", "MODO_ACESSO_CONSULTA_PRODUTOS", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->modoAcessoConsultaProdutos); }},
        {"TPARAM_GERAL", "NR_REGISTROS_CONSULTA", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->numeroRegistrosConsulta); }},
        {"TPARAM_GERAL", "FABRICA_PRODUTOS", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->fabricaProdutos); }},
        {"TPARAM_GERAL", "OB_GER_INV_ESTOQUE", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->obGerInvEstoque); }},
        {"TPARAM_GERAL", "TIPO_CUSTO_INVENT", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->tipoCustoInventario); }},
        {"TPARAM_GERAL", "DESCONSID_REG_APOS_INVENT", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->desconsidMov); }},
        {"TPARAM_GERAL", "HAB_SUGEST_PESQUISA", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->habSugestCampoPesquisa); }},
        {"TPARAM_GERAL", "UTILIZA_ENT_INDICADORA_VENDA", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->utilizaEntIndVenda); }},
        {"TPARAM_GERAL", "NOME_INTEGRADOR", textual,
         [](const TParametros& p) { return texto(p.paramGeral->NomeArquivoIntegrador); }},
        {"TPARAM_GERAL", "NOME_INTEGRADOR", textual,
         [](const TParametros& p) { return texto(p.paramGeral->nomeIntegrador); }},
        {"TPARAM_GERAL", "TIPO_CALC_PRECO", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->tipoCalcPreco); }},
        {"TPARAM_GERAL", "TIPO_CALCULO_LUCRATIVIDADE", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->tipoCalcLucratividade); }},
        {"TPARAM_GERAL", "TIPO_CTRL_DOC_UNICO_ENTIDADE", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->tipoCtrlDocEntidade); }},
        {"TPARAM_GERAL", "TIPO_CONTROLE_CREDITO", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->tipoControleCredito); }},
        {"TPARAM_GERAL", "DEDUZIR_IMPOSTOS_COMISSAO", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->deduzirImpostosComissao); }},
        {"TPARAM_GERAL", "DEDUZIR_DEVOLUCOES_RELATORIOS", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->deduzirDevolucoesRelatorios); }},
        {"TPARAM_GERAL", "CONCAT_NOME_SEC_CONSULTA", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->concatNomeSecConsulta); }},
        {"TPARAM_GERAL", "ATUALIZA_CUSTO_MEDIO_MOV", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->atualizaCustoMedioMovimento); }},
        {"TPARAM_GERAL", "SEMPRE_SOMAR_FRETE", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->SempreSomarFrete); }},
        {"TPARAM_GERAL", "IMP_ETIQUETAS_APOS_LANC_ESTOQUE", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->ImprimirEtqAposLancEstoque); }},
        {"TPARAM_GERAL", "LANC_MEDIDAS_EM_MM", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->LANC_MEDIDAS_EM_MM); }},
        {"TPARAM_GERAL", "DATA_ENTREGA_OBRIGATORIO", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->DATA_ENTREGA_OBRIGATORIO); }},
        {"TPARAM_GERAL", "SUBTRAIR_RESERVA_SALDO_EST", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->DeduzirReservaSaldoEst); }},
        {"TPARAM_GERAL", "COMPACTAR_IMG_AUTO", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->CompactarImgAuto); }},
        {"TPARAM_GERAL", "PERMITE_ALTERNAR_TAB_PRECO_PDV", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->PERMITE_ALTERNAR_TAB_PRECO_PDV); }},
        {"TPARAM_GERAL", "AUDITORIA_HABILITADA", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->AUDITORIA_HABILITADA); }},
        {"TPARAM_GERAL", "USAR_ARREDONDAMENTO_VIDROS", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->ARREDONDA_VIDROS); }},
        {"TPARAM_GERAL", "BLOQUEIA_VENDEDOR", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->Bloqueia_vendedor); }},
        {"TPARAM_GERAL", "MOSTRAR_ESTOQUE_EMPRESAS", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->MOSTRA_ESTOQUE_EMPRESAS); }},
        {"TPARAM_GERAL", "TIPO_CALC_LUCRATIVIDADE", inteiro,
         [](const TParametros& p) { return texto(p.paramGeral->TipoCalcLucrativadadeABC); }},
        {"TPARAM_OS", "ID_CONTA", inteiro, [](const TParametros& p) { return texto(p.paramOS->idConta); }},
        {"TPARAM_OS", "ID_HISTORICO", inteiro, [](const TParametros& p) { return texto(p.paramOS->idHistorico); }},
        {"TPARAM_OS", "ID_TIPO_PAGTO", inteiro, [](const TParametros& p) { return texto(p.paramOS->idTipoPagto); }},
        {"TPARAM_OS", "ID_COND_PAGTO", inteiro, [](const TParametros& p) { return texto(p.paramOS->idCondPagto); }},
        {"TPARAM_OS", "ID_TAB_PRECO", inteiro, [](const TParametros& p) { return texto(p.paramOS->idTabPreco); }},
        {"TPARAM_OS", "ID_TIPO_SERVICO", inteiro, [](const TParametros& p) { return texto(p.paramOS->idTipoServico); }},
        {"TPARAM_OS", "TIPO_IMPRESSAO", inteiro, [](const TParametros& p) { return texto(p.paramOS->tipoImpressao); }},
        {"TPARAM_OS", "TAMANHO_IMPRESSAO", inteiro,
         [](const TParametros& p) { return texto(p.paramOS->tamanhoImpressao); }},
        {"TPARAM_OS", "OBS_FIXA", textual, [](const TParametros& p) { return texto(p.paramOS->obsFixa); }},
        {"TPARAM_OS", "HAB_FATURAMENTO", inteiro,
         [](const TParametros& p) { return texto(p.paramOS->permiteFaturamento); }},
        {"TPARAM_CC", "ID_HISTORICO", inteiro, [](const TParametros& p) { return texto(p.paramCC->idHistorico); }},
        {"TPARAM_CC", "ID_CONTA", inteiro, [](const TParametros& p) { return texto(p.paramCC->idConta); }},
        {"TPARAM_CC", "ID_TIPO_PAGTO", inteiro, [](const TParametros& p) { return texto(p.paramCC->idTipoPagto); }},
        {"TPARAM_CC", "ID_COND_PAGTO", inteiro, [](const TParametros& p) { return texto(p.paramCC->idCondPagto); }},
        {"TPARAM_CC", "ID_TAB_PRECO", inteiro, [](const TParametros& p) { return texto(p.paramCC->idTabPreco); }},
        {"TPARAM_CC", "ID_TIPO_SERVICO", inteiro, [](const TParametros& p) { return texto(p.paramCC->idTipoServico); }},
        {"TPARAM_CC", "TIPO_IMPRESSAO", inteiro, [](const TParametros& p) { return texto(p.paramCC->tipoImpressao); }},
        {"TPARAM_CC", "TAMANHO_IMPRESSAO", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->tamanhoImpressao); }},
        {"TPARAM_CC", "UTILIZA_PRISMA", inteiro, [](const TParametros& p) { return texto(p.paramCC->utilizaPrisma); }},
        {"TPARAM_CC", "OBS_FIXA", textual, [](const TParametros& p) { return texto(p.paramCC->obsFixa); }},
        {"TPARAM_CC", "PERIODO_EXIBICAO", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->periodoExibicao); }},
        {"TPARAM_CC", "IMPRIME_CANHOTO_CONJUNTO", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->impCanhotoConjunto); }},
        {"TPARAM_CC", "IMPRIME_DEC_RECEBIMENTO", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->ImprimeDecRecebimento); }},
        {"TPARAM_CC", "IMPRIME_CHECKLIST", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->impChecklist); }},
        {"TPARAM_CC", "MODO_DISK_ENTREGA", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->modoDiskEntrega); }},
        {"TPARAM_CC", "NR_VIAS_IMPRESSAO", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->viasImpressao); }},
        {"TPARAM_CC", "UTILIZA_RESERVA", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->utilizaCtrlReserva); }},
        {"TPARAM_CC", "IDENTIF_FUNC_ABRTCONTA", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->identFuncAberturaConta); }},
        {"TPARAM_CC", "BLOQ_ESTOQUE_ZERO", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->bloqEstoqueZero); }},
        {"TPARAM_CC", "TAXA_SERVICO", real, [](const TParametros& p) { return texto(p.paramCC->taxaServico); }},
        {"TPARAM_CC", "TIPO_LAYOUT_IMP", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->layoutImpressao); }},
        {"TPARAM_CC", "AGRUPAR_ITENS_VENDA", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->agruparItensVenda); }},
        {"TPARAM_CC", "QTDADE_LINHAS_IMPRESSAO", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->quantidadeLinhasEmBranco); }},
        {"TPARAM_CC", "BLOQ_ESTOQUE_ZERO_PROD_PROPRIA", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->BLOQ_ESTOQUE_ZERO_PROD_PROPRIA); }},
        {"TPARAM_CC", "REQUER_DADOS_CLIENTE_DELIVERY", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->REQUER_DADOS_CLIENTE_DELIVERY); }},
        {"TPARAM_CC", "IMPRIMIR_CC", inteiro, [](const TParametros& p) { return texto(p.paramCC->ImprimirCC); }},
        {"TPARAM_CC", "CMD_COMP_TODAS_EMPRESAS", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->comandasCompartilhadas); }},
        {"TPARAM_CC", "COD_PROD_LIVRE", textual, [](const TParametros& p) { return texto(p.paramCC->CodProdLivre); }},
        {"TPARAM_CC", "COD_PROD_KG", textual, [](const TParametros& p) { return texto(p.paramCC->CodProdKG); }},
        {"TPARAM_CC", "DESCONTAR_EST_FATURAMENTO_GRM", inteiro,
         [](const TParametros& p) { return texto(p.paramCC->DESCONTAR_EST_FATURAMENTO_GRM); }},
        {"TPARAM_CTE", "ID_CONTA", inteiro, [](const TParametros& p) { return texto(p.paramCTe->idConta); }},
        {"TPARAM_CTE", "ID_HISTORICO", inteiro, [](const TParametros& p) { return texto(p.paramCTe->idHistorico); }},
        {"TPARAM_CTE", "ID_TIPO_PAGTO", inteiro, [](const TParametros& p) { return texto(p.paramCTe->idTipoPagto); }},
        {"TPARAM_CTE", "ID_COND_PAGTO", inteiro, [](const TParametros& p) { return texto(p.paramCTe->idCondPagto); }},
        {"TPARAM_CTE", "ID_TAB_PRECO", inteiro, [](const TParametros& p) { return texto(p.paramCTe->idTabPreco); }},
        {"TPARAM_CTE", "DECIMAIS_QTDADE", inteiro,
         [](const TParametros& p) { return texto(p.paramCTe->decimaisQtdade); }},
        {"TPARAM_CTE", "DECIMAIS_VALOR", inteiro,
         [](const TParametros& p) { return texto(p.paramCTe->decimaisValor); }},
        {"TPARAM_CTE", "TIPO_IMPRESS", inteiro, [](const TParametros& p) { return texto(p.paramCTe->tipoImpress); }},
        {"TPARAM_CTE", "TAMANHO_IMPRESSAO", inteiro,
         [](const TParametros& p) { return texto(p.paramCTe->tamanhoImpressao); }},
        {"TPARAM_CTE", "MARGEM_SUP", real, [](const TParametros& p) { return texto(p.paramCTe->margemSup); }},
        {"TPARAM_CTE", "TIPO_CALCULO", inteiro, [](const TParametros& p) { return texto(p.paramCTe->tipoCalculo); }},
        {"TPARAM_CTE", "TIPO_CT", inteiro, [](const TParametros& p) { return texto(p.paramCTe->tipoCT); }},
        {"TPARAM_CTE", "SERIE", textual, [](const TParametros& p) { return texto(p.paramCTe->serie); }},
        {"TPARAM_CTE", "TIPO_AMBIENTE", inteiro, [](const TParametros& p) { return texto(p.paramCTe->tipoAmbiente); }},
        {"TPARAM_CTE", "TIPO_EMISSAO", inteiro, [](const TParametros& p) { return texto(p.paramCTe->tipoEmissao); }},
        {"TPARAM_CTE", "TOMADOR_SERVICO", inteiro,
         [](const TParametros& p) { return texto(p.paramCTe->tomadorServico); }},
        {"TPARAM_CTE", "PROD_PREDOMINANTE", textual,
         [](const TParametros& p) { return texto(p.paramCTe->prodPredominante); }},
        {"TPARAM_CTE", "TIPO_COBRANCA", inteiro, [](const TParametros& p) { return texto(p.paramCTe->tipoCobranca); }},
        {"TPARAM_CTE", "PC_ICMS", real, [](const TParametros& p) { return texto(p.paramCTe->pcICMS); }},
        {"TPARAM_CTE", "SOMA_PEDAGIO_BASE_ICMS", inteiro,
         [](const TParametros& p) { return texto(p.paramCTe->somaPedagioBaseICMS); }},
        {"TPARAM_CTE", "APOS_ENVIO", inteiro, [](const TParametros& p) { return texto(p.paramCTe->aposEnvioCT); }},
        {"TPARAM_CTE", "PERIODO_EXIBICAO", inteiro,
         [](const TParametros& p) { return texto(p.paramCTe->periodoExibicao); }},
        {"TPARAM_CTE", "CST", textual, [](const TParametros& p) { return texto(p.paramCTe->cstPadrao); }},
        {"TPARAM_CTE", "PC_TRIB_IBPT", real, [](const TParametros& p) { return texto(p.paramCTe->pcTribIBPT); }},
        {"TPARAM_CTE", "PATH_XML_NFE", textual, [](const TParametros& p) { return texto(p.paramCTe->pathXmlNFe); }},
        {"TPARAM_CTE", "CFOP_INTRESTADUAL", textual,
         [](const TParametros& p) { return texto(p.paramCTe->cfopInterestadual); }},
        {"TPARAM_CTE", "CFOP_ESTADUAL", textual, [](const TParametros& p) { return texto(p.paramCTe->cfopEstadual); }},
        {"TPARAM_CTE", "RESP_SEGURO", inteiro, [](const TParametros& p) { return texto(p.paramCTe->respSeguro); }},
        {"TPARAM_CTE", "NOME_SEGURADORA", textual,
         [](const TParametros& p) { return texto(p.paramCTe->nomeSeguradora); }},
        {"TPARAM_CTE", "CNPJ_SEGURADORA", textual,
         [](const TParametros& p) { return texto(p.paramCTe->cnpjSeguradora); }},
        {"TPARAM_CTE", "NR_APOLICE_SEGURADORA", textual,
         [](const TParametros& p) { return texto(p.paramCTe->nrApoliceSeguradora); }},
        {"TPARAM_CTE", "TIPO_SERVICO", inteiro, [](const TParametros& p) { return texto(p.paramCTe->tipoServico); }},
        {"TPARAM_CTE", "PC_CALC_FRETE", real, [](const TParametros& p) { return texto(p.paramCTe->pcCalcFrete); }},
        {"TPARAM_CTE", "LOTACAO", inteiro, [](const TParametros& p) { return texto(p.paramCTe->lotacao); }},
        {"TPARAM_CTE", "OUTRAS_CARACTERISTICAS", textual,
         [](const TParametros& p) { return texto(p.paramCTe->outrasCaracteristicas); }},
        {"TPARAM_CTE", "ID_PRODUTO", inteiro, [](const TParametros& p) { return texto(p.paramCTe->ID_PRODUTO); }},
        {"TPARAM_CTE", "ID_TIPO_OPERACAO", inteiro,
         [](const TParametros& p) { return texto(p.paramCTe->ID_TIPO_OPERACAO); }},
        {"TPARAM_CTE", "PATH_CTE_ENTRADA", textual,
         [](const TParametros& p) { return texto(p.paramCTe->PATH_CTE_ENTRADA); }},
        {"TPARAM_CTE", "VERSAO_SCHEMAS", textual, [](const TParametros& p) { return texto(p.paramCTe->VERSAO_CTE); }},
        {"TPARAM_CTE", "AMBIENTE_CIOT", inteiro, [](const TParametros& p) { return texto(p.paramCTe->AMBIENTE_CIOT); }},
        {"TPARAM_CTE", "TOKEN_CIOT", textual, [](const TParametros& p) { return texto(p.paramCTe->TOKEN_CIOT); }},
        {"TPARAM_CTE", "CIOT_AUTO", textual, [](const TParametros& p) { return texto(p.paramCTe->CIOT_AUTO); }},
        {"TPARAM_CTE", "ATIVAR_REFORMA_TRIBUTARIA", inteiro,
         [](const TParametros& p) { return texto(p.paramCTe->ATIVAR_REFORMA_TRIBUTARIA); }},
        {"TPARAM_CTE", "CCLASSTRIB_CBS_IBS", textual,
         [](const TParametros& p) { return texto(p.paramCTe->CCLASSTRIB_CBS_IBS); }},
        {"TPARAM_MDFE", "SERIE", textual, [](const TParametros& p) { return texto(p.paramMDFe->serie); }},
        {"TPARAM_MDFE", "TIPO_AMBIENTE", inteiro,
         [](const TParametros& p) { return texto(p.paramMDFe->tipoAmbiente); }},
        {"TPARAM_MDFE", "TIPO_EMISSAO", inteiro, [](const TParametros& p) { return texto(p.paramMDFe->tipoEmissao); }},
        {"TPARAM_MDFE", "TIPO_IMPRESS", inteiro, [](const TParametros& p) { return texto(p.paramMDFe->tipoImpress); }},
        {"TPARAM_MDFE", "TIPO_EMITENTE", inteiro,
         [](const TParametros& p) { return texto(p.paramMDFe->tipoEmitente); }},
        {"TPARAM_MDFE", "TIPO_UNID_TRANSP", inteiro,
         [](const TParametros& p) { return texto(p.paramMDFe->tipoUnidTransp); }},
        {"TPARAM_MDFE", "ID_UNID_TRANSP", textual,
         [](const TParametros& p) { return texto(p.paramMDFe->idUnidTransp); }},
        {"TPARAM_MDFE", "TIPO_UNID_CARGA", inteiro,
         [](const TParametros& p) { return texto(p.paramMDFe->tipoUnidCarga); }},
        {"TPARAM_MDFE", "ID_UNID_CARGA", textual, [](const TParametros& p) { return texto(p.paramMDFe->idUnidCarga); }},
        {"TPARAM_MDFE", "TIPO_DOC", inteiro, [](const TParametros& p) { return texto(p.paramMDFe->tipoDoc); }},
        {"TPARAM_NFSE", "TIPO_AMBIENTE", inteiro,
         [](const TParametros& p) { return texto(p.paramNFSe->tipoAmbiente); }},
        {"TPARAM_NFSE", "TIPO_EMISSAO", inteiro, [](const TParametros& p) { return texto(p.paramNFSe->tipoEmissao); }},
        {"TPARAM_NFSE", "ID_CONTA", inteiro, [](const TParametros& p) { return texto(p.paramNFSe->idConta); }},
        {"TPARAM_NFSE", "ID_HISTORICO", inteiro, [](const TParametros& p) { return texto(p.paramNFSe->idHistorico); }},
        {"TPARAM_NFSE", "ID_TIPO_PAGTO", inteiro, [](const TParametros& p) { return texto(p.paramNFSe->idTipoPagto); }},
        {"TPARAM_NFSE", "ID_COND_PAGTO", inteiro, [](const TParametros& p) { return texto(p.paramNFSe->idCondPagto); }},
        {"TPARAM_NFSE", "ID_TAB_PRECO", inteiro, [](const TParametros& p) { return texto(p.paramNFSe->idTabPreco); }},
        {"TPARAM_NFSE", "ID_VENDEDOR_PADRAO", inteiro,
         [](const TParametros& p) { return texto(p.paramNFSe->idVendedorPadrao); }},
        {"TPARAM_NFSE", "DECIMAIS_QTDADE", inteiro,
         [](const TParametros& p) { return texto(p.paramNFSe->decimaisQtdade); }},
        {"TPARAM_NFSE", "DECIMAIS_VALOR", inteiro,
         [](const TParametros& p) { return texto(p.paramNFSe->decimaisValor); }},
        {"TPARAM_NFSE", "PROVEDOR_ACESSO", textual,
         [](const TParametros& p) { return texto(p.paramNFSe->provedor_acesso); }},
        {"TPARAM_NFSE", "FRASE_SECRETA", textual,
         [](const TParametros& p) { return texto(p.paramNFSe->frase_secreta); }},
        {"TPARAM_NFSE", "LOGIN", textual, [](const TParametros& p) { return texto(p.paramNFSe->login); }},
        {"TPARAM_NFSE", "SENHA", textual, [](const TParametros& p) { return texto(p.paramNFSe->senha); }},
        {"TPARAM_NFSE", "URL", textual, [](const TParametros& p) { return texto(p.paramNFSe->url); }},
        {"TPARAM_NFSE", "SERIE", textual, [](const TParametros& p) { return texto(p.paramNFSe->serie); }},
        {"TPARAM_NFSE", "CNPJ_PREFEITURA", textual,
         [](const TParametros& p) { return texto(p.paramNFSe->cnpjPrefeitura); }},
        {"TPARAM_NFSE", "ID_TIPO_OPERACAO", inteiro,
         [](const TParametros& p) { return texto(p.paramNFSe->idTipoOperacao); }},
        {"TPARAM_NFSE", "ENVIO_SILENCIOSO", inteiro,
         [](const TParametros& p) { return texto(p.paramNFSe->envioSilencioso); }},
        {"TPARAM_NFSE", "ABRIR_DOC_APOS_ENVIO", inteiro,
         [](const TParametros& p) { return texto(p.paramNFSe->abrirDocAposEnvio); }},
        {"TPARAM_NFSE", "APOS_ENVIO_DOC", inteiro,
         [](const TParametros& p) { return texto(p.paramNFSe->aposEnvioDoc); }},
        {"TPARAM_NFSE", "ANEXAR_CC_EMAIL", inteiro,
         [](const TParametros& p) { return texto(p.paramNFSe->anexarCCEmail); }},
        {"TPARAM_NFSE", "ATIVAR_REFORMA_NFS", inteiro,
         [](const TParametros& p) { return texto(p.paramNFSe->ativarReformaTributariaNFs); }},
        {"TPARAM_NFSE", "ENVIAR_TAG_IM", inteiro,
         [](const TParametros& p) { return texto(p.paramNFSe->EnviarTagIMNfse); }},
        {"TPARAM_CF", "ID_CONTA", inteiro, [](const TParametros& p) { return texto(p.paramCF->idConta); }},
        {"TPARAM_CF", "ID_HIST_AVISTA", inteiro, [](const TParametros& p) { return texto(p.paramCF->idHistAVista); }},
        {"TPARAM_CF", "ID_HIST_APRAZO", inteiro, [](const TParametros& p) { return texto(p.paramCF->idHistAPrazo); }},
        {"TPARAM_CF", "ID_TIPO_PAGTO", inteiro, [](const TParametros& p) { return texto(p.paramCF->idTipoPagto); }},
        {"TPARAM_CF", "ID_COND_PAGTO", inteiro, [](const TParametros& p) { return texto(p.paramCF->idCondPagto); }},
        {"TPARAM_CF", "ID_TAB_PRECO", inteiro, [](const TParametros& p) { return texto(p.paramCF->idTabPreco); }},
        {"TPARAM_CF", "ID_HISTORICO_RECLASS_ESTOQUE", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->idHistoricoReclassEstoque); }},
        {"TPARAM_CF", "ID_TIPO_OP_DEVOLUCAO", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->idTipoOPDevolucao); }},
        {"TPARAM_CF", "ID_TIPO_OP_FATURAMENTO", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->idTipoOPFaturamento); }},
        {"TPARAM_CF", "ID_CFOP_INSUMO", inteiro, [](const TParametros& p) { return texto(p.paramCF->idCFOPInsumo); }},
        {"TPARAM_CF", "ID_TIPO_OP_INSUMO", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->idTipoOPInsumo); }},
        {"TPARAM_CF", "ID_CFOP_RESULTANTE", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->idCFOPResultante); }},
        {"TPARAM_CF", "ID_TIPO_OP_RESULTANTE", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->idTipoOPResultante); }},
        {"TPARAM_CF", "ID_ENT_EMITENTE", inteiro, [](const TParametros& p) { return texto(p.paramCF->idEntEmitente); }},
        {"TPARAM_CF", "ID_LOCAL_ESTOQUE", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->idLocalEstoque); }},
        {"TPARAM_CF", "DECIMAIS_QTDADE", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->decimaisQtdade); }},
        {"TPARAM_CF", "DECIMAIS_VALOR", inteiro, [](const TParametros& p) { return texto(p.paramCF->decimaisValor); }},
        {"TPARAM_CF", "EMITE_PED", inteiro, [](const TParametros& p) { return texto(p.paramCF->emitePED); }},
        {"TPARAM_CF", "EMITE_NFE", inteiro, [](const TParametros& p) { return texto(p.paramCF->emiteNFe); }},
        {"TPARAM_CF", "RECOMPOE_GT", inteiro, [](const TParametros& p) { return texto(p.paramCF->recompoeGT); }},
        {"TPARAM_CF", "RECOMPOE_SERIAL", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->recompoeSerial); }},
        {"TPARAM_CF", "HAB_TROCO_CARTAO", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->habTrocoCartao); }},
        {"TPARAM_CF", "HAB_SAQUE", inteiro, [](const TParametros& p) { return texto(p.paramCF->habSaque); }},
        {"TPARAM_CF", "HAB_DESCONTO_TEF", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->habDescontoTEF); }},
        {"TPARAM_CF", "HAB_REAJUSTE_VALOR_TEF", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->habAjusteValorTEF); }},
        {"TPARAM_CF", "HAB_CONSULTA_PRECO", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->habConsultaPreco); }},
        {"TPARAM_CF", "HAB_REC_NAOFISCAL", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->habRecNaoFiscal); }},
        {"TPARAM_CF", "DECRETO_NR_1248", inteiro, [](const TParametros& p) { return texto(p.paramCF->decretoNr1248); }},
        {"TPARAM_CF", "REQUISITO_VIII_A", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->requisitoVIII_A); }},
        {"TPARAM_CF", "APP_ESPECIAL", inteiro, [](const TParametros& p) { return texto(p.paramCF->appEspecial); }},
        {"TPARAM_CF", "IMP_DAV", inteiro, [](const TParametros& p) { return texto(p.paramCF->impDAV); }},
        {"TPARAM_CF", "VIAS_DECLAR_DIVIDA", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->viasDeclarDivida); }},
        {"TPARAM_CF", "VIAS_DECLAR_PAGTO", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->viasDeclarPagto); }},
        {"TPARAM_CF", "MD5_ANEXO_X", textual, [](const TParametros& p) { return texto(p.paramCF->md5AnexoX); }},
        {"TPARAM_CF", "PERIODO_EXIBICAO", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->periodoExibicao); }},
        {"TPARAM_CF", "REQUISITO_XXVIII", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->requisitoXXVIII); }},
        {"TPARAM_CF", "BLOCOX_AMBIENTE", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->tipoAmbienteBlocoX); }},
        {"TPARAM_CF", "TIPO_GER_BLOCO_X", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->tipoGerBlocoX); }},
        {"TPARAM_CF", "BLOCOX_UF", textual, [](const TParametros& p) { return texto(p.paramCF->ufBlocoX); }},
        {"TPARAM_CF", "BLOCOX_NR_CREDENCIAMENTO", textual,
         [](const TParametros& p) { return texto(p.paramCF->nrCredenciamento); }},
        {"TPARAM_CF", "BLOCOX_TOKEN", textual, [](const TParametros& p) { return texto(p.paramCF->token); }},
        {"TPARAM_CF", "FAT_APENAS_MERCADORIA", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->fatApenasMercadoria); }},
        {"TPARAM_CF", "HAB_PESQ_CUSTOMIZADA_VENDA", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->habPesquisaCatProdEmVendaAberta); }},
        {"TPARAM_CF", "POSSUI_TEF_INTEGRADO", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->possuiTefIntegrado); }},
        {"TPARAM_CF", "HAB_MULTIPLOS_CARTOES_TEF", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->habMultiplosCartoesTef); }},
        {"TPARAM_CF", "NUMERO_MAXIMO_CARTOES_TEF", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->numeroMaximoCartoesTef); }},
        {"TPARAM_CF", "NUM_VIAS_TEF", inteiro, [](const TParametros& p) { return texto(p.paramCF->numViasTef); }},
        {"TPARAM_CF", "SUPORTA_NSU_ESTENDIDO_TEF", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->suportaNsuEstendidoTef); }},
        {"TPARAM_CF", "POSSUI_CONVCARD_INTEGRADO", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->possuiConvCardIntegrado); }},
        {"TPARAM_CF", "SYNC_AUTO_APOS_FECHAMENTO_CF", inteiro,
         [](const TParametros& p) { return texto(p.paramCF->autoSyncPDV); }},
        {"TPARAM_PROJETO", "ID_PROD_PROJETO_FTNF", inteiro,
         [](const TParametros& p) { return texto(p.paramProjeto->idProdProjetoPadrao); }},
        {"TPARAM_PROJETO", "ATUALIZA_ESTQ_FINALIZAR_PROJETO", inteiro,
         [](const TParametros& p) { return texto(p.paramProjeto->atualizaEstoqueAoFinalizarProjeto); }},
        {"TPARAM_PROJETO", "CTRL_PROJ_ENT_PROD_FAB_PROPRIA", inteiro,
         [](const TParametros& p) { return texto(p.paramProjeto->ctrlProjEntProdFabPropria); }},
        {"TPARAM_PROJETO", "TIPO_PROJETO", inteiro,
         [](const TParametros& p) { return texto(p.paramProjeto->tipoProjeto); }},
        {"TPARAM_PROJETO", "DECIMAIS_DIM", inteiro,
         [](const TParametros& p) { return texto(p.paramProjeto->decimaisDim); }},
        {"TPARAM_PROJETO", "UNID_MED_SKT", textual,
         [](const TParametros& p) { return texto(p.paramProjeto->unidadeMedSKTPadrao); }},
        {"TPARAM_OC", "ID_TIPO_PAGTO", inteiro, [](const TParametros& p) { return texto(p.paramOC->idTipoPagto); }},
        {"TPARAM_OC", "ID_COND_PAGTO", inteiro, [](const TParametros& p) { return texto(p.paramOC->idCondPagto); }},
        {"TPARAM_OC", "TIPO_IMPRESSAO", inteiro, [](const TParametros& p) { return texto(p.paramOC->tipoImpressao); }},
        {"TPARAM_OC", "TAMANHO_IMPRESSAO", inteiro,
         [](const TParametros& p) { return texto(p.paramOC->tamanhoImpressao); }},
        {"TPARAM_ENVSMS", "USUARIO", textual, [](const TParametros& p) { return texto(p.paramEnvSMS->usuario); }},
        {"TPARAM_ENVSMS", "SENHA", textual, [](const TParametros& p) { return texto(p.paramEnvSMS->senha); }},
        {"TPARAM_ENVSMS", "CHAVE", textual, [](const TParametros& p) { return texto(p.paramEnvSMS->chave); }},
        {"TPARAM_ENVSMS", "GERENCIADOR", inteiro,
         [](const TParametros& p) { return texto(p.paramEnvSMS->gerenciador); }},
        {"TPARAM_IMPOSTO_NF", "FONTE", textual, [](const TParametros& p) { return texto(p.paramImpostoNF->fonte); }},
        {"TPARAM_IMPOSTO_NF", "CHAVE", textual, [](const TParametros& p) { return texto(p.paramImpostoNF->chave); }},
        {"TPARAM_IMPOSTO_NF", "VERSAO", textual, [](const TParametros& p) { return texto(p.paramImpostoNF->versao); }},
        {"TPARAM_IMPOSTO_NF", "VIG_INICIO", data,
         [](const TParametros& p) { return texto(p.paramImpostoNF->vigInicio); }},
        {"TPARAM_IMPOSTO_NF", "VIG_FIM", data, [](const TParametros& p) { return texto(p.paramImpostoNF->vigFim); }},
        {"TPARAM_SPED", "PERIODICIDADE_INVENTARIO", inteiro,
         [](const TParametros& p) { return texto(p.paramSPED->PeriodicidadeInventario); }},
        {"TPARAM_SPED", "CST_ICMS_PROD_SEM_CREDITO", textual,
         [](const TParametros& p) { return texto(p.paramSPED->CstIcmsProdSemCred); }},
        {"TPARAM_SPED", "CST_ICMS_PROD_TRIB_SIMPLES", textual,
         [](const TParametros& p) { return texto(p.paramSPED->CstIcmsProdTribSimpl); }},
        {"TPARAM_SPED", "SELECIONAR_ORIGEM_ITEM_COMPRA", inteiro,
         [](const TParametros& p) { return texto(p.paramSPED->SelecionarOrigemItemCompra); }},
        {"TPARAM_SPED", "EMPRESA_SEM_CREDITO_ICMS", inteiro,
         [](const TParametros& p) { return texto(p.paramSPED->EmpSemCreditoIcms); }},
        {"TPARAM_SPED", "EMPRESA_SEM_CREDITO_IPI", inteiro,
         [](const TParametros& p) { return texto(p.paramSPED->EmpSemCreditoIPI); }},
        {"TPARAM_SPED", "USAR_DATA_EMISSAO_C100ENTRADA", inteiro,
         [](const TParametros& p) { return texto(p.paramSPED->C100EntradaPorDataEmissao); }},
        {"TPARAM_PRODUTOS", "HABCONSQUEBRAAGRUPAMENTO", inteiro,
         [](const TParametros& p) { return texto(p.paramProdutos->habConsQuebraAgrupamento); }},
        {"TPARAM_PRODUTOS", "HABCADINFTENSAOELETRICA", inteiro,
         [](const TParametros& p) { return texto(p.paramProdutos->habCadInfTensaoEletrica); }},
        {"TPARAM_PRODUTOS", "HABCADINFFARMA", inteiro,
         [](const TParametros& p) { return texto(p.paramProdutos->habCadInfFarma); }},
        {"TPARAM_PRODUTOS", "HABCADINFDIMEN", inteiro,
         [](const TParametros& p) { return texto(p.paramProdutos->habCadInfDimen); }},
        {"TPARAM_PRODUTOS", "HABCADINFBALANCA", inteiro,
         [](const TParametros& p) { return texto(p.paramProdutos->habCadInfBal); }},
        {"TPARAM_PRODUTOS", "HABCADINFPCP", inteiro,
         [](const TParametros& p) { return texto(p.paramProdutos->habCadInfPCP); }},
        {"TPARAM_PRODUTOS", "ADICIONAR_TABELAS_PRECO", inteiro,
         [](const TParametros& p) { return texto(p.paramProdutos->adicionaTabPreco); }},
        {"TPARAM_PRODUTOS", "FAIXA_COD_INI_REVENDA", inteiro,
         [](const TParametros& p) { return texto(p.paramProdutos->faixaCodigoIniRevenda); }},
        {"TPARAM_PRODUTOS", "FAIXA_COD_FIM_REVENDA", inteiro,
         [](const TParametros& p) { return texto(p.paramProdutos->faixaCodigoFimRevenda); }},
        {"TPARAM_PRODUTOS", "CONTROLE_LOTE_AUTOMATICO", inteiro,
         [](const TParametros& p) { return texto(p.paramProdutos->CONTROLE_LOTE_AUTOMATICO); }},
        {"TPARAM_PRODUTOS", "CUSTO_COMERCIAL_ZERADO", inteiro,
         [](const TParametros& p) { return texto(p.paramProdutos->CUSTO_COMERCIAL_ZERADO); }},
        {"TPARAM_PRODUTOS", "REPLICAR_DADOS_FISCAIS", inteiro,
         [](const TParametros& p) { return texto(p.paramProdutos->REPLICAR_DADOS_FISCAIS); }},
        {"TPARAM_PRODUTOS", "PERMITIR_USAR_ACABAMENTO", inteiro,
         [](const TParametros& p) { return texto(p.paramProdutos->PERMITIR_USAR_ACABAMENTO); }},
        {"TPARAM_PRODUTOS", "CCLASSTRIB_CBS_IBS", textual,
         [](const TParametros& p) { return texto(p.paramProdutos->CCLASSTRIB_CBS_IBS); }},
        {"TPARAM_PRODUTOS", "CCLASSTRIB_IS", textual,
         [](const TParametros& p) { return texto(p.paramProdutos->CCLASSTRIB_IS); }},
        {"TPARAM_GNRE", "TIPO_AMBIENTE", inteiro,
         [](const TParametros& p) { return texto(p.paramGNRE->tipoAmbiente); }},
        {"TPARAM_GNRE", "TIPO_EMISSAO", inteiro, [](const TParametros& p) { return texto(p.paramGNRE->tipoEmissao); }},
        {"TPARAM_GNRE", "COD_RECEITA", textual, [](const TParametros& p) { return texto(p.paramGNRE->codReceita); }},
        {"TPARAM_ANE", "USUARIO", textual, [](const TParametros& p) { return texto(p.paramANE->usuario); }},
        {"TPARAM_ANE", "SENHA", textual, [](const TParametros& p) { return texto(p.paramANE->senha); }},
        {"TPARAM_ANE", "COD_ATM", textual, [](const TParametros& p) { return texto(p.paramANE->codATM); }},
        {"TPARAM_ANE", "TIPO_AMBIENTE", inteiro, [](const TParametros& p) { return texto(p.paramANE->tipoAmbiente); }},
        {"TPARAM_ANE", "TIPO_EMISSAO", inteiro, [](const TParametros& p) { return texto(p.paramANE->tipoEmissao); }},
        {"TPARAM_AGENDA", "HAB_SYNC_EXT", inteiro,
         [](const TParametros& p) { return texto(p.paramAgenda->habSyncExt); }},
        {"TPARAM_SEND_REL_MAIL", "EMAIL_REF", textual,
         [](const TParametros& p) { return texto(p.paramSendRelMail->email_ref); }},
        {"TPARAM_SEND_REL_MAIL", "SPEDIDOS", inteiro,
         [](const TParametros& p) { return texto(p.paramSendRelMail->spedidos); }},
        {"TPARAM_SEND_REL_MAIL", "SPEDIDOS_PVEND", inteiro,
         [](const TParametros& p) { return texto(p.paramSendRelMail->spedidos_pvend); }},
        {"TPARAM_SEND_REL_MAIL", "SPED", inteiro, [](const TParametros& p) { return texto(p.paramSendRelMail->sped); }},
        {"TPARAM_SEND_REL_MAIL", "SCF", inteiro, [](const TParametros& p) { return texto(p.paramSendRelMail->scf); }},
        {"TPARAM_SEND_REL_MAIL", "SNF", inteiro, [](const TParametros& p) { return texto(p.paramSendRelMail->snf); }},
        {"TPARAM_SEND_REL_MAIL", "SNFS", inteiro, [](const TParametros& p) { return texto(p.paramSendRelMail->snfs); }},
        {"TPARAM_SEND_REL_MAIL", "SCP", inteiro, [](const TParametros& p) { return texto(p.paramSendRelMail->scp); }},
        {"TPARAM_SEND_REL_MAIL", "SCR", inteiro, [](const TParametros& p) { return texto(p.paramSendRelMail->scr); }},
        {"TPARAM_SEND_REL_MAIL", "SESTOQUE", inteiro,
         [](const TParametros& p) { return texto(p.paramSendRelMail->sestoque); }},
        {"TPARAM_SEND_REL_MAIL", "SOV", inteiro, [](const TParametros& p) { return texto(p.paramSendRelMail->sov); }},
        {"TPARAM_SEND_REL_MAIL", "SFC", inteiro, [](const TParametros& p) { return texto(p.paramSendRelMail->sfc); }},
        {"TPARAM_SEND_REL_MAIL", "SORDEM_SERVICO", inteiro,
         [](const TParametros& p) { return texto(p.paramSendRelMail->sOrdemServico); }},
        {"TPARAM_SEND_REL_MAIL", "SPCP", inteiro, [](const TParametros& p) { return texto(p.paramSendRelMail->sPCP); }},
    };
    // Returning a reference is sound because the list is static and lives until the program ends;
    // callers also keep references to single entries.
    return lista;
}

/// A value of its own for each column and company, so that a field filled from a wrong column or row shows.
QVariant valorDistinto(const Campo& campo, int ordem, int empresa) {
    // Within one company the position sets the columns apart, and for one column the company
    // number sets the rows apart: TIPO_FRETE, at position 11, gets 711 for company 7 and 811 for
    // company 8. Settings that stand for a choice get such numbers too, so the test also shows
    // that the loader passes the stored number on without mapping it.
    switch (campo.tipo) {
        case inteiro: return 100 * empresa + ordem;
        // A quarter is exactly representable in binary and fits the two decimals that texto
        // prints, so no rounding can blur the comparison. VLR_FRETE_PAGO, at position 10, becomes
        // 710.25 for company 7, and a field cut to an integer would show as 710.00.
        case real: return 100 * empresa + ordem + 0.25;
        // Both numbers go into the text with letters between them, so company and position can't
        // run together. SUFIXO_CFOP_SUBST, at position 13, becomes "E7C13" for company 7, which
        // also tells the reader of a failure where a misplaced value came from.
        case textual: return QString("E%1C%2").arg(empresa).arg(ordem);
        case data: break;
    }
    // The day carries the position and the hour carries the company: position 2 for company 7 is 3
    // January 2020 at 07:00. A loader that dropped the time of day would therefore fail as well.
    // The return stands after the switch, so the function ends with a value for the date type and
    // the compiler sees no path without one.
    return QVariant(DateTime(2020, 1, 1).addDays(ordem).addSeconds(3600 * empresa));
}

// Gives the text that texto would produce for a field filled from this value. The conversion
// follows the type in the list and not the type inside the QVariant, so a null QVariant turns into
// the zero or the empty text of that type, which is what vazio relies on.
QString comoTexto(const Campo& campo, const QVariant& valor) {
    switch (campo.tipo) {
        case inteiro: return texto(valor.toInt());
        case real: return texto(valor.toDouble());
        case textual: return valor.toString();
        case data: break;
    }
    // Dates are compared as milliseconds, so neither a display format nor a locale can affect the
    // result.
    return texto(valor.value<DateTime>());
}

/// The empty value of a column's field: what a company without a row gets.
QString vazio(const Campo& campo) {
    // An integer column yields "0", a real one "0.00" and a text one the empty string, because a
    // null QVariant converts to those values. A date column is given a default DateTime explicitly
    // and yields that value's milliseconds.
    return comoTexto(campo, campo.tipo == data ? QVariant(DateTime()) : QVariant());
}

// Names the column that holds the company number when a row is seeded. In the two tables that
// differ, the company number itself goes into ID, and the loader is expected to find the row
// there. A new section table keyed in this way has to be added here, or semeia writes the company
// into the wrong column.
const char* chaveDe(const QString& tabela) {
    return tabela == "TPARAM_IMPOSTO_NF" || tabela == "TPARAM_AGENDA" ? "ID" : "ID_EMPRESA";
}

// Seeds the section tables and compares a loaded aggregate with them. Both sides walk the same
// list in the same order, so the position handed to valorDistinto while seeding is the one that
// the expectation uses later.
class ParametrosSecoesTest : public DataObjectFixture {
protected:
    ParametrosSecoesTest()
        : DataObjectFixture({"sequencial", "param_empresa", "param_pdv", "param_secoes", "referencias"}) {}

    /// One row per section table for the company, each column holding its distinct value.
    void semeia(int empresa, int bloqEscMsg) {
        // The two maps run in parallel: for each table the value at an index belongs to the column
        // name at that same index. Whatever adds to one has to add to the other, or values land in
        // neighbouring columns.
        QMap<QString, QStringList> colunas;
        QMap<QString, QVariantList> valores;
        // The loop goes by index because the position is an input to the value. The size is cast
        // to int so that the comparison stays between signed numbers.
        for (int ordem = 0; ordem < static_cast<int>(campos().size()); ++ordem) {
            const Campo& campo = campos()[static_cast<size_t>(ordem)];
            // Two fields may share a column; the column holds the first one's value.
            if (colunas[campo.tabela].contains(campo.coluna))
                continue;
            // Reached only by the first entry for a column. NOME_INTEGRADOR stands at positions 42
            // and 43, so for company 7 the row gets "E7C42"; naming the column a second time would
            // make the INSERT invalid.
            colunas[campo.tabela] << campo.coluna;
            valores[campo.tabela] << valorDistinto(campo, ordem, empresa);
        }
        // This setting is seeded apart from the list because its field is a boolean that is true
        // for 1 alone. A number such as 745 could not be read back from it, so the caller picks
        // the value that it wants to test.
        colunas["TPARAM_GERAL"] << "BLOQ_ESC_MSG";
        valores["TPARAM_GERAL"] << bloqEscMsg;
        // One INSERT for each table, made only after all its columns are collected, because the
        // list order is free to mix tables. QMap iterates in key order, so the tables are filled
        // alphabetically and not in list order.
        for (auto tabela = colunas.cbegin(); tabela != colunas.cend(); ++tabela) {
            // One placeholder more than there are listed columns, for the company number that
            // comes first. TPARAM_AGENDA has a single listed column and so needs two marks.
            QStringList marcas(tabela.value().size() + 1, "?");
            // The company goes in front of the other values because the statement below names the
            // key column first; the bound values have to follow the order of the names.
            QVariantList linha{empresa};
            linha << valores[tabela.key()];
            // Table and column names can't be bound as parameters, so they are placed in the text,
            // while the values travel through the placeholders. The call with four arguments
            // replaces all the markers in one step. For TPARAM_AGENDA the result is "INSERT INTO
            // TPARAM_AGENDA (ID, HAB_SYNC_EXT) VALUES (?, ?)".
            db.execute(QString("INSERT INTO %1 (%2, %3) VALUES (%4)")
                           .arg(tabela.key(), chaveDe(tabela.key()), tabela.value().join(", "), marcas.join(", ")),
                       linha);
        }
    }

    /// The columns whose field does not hold the expected value, with what it holds.
    QStringList diferencas(const TParametros& parametros, const std::function<QString(const Campo&, int)>& esperado) {
        // Collects every mismatch and does not stop at the first, so that one failing run shows
        // the whole pattern, for instance two swapped fields. Tests compare the result with an
        // empty list, and the framework then prints the entries that are left.
        QStringList erradas;
        for (int ordem = 0; ordem < static_cast<int>(campos().size()); ++ordem) {
            const Campo& campo = campos()[static_cast<size_t>(ordem)];
            const QString lido = campo.ler(parametros);
            // The expectation is a function of the entry and its position, so the same walk serves
            // a seeded company, through daLinha, and a company without rows, through vazio. A
            // field that was not filled appears as, for example, "TPARAM_GERAL.TIPO_FRETE = 0".
            if (lido != esperado(campo, ordem))
                erradas << QString("%1.%2 = %3").arg(campo.tabela, campo.coluna, lido);
        }
        return erradas;
    }

    /// What the first field that reads the column at this position expects from the company's row.
    static QString daLinha(const Campo& campo, int ordem, int empresa) {
        // Looks for an earlier entry on the same column, since semeia stored the value of the
        // first entry alone. The scan covers only positions before this one, so the first entry
        // for a column finds nothing and falls through to its own value.
        for (int anterior = 0; anterior < ordem; ++anterior) {
            const Campo& outro = campos()[static_cast<size_t>(anterior)];
            // The QString wrappers make this a comparison of text; two const char pointers would
            // be compared by address. For nomeIntegrador at position 43 the scan stops at 42, so
            // both fields that share the column expect "E7C42" from company 7. The type, too, is
            // taken from the earlier entry, as it was when seeding.
            if (QString(outro.tabela) == campo.tabela && QString(outro.coluna) == campo.coluna)
                return comoTexto(outro, valorDistinto(outro, anterior, empresa));
        }
        return comoTexto(campo, valorDistinto(campo, ordem, empresa));
    }
};

TEST_F(ParametrosSecoesTest, EverySectionFieldIsFilledFromItsOwnColumnOfTheCompanysRow) {
    // Two companies are seeded before the first load so that a query without its company condition
    // has a wrong row to pick up. The second argument goes into BLOQ_ESC_MSG: 1 for company 7 and
    // 2 for company 8.
    semeia(7, 1);
    semeia(8, 2);
    // Goes with the tlSim expected in habConsRefProduto further down. The test that loads a
    // company without rows leaves this table empty and expects tlNao.
    db.execute("INSERT INTO TREFERENCIASI (ID) VALUES (1)");

    TParametros parametros;
    // The braces hold the company, an optional user and a flag. No user is given here, and the
    // flag is expected to come out in habValidacaoTagProduto: tlSim for this load, tlNao for the
    // second one, which passes false.
    CarregaParametrosEmpresa(parametros, {7, std::nullopt, true});
    // The lambda ties the company number to daLinha, because diferencas hands over only the entry
    // and its position. A field filled from company 8 would be off by 100 in a number, by an hour
    // in a date, or start with E8 in a text.
    EXPECT_EQ(diferencas(parametros, [](const Campo& c, int o) { return daLinha(c, o, 7); }), QStringList());
    const TParamGeral& geral = *parametros.paramGeral;
    EXPECT_TRUE(geral.bloqEscMsg);
    EXPECT_EQ(geral.habConsRefProduto, tlSim);
    EXPECT_EQ(geral.habValidacaoTagProduto, tlSim);
    // The seeded number of decimals for company 7 is 724, the value of position 24, so no literal
    // mask is written here. Comparing with the mask function checks that the mask was built from
    // the loaded number; the exact text for ordinary numbers of decimals is checked in another
    // test.
    EXPECT_EQ(geral.maskQtdade, GetMascaraDecimais(geral.decimaisQtdade));
    EXPECT_EQ(parametros.paramCC->utilizaImpDepto, tlSim);
    // Fields without a column keep their construction values.
    EXPECT_EQ(geral.utilizaZedIvuv, tlNao);
    // The two shares have no entry in the list, so nothing in a row can change them. A loader that
    // cleared the whole section before filling it would turn them into zero and fail here.
    EXPECT_EQ(parametros.paramCTe->pcDIFAL_Origem, 20.0);
    EXPECT_EQ(parametros.paramCTe->pcDIFAL_Destino, 80.0);
    EXPECT_EQ(parametros.paramAgenda->habDom, tlSim);
    // This section stays null even after a full load, so code that uses the aggregate has to test
    // the pointer before reading through it.
    EXPECT_EQ(parametros.paramTOY, nullptr);

    // The next company's load refills the same section objects.
    const TParamGeral* mesmaGeral = parametros.paramGeral.get();
    const TParamAgenda* mesmaAgenda = parametros.paramAgenda.get();
    // The same aggregate is loaded again without being reset, which is how a switch of company
    // looks. The reference geral and the two raw pointers taken above remain usable only because
    // these sections are refilled in place; a loader that replaced the objects would leave them
    // dangling.
    CarregaParametrosEmpresa(parametros, {8, std::nullopt, false});
    // Every listed field must now come from company 8: TIPO_FRETE moves from 711 to 811. A field
    // that the second load skipped would keep its old number and show up here.
    EXPECT_EQ(diferencas(parametros, [](const Campo& c, int o) { return daLinha(c, o, 8); }), QStringList());
    // Equal addresses prove the refill in place. Code elsewhere may hold such a reference for as
    // long as loads succeed, and it sees the new company's values through it.
    EXPECT_EQ(parametros.paramGeral.get(), mesmaGeral);
    EXPECT_EQ(parametros.paramAgenda.get(), mesmaAgenda);
    EXPECT_FALSE(geral.bloqEscMsg) << "only 1 blocks Esc";
    // The flag was false this time, so the value left by the first load has to be overwritten and
    // not merely kept.
    EXPECT_EQ(geral.habValidacaoTagProduto, tlNao);
    EXPECT_EQ(parametros.idEmpresa, 8);
}

TEST_F(ParametrosSecoesTest, ACompanyWithoutRowsGetsEmptySectionsAndNothingOfTheCompanyBefore) {
    // Only company 7 gets rows. Loading it first fills the fields with values that are easy to
    // recognise, and a load of company 9 that skipped a section for want of a row would leave them
    // standing.
    semeia(7, 1);
    TParametros parametros;
    CarregaParametrosEmpresa(parametros, {7, std::nullopt, false});
    CarregaParametrosEmpresa(parametros, {9, std::nullopt, false});

    // The position is ignored because the empty value depends on the type alone.
    EXPECT_EQ(diferencas(parametros, [](const Campo& c, int) { return vazio(c); }), QStringList());
    const TParamGeral& geral = *parametros.paramGeral;
    // An absent row gives 0 and not the 3 that a newly built section holds. The load writes empty
    // values over the construction defaults, so code that reads the number of decimals for such a
    // company must cope with 0.
    EXPECT_EQ(geral.decimaisQtdade, 0);
    // Zero decimals give the plain mask "#0". Three sections are sampled because each has a mask
    // of its own to bring up to date: after company 7 they held masks made from large seeded
    // numbers.
    EXPECT_EQ(geral.maskQtdade, "#0");
    EXPECT_EQ(parametros.paramCF->maskValor, "#0");
    EXPECT_EQ(parametros.paramProjeto->maskDim, "#0");
    // A new section starts with "UN" here and with 300 in numeroRegistrosConsulta. Both are gone
    // after a load without a row, in the same way as the decimals.
    EXPECT_EQ(geral.unidMedPadrao, "");
    EXPECT_EQ(geral.numeroRegistrosConsulta, 0);
    EXPECT_FALSE(geral.bloqEscMsg);
    EXPECT_EQ(geral.habConsRefProduto, tlNao);
    // The days of the week are not in the column list, so this field keeps its construction value
    // even though the same section's hab_sync column came back empty.
    EXPECT_EQ(parametros.paramAgenda->habSeg, tlSim);
    // The element type is written out because the pointers belong to different classes; each
    // converts to a pointer to their common base, which is where IsEmpty is read from. These
    // sections load as whole objects and are absent from the column list, so this is where the
    // test covers them.
    for (const TClasseParametro* objeto : std::initializer_list<const TClasseParametro*>{
             parametros.paramNFe.get(), parametros.paramNFCe.get(), parametros.paramEmail.get(),
             parametros.paramCtrlSup.get(), parametros.paramPCP.get(), parametros.paramAPI.get(),
             parametros.ParamEntidade.get(), parametros.paramFinanceiro.get(), parametros.paramPED.get(),
             parametros.paramCompras.get(), parametros.paramOV.get(), parametros.paramDAV.get(),
             parametros.paramIntegracao.get()}) {
        // A missing row must produce an object marked as empty and not a null pointer, so callers
        // can read its defaults without a check. The assertion ends the test at a null, since the
        // next line reads through the pointer.
        ASSERT_NE(objeto, nullptr);
        EXPECT_TRUE(objeto->IsEmpty);
    }
    // No text may be left in the operator's message after a load that went through.
    EXPECT_EQ(Sistema->MsgOperador(), "");
}

TEST_F(ParametrosSecoesTest, MasksFollowTheNumbersOfDecimals) {
    // Small, real numbers of decimals are planted by hand here, because the seeded ones run into
    // the hundreds. Quantity and value differ in each row, so a section that built both masks from
    // the same column would be caught.
    db.execute("INSERT INTO TPARAM_GERAL (ID_EMPRESA, DECIMAIS_QTDADE, DECIMAIS_VALOR) VALUES (3, 3, 2)");
    db.execute("INSERT INTO TPARAM_PROJETO (ID_EMPRESA, DECIMAIS_DIM) VALUES (3, 1)");
    db.execute("INSERT INTO TPARAM_NFSE (ID_EMPRESA, DECIMAIS_QTDADE, DECIMAIS_VALOR) VALUES (3, 4, 0)");
    TParametros parametros;
    CarregaParametrosEmpresa(parametros, {3, std::nullopt, false});
    // A mask has two halves divided by a semicolon, the second for negative numbers with its minus
    // sign, and each half carries as many zeros after the point as the column says: 3 gives
    // ",0.000;-,0.000".
    EXPECT_EQ(parametros.paramGeral->maskQtdade, ",0.000;-,0.000");
    EXPECT_EQ(parametros.paramGeral->maskValor, ",0.00;-,0.00");
    EXPECT_EQ(parametros.paramProjeto->maskDim, ",0.0;-,0.0");
    EXPECT_EQ(parametros.paramNFSe->maskQtdade, ",0.0000;-,0.0000");
    // A stored 0 gives the same mask as a missing row, without a point and without a half for
    // negative numbers.
    EXPECT_EQ(parametros.paramNFSe->maskValor, "#0");
}

TEST_F(ParametrosSecoesTest, TheUsersEmailTakesTheCompanysPlaceOnlyWhenItCanSendByItself) {
    // The company's own row has no user and no account data. Its server name is all that is needed
    // to recognise which row the load picked.
    db.execute("INSERT INTO TPARAM_EMAIL (ID_EMPRESA, SMTP) VALUES (4, 'empresa')");
    struct Caso {
        const char* nome;
        const char* smtp;
        const char* conta;
        const char* senha;
        const char* remetente;
        const char* esperado;
    };
    // Raised before each use, so the cases run as users 21 to 24. The rows of earlier cases stay
    // in the table, and a new number keeps them from matching the lookup of a later case.
    int usuario = 20;
    // The user's row is expected to win in the first two cases: with account and password
    // together, or with nothing but a sender number. In the second its server is null, so the
    // empty text proves that the user's row was taken whole and not patched from the company's.
    // With the password or the account missing and no sender number, the company's row is used,
    // although the user's row names a server.
    for (const Caso& caso : {Caso{"complete", "usuario", "conta", "senha", nullptr, "usuario"},
                             Caso{"sender number only", nullptr, nullptr, nullptr, "5511999", ""},
                             Caso{"no password", "usuario", "conta", nullptr, nullptr, "empresa"},
                             Caso{"no account", "usuario", nullptr, "senha", nullptr, "empresa"}}) {
        SCOPED_TRACE(caso.nome);
        ++usuario;
        // The user's row belongs to the same company 4 as the shared one, so only ID_USUARIO tells
        // the two apart. A null pointer in the case becomes a null QVariant and so a NULL in the
        // column, which keeps an absent setting distinct from an empty text.
        db.execute(
            "INSERT INTO TPARAM_EMAIL (ID_EMPRESA, ID_USUARIO, SMTP, CONTA, SENHA, NUMERO_ORIGEM_VIDUD_IDE) "
            "VALUES (4, ?, ?, ?, ?, ?)",
            {usuario, caso.smtp ? QVariant(caso.smtp) : QVariant(), caso.conta ? QVariant(caso.conta) : QVariant(),
             caso.senha ? QVariant(caso.senha) : QVariant(), caso.remetente ? QVariant(caso.remetente) : QVariant()});
        TParametros parametros;
        // A new aggregate for each case, so that no e-mail object from the case before can be
        // mistaken for the result.
        CarregaParametrosEmpresa(parametros, {4, usuario, false});
        EXPECT_EQ(parametros.paramEmail->smtp, caso.esperado);
        // The company's row was stored without a user and reads back as 0, so a caller can tell
        // from this field whose settings are in force. The expected number is derived from the
        // expected server, because the two must change together.
        EXPECT_EQ(parametros.paramEmail->idUsuario, QString(caso.esperado) == "empresa" ? 0 : usuario);
    }
    // By now four rows with a user exist for company 4. A load without a user must pass over them
    // all and find the one that names no user.
    TParametros semUsuario;
    CarregaParametrosEmpresa(semUsuario, {4, std::nullopt, false});
    EXPECT_EQ(semUsuario.paramEmail->smtp, "empresa");
}

TEST_F(ParametrosSecoesTest, TheIntegrationObjectIsKeptForTheSameCompanyAndReplacedForAnother) {
    db.execute("INSERT INTO TPARAM_INTEGRACAO (ID, ID_EMPRESA) VALUES (1, 5)");
    db.execute("INSERT INTO TPARAM_INTEGRACAO (ID, ID_EMPRESA) VALUES (2, 6)");
    TParametros parametros;
    CarregaParametrosEmpresa(parametros, {5, std::nullopt, false});
    // The raw address is kept to recognise the object after the next load. The aggregate remains
    // the owner, so the pointer may be read through only while that object stays in place.
    TClassePARAM_INTEGRACAO* integracao = parametros.paramIntegracao.get();
    ASSERT_NE(integracao, nullptr);
    EXPECT_EQ(integracao->ID_EMPRESA, 5);
    // Serves as the contrast: the section for NF-e is expected to be a different object after a
    // reload, while the integration is not. Only the address is of interest, so nothing may be
    // read through this pointer once the second load has run.
    const TClasseParamNFe* nfe = parametros.paramNFe.get();
    // A row deleted meanwhile is not looked up again for the same company.
    db.execute("DELETE FROM TPARAM_INTEGRACAO WHERE ID_EMPRESA = 5");
    CarregaParametrosEmpresa(parametros, {5, std::nullopt, false});
    EXPECT_EQ(parametros.paramIntegracao.get(), integracao);
    // A fresh lookup would have found no row for company 5. The number still being there shows
    // that the first object was kept with its contents, and so a change to the integration row
    // does not reach an aggregate that is reloaded for the same company.
    EXPECT_EQ(parametros.paramIntegracao->ID_EMPRESA, 5);
    EXPECT_NE(parametros.paramNFe.get(), nfe);

    // A change of company is what ends the life of the kept object. Without this step, a loader
    // that held on to the first integration for ever would pass, and company 6 would work with the
    // settings of company 5.
    CarregaParametrosEmpresa(parametros, {6, std::nullopt, false});
    EXPECT_EQ(parametros.paramIntegracao->ID_EMPRESA, 6);
}

TEST_F(ParametrosSecoesTest, ErrorsSayWhereTheyHappenedAndClearTheOperatorsLine) {
    TParametros parametros;
    db.execute("ALTER TABLE TPARAM_GERAL DROP TIPO_FRETE");
    try {
        CarregaParametrosEmpresa(parametros, {2, std::nullopt, false});
        // Reached only if the load does not throw. It records a failure and lets the rest of the
        // test go on, where a silent end of the try block would count as a pass.
        ADD_FAILURE() << "a general section without its column loaded";
    } catch (const std::exception& error) {
        // The section's own text comes first, closed by a line break, and the database's message
        // follows. The check therefore looks at the start of the message here and for the column
        // name anywhere in it below.
        EXPECT_TRUE(messageOf(error).startsWith("Erro ao carregar parametros gerais do sistema \r\n"))
            << messageOf(error);
        EXPECT_TRUE(messageOf(error).contains("TIPO_FRETE")) << messageOf(error);
    }
    // The load has to clear the operator's line on the way out through an exception too, or the
    // message of a step that has ended would stay on the screen.
    EXPECT_EQ(Sistema->MsgOperador(), "");
    EXPECT_EQ(parametros.paramNFe, nullptr);

    // The column comes back so that the general section loads again and the failure moves to a
    // later one. Without this the second attempt would stop at the same place as the first and
    // prove nothing new.
    db.execute("ALTER TABLE TPARAM_GERAL ADD TIPO_FRETE SMALLINT");
    db.execute("ALTER TABLE TPARAM_SPED DROP EMPRESA_SEM_CREDITO_IPI");
    try {
        CarregaParametrosEmpresa(parametros, {2, std::nullopt, false});
        ADD_FAILURE() << "a later section without its column loaded";
    } catch (const std::exception& error) {
        // The introductory text belongs to the general section alone. An error from another
        // section must not carry it, since it would send whoever reads the message to the wrong
        // table.
        EXPECT_FALSE(messageOf(error).startsWith("Erro ao carregar parametros gerais")) << messageOf(error);
    }
    EXPECT_EQ(Sistema->MsgOperador(), "");
    // A load that fails keeps nothing, not even the sections read before the failing one.
    EXPECT_EQ(parametros.paramGeral, nullptr);
    EXPECT_EQ(parametros.paramImpostoNF, nullptr);
    EXPECT_EQ(parametros.paramSPED, nullptr);
    EXPECT_EQ(parametros.paramNFCe, nullptr);

    // Takes the database object away altogether, as on a station that has not connected yet. It
    // comes last because the steps above need the database.
    Sistema->DBUtil.reset();
    // The load must report the lack of a database as an Exception and not crash on the missing
    // object, and it has to leave the operator's line empty here as well.
    EXPECT_THROW(CarregaParametrosEmpresa(parametros, {2, std::nullopt, false}), Exception);
    EXPECT_EQ(Sistema->MsgOperador(), "");
}

// Uses no fixture, since building a section reads no table. These are the values of a section
// before any load; a load replaces those that have a column, even when the company has no row, so
// 3 decimals here stand against 0 there.
TEST(SecoesParametros, FreshSectionsHoldTheirDefaults) {
    const TParamGeral geral;
    EXPECT_EQ(geral.decimaisQtdade, 3);
    EXPECT_EQ(geral.decimaisValor, 2);
    EXPECT_EQ(geral.unidMedPadrao, "UN");
    EXPECT_EQ(geral.numeroRegistrosConsulta, 300);
    EXPECT_EQ(geral.tipoFrete, tfDestinatario);
    EXPECT_EQ(geral.obGerInvEstoque, obIeMensal);
    // On from the start although most switches are simple flags: a section that is used before a
    // load already behaves as if this one had been chosen. The same holds for the switches in the
    // other sections checked below.
    EXPECT_EQ(geral.desconsidMov, tlSim);
    EXPECT_EQ(geral.habSugestCampoPesquisa, tlSim);
    const TParamCC cc;
    EXPECT_EQ(cc.viasImpressao, 1);
    EXPECT_EQ(cc.tamanhoImpressao, ttiPaginaInteira);
    const TParamCF cf;
    EXPECT_EQ(cf.emiteNFe, tlSim);
    EXPECT_EQ(cf.habRecNaoFiscal, tlSim);
    EXPECT_EQ(cf.requisitoXXVIII, Item7);
    // Zero is the starting value here, so code that takes this number as an upper limit has to
    // decide what it means before any row is loaded.
    EXPECT_EQ(cf.numeroMaximoCartoesTef, 0);
    const TParamAgenda agenda;
    EXPECT_EQ(agenda.habSab, tlSim);

    TParamCTe cte;
    EXPECT_EQ(cte.pcDIFAL_Origem, 20.0);
    EXPECT_EQ(cte.pcDIFAL_Destino, 80.0);
    // The model number is worked out from tipoCT at each call, so one object can go through all
    // the types in turn. Two types share model 57, while the other two have 67 and 64; the type is
    // streamed into the message because the loop gives no other hint of which one failed.
    for (const auto& [tipo, modelo] : {std::pair{tTpCte, 57}, {tTpCteOS, 67}, {tCtConvencional, 57}, {tTpGTVe, 64}}) {
        cte.tipoCT = tipo;
        EXPECT_EQ(cte.Modelo(), modelo) << tipo;
    }

    TParamImpostoNF imposto;
    imposto.fonte = "IBPT";
    imposto.chave = "ABC";
    // The source comes first and the key follows in brackets with no space between. Text that is
    // printed or compared elsewhere depends on exactly this form.
    EXPECT_EQ(imposto.info(), "IBPT(ABC)");
}

TEST(SecoesParametros, ThePlaygroundSectionTravelsAsJson) {
    // The sample mixes a fraction, integers, a text and an enum, so that each kind of value makes
    // the trip out and back. All of them are set to something other than zero or empty, which a
    // field lost on the way could hold.
    TParamTOY toy;
    toy.fator_bonificacao = 1.5;
    toy.id_empresa = 2;
    toy.senhaMestre = "segredo";
    toy.tipoImpressao = tsiMatricial;
    toy.idadeMaxima = 12;
    const QString json = toy.ToJsonString();
    // The key lacks the first letter of the field's name, while id_empresa below keeps its full
    // name. The opening quote is part of the search text and so pins the start of the key; the
    // missing space after the colon shows that the JSON is written in compact form.
    EXPECT_TRUE(json.contains("\"ator_bonificacao\":1.5")) << json.toStdString();
    EXPECT_TRUE(json.contains("\"id_empresa\":2")) << json.toStdString();
    // The full field name must not appear anywhere. Anyone who renames the key to match the field
    // changes the format and breaks the exchange with whatever already reads or wrote it.
    EXPECT_FALSE(json.contains("fator_bonificacao")) << json.toStdString();

    // Reading has to accept the shortened key as well, or the fraction would come back with its
    // default. The caller owns the new object, and the null check ends the test before the fields
    // are read through the pointer.
    const std::unique_ptr<TParamTOY> lido = TParamTOY::FromJsonString(json);
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(lido->fator_bonificacao, 1.5);
    EXPECT_EQ(lido->id_empresa, 2);
    EXPECT_EQ(lido->senhaMestre, "segredo");
    // The enum has to return as the same constant, whatever form it takes inside the text.
    EXPECT_EQ(lido->tipoImpressao, tsiMatricial);
    EXPECT_EQ(lido->idadeMaxima, 12);
    // The first text is valid JSON but holds an array where an object is needed; the second breaks
    // off in the middle. Both must end in a ConvertError and not in a null pointer or an object
    // full of defaults, so callers have a single error to handle.
    EXPECT_THROW(TParamTOY::FromJsonString("[1]"), ConvertError);
    EXPECT_THROW(TParamTOY::FromJsonString("{"), ConvertError);
}

}  // namespace
}  // namespace novaprox
