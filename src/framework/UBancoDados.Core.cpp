/*
 * Turns table descriptions held in memory into SQL, open queries and an editing dataset. A table
 * collects TCampo objects; montaConsulta walks them in order to write the consult, openConsulta
 * binds and opens it, and AplicaPropriedadesCampos then puts labels, masks and visibility on the
 * resulting fields. GetQryCad builds the one-record editing set, whose events call back into the
 * table. Foreign keys and the connection are both reached through BD, so that pointer has to be
 * set before the queries are asked for.
 */
#include "framework/UBancoDados.Core.h"

#include "core/db/DataSetSetup.h"
#include "core/db/UDbUtil.h"
#include "framework/UBancoDados.h"
#include "platform/Exception.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/text/Strings.h"

namespace novaprox {
namespace {

// Firebird refuses longer names, aliases included.
constexpr int kMaxIdentifier = 31;

// Shared bounds check of the accessors by position: a negative or too large index raises an
// Exception instead of reading outside the vector.
template <typename T>
T& at(const std::vector<std::unique_ptr<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw Exception(QString("List index out of bounds (%1)").arg(index));
    return *list[static_cast<size_t>(index)];
}

/// Gives the joined columns whose aliases were too long to send their full names again.
class ConsultQuery : public Query {
public:
    // Keyed by the alias as sent, in upper case, because fetch looks names up in upper case.
    QHash<QString, QString> fullNames;

protected:
    // Renames the columns in the fetched result itself, so that a column sent as F$1 carries its
    // "table$column" name again when AplicaPropriedadesCampos splits it at the dollar sign.
    std::optional<ResultSet> fetch() override {
        std::optional<ResultSet> result = Query::fetch();
        if (result)
            for (Column& column : result->columns)
                if (const auto name = fullNames.constFind(column.name.toUpper()); name != fullNames.cend())
                    column.name = *name;
        return result;
    }
};

}  // namespace

// TCase

void TCase::AdicionaCondicao(std::unique_ptr<TCondicaoCase> condicao) {
    Condicoes.push_back(std::move(condicao));
}

void TCase::AdicionaCondicao(const QString& valor, const QString& resultado) {
    AdicionaCondicao(std::make_unique<TCondicaoCase>(valor, resultado));
}

TCondicaoCase& TCase::GetCondicao(int indice) const {
    return at(Condicoes, indice);
}

TCondicaoCase* TCase::GetCondicao(const QString& valor) const {
    // Searched from the end, so the later of two equal codes wins.
    for (auto it = Condicoes.rbegin(); it != Condicoes.rend(); ++it)
        if ((*it)->Valor == valor)
            return it->get();
    return nullptr;
}

// TCampo

std::unique_ptr<TCampo> TCampo::CreateSimples(const QString& nome, const QString& displayLabel, const QString& mascara,
                                              bool visivelConsulta) {
    auto campo = std::make_unique<TCampo>();
    campo->Nome = nome;
    campo->DisplayLabel = displayLabel;
    campo->Mascara = mascara;
    campo->VisivelConsulta = visivelConsulta;
    // Each field gets an empty case list, so codes can be added without a null check;
    // montaConsulta treats an empty list as no coding at all.
    campo->CaseConsulta = std::make_unique<TCase>();
    return campo;
}

std::unique_ptr<TCampo> TCampo::CreateCompleto(const QString& nome, const QString& displayLabel, TTipoDadoSQL tipoDado,
                                               int tamanho, const QString& mascara, bool visivelConsulta,
                                               bool visivelCadastro, bool chavePrimaria) {
    auto campo = CreateSimples(nome, displayLabel, mascara, visivelConsulta);
    campo->TipoDado = tipoDado;
    campo->Tamanho = tamanho;
    campo->VisivelCadastro = visivelCadastro;
    campo->ChavePrimaria = chavePrimaria;
    // A key starts read-only; a caller that lets the user write it has to reset this afterwards.
    campo->ApenasVisualizacao = chavePrimaria;
    return campo;
}

// The case list and foreign key that the target already has are left as they are.
void TCampo::Assign(const TCampo& source) {
    Nome = source.Nome;
    DisplayLabel = source.DisplayLabel;
    DisplayLabelFK = source.DisplayLabelFK;
    Mascara = source.Mascara;
    VisivelConsulta = source.VisivelConsulta;
    VisivelCadastro = source.VisivelCadastro;
    TipoDado = source.TipoDado;
    Tamanho = source.Tamanho;
    ChavePrimaria = source.ChavePrimaria;
    ValorDefault = source.ValorDefault;
    ApenasVisualizacao = source.ApenasVisualizacao;
}

// TTabelaGenerica

TTabelaGenerica::TTabelaGenerica() = default;
TTabelaGenerica::~TTabelaGenerica() = default;

// Takes ownership. The order of adding becomes the column order of the consult, and references to
// a field stay valid as the vector grows, since just the pointers move.
void TTabelaGenerica::AdicionaCampo(std::unique_ptr<TCampo> campo) {
    campos_.push_back(std::move(campo));
}

void TTabelaGenerica::AdicionaCampo(const QString& nome, const QString& displayLabel, const QString& mascara) {
    AdicionaCampo(TCampo::CreateSimples(nome, displayLabel, mascara, true));
}

// Being a copy, the result field does not follow later changes to the original.
void TTabelaGenerica::AdicionaCampoPadraoResult(const TCampo& campo) {
    auto copia = std::make_unique<TCampo>();
    copia->Assign(campo);
    CamposPadraoResult.push_back(std::move(copia));
}

TCampo& TTabelaGenerica::GetCampo(int indice) const {
    return at(campos_, indice);
}

TCampo& TTabelaGenerica::GetCampoPadraoResult(int indice) const {
    return at(CamposPadraoResult, indice);
}

TCampo* TTabelaGenerica::GetCampo(const QString& nome) const {
    for (auto it = campos_.rbegin(); it != campos_.rend(); ++it)
        if ((*it)->Nome == nome)
            return it->get();
    return nullptr;
}

TCampo* TTabelaGenerica::GetChavePrimaria() const {
    for (auto it = campos_.rbegin(); it != campos_.rend(); ++it)
        if ((*it)->ChavePrimaria)
            return it->get();
    return nullptr;
}

void TTabelaGenerica::SetValorDefaultCampo(const QString& nome, const QVariant& valor) {
    TCampo* campo = GetCampo(nome);
    if (!campo)
        throw Exception(QString("A tabela %1 não tem o campo %2.").arg(Nome, nome));
    campo->ValorDefault = valor;
}

// Each field becomes one line: a CASE if it has codes, else the columns of the referenced table if
// BD knows it, else the plain column. For TMODELO, ID_MARCA gives "TMARCA.ID AS TMARCA$ID, ..."
// and the join "LEFT JOIN TMARCA ON (TMARCA.ID = TMODELO.ID_MARCA)"; ID_MARCA itself is not
// selected. A foreign key to an unknown table falls back to its plain column.
TTabelaGenerica::Consulta TTabelaGenerica::montaConsulta() const {
    Consulta consulta;
    QStringList joins;
    consulta.lines << "SELECT ";
    for (size_t i = 0; i < campos_.size(); ++i) {
        const TCampo& campo = *campos_[i];
        const TChaveEstrangeira* fk = campo.ChaveEstrangeira.get();
        const TTabelaGenerica* referenced = fk && BD ? BD->GetTabela(fk->Tabela) : nullptr;
        QString line;
        if (campo.CaseConsulta && campo.CaseConsulta->CondicoesCount() > 0) {
            // The text "Não" is thus sent as "NãO", its accented letter unchanged.
            line = "CASE " + campo.Nome + ' ';
            // Only a to z are raised: so the statements have always spelled the texts of coded columns.
            for (const auto& condicao : campo.CaseConsulta->Condicoes)
                line +=
                    "WHEN " + asciiUpper(condicao->Valor) + " THEN " + asciiUpper(quoted(condicao->Resultado)) + ' ';
            line += "END AS " + campo.Nome;
        } else if (referenced) {
            // The join alias qualifies the column in SQL, but the output name is built from the
            // real table name, by which AplicaPropriedadesCampos looks the table up.
            const QString prefix = fk->Apelido.isEmpty() ? referenced->Nome : fk->Apelido;
            QStringList columns;
            for (const auto& column : referenced->campos_) {
                const QString fullName = referenced->Nome + '$' + column->Nome;
                QString alias = fullName;
                if (alias.size() > kMaxIdentifier) {
                    // Numbered over the whole statement, so shortened names from different joins
                    // cannot collide: F$1, F$2 and so on.
                    alias = QString("F$%1").arg(consulta.fullNames.size() + 1);
                    consulta.fullNames.insert(alias, fullName);
                }
                columns << prefix + '.' + column->Nome + " AS " + alias;
            }
            line = columns.join(", ") + ' ';
            // A left join keeps rows whose reference is null or has no match. The joins are
            // collected apart because they must follow the FROM line.
            joins << "LEFT JOIN " + referenced->Nome +
                         (fk->Apelido.isEmpty() ? " ON (" + referenced->Nome
                                                : " AS " + fk->Apelido + " ON (" + fk->Apelido) +
                         '.' + fk->Campo + " = " + Nome + '.' + campo.Nome + ')';
        } else {
            line = Nome + '.' + campo.Nome;
        }
        line += i + 1 < campos_.size() ? ", " : " ";
        consulta.lines << line;
    }
    consulta.lines << "FROM " + Nome;
    consulta.lines << joins;
    return consulta;
}

QStringList TTabelaGenerica::MontaSQLConsulta() const {
    return montaConsulta().lines;
}

// A missing catalogue, a missing DBUtil and a refused SetQuery all end in the same exception, so
// callers go on only with a bound query.
void TTabelaGenerica::bindQuery(Query& query) const {
    TDbUtil* util = BD ? BD->DBUtil : nullptr;
    if (!util || !util->SetQuery(query))
        throw Exception(QString("Sem conexão válida com o banco de dados para consultar a tabela %1.").arg(Nome));
}

std::unique_ptr<Query> TTabelaGenerica::openConsulta(const QString& name) const {
    const Consulta consulta = montaConsulta();
    auto query = std::make_unique<ConsultQuery>();
    bindQuery(*query);
    query->name = name;
    // Has to be in place before open(), since fetch reads it to restore the names.
    query->fullNames = consulta.fullNames;
    query->setSql(consulta.lines.join('\n'));
    query->open();
    // The labels can be given only now, when the opened query has its fields.
    AplicaPropriedadesCampos(*query);
    return query;
}

std::unique_ptr<Query> TTabelaGenerica::GetQryCons() const {
    return openConsulta("DSTCons" + Nome);
}

std::unique_ptr<Query> TTabelaGenerica::GetQryLkp() const {
    return openConsulta({});
}

std::unique_ptr<Query> TTabelaGenerica::GetQryRel(const QString& sql) const {
    auto query = std::make_unique<Query>();
    bindQuery(*query);
    query->setSql(sql);
    query->open();
    return query;
}

std::unique_ptr<ClientDataSet> TTabelaGenerica::GetQryCad() const {
    const TCampo* chave = GetChavePrimaria();
    if (!chave)
        throw Exception(QString("A tabela %1 não tem chave primária.").arg(Nome));
    auto query = std::make_unique<Query>();
    bindQuery(*query);
    query->name = "DSTCad" + Nome;
    // The caller supplies PE_ID before opening the set.
    query->setSql("SELECT * FROM " + Nome + " WHERE " + chave->Nome + " = :PE_ID");

    auto dataSet = std::make_unique<ClientDataSet>();
    dataSet->name = "CDSCad" + Nome;
    // The provider takes the query over; the local pointer is empty from here on.
    dataSet->provider = Provider{"DSPCad" + Nome, std::move(query)};
    dataSet->onReconcileError = [](ClientDataSet& cds, ReconcileError& error, UpdateKind kind,
                                   ReconcileAction& action) { TDbUtil::GetReconcileError(cds, error, kind, action); };
    // The table is asked at the moment a record is made, so a default changed after this call
    // still reaches later records.
    dataSet->onNewRecord = [this](DataSet& cds) { GenericNewRecord(cds); };
    // The fields of a set without fields of its own only come with its opening: they get the dictionary's and the
    // table's labels then, the table's last.
    const auto configure = [this](DataSet& cds) {
        ConfiguraDataSet(cds, true);
        AplicaPropriedadesCampos(cds);
    };
    // Run once on the closed set and again after each opening. This callback also holds the
    // table's address.
    configure(*dataSet);
    dataSet->afterOpen = configure;
    return dataSet;
}

void TTabelaGenerica::AplicaPropriedadesCampos(DataSet& dataSet) const {
    for (const auto& field : dataSet.fields()) {
        const QString& name = field->name();
        const TCampo* campo = nullptr;
        QString label;
        // "TMARCA$DESCRICAO" splits into table "TMARCA" and column "DESCRICAO", and takes that
        // column's DisplayLabelFK. A field whose table or column is not found keeps its present
        // label, mask and visibility.
        if (const qsizetype dollar = name.indexOf('$'); dollar >= 0) {
            const TTabelaGenerica* tabela = BD ? BD->GetTabela(name.left(dollar)) : nullptr;
            campo = tabela ? tabela->GetCampo(name.mid(dollar + 1)) : nullptr;
            if (campo)
                label = campo->DisplayLabelFK;
        } else {
            campo = GetCampo(name);
            if (campo)
                label = campo->DisplayLabel;
        }
        if (!campo)
            continue;
        field->label = label;
        field->editMask = campo->Mascara;
        field->visible = campo->VisivelConsulta;
    }
}

// A table without checks of its own accepts each record.
std::optional<QStringList> TTabelaGenerica::ValidaCadastro(ClientDataSet&) const {
    return std::nullopt;
}

void TTabelaGenerica::ValidacaoPadraoDifNull(QStringList& sl, const DataSet& dataset, const TCampo& campo) const {
    const Field* field = dataset.findField(campo.Nome);
    if (!field)
        return;
    // Fields of other types, such as amounts and dates, add no message, and neither does a column
    // absent from the dataset. Text is not trimmed, so a single space counts as filled.
    if ((field->isText() && field->asString().isEmpty()) || (field->isInteger() && field->asInt() == 0))
        sl << "Informe o valor do campo " + campo.DisplayLabel + ".";
}

void TTabelaGenerica::GenericNewRecord(DataSet& dataset) const {
    const TCampo* chave = GetChavePrimaria();
    // Keys of another name, such as COD_MODELO, get no number here.
    if (chave && chave->Nome == "ID") {
        int id = 0;
        // Whatever goes wrong while numbering, the record is still made, with key 0. Without a database to ask, the
        // highest key would read as 0 and the record would take 1.
        try {
            TDbUtil* util = BD ? BD->DBUtil : nullptr;
            if (util && util->ConexaoValida())
                id = Generator.isEmpty() ? util->GetID(Nome, "ID") : util->GetGenerator(Generator);
        } catch (const std::exception&) {
            id = 0;
        }
        if (Field* field = dataset.findField(chave->Nome))
            field->setValue(id);
    }
    // Written after the key, so a default set on the key column replaces the number. A default of
    // 0 is a valid QVariant and is written; only an unset one is skipped.
    for (const auto& campo : campos_)
        if (campo->ValorDefault.isValid())
            if (Field* field = dataset.findField(campo->Nome))
                field->setValue(campo->ValorDefault);
}

}  // namespace novaprox
