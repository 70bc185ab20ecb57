/*
 * Maps a country to its table and loads one by BACEN code or by name through the data-access
 * object.
 */
#include "business/cadastros/UClassePais.h"

namespace novaprox {

const ClassInfo& TClassePais::Info() {
    using C = TClassePais;
    // The BACEN code is the primary key itself, so it carries the validation that other classes
    // put on a generated id.
    static const ClassInfo info =
        describe<C>("TClassePais", &TClassePadrao::Info())
            .field("CodigoBacen", &C::CodigoBacen, TAtributo("COD_BACEN", "Código BACEN", tcrChavePrimaria),
                   TValidacaoVazio())
            .field("Nome", &C::Nome, TAtributo("NOME", "Nome"))
            .field("Sigla", &C::Sigla, TAtributo("SIGLA", "Sigla"));
    return info;
}

TClassePais::TClassePais(const QString& codigoBacen) : TClassePais() {
    if (!codigoBacen.trimmed().isEmpty())
        GetDAO().Buscar(codigoBacen, *this);
}

std::unique_ptr<TClassePais> TClassePais::CreateFromNome(const QString& nome) {
    auto pais = std::make_unique<TClassePais>();
    // The result is never null: for a blank name it is a country with CodigoBacen 0.
    if (!nome.trimmed().isEmpty())
        pais->GetDAO().Buscar(nome, *pais, "NOME");
    return pais;
}

std::shared_ptr<TClassePadraoDAO> TClassePais::GetInstanceDAO() {
    return std::make_shared<TClassePaisDAO>();
}

}  // namespace novaprox
