#include "business/parametros/UClasseParametro.h"

#include <algorithm>

#include "core/USistema.h"
#include "core/ValueRoutines.h"
#include "core/db/UDbUtil.h"
#include "platform/Exception.h"
#include "platform/dataset/Query.h"

namespace novaprox {

TClasseParametro::TClasseParametro(const ClassInfo& info, QStringList colunasLinha)
    : TClassePadrao(info), rowColumns_(std::move(colunasLinha)) {}

void TClasseParametro::Localizar(const QVariantList& valores, const QStringList& colunas) {
    foundColumns_ = colunas;
    foundValues_ = valores;
    const std::unique_ptr<Query> query = rowQuery(colunas, valores);
    if (query && query->isActive() && !query->isEmpty()) {
        GetDAO().DicionarioDados().BuscarDados(*this, *query);
        IsEmpty = false;
    }
    loadedValues_ = mappedValues(foundColumns_);
    loadedNumber_ = ownNumber();
}

QVariant TClasseParametro::ownNumber() {
    const TDadoDAO* dado = GetDAO().DicionarioDados().GetDado("ID");
    return dado ? GetPropertyValue(*dado->Propriedade) : QVariant();
}

QVariantList TClasseParametro::mappedValues(const QStringList& colunas) {
    QVariantList valores;
    for (const QString& coluna : colunas) {
        const TDadoDAO* dado = GetDAO().DicionarioDados().GetDado(coluna);
        valores << (dado ? GetPropertyValue(*dado->Propriedade) : QVariant());
    }
    return valores;
}

QString TClasseParametro::FiltroLinha(const QStringList&) const {
    return {};
}

bool TClasseParametro::linha(const QVariantList& doChamador, QStringList& colunas, QVariantList& valores) {
    const TDicionarioDadosDAO& mapa = GetDAO().DicionarioDados();
    const bool localizada = !foundColumns_.isEmpty();
    colunas = localizada ? foundColumns_ : rowColumns_;
    valores.clear();
    for (int index = 0; index < colunas.size(); ++index) {
        const TDadoDAO* dado = mapa.GetDado(colunas[index]);
        QVariant valor = dado ? GetPropertyValue(*dado->Propriedade) : QVariant();
        // An id that the caller set after the lookup names the row to write, which is inserted when the table lacks
        // it; the row that was loaded stays as it was. Otherwise the row is the lookup's, and one that was not there
        // yet is made under the id it was looked up for, never under a drawn one nor under a construction default.
        const QVariant pedido = doChamador.value(index);
        const bool mudada = localizada && dado && !TClassePadraoDAO::ChaveVazia(pedido) &&
                            !VariantsIguais(pedido, loadedValues_.value(index));
        if (localizada && !mudada) {
            const bool doLocalizado = IsEmpty || TClassePadraoDAO::ChaveVazia(valor);
            valor = foundValues_.value(index);
            if (dado && doLocalizado && !TClassePadraoDAO::ChaveVazia(valor))
                SetPropertyValue(*dado->Propriedade, valor);
        }
        if (TClassePadraoDAO::ChaveVazia(valor))
            return false;
        valores << valor;
    }
    return !colunas.isEmpty();
}

std::unique_ptr<Query> TClasseParametro::rowQuery(const QStringList& colunas, const QVariantList& valores) {
    if (!connectedDbUtil())
        return nullptr;
    QStringList condicoes;
    for (int index = 0; index < colunas.size(); ++index)
        condicoes << colunas[index] + " = :P" + QString::number(index);
    const QString filtro = FiltroLinha(colunas);
    if (!filtro.isEmpty())
        condicoes << filtro;
    std::unique_ptr<Query> query =
        GetDAO().GetQuery("SELECT * FROM " + GetDAO().NomeTabela + " WHERE " + condicoes.join(" AND "));
    if (!query)
        return nullptr;
    for (int index = 0; index < valores.size(); ++index)
        query->setParam("P" + QString::number(index), valores[index]);
    query->open();
    return query;
}

void TClasseParametro::setRowKey(const QStringList& colunas, DataSet& alvo, bool novaLinha, bool outraLinha) {
    // Some tables key their rows by a number of the row's own (ID) and are still found by the company or terminal:
    // an existing row keeps its number, and a new one draws it from the table's counter, as the family's other
    // programs do. The company and terminal ids are never drawn. A number that the object still holds from the row
    // it stood for is that row's, and never goes to another company's or terminal's row.
    const QString coluna = "ID";
    Field* campo = alvo.findField(coluna);
    if (!campo || colunas.contains(coluna))
        return;
    const TDadoDAO* dado = GetDAO().DicionarioDados().GetDado(coluna);
    const QVariant atual = dado ? GetPropertyValue(*dado->Propriedade) : campo->value();
    const bool numeroHerdado = outraLinha && dado && VariantsIguais(atual, loadedNumber_);
    if (!numeroHerdado && !TClassePadraoDAO::ChaveVazia(atual))
        return;
    QVariant valor = campo->value();
    if (novaLinha) {
        TDbUtil* util = systemDbUtil();
        const int numero = util ? util->GetGenSequencial(GetDAO().NomeTabela, coluna, false) : 0;
        if (numero <= 0)
            throw Exception("Não foi possível obter o código do registro da tabela " + GetDAO().NomeTabela + ".");
        valor = numero;
    }
    if (dado)
        SetPropertyValue(*dado->Propriedade, valor);
    else
        campo->setValue(valor);
}

DataSet* TClasseParametro::rowOf(DataSet* dataSet, const QVariantList& doChamador, QStringList& colunas,
                                 QVariantList& valores, std::unique_ptr<Query>& query) {
    if (!linha(doChamador, colunas, valores))
        return nullptr;
    if (dataSet && dataSet->isActive())
        return dataSet;
    query = rowQuery(colunas, valores);
    return query.get();
}

bool TClasseParametro::Salvar(DataSet* dataSet) {
    ClearMsgValidacao();
    Validar();
    if (!MensagensValidacao.empty()) {
        ShowMsgValidacao();
        return false;
    }
    // The ids as the caller left them, before a hook fills an empty one with the logged-in company's.
    const QVariantList doChamador = mappedValues(foundColumns_);
    BeforeSalvar();
    QStringList colunas;
    QVariantList valores;
    std::unique_ptr<Query> query;
    DataSet* alvo = rowOf(dataSet, doChamador, colunas, valores, query);
    if (!alvo)
        return false;
    const bool novaLinha = alvo->isEmpty();
    const bool outraLinha = !foundValues_.isEmpty() && !std::equal(valores.begin(), valores.end(), foundValues_.begin(),
                                                                   foundValues_.end(), VariantsIguais);
    if (novaLinha)
        alvo->append();
    else
        alvo->edit();
    try {
        setRowKey(colunas, *alvo, novaLinha, outraLinha);
        GetDAO().DicionarioDados().SalvarDados(*this, *alvo);
        // A lookup column that the class does not map still identifies the row that an insert makes.
        for (int index = 0; index < colunas.size(); ++index) {
            Field* campo = alvo->findField(colunas[index]);
            if (campo && !GetDAO().DicionarioDados().GetDado(colunas[index]))
                campo->setValue(valores[index]);
        }
        alvo->post();
    } catch (const std::exception& error) {
        if (alvo->isEditing())
            alvo->cancel();
        throw Exception(messageOf(error));
    }
    IsEmpty = false;
    // The object now stands for the row that it wrote.
    if (!foundColumns_.isEmpty()) {
        foundValues_ = valores;
        loadedValues_ = mappedValues(foundColumns_);
        loadedNumber_ = ownNumber();
    }
    AfterSalvar();
    return true;
}

bool TClasseParametro::Excluir(DataSet* dataSet) {
    QStringList colunas;
    QVariantList valores;
    std::unique_ptr<Query> query;
    // A delete takes the row that was looked up or last written, whatever id the caller has given since.
    DataSet* alvo = rowOf(dataSet, loadedValues_, colunas, valores, query);
    if (!alvo)
        return false;
    TClassePadraoDAO::deleteCurrentRow(*alvo);
    return true;
}

}  // namespace novaprox
