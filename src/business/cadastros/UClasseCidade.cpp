/*
 * Loads cities by id, by IBGE code, by name or by name and state, and lists them by state. Info()
 * ties the properties to table columns, and both the objects and their DAO are built on that one
 * description. The lookups create an empty city and let the DAO fill it, so their callers get an
 * object in either case and own it.
 */
#include "business/cadastros/UClasseCidade.h"

#include "platform/dataset/Query.h"

namespace novaprox {

const ClassInfo& TClasseCidade::Info() {
    using C = TClasseCidade;
    // Built at the first call and shared by every later one. CodigoIBGEUF, IsExportacao and Pais
    // are described without a column, as they are worked out from the other fields.
    static const ClassInfo info = describe<C>("TClasseCidade", &TClassePadrao::Info())
                                      .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria), TValidacaoVazio())
                                      .field("Nome", &C::Nome, TAtributo("CIDADE", "Cidade"), TValidacaoVazio())
                                      .field("UF", &C::UF, TAtributo("UF", "UF"))
                                      .field("CodigoIBGE", &C::CodigoIBGE, TAtributo("COD_IBGE", "Código IBGE"))
                                      .field("CodigoTom", &C::CodigoTom, TAtributo("CODIGO_TOM", "Código TOM"))
                                      .field("DDD", &C::DDD, TAtributo("DDD", "DDD"))
                                      .field("CodigoPais", &C::CodigoPais, TAtributo("CODIGO_PAIS", "Código País"))
                                      .getter("CodigoIBGEUF", &C::CodigoIBGEUF)
                                      .object("Pais", &C::Pais)
                                      .getter("IsExportacao", &C::IsExportacao);
    return info;
}

// The delegated constructor runs first, so the description is bound and the fields have their
// defaults before the DAO fills them.
TClasseCidade::TClasseCidade(int id) : TClasseCidade() {
    GetDAO().Buscar(id, *this);
}

std::unique_ptr<TClasseCidade> TClasseCidade::CreateFromIBGE(const QString& codigo) {
    auto cidade = std::make_unique<TClasseCidade>();
    if (!codigo.trimmed().isEmpty())
        cidade->GetDAO().Buscar(codigo, *cidade, "COD_IBGE");
    return cidade;
}

std::unique_ptr<TClasseCidade> TClasseCidade::CreateFromNome(const QString& cidade) {
    auto encontrada = std::make_unique<TClasseCidade>();
    if (!cidade.trimmed().isEmpty())
        encontrada->GetDAO().Buscar(cidade, *encontrada, "CIDADE");
    return encontrada;
}

std::unique_ptr<TClasseCidade> TClasseCidade::CreateFromNomeUF(const QString& cidade, const QString& uf) {
    auto encontrada = std::make_unique<TClasseCidade>();
    encontrada->GetDAO().Buscar(QVariantList{cidade, uf}, *encontrada, QStringList{"CIDADE", "UF"}, nullptr, false);
    return encontrada;
}

// The result is never null: when no query can be had, the list comes back empty.
std::unique_ptr<TListaPadrao<TClasseCidade>> TClasseCidade::ListarCidadeUF(const QString& uf) {
    auto lista = std::make_unique<TListaPadrao<TClasseCidade>>();
    TClasseCidadeDAO dao;
    // CONTAINING takes the text as it is: a "%" or "_" in it is no wildcard. The cast lets a text longer than the
    // column through, to find nothing, where the column's own type would refuse it.
    if (std::unique_ptr<Query> query =
            dao.GetQuery("SELECT * FROM " + dao.NomeTabela + " WHERE UF CONTAINING CAST(:P0 AS VARCHAR(255))")) {
        query->setParam("P0", uf.toUpper());
        query->open();
        dao.BuscarLista(*query, *lista);
    }
    return lista;
}

std::shared_ptr<TClassePadraoDAO> TClasseCidade::GetInstanceDAO() {
    return std::make_shared<TClasseCidadeDAO>();
}

// "3550308" gives "35" and so 35; an empty code gives 0.
int TClasseCidade::CodigoIBGEUF() const {
    bool numero = false;
    const int codigo = CodigoIBGE.left(2).toInt(&numero);
    return numero ? codigo : 0;
}

// The case is ignored but blanks are not: "ex" counts, " EX" does not.
bool TClasseCidade::IsExportacao() const {
    return UF.toUpper() == "EX";
}

// The city owns the country. A pointer from an earlier call dies when CodigoPais has changed and
// this is called again, so callers should not keep it.
TClassePais* TClasseCidade::Pais() {
    // Kept by the code that it was looked up for, so that a country that the table lacks is not sought at every read.
    if (pais_ && countryCode_ != CodigoPais)
        pais_.reset();
    if (!pais_) {
        pais_ = std::make_unique<TClassePais>(QString::number(CodigoPais));
        countryCode_ = CodigoPais;
    }
    return pais_.get();
}

}  // namespace novaprox
