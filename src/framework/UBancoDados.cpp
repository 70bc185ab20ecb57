/*
 * Describes the catalogue's simple register tables as constant rows and builds one table object
 * from each. A concrete class passes its row's position to the base constructor, which turns the
 * row into fields, codes, foreign keys and defaults. TBancoDados creates the objects in the same
 * order, owns them and finds them by position or name; through its BD pointer the tables resolve
 * each other when a statement is built. The checks stay in the row and are read when a record is
 * validated. Row order, class positions and creation order therefore have to change together.
 */
#include "framework/UBancoDados.h"

#include "core/SystemRoutines.h"
#include "platform/Exception.h"
#include "platform/dataset/ClientDataSet.h"

namespace novaprox {
namespace catalogue {
namespace {

// Bits joined with |. Key | Hidden is 3 and Key | Editable is 5, while 0 stands for a visible
// column that is no key and has no default.
enum Flag : unsigned {
    // Makes the column the primary key, which CreateCompleto also marks read-only.
    Key = 1,
    /// Visible neither in the consult grid nor in the editing screen.
    Hidden = 2,
    /// A key that the editing screen lets the user write.
    Editable = 4,
    /// A new record gets 0.
    Default0 = 8,
    /// Copied into the default result fields.
    Result = 16,
};

// Picks the code list that addCodes fills in. Any value but None makes montaConsulta write the
// column as a CASE, whatever its declared type.
enum class Codes { None, NaoSim, InativoAtivo };

// The default, with a null table, means that the column refers to nothing.
struct ForeignKey {
    const char* tabela = nullptr;
    const char* campo = nullptr;
    // Needed when one statement joins the same table more than once, or joins a table to itself.
    const char* apelido = "";
};

// The rows fill this by position, so members cannot be reordered or inserted without touching the
// rows. Trailing values may be left out, but reaching a later one means writing those before it:
// ID_MARCA spells out 0, 0, "", "" and Codes::None just to give its foreign key.
struct FieldRow {
    const char* nome;
    const char* label;
    TTipoDadoSQL tipo;
    // Handed to the field unchanged; left at 0 for most columns that are not text.
    int tamanho = 0;
    // A combination of the Flag bits.
    unsigned flags = 0;
    const char* mascara = "";
    // The heading of this column in another table's consult: DESCRICAO of TMARCA reads "Descrição"
    // in its own grid and "Marca" in that of TMODELO.
    const char* fkLabel = "";
    Codes codes = Codes::None;
    ForeignKey fk = {};
};

/// A check of a field: the standard one without a message, else the text must not be blank once trimmed.
struct Check {
    // Must match the name of a column in the same row: a standard check on an unknown name is
    // passed over silently, whereas one with a message then reports it.
    const char* campo;
    // Null selects ValidacaoPadraoDifNull, which words the message from the column's label.
    const char* mensagem = nullptr;
};

}  // namespace

// The strings are literals, so the pointers stay good for the whole run. They become QStrings
// decoded as UTF-8, and the accented texts depend on the source being saved that way.
struct TableRow {
    // Used both in the SQL and as the lookup name, where upper and lower case count.
    const char* nome;
    const char* descricao;
    // When empty, GenericNewRecord derives the key from the table's highest ID instead.
    const char* generator;
    const char* arquivoRel;
    const char* classeRel;
    // In the order in which the consult selects them.
    std::vector<FieldRow> campos;
    // In the order in which the messages are given.
    std::vector<Check> checks;
};

namespace {

// Giving this text to a check also makes it stricter: a description of blanks alone fails here but
// passes the standard check.
constexpr const char* kDescriptionRequired = "Informe a descrição!";

/// The rows of the tables, in the catalogue's order; made on first use.
const std::vector<TableRow>& tabelas() {
    // clang-format off
    static const std::vector<TableRow> rows = {
        // 0 TCor
        {"TCORES", "Cores", "", "REL_CORES.fr3", "TFrmRelCores",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60},
          {"ESPESSURA", "Espessura", tdsNumerico}},
         {{"DESCRICAO", kDescriptionRequired}}},
        // 1 TLinha
        {"TLINHA_PRODUTO", "Linhas", "GEN_LINHA_PRODUTO", "LINHA.fr3", "TFrmRelLinhas",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60},
          {"INDICE_PRECO", "Indice de Preço", tdsNumerico, 60, 0, ",0.00"},
          {"IDENTIFICADOR", "Identificador", tdsVarchar, 10},
          {"SINCRONIZA_ECOMMERCE", "Sincronizar E-Commerce", tdsCase, 0, 0, "", "", Codes::NaoSim},
          {"CONTROLA_SICOVEM", "Controla SICOVEM?", tdsCase, 0, 0, "", "", Codes::NaoSim}},
         {{"DESCRICAO", kDescriptionRequired}}},
        // 2 TAcoesProducao: the generator has the table's own name.
        {"TACOES_PRODUCAO", "Ações Produção", "TACOES_PRODUCAO", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60}},
         {}},
        // 3 TANP
        {"TANP", "ANP", "", "REL_ANP.FR3", "",
         {{"ID", "ID", tdsInteiro, 0, Key | Hidden},
          {"CODIGO", "Código", tdsVarchar, 20},
          {"DESCRICAO", "Descrição", tdsVarchar, 256}},
         {{"CODIGO"}, {"DESCRICAO"}}},
        // 4 TCargo
        {"TCARGO", "Cargo", "", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60}},
         {{"DESCRICAO"}}},
        // 5 TCategoriaTarefa
        {"TCATEGORIA_TAREFA", "Categoria Tarefa", "GEN_CATEGORIA_TAREFA", "CATEGORIA_TAREFA.fr3", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60},
          {"TRIBUTAVEL", "Tributável", tdsCase, 0, Default0, "", "", Codes::NaoSim}},
         {{"DESCRICAO"}}},
        // 6 TCidades: the name is written in mixed case.
        {"TCidades", "Cidades", "GEN_CIDADES", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"CIDADE", "Cidade", tdsVarchar, 60},
          {"UF", "UF", tdsVarchar, 2},
          {"COD_IBGE", "Código IBGE", tdsVarchar, 8},
          {"CODIGO_TOM", "Código TOM", tdsVarchar, 8},
          {"DDD", "DDD", tdsInteiro},
          {"DT_HR_ATUALIZACAO", "Atualização", tdsTimestamp, 0, Hidden},
          {"CODIGO_PAIS", "Cód. País", tdsVarchar, 10, 0, "", "", Codes::None, {"TPAIS", "COD_BACEN"}}},
         {{"CIDADE"}, {"UF"}, {"COD_IBGE"}}},
        // 7 TClassificacaoEntidade
        {"TCLASSIFICACAO_ENTIDADE", "Classificação de Entidades", "GEN_TCLASSIFICACAO_ENTIDADE",
         "REL_CLASSIFICACAO_ENTIDADE.fr3", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 128}},
         {{"DESCRICAO"}}},
        // 8 TClassificacaoPedido
        {"TCLASSIFICACAO_PEDIDO", "Classificação do Pedido", "GEN_TCLASSIFICACAO_PEDIDO", "CLASS_PEDIDO.fr3", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 64},
          {"ID_TIPO_OPERACAO", "Tipo.Op", tdsInteiro, 0, 0, "", "", Codes::None, {"TOPERACAO_NF", "ID"}},
          {"ID_HISTORICO", "Cód.Histórico", tdsInteiro, 0, 0, "", "", Codes::None, {"THISTORICO_FINANCEIRO", "ID"}},
          {"IDENTIFICACAO", "Identificação", tdsInteiro},
          {"TIPO_USO", "Uso Interno?", tdsCase, 0, 0, "", "", Codes::NaoSim},
          {"EXIBE_CTR_CARGA", "Exibe Ctrl.Carga?", tdsCase, 0, 0, "", "", Codes::NaoSim},
          {"UTILIZA_FLEX", "Utiliza Flex?", tdsCase, 0, 0, "", "", Codes::NaoSim},
          {"VISIVEL_GRAFICO", "Visivel em gráficos?", tdsCase, 0, 0, "", "", Codes::NaoSim},
          {"PC_COMISSAO", "% Comissão Analista", tdsNumerico}},
         {{"DESCRICAO"}}},
        // 9 TTipoRequisicaoEstoque
        {"TTIPO_REQUISICAO_ESTOQUE", "Tipo Requisição Estoque", "GEN_TTIPO_REQUISICAO_ESTOQUE", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 64},
          {"ID_TIPO_OPERACAO", "Tipo.Op", tdsInteiro, 0, 0, "", "", Codes::None, {"TOPERACAO_NF", "ID"}},
          {"TIPO_USO", "Gera Nota Fiscal?", tdsCase, 0, 0, "", "", Codes::NaoSim}},
         {{"DESCRICAO"}}},
        // 10 TModeloDocFiscal
        {"TMODELO_DOCFISCAL", "Modelo Documento Fiscal", "", "", "",
         {{"COD_MODELO", "Código Modelo", tdsVarchar, 2, Key | Editable},
          {"DESCRICAO", "Descrição", tdsVarchar, 64},
          {"TIPO_USO", "Tipo Uso", tdsCase, 0, 0, "", "", Codes::NaoSim}},
         {{"DESCRICAO"}, {"COD_MODELO"}}},
        // 11 TTipoOperacao
        {"TOPERACAO_NF", "Tipo Operação NF", "GEN_TIPO_OPERACAO_NF", "TIPO_OPERACAO_NF.fr3", "",
         {{"ID", "Código", tdsInteiro, 0, Key, "", "Tipo.Op"},
          {"DESCRICAO", "Descrição", tdsVarchar, 60, Result, "", "Tipo Operação NF"}},
         {{"DESCRICAO"}}},
        // 12 THistoricoFinanceiro
        {"THISTORICO_FINANCEIRO", "Histórico Financeiro", "GEN_HISTORICO_FINANCEIRO", "HISTORICO_FINANCEIRO.fr3", "",
         {{"ID", "Código", tdsInteiro, 0, Key, "", "Cód.Histórico"},
          {"DESCRICAO", "Descrição", tdsVarchar, 60, Result, "", "Histórico Financeiro"}},
         {{"DESCRICAO"}}},
        // 13 TClassificacaoTarefa
        {"TCLASSIFICACAO_TAREFA", "Classificação Tarefa", "GEN_CLASSIFICACAO_TAREFA", "CLASSIFICACAO_TAREFA.fr3", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60}},
         {{"DESCRICAO"}}},
        // 14 TDepartamento
        {"TDEPARTAMENTO", "Departamento", "", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60},
          {"NOME_IMPRESSORA", "Nome Impressora", tdsVarchar, 128},
          {"IDX_IMPRESSORA", "IDX Impressora", tdsInteiro},
          {"TIPO_IMPRESSORA", "Tipo Impressora", tdsInteiro}},
         {}},
        // 15 TPais
        {"TPAIS", "País", "", "", "",
         {{"COD_BACEN", "Código", tdsVarchar, 10, Key, "", "Cód. País"},
          {"NOME", "Nome", tdsVarchar, 64, Result, "", "Nome País"},
          {"SIGLA", "Sigla", tdsVarchar, 8, Result, "", "Sigla País"}},
         {}},
        // 16 TTipoMovel
        {"TTIPO_MOVEL", "Tipo Móvel", "", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 128}},
         {{"DESCRICAO"}}},
        // 17 TTipoComponente
        {"TTIPO_COMPONENTE", "Tipo Componente", "", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 128}},
         {{"DESCRICAO"}}},
        // 18 TRamoAtividade
        {"TRAMO_ATIVIDADE", "Ramo Atividade", "GEN_RAMO_ATIVIDADE", "RAMOATIVIDADE.fr3", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60}},
         {{"DESCRICAO"}}},
        // 19 TUnidadeMedida
        {"TUNIDADE_MEDIDA", "Unidade de Medida", "", "UNIDADE_MEDIDA.fr3", "",
         {{"UNI_MED", "Sigla", tdsVarchar, 3, Key | Editable},
          {"DESCRICAO", "Descrição", tdsVarchar, 25}},
         {{"UNI_MED"}, {"DESCRICAO"}}},
        // 20 TMarca
        {"TMARCA", "Marca", "", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key, "", "Cód. Marca"},
          {"DESCRICAO", "Descrição", tdsVarchar, 60, Result, "", "Marca"},
          {"CODIGO_MAGAZORD", "Cod. Magazord", tdsInteiro, 240, Result, "", "Marca"}},
         {{"DESCRICAO"}}},
        // 21 TModelo
        {"TMODELO", "Modelo", "", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60},
          {"ID_MARCA", "Marca", tdsInteiro, 0, 0, "", "", Codes::None, {"TMARCA", "ID"}}},
         {{"DESCRICAO"}}},
        // 22 TGrade
        {"TGRADE", "Grades", "GEN_TGRADE", "GRADES.fr3", "",
         {{"ID", "Código", tdsInteiro, 0, Key, "", "Cód. Grade"},
          {"DESCRICAO", "Descrição", tdsVarchar, 60, Result, "", "Grade"}},
         {{"DESCRICAO"}}},
        // 23 TSubGrade
        {"TSUB_GRADE", "Sub-Grades", "GEN_TSUB_GRADE", "SUB_GRADES.fr3", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60},
          {"ID_GRADE", "Grade", tdsInteiro, 0, 0, "", "", Codes::None, {"TGRADE", "ID"}}},
         {{"ID_GRADE"}, {"DESCRICAO"}}},
        // 24 TSetorCC
        {"TSETOR_CONTA", "Setor C.C", "GEN_SETOR_CC", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 64},
          {"TIPO", "Tipo", tdsInteiro},
          {"SITUACAO", "Situação", tdsInteiro}},
         {{"ID"}, {"DESCRICAO"}}},
        // 25 TEnderecoEstoque
        {"TLOCALIZACAO_ESTOQUE", "Mapeamento de Estoque", "GEN_LOCALIZACAO_ESTOQUE", "", "TFrmRelLocalizacaoEstoque",
         {{"ID", "ID", tdsInteiro, 0, Key | Hidden},
          {"CODIGO", "Código", tdsVarchar, 10},
          {"DESCRICAO", "Descrição", tdsVarchar, 60}},
         {{"CODIGO"}, {"DESCRICAO"}}},
        // 26 TLocalEstoque
        {"TLOCAL_ESTOQUE", "Local de Estoque", "GEN_LOCAL_ESTOQUE", "", "TFrmRelLocalEstoque",
         {{"ID", "ID", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 64}},
         {{"ID"}, {"DESCRICAO"}}},
        // 27 TFabricante
        {"TFABRICANTE", "Fabricante", "GEN_TFABRICANTE", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"NOME", "Nome", tdsVarchar, 128}},
         {{"NOME"}}},
        // 28 TTipoAcabamento
        {"TTIPO_ACABAMENTO", "Tipo de Acabamento", "", "TIPO_ACABAMENTO.fr3", "",
         {{"ID", "Código", tdsInteiro, 0, Key, "", "Cód. TipoAcab"},
          {"DESCRICAO", "Descrição", tdsVarchar, 128, Result, "", "Desc. Tipo de ACabamento"}},
         {{"DESCRICAO", kDescriptionRequired}}},
        // 29 TBordaAcabamento
        {"TBORDA_ACABAMENTO", "Borda de Acabamento", "", "REL_BORDA_ACAB.fr3", "TFrmRelBordaAcabamento",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60}},
         {{"DESCRICAO", kDescriptionRequired}}},
        // 30 TSetorDestino
        {"TSETOR_DESTINO", "Setor de Destino", "", "SETOR_DESTINO.fr3", "TFrmRelSetorDestino",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60},
          {"ORDEM", "Ordem", tdsInteiro},
          {"ABREVIATURA", "Abreviatura", tdsVarchar, 32},
          {"ATIVO", "Ativo", tdsInteiro},
          {"PROJ_DIAS", "PROJ_DIAS", tdsInteiro},
          {"SIT_PROJ", "Sit. Projeto", tdsInteiro, 0, 0, "", "", Codes::None,
           {"TPROJETO_PLANO_SIT_PROJ", "ID", "TSIT_PROJ"}},
          {"SIT_PROJ_PROX", "Sit. Próx. Projeto", tdsInteiro, 0, 0, "", "", Codes::None,
           {"TPROJETO_PLANO_SIT_PROJ", "ID", "TSIT_PROJ_AUX"}}},
         {{"DESCRICAO", kDescriptionRequired}}},
        // 31 TTipoUso
        {"TTIPO_USO_PRODUTO", "Tipo de Uso", "", "REL_TIPO_USO.fr3", "TFrmRelTipoUso",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60}},
         {{"DESCRICAO", kDescriptionRequired}}},
        // 32 TTipoAmbiente
        {"TTIPO_AMBIENTE", "Tipo de Ambiente", "", "REL_TIPO_AMBIENTE.fr3", "TFrmRelTIPO_AMBIENTE",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60}},
         {{"DESCRICAO", kDescriptionRequired}}},
        // 33 TSitProjeto
        {"TPROJETO_PLANO_SIT_PROJ", "Situação do Projeto", "", "REL_PROJETO_PLANO_SIT_PROJ.fr3",
         "TFrmRelPROJETO_PLANO_SIT_PROJ",
         {{"ID", "Código", tdsInteiro, 0, Key, "", "Cód.Sit.Proj."},
          {"DESCRICAO", "Descrição", tdsVarchar, 60, Result, "", "Sit. Projeto"}},
         {{"DESCRICAO", kDescriptionRequired}}},
        // 34 TSitComProjeto
        {"TPROJETO_PLANO_SIT_COM", "Situação Comercial do Projeto", "", "REL_PROJETO_PLANO_SIT_COM.fr3",
         "TFrmRelPROJETO_PLANO_SIT_COM",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60}},
         {{"DESCRICAO", kDescriptionRequired}}},
        // 35 TCEST
        {"TCEST", "CEST - Código Especificador da Substituição Tributária", "", "REL_CEST.fr3", "TFrmRelCEST",
         {{"ID", "ID", tdsInteiro, 0, Key | Hidden},
          {"CODIGO", "Código", tdsVarchar, 20, 0, "99.999.99"},
          {"DESCRICAO", "Descrição", tdsVarchar, 120},
          {"NCM_SH", "NCM Vinculado", tdsVarchar, 32},
          {"SITUACAO", "Situação", tdsCase, 0, 0, "", "", Codes::InativoAtivo}},
         {{"CODIGO", "Informe o Código!"}, {"DESCRICAO", kDescriptionRequired}}},
        // 36 TGrupoTransAcab
        {"TGRUPO_TRANS_ACAB", "Grupo de Transformação por Acabamento", "", "REL_GRUPO_TRANS_ACAB.fr3",
         "TFrmRelGRUPO_TRANS_ACAB",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60}},
         {{"DESCRICAO", kDescriptionRequired}}},
        // 37 TGrupoTransDim
        {"TGRUPO_TRANS_DIM", "Grupo de Transformação por Dimenssão", "", "REL_GRUPO_TRANS_DIM.fr3",
         "TFrmRelGRUPO_TRANS_DIM",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 60}},
         {{"DESCRICAO", kDescriptionRequired}}},
        // 38 TCanalProspeccao
        {"TCANAL_PROSPECCAO", "CanalProspeccao", "", "REL_CANAL_PROSPECCAO.fr3", "TFrmRelCanalProspeccao",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descricao", tdsVarchar, 128}},
         {{"DESCRICAO"}}},
        // 39 TItemNaoIncluso
        {"TITEM_NAO_INCLUSO", "ItemNaoIncluso", "", "REL_ITEM_NAO_INCLUSO.fr3", "TFrmRelItemNaoIncluso",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descricao", tdsVarchar, 128}},
         {{"DESCRICAO"}}},
        // 40 TDescricaoTecnica
        {"TDESCRICAO_TECNICA", "Descricão Técnica", "", "REL_DESCRICAO_TECNICA.fr3", "TFrmRelDescTecnica",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"TIPO", "Tipo", tdsVarchar, 256},
          {"DESCRICAO", "Descrição", tdsVarchar, 2048}},
         {{"TIPO"}}},
        // 41 TNatOperacao: both keys refer to the table itself, so each is joined under an alias of its own.
        {"TNATUREZA_OPERACAO", "Natureza de Operaçao", "GEN_NATUREZA_OPERACAO", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"CFOP", "CFOP", tdsVarchar, 5},
          {"DESCRICAO", "Descrição", tdsVarchar, 600},
          {"TIPO_OPERACAO", "Tipo Operação", tdsInteiro},
          {"TRIBUTAR_IPI", "Tributar IPI", tdsInteiro},
          {"TRIBUTAR_ICMS", "Tributar ICMS", tdsInteiro},
          {"OBSERVACOES", "Observações", tdsBlob},
          {"EXIBIR_SUBST_TRIB_ADICIONAIS_NF", "Exibir ST", tdsInteiro},
          {"CALCULA_CUSTO_PRODUTO", "Calc. Custo Produto", tdsInteiro},
          {"PERMITE_APROVEITAMENTO_ICMS", "Permite Aprov. ICMS", tdsInteiro},
          {"SOMAR_SUBST_TOTAL_NF", "Somar ST Total NF", tdsInteiro},
          {"TRIBUTAR_ISS", "Tributar ISS", tdsInteiro},
          {"DADOSADICIONAIS", "Dados Adicionais", tdsVarchar, 480},
          {"ID_CFOP_ESTORNO", "CFOP Estorno", tdsInteiro, 0, 0, "", "", Codes::None,
           {"TNATUREZA_OPERACAO", "ID", "NAT_ESTORNO"}},
          {"ID_CFOP_DEVOLUCAO", "CFOP Devolução", tdsInteiro, 0, 0, "", "", Codes::None,
           {"TNATUREZA_OPERACAO", "ID", "NAT_DEVOLUCAO"}}},
         {}},
        // 42 TComplemento
        {"TCOMPLEMENTO", "Complemento", "", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 2048}},
         {{"DESCRICAO"}}},
        // 43 TBalancaSetor
        {"TPRODUTOS_BAL_SETOR", "Balança - Setor", "GEN_BAL_SETOR", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 64}},
         {{"DESCRICAO"}}},
        // 44 TBalancaReceita
        {"TPRODUTOS_BAL_RECEITA", "Balança - Receita", "GEN_BAL_RECEITA", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 2048},
          {"OBS", "Obs", tdsVarchar, 2048}},
         {{"DESCRICAO"}}},
        // 45 TBalancaTara
        {"TPRODUTOS_BAL_TARA", "Balança - Tara", "GEN_BAL_TARA", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 64},
          {"VALOR", "Valor", tdsNumerico}},
         {{"DESCRICAO"}}},
        // 46 TTAB_RECEITA_GNR
        {"TTAB_RECEITA_GNR", "Tabela Receita GNR", "", "", "",
         {{"CODIGO", "Código", tdsVarchar, 32, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 256}},
         {{"DESCRICAO"}}},
        // 47 TRota
        {"TROTA", "Rota", "", "", "",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"DESCRICAO", "Descrição", tdsVarchar, 128},
          {"INFO_ADICIONAL", "Info.Adicional", tdsVarchar, 2048},
          {"TAXA", "Vl.Frete / Taxa.Entrega", tdsNumerico}},
         {{"DESCRICAO"}}},
        // 48 TIntermediador
        {"TENTIDADE", "Intermediador", "", "", "Intermediador",
         {{"ID", "Código", tdsInteiro, 0, Key},
          {"NOME_RAZAO", "Nome Razão", tdsVarchar, 128}},
         {}},
    };
    // clang-format on
    return rows;
}

// With None the list stays empty and the column is selected as it is.
void addCodes(TCase& lista, Codes codes) {
    switch (codes) {
        case Codes::None: break;
        case Codes::NaoSim:
            // The codes go into the statement without quotes, as in WHEN 0 THEN, so they compare
            // as numbers. The CASE has no ELSE, so a stored value other than 0 or 1 reads as null.
            lista.AdicionaCondicao("0", "Não");
            lista.AdicionaCondicao("1", "Sim");
            break;
        case Codes::InativoAtivo:
            lista.AdicionaCondicao("0", "Inativo");
            lista.AdicionaCondicao("1", "Ativo");
            break;
    }
}

}  // namespace
}  // namespace catalogue

// Converts one row into the live description. A position outside the rows, negative ones included,
// makes at() throw std::out_of_range. The rows are built during the first of these calls and
// shared by the later ones.
TTabelaCatalogo::TTabelaCatalogo(int posicao) : row_(catalogue::tabelas().at(static_cast<size_t>(posicao))) {
    Nome = row_.nome;
    Descricao = row_.descricao;
    Generator = row_.generator;
    ArquivoRel = row_.arquivoRel;
    ClasseRel = row_.classeRel;
    for (const catalogue::FieldRow& row : row_.campos) {
        // One flag governs both the consult grid and the editing screen.
        const bool visivel = !(row.flags & catalogue::Hidden);
        // For a key marked Key | Hidden this gives a field that is invisible in both places, is
        // the primary key and is read-only.
        auto campo = TCampo::CreateCompleto(row.nome, row.label, row.tipo, row.tamanho, row.mascara, visivel, visivel,
                                            row.flags & catalogue::Key);
        // Has to follow CreateCompleto, which has just set the field read-only because it is a
        // key.
        if (row.flags & catalogue::Editable)
            campo->ApenasVisualizacao = false;
        campo->DisplayLabelFK = row.fkLabel;
        // Only the name of the referenced table is stored, and it is looked up when a statement is
        // built. So TCidades, at position 6, can refer to TPAIS, at position 15, which does not
        // exist yet at this point.
        if (row.fk.tabela)
            campo->ChaveEstrangeira = std::make_unique<TChaveEstrangeira>(row.fk.tabela, row.fk.campo, row.fk.apelido);
        // CreateCompleto has supplied the case list, so the pointer is not null here.
        catalogue::addCodes(*campo->CaseConsulta, row.codes);
        // Taken before the move, which leaves campo empty. The field object itself does not change
        // its address when its owner changes.
        const TCampo& added = *campo;
        AdicionaCampo(std::move(campo));
        // Works only after the field was added, because the field is found by name and an unknown
        // name raises.
        if (row.flags & catalogue::Default0)
            SetValorDefaultCampo(row.nome, 0);
        // Copied last, so that the label for joins and the default are already set in the copy.
        if (row.flags & catalogue::Result)
            AdicionaCampoPadraoResult(added);
    }
}

// Runs all the checks without stopping at the first failure, so the user sees everything to
// correct at once. For TSUB_GRADE with grade 0 and an empty description the answer is "Informe o
// valor do campo Grade." followed by "Informe o valor do campo Descrição.".
std::optional<QStringList> TTabelaCatalogo::ValidaCadastro(ClientDataSet& dataset) const {
    QStringList messages;
    for (const catalogue::Check& check : row_.checks) {
        if (!check.mensagem) {
            // The field description is needed for its label, which the standard message quotes.
            if (const TCampo* campo = GetCampo(check.campo))
                ValidacaoPadraoDifNull(messages, dataset, *campo);
        } else if (const Field* field = dataset.findField(check.campo);
                   !field || field->asString().trimmed().isEmpty()) {
            // Reached when the dataset lacks the column as well as when its text is blank.
            messages << check.mensagem;
        }
    }
    // Success is the empty optional, not an empty list, so callers can test the optional alone.
    if (messages.isEmpty())
        return std::nullopt;
    return messages;
}

// The number is the index of the class's row. Inserting a row anywhere but at the end shifts all
// that follow, and their numbers here must shift too.
TCor::TCor() : TTabelaCatalogo(0) {}
TLinha::TLinha() : TTabelaCatalogo(1) {}
// Row 2 lists no checks, so the catalogue's validation has nothing to report for it.
TAcoesProducao::TAcoesProducao() : TTabelaIdDescricao(2) {}
// The key is hidden; users tell the records apart by CODIGO and DESCRICAO, both required.
TANP::TANP() : TTabelaCatalogo(3) {}
TCargo::TCargo() : TTabelaIdDescricao(4) {}
// TRIBUTAVEL carries Default0, so a new record starts with 0, the code for "Não".
TCategoriaTarefa::TCategoriaTarefa() : TTabelaCatalogo(5) {}
// The consult shows the three TPAIS columns in place of CODIGO_PAIS, joined on COD_BACEN rather
// than on an ID.
TCidades::TCidades() : TTabelaCatalogo(6) {}
TClassificacaoEntidade::TClassificacaoEntidade() : TTabelaIdDescricao(7) {}
// Two columns refer to different tables, so neither join needs an alias.
// "THISTORICO_FINANCEIRO$DESCRICAO" has exactly 31 characters and is still sent unshortened.
TClassificacaoPedido::TClassificacaoPedido() : TTabelaCatalogo(8) {}
TTipoRequisicaoEstoque::TTipoRequisicaoEstoque() : TTabelaCatalogo(9) {}
// The key is the text column COD_MODELO, which the user writes: it is marked Editable, gets no
// automatic number and is required by a check.
TModeloDocFiscal::TModeloDocFiscal() : TTabelaCatalogo(10) {}
// Joined into the consults of TCLASSIFICACAO_PEDIDO and TTIPO_REQUISICAO_ESTOQUE, which is why its
// columns have labels for joins.
TTipoOperacao::TTipoOperacao() : TTabelaIdDescricao(11) {}
THistoricoFinanceiro::THistoricoFinanceiro() : TTabelaIdDescricao(12) {}
TClassificacaoTarefa::TClassificacaoTarefa() : TTabelaIdDescricao(13) {}
TDepartamento::TDepartamento() : TTabelaCatalogo(14) {}
TPais::TPais() : TTabelaCatalogo(15) {}
TTipoMovel::TTipoMovel() : TTabelaIdDescricao(16) {}
TTipoComponente::TTipoComponente() : TTabelaIdDescricao(17) {}
TRamoAtividade::TRamoAtividade() : TTabelaIdDescricao(18) {}
// Like the document models, keyed by a text that the user writes, here the unit's abbreviation of
// up to 3 characters.
TUnidadeMedida::TUnidadeMedida() : TTabelaCatalogo(19) {}
TMarca::TMarca() : TTabelaIdDescricao(20) {}
TModelo::TModelo() : TTabelaCatalogo(21) {}
TGrade::TGrade() : TTabelaIdDescricao(22) {}
// ID_GRADE is checked as an integer, so a sub-grade left with 0 as its grade is reported.
TSubGrade::TSubGrade() : TTabelaCatalogo(23) {}
// ID itself is among the checks, so a record whose numbering failed and left key 0 gets a message.
TSetorCC::TSetorCC() : TTabelaCatalogo(24) {}
TEnderecoEstoque::TEnderecoEstoque() : TTabelaIdDescricao(25) {}
TLocalEstoque::TLocalEstoque() : TTabelaIdDescricao(26) {}
TFabricante::TFabricante() : TTabelaIdDescricao(27) {}
TTipoAcabamento::TTipoAcabamento() : TTabelaIdDescricao(28) {}
TBordaAcabamento::TBordaAcabamento() : TTabelaIdDescricao(29) {}
// Two columns refer to TPROJETO_PLANO_SIT_PROJ, so they are joined as TSIT_PROJ and TSIT_PROJ_AUX.
// "TPROJETO_PLANO_SIT_PROJ$DESCRICAO" has 33 characters, over the limit of 31, and goes out as F$1
// for the first join and F$2 for the second.
TSetorDestino::TSetorDestino() : TTabelaCatalogo(30) {}
TTipoUso::TTipoUso() : TTabelaIdDescricao(31) {}
TTipoAmbiente::TTipoAmbiente() : TTabelaIdDescricao(32) {}
TSitProjeto::TSitProjeto() : TTabelaIdDescricao(33) {}
TSitComProjeto::TSitComProjeto() : TTabelaIdDescricao(34) {}
// CODIGO has an edit mask, and SITUACAO is the column that uses the InativoAtivo codes.
TCEST::TCEST() : TTabelaCatalogo(35) {
    TemPermissoes = false;
}
TGrupoTransAcab::TGrupoTransAcab() : TTabelaIdDescricao(36) {}
TGrupoTransDim::TGrupoTransDim() : TTabelaIdDescricao(37) {}
TCanalProspeccao::TCanalProspeccao() : TTabelaIdDescricao(38) {}
TItemNaoIncluso::TItemNaoIncluso() : TTabelaIdDescricao(39) {}
TDescricaoTecnica::TDescricaoTecnica() : TTabelaCatalogo(40) {}
// Both aliases differ from the table's own name, which the statement already uses after FROM. The
// prefix "TNATUREZA_OPERACAO$" takes 19 characters, so TRIBUTAR_IPI still fits with 31 while
// TIPO_OPERACAO, at 32, is sent under a short alias.
TNatOperacao::TNatOperacao() : TTabelaCatalogo(41) {}
TComplemento::TComplemento() : TTabelaIdDescricao(42) {}
TBalancaSetor::TBalancaSetor() : TTabelaIdDescricao(43) {}
TBalancaReceita::TBalancaReceita() : TTabelaCatalogo(44) {}
TBalancaTara::TBalancaTara() : TTabelaCatalogo(45) {}
// The key is the text column CODIGO, so GenericNewRecord gives it no number.
TTAB_RECEITA_GNR::TTAB_RECEITA_GNR() : TTabelaCatalogo(46) {}
TRota::TRota() : TTabelaCatalogo(47) {}
// The table behind this class is TENTIDADE, and that is the name by which GetTabela finds it.
TIntermediador::TIntermediador() : TTabelaIdDescricao(48) {}

// TBancoDados

template <typename T>
T* TBancoDados::add() {
    // Creates a table, links it to this catalogue and hands ownership to Tabelas. The returned
    // pointer keeps the concrete type but owns nothing.
    auto tabela = std::make_unique<T>();
    T* added = tabela.get();
    // Without this link the table would treat its foreign keys as plain columns and could not open
    // a query.
    added->BD = this;
    Tabelas.push_back(std::move(tabela));
    return added;
}

// The named members are shortcuts to objects owned by Tabelas. Their order decides what GetTabela
// answers for an index, while the row each one describes is fixed by its class: GetTabela(20)
// gives TMARCA only because TMarca is both the 21st call here and built from row 20.
TBancoDados::TBancoDados() {
    // In the catalogue's order, which is that of its table rows.
    Cor = add<TCor>();
    Linha = add<TLinha>();
    AcoesProducao = add<TAcoesProducao>();
    ANP = add<TANP>();
    Cargo = add<TCargo>();
    CategoriaTarefa = add<TCategoriaTarefa>();
    Cidade = add<TCidades>();
    ClassificacaoEntidade = add<TClassificacaoEntidade>();
    ClassificacaoPedido = add<TClassificacaoPedido>();
    TipoRequisicaoEstoque = add<TTipoRequisicaoEstoque>();
    ModeloDocFiscal = add<TModeloDocFiscal>();
    TipoOperacao = add<TTipoOperacao>();
    HistoricoFinanceiro = add<THistoricoFinanceiro>();
    ClassificacaoTarefa = add<TClassificacaoTarefa>();
    Departamento = add<TDepartamento>();
    Pais = add<TPais>();
    TipoMovel = add<TTipoMovel>();
    TipoComponente = add<TTipoComponente>();
    RamoAtividade = add<TRamoAtividade>();
    UnidadeMedida = add<TUnidadeMedida>();
    Marca = add<TMarca>();
    Modelo = add<TModelo>();
    Grade = add<TGrade>();
    SubGrade = add<TSubGrade>();
    SetorCC = add<TSetorCC>();
    EnderecoEstoque = add<TEnderecoEstoque>();
    LocalEstoque = add<TLocalEstoque>();
    Fabricante = add<TFabricante>();
    TipoAcabamento = add<TTipoAcabamento>();
    BordaAcabamento = add<TBordaAcabamento>();
    SetorDestino = add<TSetorDestino>();
    TipoUso = add<TTipoUso>();
    TipoAmbiente = add<TTipoAmbiente>();
    SitProjeto = add<TSitProjeto>();
    SitComProjeto = add<TSitComProjeto>();
    CEST = add<TCEST>();
    GrpTrAcab = add<TGrupoTransAcab>();
    GrpTrDim = add<TGrupoTransDim>();
    CanalProspeccao = add<TCanalProspeccao>();
    ItemNaoIncluso = add<TItemNaoIncluso>();
    DescricaoTecnica = add<TDescricaoTecnica>();
    NatOperacao = add<TNatOperacao>();
    Complemento = add<TComplemento>();
    BalancaSetor = add<TBalancaSetor>();
    BalancaReceita = add<TBalancaReceita>();
    BalancaTara = add<TBalancaTara>();
    TabReceitaGNR = add<TTAB_RECEITA_GNR>();
    Rota = add<TRota>();
    // The last call, at index 48, which brings the catalogue to 49 tables.
    Intermediador = add<TIntermediador>();
}

// The tables go with the catalogue, so editing sets obtained from GetQryCad, whose events point at
// their table, must be gone before it.
TBancoDados::~TBancoDados() = default;

TTabelaGenerica& TBancoDados::GetTabela(int indice) const {
    // Checked before the cast, which would turn a negative index into a huge one.
    if (indice < 0 || indice >= TabelasCount())
        throw Exception(QString("List index out of bounds (%1)").arg(indice));
    return *Tabelas[static_cast<size_t>(indice)];
}

// The comparison is exact: "TCidades" is found, "TCIDADES" gives null. montaConsulta reads a null
// as a reference that it cannot join and selects the plain column.
TTabelaGenerica* TBancoDados::GetTabela(const QString& nome) const {
    for (auto it = Tabelas.rbegin(); it != Tabelas.rend(); ++it)
        if ((*it)->Nome == nome)
            return it->get();
    return nullptr;
}

// Depends on the name alone, so it stays the same from run to run but changes if the name is
// spelled differently, even just in case.
QString TBancoDados::GetFlag(const TTabelaGenerica& tabela) const {
    return MD5Texto(tabela.Nome);
}

}  // namespace novaprox
