#include "framework/UClassePadraoDAO.h"

#include "core/Folders.h"
#include "core/Log.h"
#include "core/USistema.h"
#include "core/UserInterface.h"
#include "core/ValueRoutines.h"
#include "core/db/UDbUtil.h"
#include "framework/UClassePadrao.h"
#include "framework/UListaPadrao.h"
#include "platform/Exception.h"
#include "platform/dataset/Query.h"

namespace novaprox {
namespace {

void writeMvcLog(const QString& mensagem) {
    GravaLogArquivo(GetPastaLog() + "LOG_MVC.log", mensagem);
}

/// The text that a value gives the search: Null, the invalid value, counts as not blank.
bool isBlankText(const QVariant& valor) {
    if (isNull(valor))
        return false;
    try {
        return variantToText(valor).trimmed().isEmpty();
    } catch (const ConvertError&) {
        return false;
    }
}

/// Whether the search statement of those values and key columns has no condition and reads every row: one value, or
/// several for one column that is not fixed, whose first one is blank text.
bool lacksCondition(const QVariantList& params, const QStringList& chaves, bool keyFieldFixo) {
    if (params.size() > 1 && (keyFieldFixo || chaves.size() > 1))
        return false;
    return !params.isEmpty() && isBlankText(params.first());
}

}  // namespace

TDicionarioDadosDAO::TDicionarioDadosDAO(QString nomeClasse, QString nomeTabela, QString chavePrimaria)
    : nomeClasse_(std::move(nomeClasse)),
      nomeTabela_(std::move(nomeTabela)),
      chavePrimaria_(std::move(chavePrimaria)) {}

void TDicionarioDadosDAO::AdicionarDado(TDadoDAO dado) {
    if (dataIndex_.contains(dado.NomeCampo))
        throw Exception(QString("A coluna %1 já está mapeada na classe %2.").arg(dado.NomeCampo, nomeClasse_));
    dataIndex_.insert(dado.NomeCampo, static_cast<int>(dados_.size()));
    dados_.push_back(std::move(dado));
}

const TDadoDAO* TDicionarioDadosDAO::GetDado(const QString& nomeCampo) const {
    const auto found = dataIndex_.constFind(nomeCampo);
    return found == dataIndex_.constEnd() ? nullptr : &dados_[*found];
}

const TDadoDAO* TDicionarioDadosDAO::FindChavePrimaria() const {
    for (const TDadoDAO& dado : dados_) {
        if (dado.TipoConstraint == tcrChavePrimaria)
            return &dado;
    }
    for (const TDadoDAO& dado : dados_) {
        if (dado.NomeCampo == chavePrimaria_ || dado.NomeCampo == "ID")
            return &dado;
    }
    return nullptr;
}

const TDadoDAO& TDicionarioDadosDAO::GetChavePrimaria() const {
    if (const TDadoDAO* chave = FindChavePrimaria())
        return *chave;
    const QString mensagem =
        "Chave primária não encontrada na tabela: " + (nomeTabela_.isEmpty() ? QString("DESCONHECIDA") : nomeTabela_);
    writeMvcLog(mensagem);
    throw Exception(mensagem);
}

void TDicionarioDadosDAO::reportMissing(const QString& mensagem) const {
    writeMvcLog(mensagem);
    userInterface().showError(mensagem);
}

std::vector<Field*> TDicionarioDadosDAO::fieldsOf(const DataSet& query) const {
    std::vector<Field*> campos;
    campos.reserve(dados_.size());
    for (const TDadoDAO& dado : dados_)
        campos.push_back(query.findField(dado.NomeCampo));
    return campos;
}

void TDicionarioDadosDAO::SalvarDados(TClassePadrao& model, DataSet& query) const {
    for (const TDadoDAO& dado : dados_) {
        Field* campo = query.findField(dado.NomeCampo);
        if (!campo) {
            reportMissing("Campo não encontrado no Banco de Dados para a classe " + nomeClasse_ + ": " +
                          dado.NomeCampo);
            continue;
        }
        if (!dado.Propriedade) {
            reportMissing("Propriedade não encontrada na classe " + nomeClasse_ + ": " + dado.NomePropriedade);
            continue;
        }
        QVariant valor = model.GetPropertyValue(*dado.Propriedade);
        if (kindOf(valor) == VariantKind::Boolean)
            valor = valor.toBool() ? 1 : 0;
        const bool anulavel = dado.NomePropriedade.contains("Id") || dado.TipoConstraint == tcrChavePrimaria ||
                              dado.TipoConstraint == tcrChaveEstrangeira;
        if (anulavel && VariantVazio(valor)) {
            campo->clear();
            continue;
        }
        campo->setValue(valor);
        const bool data = campo->type() == FieldType::Date || campo->type() == FieldType::Timestamp;
        if (data && !campo->isNull() && campo->asDateTime().isEmpty())
            campo->clear();
    }
}

void TDicionarioDadosDAO::BuscarDados(TClassePadrao& model, DataSet& query, const std::vector<Field*>* campos) const {
    for (std::size_t index = 0; index < dados_.size(); ++index) {
        const TDadoDAO& dado = dados_[index];
        const Field* campo = campos ? (*campos)[index] : query.findField(dado.NomeCampo);
        if (!campo) {
            reportMissing("Campo não encontrado no Banco de Dados para a classe " + nomeClasse_ + ": " +
                          dado.NomeCampo);
            continue;
        }
        if (!dado.Propriedade) {
            reportMissing("Propriedade não encontrada na classe " + nomeClasse_ + ": " + dado.NomePropriedade);
            continue;
        }
        QVariant valor = campo->value();
        if (isNull(valor))
            continue;
        // A text blob arrives as text, a binary one as its bytes: either reaches its property unchanged.
        model.SetPropertyValue(*dado.Propriedade, valor);
    }
}

void TMapaMVC::Adicionar(std::unique_ptr<TDicionarioDadosDAO> dicionario) {
    const std::scoped_lock lock(mutex_);
    dictionaryByClass_.insert(dicionario->NomeClasse(), dicionario.get());
    dictionaries_.push_back(std::move(dicionario));
}

bool TMapaMVC::Existe(const QString& nomeClasse) const {
    const std::scoped_lock lock(mutex_);
    return dictionaryByClass_.contains(nomeClasse);
}

TDicionarioDadosDAO* TMapaMVC::GetMapa(const QString& nomeClasse) const {
    const std::scoped_lock lock(mutex_);
    return dictionaryByClass_.value(nomeClasse);
}

TDicionarioDadosDAO& TMapaMVC::Obter(const ClassInfo& classe, const QString& nomeTabela, const QString& chavePrimaria) {
    const std::scoped_lock lock(mutex_);
    if (TDicionarioDadosDAO* existente = dictionaryByClass_.value(classe.name()))
        return *existente;
    auto mapa = std::make_unique<TDicionarioDadosDAO>(classe.name(), nomeTabela, chavePrimaria);
    for (const PropertyInfo* propriedade : classe.properties()) {
        for (const TAtributo* atributo : propriedade->attributesOf<TAtributo>())
            mapa->AdicionarDado({propriedade->name, atributo->NomeCampo, atributo->TipoConstraint, propriedade});
    }
    TDicionarioDadosDAO& feito = *mapa;
    dictionaryByClass_.insert(classe.name(), mapa.get());
    dictionaries_.push_back(std::move(mapa));
    return feito;
}

int TMapaMVC::CountClasses() const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(dictionaries_.size());
}

int TMapaMVC::CountDados() const {
    const std::scoped_lock lock(mutex_);
    int count = 0;
    for (const auto& dicionario : dictionaries_)
        count += static_cast<int>(dicionario->Dados().size());
    return count;
}

TMapaMVC& RepositorioMVC() {
    static TMapaMVC repositorio;
    return repositorio;
}

TClassePadraoDAO::TClassePadraoDAO(const ClassInfo& classe, QString nomeTabela, QString chavePrimaria,
                                   QString nomeGenerator)
    : NomeTabela(std::move(nomeTabela)),
      ChavePrimaria(std::move(chavePrimaria)),
      NomeGenerator(std::move(nomeGenerator)) {
    if (classe.parent() != &TClassePadrao::Info())
        throw Exception(QString("A classe %1 não é herdada de uma TClassePadrao.").arg(classe.name()));
    NomeClasse = classe.name();
    dicionario_ = &RepositorioMVC().Obter(classe, NomeTabela, ChavePrimaria);
}

std::unique_ptr<Query> TClassePadraoDAO::openStatement(const QString& sql, const QVariantList& params) {
    std::unique_ptr<Query> query = GetQuery(sql);
    if (!query)
        return nullptr;
    for (int index = 0; index < params.size(); ++index) {
        const QString nome = "P" + QString::number(index);
        if (query->hasParam(nome))
            query->setParam(nome, params[index]);
    }
    query->open();
    return query;
}

std::unique_ptr<Query> TClassePadraoDAO::GetQueryBuscar(const QVariantList& params, const QStringList& keyFields,
                                                        bool keyFieldFixo) {
    if (!connectedDbUtil())
        return nullptr;
    QStringList chaves = keyFields;
    if (chaves.isEmpty())
        chaves << ChavePrimaria;
    else if (chaves.first().trimmed().isEmpty())
        chaves[0] = ChavePrimaria;

    QString sql = "SELECT * FROM " + NomeTabela;
    if (params.size() > 1 && keyFieldFixo) {
        QStringList marcadores;
        for (int index = 0; index < params.size(); ++index)
            marcadores << ":P" + QString::number(index);
        sql += " WHERE " + chaves.first() + " IN (" + marcadores.join(", ") + ")";
    } else if (params.size() > 1 && chaves.size() > 1) {
        if (params.size() != chaves.size())
            throw Exception(
                QString("A quantidade de Valores e KeyFields é diferente. (%1)").arg(classNameOf(typeid(*this))));
        QStringList condicoes;
        for (int index = 0; index < chaves.size(); ++index)
            condicoes << chaves[index] + " = :P" + QString::number(index);
        sql += " WHERE " + condicoes.join(" AND ");
    } else if (!lacksCondition(params, chaves, keyFieldFixo)) {
        sql += " WHERE " + chaves.first() + " = :P0";
    }
    return openStatement(sql, params.isEmpty() ? QVariantList{QVariant()} : params);
}

std::unique_ptr<Query> TClassePadraoDAO::GetQueryBuscar(const QVariantList& params, const QString& keyField) {
    return GetQueryBuscar(params, QStringList{keyField}, true);
}

std::unique_ptr<Query> TClassePadraoDAO::GetQueryBuscar(const QVariant& param, const QString& keyField) {
    return GetQueryBuscar(QVariantList{param}, QStringList{keyField}, false);
}

std::unique_ptr<Query> TClassePadraoDAO::GetQueryBuscar() {
    return GetQueryBuscar(QVariant(QString()), QString());
}

std::unique_ptr<Query> TClassePadraoDAO::keyedQuery(const QVariant& valorChave) {
    if (!connectedDbUtil())
        return nullptr;
    return openStatement("SELECT * FROM " + NomeTabela + " WHERE " + ChavePrimaria + " = :P0", {valorChave});
}

void TClassePadraoDAO::Buscar(const QVariant& valor, TClassePadrao& model, const QString& keyField, DataSet* dataSet) {
    Buscar(QVariantList{valor}, model, QStringList{keyField}, dataSet, false);
}

void TClassePadraoDAO::Buscar(const QVariantList& valores, TClassePadrao& model, const QString& keyField,
                              DataSet* dataSet) {
    Buscar(valores, model, QStringList{keyField}, dataSet, true);
}

void TClassePadraoDAO::Buscar(const QVariantList& valores, TClassePadrao& model, const QStringList& keyFields,
                              DataSet* dataSet, bool keyFieldFixo) {
    Dataset = dataSet;
    if (!connectedDbUtil())
        return;
    std::unique_ptr<Query> query;
    DataSet* origem = dataSet;
    if (!origem || !origem->isActive()) {
        // Without a condition the statement lists the whole table; one object loaded from it would be any row, and a
        // later save would write over that row. A blank key finds nothing.
        if (lacksCondition(valores, keyFieldFixo ? QStringList{keyFields.value(0)} : keyFields, keyFieldFixo))
            return;
        query = keyFieldFixo ? GetQueryBuscar(valores, keyFields.value(0)) : GetQueryBuscar(valores, keyFields, false);
        origem = query.get();
    }
    if (origem && origem->isActive() && !origem->isEmpty()) {
        dicionario_->BuscarDados(model, *origem);
        model.IsEmpty = false;
    }
}

void TClassePadraoDAO::BuscarLista(const QVariant& valor, TListaPadraoBase& lista, const QString& keyField) {
    BuscarLista(QVariantList{valor}, lista, QStringList{keyField});
}

void TClassePadraoDAO::BuscarLista(const QVariantList& valores, TListaPadraoBase& lista, const QStringList& keyFields) {
    const std::unique_ptr<Query> query =
        valores.isEmpty() ? GetQueryBuscar() : GetQueryBuscar(valores, keyFields, false);
    if (query)
        BuscarLista(*query, lista);
}

void TClassePadraoDAO::BuscarLista(Query& query, TListaPadraoBase& lista) {
    // The map reaches the members of its own class only.
    if (lista.GetClassName() != NomeClasse) {
        throw Exception(QString("A classe da lista (%1) não é compatível com a classe informada (%2).")
                            .arg(lista.GetClassName(), NomeClasse));
    }
    if (!query.isActive() || query.isEmpty())
        return;
    const std::vector<Field*> campos = dicionario_->fieldsOf(query);
    lista.BeginLoading();
    try {
        for (query.first(); !query.eof(); query.next()) {
            std::unique_ptr<TClassePadrao> item = lista.GetInstanceForLoading();
            dicionario_->BuscarDados(*item, query, &campos);
            item->IsEmpty = false;
            item->OperacaoDetalhe = opdNenhum;
            item->AfterBuscar();
            lista.Adicionar(std::move(item));
        }
    } catch (...) {
        lista.EndLoading();
        throw;
    }
    lista.EndLoading();
}

void TClassePadraoDAO::BuscarLista(TListaPadraoBase& lista) {
    BuscarLista(QVariantList(), lista, QStringList());
}

DataSet* TClassePadraoDAO::rowOf(const QVariant& valorChave, DataSet* dataSet, std::unique_ptr<Query>& query) {
    Dataset = dataSet;
    if (dataSet && dataSet->isActive())
        return dataSet;
    query = keyedQuery(valorChave);
    return query.get();
}

bool TClassePadraoDAO::Salvar(TClassePadrao& model, DataSet* dataSet) {
    const TDadoDAO& chave = dicionario_->GetChavePrimaria();
    const QVariant valorChave = model.GetPropertyValue(*chave.Propriedade);
    std::unique_ptr<Query> query;
    DataSet* alvo = rowOf(valorChave, dataSet, query);
    if (!alvo)
        return false;

    const bool gerarChave = ChaveVazia(valorChave);
    const int novaChave = gerarChave ? GetId() : 0;
    if (gerarChave && novaChave <= 0)
        return false;
    try {
        if (gerarChave) {
            model.SetPropertyValue(*chave.Propriedade, novaChave);
            alvo->append();
        } else {
            // With no row of that key, editing appends one: a preset key that the table lacks is inserted.
            alvo->edit();
        }
        dicionario_->SalvarDados(model, *alvo);
        try {
            alvo->post();
        } catch (const std::exception& error) {
            TrataExceptionPost(error, *alvo);
        }
    } catch (...) {
        // The drawn key was not stored: keeping it would make the next save overwrite whichever row gets it.
        if (gerarChave)
            model.SetPropertyValue(*chave.Propriedade, valorChave);
        if (alvo->isEditing())
            alvo->cancel();
        throw;
    }
    return true;
}

bool TClassePadraoDAO::Excluir(TClassePadrao& model, DataSet* dataSet) {
    const TDadoDAO& chave = dicionario_->GetChavePrimaria();
    const QVariant valorChave = model.GetPropertyValue(*chave.Propriedade);
    std::unique_ptr<Query> query;
    DataSet* alvo = rowOf(valorChave, dataSet, query);
    if (!alvo)
        return false;
    deleteCurrentRow(*alvo);
    return true;
}

void TClassePadraoDAO::deleteCurrentRow(DataSet& dataSet) {
    if (dataSet.isEmpty())
        return;
    try {
        dataSet.deleteRow();
    } catch (const std::exception& error) {
        throw Exception(messageOf(error));
    }
}

QString TClassePadraoDAO::GetPropertyName(const QString& nomeCampo) const {
    const TDadoDAO* dado = dicionario_->GetDado(nomeCampo);
    return dado ? dado->NomePropriedade : QString();
}

QString TClassePadraoDAO::GetPropertyChavePrimaria() const {
    const TDadoDAO* chave = dicionario_->FindChavePrimaria();
    return chave ? chave->NomePropriedade : QString();
}

int TClassePadraoDAO::GetId() {
    if (!NomeGenerator.isEmpty())
        return GetId(NomeGenerator);
    TDbUtil* util = systemDbUtil();
    return util ? util->GetGenSequencial(NomeTabela, ChavePrimaria, false) : 0;
}

int TClassePadraoDAO::GetId(const QString& generator) {
    TDbUtil* util = systemDbUtil();
    return util ? util->GetGenerator(generator) : 0;
}

int TClassePadraoDAO::GetMax() {
    return GetMax(NomeTabela);
}

int TClassePadraoDAO::GetMax(const QString& tabela) {
    TDbUtil* util = connectedDbUtil();
    if (!util)
        return 1;
    const std::unique_ptr<Query> query = util->GetQuery("SELECT MAX(ID) AS MAXID FROM " + tabela, true);
    // A statement that fails is no empty table: passing it for one would set the generator back to 1.
    if (!query)
        throw Exception("Não foi possível ler o maior ID da tabela " + tabela + ".");
    if (query->isEmpty())
        return 1;
    return query->field("MAXID").asInt() + 1;
}

void TClassePadraoDAO::ReindexaGenerator() {
    ReindexaGenerator(NomeGenerator);
}

void TClassePadraoDAO::ReindexaGenerator(const QString& generator) {
    TDbUtil* util = systemDbUtil();
    if (generator.isEmpty() || !util)
        return;
    util->ExecSQL("SET GENERATOR " + generator + " TO " + QString::number(GetMax()));
}

std::unique_ptr<Query> TClassePadraoDAO::GetQuery(const QString& sql) {
    TDbUtil* util = systemDbUtil();
    return util ? util->GetQuery(sql, false, true) : nullptr;
}

std::unique_ptr<Query> TClassePadraoDAO::GetDataSet() {
    TDbUtil* util = systemDbUtil();
    return util ? util->GetQuery() : nullptr;
}

bool TClassePadraoDAO::ValidarQuery(const QString& sql, bool mostrarMsg) {
    if (sql.isEmpty())
        return false;
    if (GetQuery(sql))
        return true;
    if (mostrarMsg)
        throw Exception("Erro ao validar a query: " + sql);
    return false;
}

bool TClassePadraoDAO::ChaveVazia(const QVariant& valor) {
    switch (kindOf(valor)) {
        case VariantKind::Null: return true;
        case VariantKind::Text: return valor.toString().isEmpty();
        case VariantKind::Integer:
        case VariantKind::Float: return variantToDouble(valor) <= 0;
        default: return false;
    }
}

bool TClassePadraoDAO::GetBoolean(const Field& campo) {
    if (campo.isInteger())
        return campo.asInt() == 1;
    if (campo.isText()) {
        const QString texto = campo.asString().toUpper();
        return texto == "SIM" || texto == "S";
    }
    return false;
}

void TClassePadraoDAO::SetValidInteger(Field& campo, int valor) {
    if (valor <= 0)
        campo.clear();
    else
        campo.setValue(valor);
}

bool TClassePadraoDAO::IsExceptionPrimaryUnique(const std::exception& error) {
    return messageOf(error).toUpper().contains("VIOLATION OF PRIMARY OR UNIQUE KEY");
}

bool TClassePadraoDAO::IsExceptionUnknownTable(const std::exception& error) {
    return messageOf(error).toUpper().contains("TABLE UNKNOWN");
}

bool TClassePadraoDAO::TrataExceptionPost(const std::exception& error, DataSet& query) {
    if (!IsExceptionPrimaryUnique(error))
        throw Exception(messageOf(error));
    try {
        ReindexaGenerator();
        query.post();
    } catch (const std::exception& retry) {
        throw Exception(messageOf(retry));
    }
    return true;
}

}  // namespace novaprox
