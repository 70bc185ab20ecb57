/*
 * Maps a line of business and its withholding flags to database columns, and supplies the DAO for
 * its table. The constructors and the DAO use the one description built here, so both work from
 * the same list of columns.
 */
#include "business/cadastros/UClasseRamoAtividade.h"

namespace novaprox {

const ClassInfo& TClasseRamoAtividade::Info() {
    using C = TClasseRamoAtividade;
    // Built on the first call and shared by all instances; TValidacaoVazio is attached to
    // Descricao alone.
    static const ClassInfo info = describe<C>("TClasseRamoAtividade", &TClassePadrao::Info())
                                      .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria))
                                      .field("Descricao", &C::Descricao, TAtributo("DESCRICAO"), TValidacaoVazio())
                                      .field("RetencaoINSS", &C::RetencaoINSS, TAtributo("RETENCAO_INSS"))
                                      .field("RetencaoPIS", &C::RetencaoPIS, TAtributo("RETENCAO_PIS"))
                                      .field("RetencaoCOFINS", &C::RetencaoCOFINS, TAtributo("RETENCAO_COFINS"))
                                      .field("RetencaoCSLL", &C::RetencaoCSLL, TAtributo("RETENCAO_CSLL"))
                                      .field("RetencaoIR", &C::RetencaoIR, TAtributo("RETENCAO_IR"));
    return info;
}

TClasseRamoAtividade::TClasseRamoAtividade(int id) : TClasseRamoAtividade() {
    // The delegated constructor has finished, so Buscar receives an object already holding its
    // defaults.
    GetDAO().Buscar(id, *this);
}

std::shared_ptr<TClassePadraoDAO> TClasseRamoAtividade::GetInstanceDAO() {
    return std::make_shared<TClasseRamoAtividadeDAO>();
}

}  // namespace novaprox
