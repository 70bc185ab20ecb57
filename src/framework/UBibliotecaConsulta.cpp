/*
 * Builds the catalogue of lookup definitions that search screens pick by a sub-area label. A
 * tab-separated text compiled into the program is parsed once into rows grouped by class name; the
 * constructor of a definition turns its rows into field objects and then stores its fixed filter
 * and connector. The library object owns one instance of each definition and lists them under
 * their labels as raw pointers, so a definition found there lives no longer than the library. No
 * SQL runs here: the filters name parameters such as :PE_EMPRESA, which must be bound when the
 * screen's statement runs.
 */
#include "framework/UBibliotecaConsulta.h"

#include <QHash>

#include "platform/Exception.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/text/Strings.h"

namespace novaprox {
namespace {

// The include is expanded in place of the initializer, so the included text must itself be valid
// as a C++ string literal.
const char* const kFieldTable =
#include "framework/lookups/Lookups.tsv.inc"
    ;

// One parsed line of the table. The kind is the fifth cell but the last member, so the initializer
// in parseFieldTable must follow the member order and not the cell order.
struct FieldRow {
    QString label, tabela, campo, apelido, holder, expression;
    TTipoDado tipo = ttdTexto;
};

[[noreturn]] void outOfRange(int index) {
    throw Exception(QString("Argument out of range (%1)").arg(index));
}

// The letter is compared exactly: "t" or "T " raises. The line number serves the message alone.
TTipoDado kindOf(const QString& letter, int line) {
    if (letter == "T")
        return ttdTexto;
    if (letter == "N")
        return ttdNumero;
    if (letter == "D")
        return ttdData;
    if (letter == "H")
        return ttdDataHora;
    throw Exception(QString("Tipo de campo de consulta desconhecido na linha %1: %2").arg(line).arg(letter));
}

/// The rows of the library's table, by the class of their definition: a line "[class]" opens each list, and each
/// further line holds label, alias, column, output alias, kind (T, N, D, H), holder and expression, between tabs.
QHash<QString, std::vector<FieldRow>> parseFieldTable() {
    QHash<QString, std::vector<FieldRow>> rows;
    // Points into a value of the hash. Inserting another key may move the values, so the pointer
    // is taken anew at each class line and no insertion happens between two of them.
    std::vector<FieldRow>* current = nullptr;
    const QStringList lines = splitLines(QString::fromUtf8(kFieldTable));
    // Numbers count from 1, as an editor shows them, and start at 2: the first line is passed over
    // whatever it holds. Number 2 reads lines[1]; a text of one line gives no rows.
    for (int number = 2; number <= lines.size(); ++number) {
        const QString& line = lines[number - 1];
        if (line.isEmpty())
            continue;
        // "[TConsPED]" has 10 characters, so mid(1, 8) yields "TConsPED". A class line that occurs
        // again continues the existing list, because operator[] returns the entry already there.
        if (line.startsWith('[') && line.endsWith(']')) {
            current = &rows[line.mid(1, line.size() - 2)];
            continue;
        }
        // The split keeps empty cells, so a plain column still needs its trailing tabs: six tabs
        // make the seven cells even when holder and expression are empty.
        const QStringList cells = line.split('\t');
        // A field line before the first class line has no list to go to and raises like one with
        // the wrong number of cells.
        if (!current || cells.size() != 7)
            throw Exception(QString("Linha %1 da biblioteca de consultas mal formada.").arg(number));
        current->push_back({cells[0], cells[1], cells[2], cells[3], cells[5], cells[6], kindOf(cells[4], number)});
    }
    return rows;
}

// The table is parsed at the first call, and the language guards that step against concurrent
// callers. If parsing raises, the static stays unset and the next call tries again. A class
// without a section gets the shared empty list instead of an error, so a misspelled class name
// shows up as a definition without fields. The returned reference stays valid because neither
// static changes afterwards.
const std::vector<FieldRow>& rowsOf(const QString& classe) {
    static const QHash<QString, std::vector<FieldRow>> rows = parseFieldTable();
    static const std::vector<FieldRow> none;
    const auto found = rows.constFind(classe);
    return found == rows.cend() ? none : *found;
}

// Turns a row into a field, the holder word choosing which of the four expression members is
// filled. No holder and no expression means a plain column. An unknown word raises, and so does an
// expression whose holder is empty, since there would be no member to put it in.
std::unique_ptr<TCampoConsulta> fieldOf(const FieldRow& row) {
    auto campo = std::make_unique<TCampoConsulta>(row.tabela, row.campo, row.label, row.tipo, row.apelido);
    if (row.holder == "case")
        campo->campoCase = std::make_unique<TCampoCase>(TCampoCase{row.expression});
    else if (row.holder == "cast")
        campo->campoCast = std::make_unique<TCampoCast>(TCampoCast{row.expression});
    else if (row.holder == "substring")
        campo->campoSubstring = std::make_unique<TCampoSubstring>(TCampoSubstring{row.expression});
    else if (row.holder == "agregado")
        campo->camposAgregado = std::make_unique<TCamposAgregado>(TCamposAgregado{row.expression});
    else if (!row.holder.isEmpty() || !row.expression.isEmpty())
        throw Exception(QString("Expressão desconhecida no campo de consulta %1: %2").arg(row.label, row.holder));
    return campo;
}

// Both connectors carry a space on each side, so the texts they join need none of their own.
constexpr const char* kWhere = " WHERE ";
constexpr const char* kAnd = " AND ";

/// The filter of the documents of one model.
QString modelFilter(const QString& modelo) {
    // The model goes into the text as a literal, while the company stays a named parameter. Rows
    // whose MODELO_NF is NULL never match, as a comparison with NULL is not true in SQL.
    return "(TEMISSAO_NF.ID_EMPRESA=:PE_EMPRESA) AND (TEMISSAO_NF.MODELO_NF = " + quoted(modelo) + ")";
}

}  // namespace

// Checks before the cast, because a negative index would become a huge size_t. The list is const
// here but its elements are not, so the caller may change the parameter it gets.
TParamSQL& TParametrosSQL::GetParam(int index) const {
    if (index < 0 || index >= Count())
        outOfRange(index);
    return *Params[static_cast<size_t>(index)];
}

// The parameter apelido hides the member of the same name, so the move takes from the parameter.
// The four expression members start null; fieldOf sets one of them afterwards where the row has a
// holder.
TCampoConsulta::TCampoConsulta(QString tabela, QString campo, QString dLabel, TTipoDado tipoDado, QString apelido)
    : nomeTabela(std::move(tabela)),
      nomeCampo(std::move(campo)),
      displayLabel(std::move(dLabel)),
      apelido(std::move(apelido)),
      tipoDado(tipoDado) {}

// TConsGenerico

TConsGenerico::TConsGenerico() = default;
// Frees the fields, so references and pointers obtained from GetCampo end with the definition.
TConsGenerico::~TConsGenerico() = default;

// Valid indexes run from 0 to CamposCount() - 1; a definition without fields raises for every
// index. For library definitions the position follows the order of the table's lines.
TCampoConsulta& TConsGenerico::GetCampo(int index) const {
    if (index < 0 || index >= CamposCount())
        outOfRange(index);
    return *Campos[static_cast<size_t>(index)];
}

// Compares the column alone and with case. When two tables offer the same column, as in A.ID and
// B.ID in that order, "ID" finds A.ID; the two-argument overload tells them apart.
TCampoConsulta* TConsGenerico::GetCampo(const QString& nomeCampo) const {
    const QString wanted = nomeCampo.trimmed();
    for (const auto& campo : Campos)
        if (campo->nomeCampo == wanted)
            return campo.get();
    return nullptr;
}

// The trim works on the joined text, so spaces go only at its outer ends: " CF" with "ID " finds
// CF.ID, but "CF " with "ID" looks for "CF .ID" and finds nothing.
TCampoConsulta* TConsGenerico::GetCampo(const QString& nomeTabela, const QString& nomeCampo) const {
    const QString wanted = (nomeTabela + '.' + nomeCampo).trimmed();
    for (const auto& campo : Campos)
        if (campo->nomeTabela + '.' + campo->nomeCampo == wanted)
            return campo.get();
    return nullptr;
}

// Takes the qualified name, unlike the one-argument GetCampo. The text compared always holds a
// dot, so a bare column name gives false even when GetCampo would find it.
bool TConsGenerico::Existe(const QString& nomeCampo) const {
    const QString wanted = nomeCampo.trimmed();
    for (const auto& campo : Campos)
        if (campo->nomeTabela + '.' + campo->nomeCampo == wanted)
            return true;
    return false;
}

// Each call builds a new set that the caller owns, one record per field in the order of Campos. A
// definition without fields gives an open set with no records.
std::unique_ptr<ClientDataSet> TConsGenerico::GetQryCampos() const {
    auto dataSet = std::make_unique<ClientDataSet>();
    // The columns are not required, because a field may have an empty table name or label.
    for (const char* name : {"NOME_TABELA", "NOME_CAMPO", "LABEL"})
        dataSet->addField(name, FieldType::Text, 64).required = false;
    dataSet->open();
    for (const auto& campo : Campos) {
        dataSet->append();
        dataSet->field("NOME_TABELA").setValue(campo->nomeTabela);
        dataSet->field("NOME_CAMPO").setValue(campo->nomeCampo);
        dataSet->field("LABEL").setValue(campo->displayLabel);
        dataSet->post();
    }
    return dataSet;
}

// The definitions of the library

TConsBiblioteca::TConsBiblioteca(const char* classe, const QString& whereFixo, const QString& flagAndOrWhere,
                                 const QString& tabela)
    : classe_(classe) {
    // The class name was stored before the body began, which Populate relies on. Only the pointer
    // is kept, so the name must outlive the definition; the string literals passed below do.
    nomeTabela = tabela;
    // During construction a virtual call reaches this class's version at most, and the qualified
    // name says so: an override in a further subclass would not run here.
    TConsBiblioteca::Populate();
    WhereFixo = whereFixo;
    FlagAndOrWhere = flagAndOrWhere;
}

// Appends without clearing, so a second call would list every field twice.
void TConsBiblioteca::Populate() {
    for (const FieldRow& row : rowsOf(classe_))
        Campos.push_back(fieldOf(row));
    TConsGenerico::Populate();
}

// The amount test also drops rows whose VLR_MOVIMENTO is NULL, since NULL <> 0 is not true.
TConsLivroCaixa::TConsLivroCaixa()
    : TConsBiblioteca("TConsLivroCaixa",
                      "((TLIVRO_CAIXA.ID_EMPRESA=:PE_EMPRESA) AND (TLIVRO_CAIXA.VLR_MOVIMENTO <> 0))", kWhere) {}
// COALESCE counts a document without a model as model 55. Such rows appear through this filter and
// not through those built by modelFilter.
TConsEmissaoNF::TConsEmissaoNF()
    : TConsBiblioteca("TConsEmissaoNF",
                      "(TEMISSAO_NF.ID_EMPRESA=:PE_EMPRESA) AND (COALESCE(TEMISSAO_NF.MODELO_NF, " + quoted("55") +
                          ") = " + quoted("55") + ")",
                      kWhere) {}
// The connector matters even without a fixed filter, as the user's conditions are joined with it
// too.
TConsEmissaoNFS::TConsEmissaoNFS() : TConsBiblioteca("TConsEmissaoNFS", {}, kAnd) {}
// The company parameter is :PE_EMP here and :PE_EMPRESA in other definitions, so the binding must
// follow the name in each filter.
TConsPreVenda::TConsPreVenda()
    : TConsBiblioteca("TConsPreVenda", "((TPV.ID_EMPRESA=:PE_EMP) AND (TPV.TIPO=:PE_TIPO))", kWhere) {}
// Has the same filter text as TConsPreVenda; the value bound to :PE_TIPO tells the two kinds of
// row apart. It alone passes a main table.
TConsPedidoVenda::TConsPedidoVenda()
    : TConsBiblioteca("TConsPedidoVenda", "((TPV.ID_EMPRESA=:PE_EMP) AND (TPV.TIPO=:PE_TIPO))", kWhere,
                      "TDAV_PRE_VENDA") {}
// The cast drops the time of day, so both end dates count in full: a coupon of the 31st at 18:00
// falls within a DATAFIM of the 31st, while the bare timestamp would lie after midnight of that
// day.
TConsCupomFiscal::TConsCupomFiscal()
    : TConsBiblioteca("TConsCupomFiscal",
                      " (CF.ID_EMPRESA = :PE_EMP) AND (CAST(CF.DATA_HORA AS DATE) BETWEEN :DATAINI AND :DATAFIM)",
                      kWhere) {}
TConsConhecimentoFrete::TConsConhecimentoFrete()
    : TConsBiblioteca("TConsConhecimentoFrete", "CF.ID_EMPRESA = :PE_EMPRESA", kWhere) {}
TConsEntidades::TConsEntidades() : TConsBiblioteca("TConsEntidades", {}, kWhere) {}
TConsProdutos::TConsProdutos() : TConsBiblioteca("TConsProdutos", {}, kAnd) {}
// Status 4 is absent from the list, so those rows never reach the search, nor do rows with a NULL
// status. A new status value stays hidden until it is added here.
TConsContasReceber::TConsContasReceber()
    : TConsBiblioteca("TConsContasReceber", "(CR.ID_EMPRESA=:PE_EMPRESA) AND (CR.STATUS IN (0,1,2,3,5,6,7,8))",
                      kWhere) {}
TConsContasPagar::TConsContasPagar() : TConsBiblioteca("TConsContasPagar", "(CP.ID_EMPRESA=:PE_EMPRESA)", kWhere) {}
TConsRecebimentoNF::TConsRecebimentoNF() : TConsBiblioteca("TConsRecebimentoNF", {}, kAnd) {}
TConsEmissaoNFCe::TConsEmissaoNFCe() : TConsBiblioteca("TConsEmissaoNFCe", modelFilter("65"), kWhere) {}
TConsEmissaoCFe::TConsEmissaoCFe() : TConsBiblioteca("TConsEmissaoCFe", modelFilter("59"), kWhere) {}
TConsOrcamentoVenda::TConsOrcamentoVenda()
    : TConsBiblioteca("TConsOrcamentoVenda", "(ORC.ID_EMPRESA = :PE_EMPRESA)", kWhere) {}
TConsContaCliente::TConsContaCliente() : TConsBiblioteca("TConsContaCliente", "(CC.ID_EMPRESA = :PE_EMP)", kWhere) {}
TConsEstoque::TConsEstoque() : TConsBiblioteca("TConsEstoque", {}, kAnd) {}
TConsFichaTecnica::TConsFichaTecnica() : TConsBiblioteca("TConsFichaTecnica", {}, kWhere) {}
TConsFichaTecnicaProcesso::TConsFichaTecnicaProcesso() : TConsBiblioteca("TConsFichaTecnicaProcesso", {}, kAnd) {}
TConsFichaTecnicaOperacao::TConsFichaTecnicaOperacao() : TConsBiblioteca("TConsFichaTecnicaOperacao", {}, kAnd) {}
TConsOrdemProducao::TConsOrdemProducao() : TConsBiblioteca("TConsOrdemProducao", {}, kAnd) {}
TConsEmissaoContrato::TConsEmissaoContrato() : TConsBiblioteca("TConsEmissaoContrato", {}, kAnd) {}
TConsContratosKavrin::TConsContratosKavrin() : TConsBiblioteca("TConsContratosKavrin", {}, kAnd) {}
TConsPED::TConsPED() : TConsBiblioteca("TConsPED", {}, kAnd) {}
TConsInventario::TConsInventario() : TConsBiblioteca("TConsInventario", " (INV.ID_EMPRESA = :PE_EMP)", kWhere) {}
// Uses two aliases, P and PV, both of which the screen's statement must define.
TConsPedidoVenda_Desenho::TConsPedidoVenda_Desenho()
    : TConsBiblioteca("TConsPedidoVenda_Desenho", "P.TEM_DESENHO_TECNICO = 1 AND PV.ID_EMPRESA = :PE_EMP", kWhere) {}
TConsComissoes::TConsComissoes() : TConsBiblioteca("TConsComissoes", "(TCOMISSOES.ID_EMPRESA = :PE_EMPRESA)", kWhere) {}
TConsOrcamentoFinanceiro::TConsOrcamentoFinanceiro()
    : TConsBiblioteca("TConsOrcamentoFinanceiro", "(TORCAMENTO_FINANCEIRO.ID_EMPRESA = :PE_EMPRESA)", kWhere) {}
TConsCreditoPresumidoCBSIBS::TConsCreditoPresumidoCBSIBS()
    : TConsBiblioteca("TConsCreditoPresumidoCBSIBS", {}, kWhere) {}
TConsCstIbsCbs::TConsCstIbsCbs() : TConsBiblioteca("TConsCstIbsCbs", {}, kWhere) {}
TConsCClassTrib::TConsCClassTrib() : TConsBiblioteca("TConsCClassTrib", {}, kWhere) {}
TConsRegraFiscal::TConsRegraFiscal() : TConsBiblioteca("TConsRegraFiscal", {}, kWhere) {}
TConsPedidoCompra::TConsPedidoCompra()
    : TConsBiblioteca("TConsPedidoCompra", "(PED.ID_EMPRESA = :PE_EMPRESA)", kWhere) {}
// The filter equals that of TConsPedidoCompra, so it does not itself separate the two kinds of
// document.
TConsOrcamentoCompra::TConsOrcamentoCompra()
    : TConsBiblioteca("TConsOrcamentoCompra", "(PED.ID_EMPRESA = :PE_EMPRESA)", kWhere) {}
TConsRequisicaoEstoque::TConsRequisicaoEstoque() : TConsBiblioteca("TConsRequisicaoEstoque", {}, kAnd) {}
TConsRegErros::TConsRegErros() : TConsBiblioteca("TConsRegErros", {}, kAnd) {}

// TBibliotecaConsulta

TBibliotecaConsulta::TBibliotecaConsulta() {
    // In the order in which the definitions have always been made.
    ConsLivroCaixa = std::make_unique<TConsLivroCaixa>();
    // The first definition made parses the table for all of them. A bad line therefore raises out
    // of this constructor, and the members already made are released.
    ConsEmissaoNF = std::make_unique<TConsEmissaoNF>();
    ConsEmissaoNFS = std::make_unique<TConsEmissaoNFS>();
    ConsPreVenda = std::make_unique<TConsPreVenda>();
    ConsPedidoVenda = std::make_unique<TConsPedidoVenda>();
    ConsConhecimentoFrete = std::make_unique<TConsConhecimentoFrete>();
    ConsEntidades = std::make_unique<TConsEntidades>();
    ConsContasReceber = std::make_unique<TConsContasReceber>();
    ConsContasPagar = std::make_unique<TConsContasPagar>();
    ConsRecebimentoNF = std::make_unique<TConsRecebimentoNF>();
    ConsEmissaoNFCe = std::make_unique<TConsEmissaoNFCe>();
    ConsEmissaoCFe = std::make_unique<TConsEmissaoCFe>();
    ConsCupomFiscal = std::make_unique<TConsCupomFiscal>();
    ConsOrcamentoVenda = std::make_unique<TConsOrcamentoVenda>();
    ConsContaCliente = std::make_unique<TConsContaCliente>();
    ConsEstoque = std::make_unique<TConsEstoque>();
    ConsProdutos = std::make_unique<TConsProdutos>();
    ConsFichaTecnica = std::make_unique<TConsFichaTecnica>();
    ConsFichaTecnicaProcesso = std::make_unique<TConsFichaTecnicaProcesso>();
    ConsFichaTecnicaOperacao = std::make_unique<TConsFichaTecnicaOperacao>();
    ConsOrdemProducao = std::make_unique<TConsOrdemProducao>();
    ConsPED = std::make_unique<TConsPED>();
    // Reached through its member alone: the sub-area list has no entry for it.
    ConsRegErros = std::make_unique<TConsRegErros>();
    ConsEmissaoContrato = std::make_unique<TConsEmissaoContrato>();
    ConsContratosKavrin = std::make_unique<TConsContratosKavrin>();
    ConsInventario = std::make_unique<TConsInventario>();
    ConsPedidoVenda_Desenho = std::make_unique<TConsPedidoVenda_Desenho>();
    ConsComissoes = std::make_unique<TConsComissoes>();
    ConsOrcamentoFinanceiro = std::make_unique<TConsOrcamentoFinanceiro>();
    ConsCreditoPresumidoCBSIBS = std::make_unique<TConsCreditoPresumidoCBSIBS>();
    ConsCstIbsCbs = std::make_unique<TConsCstIbsCbs>();
    ConsCClassTrib = std::make_unique<TConsCClassTrib>();
    ConsRegraFiscal = std::make_unique<TConsRegraFiscal>();
    ConsPedidoCompra = std::make_unique<TConsPedidoCompra>();
    ConsOrcamentoCompra = std::make_unique<TConsOrcamentoCompra>();
    ConsRequisicaoEstoque = std::make_unique<TConsRequisicaoEstoque>();
    // Has to come last, because it copies the raw pointers: a definition made after it would stand
    // in the list as null.
    CarregaLibClasses();
}

// Frees the definitions, after which pointers obtained from GetClasseConsulta must not be used.
TBibliotecaConsulta::~TBibliotecaConsulta() = default;

void TBibliotecaConsulta::CarregaLibClasses() {
    // The labels are lookup keys as well as texts, accents and punctuation included, so changing
    // one breaks callers that ask for the old spelling. The order here is the order of LibClasses
    // and differs from the order of creation.
    LibClasses = {
        {"Livro Caixa", ConsLivroCaixa.get()},
        {"Emissão N.F", ConsEmissaoNF.get()},
        {"NFS-e", ConsEmissaoNFS.get()},
        {"Pré-Venda", ConsPreVenda.get()},
        {"Pedido de Venda", ConsPedidoVenda.get()},
        {"Cupom Fiscal", ConsCupomFiscal.get()},
        {"Conhecimento de Frete", ConsConhecimentoFrete.get()},
        {"Entidades", ConsEntidades.get()},
        {"Produtos", ConsProdutos.get()},
        {"Contas à Receber", ConsContasReceber.get()},
        {"Contas à Pagar", ConsContasPagar.get()},
        {"Recebimento N.F", ConsRecebimentoNF.get()},
        {"NFC-e", ConsEmissaoNFCe.get()},
        {"CF-e", ConsEmissaoCFe.get()},
        {"Orçamento de Venda", ConsOrcamentoVenda.get()},
        {"Conta Cliente", ConsContaCliente.get()},
        {"Estoque", ConsEstoque.get()},
        {"Ficha Técnica", ConsFichaTecnica.get()},
        {"Processos", ConsFichaTecnicaProcesso.get()},
        {"Operações", ConsFichaTecnicaOperacao.get()},
        {"Ordem Produção", ConsOrdemProducao.get()},
        {"Emissão Contratos", ConsEmissaoContrato.get()},
        {"Contratos", ConsContratosKavrin.get()},
        {"PED", ConsPED.get()},
        {"Inventário", ConsInventario.get()},
        {"Pedido de Venda - Desenho", ConsPedidoVenda_Desenho.get()},
        {"Comissões", ConsComissoes.get()},
        {"Orçamento Financeiro", ConsOrcamentoFinanceiro.get()},
        {"Crédito Presumido CBS/IBS", ConsCreditoPresumidoCBSIBS.get()},
        {"CST IBS CBS", ConsCstIbsCbs.get()},
        {"Classificação Tributária", ConsCClassTrib.get()},
        {"Regra Fiscal", ConsRegraFiscal.get()},
        {"Pedido de Compra", ConsPedidoCompra.get()},
        {"Orçamento de Compra", ConsOrcamentoCompra.get()},
        {"Requisição de Estoque", ConsRequisicaoEstoque.get()},
    };
}

// Compares with case and without trimming: "NFC-e" is found, "nfc-e" and "NFC-e " give null. The
// library keeps ownership of the result.
TConsGenerico* TBibliotecaConsulta::GetClasseConsulta(const QString& subArea) const {
    for (const TListaClasses& entrada : LibClasses)
        if (entrada.SubArea == subArea)
            return entrada.Classe;
    return nullptr;
}

}  // namespace novaprox
