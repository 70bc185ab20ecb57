#include "business/parametros/UClasseParamSAT.h"

namespace novaprox {

const ClassInfo& TClasseParamSAT::Info() {
    using C = TClasseParamSAT;
    static const ClassInfo info = describe<C>("TClasseParamSAT", &TClassePadrao::Info())
                                      .field("ID_TERMINAL", &C::ID_TERMINAL, TAtributo("ID_TERMINAL"))
                                      .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
                                      .field("MODO_SINCRONO", &C::MODO_SINCRONO, TAtributo("MODO_SINCRONO"))
                                      .field("VERSAO_DADOS_ENT", &C::VERSAO_DADOS_ENT, TAtributo("VERSAO_DADOS_ENT"))
                                      .field("SAT_MODELO", &C::SAT_MODELO, TAtributo("SAT_MODELO"))
                                      .field("NOME_DLL", &C::NOME_DLL, TAtributo("NOME_DLL"))
                                      .field("COD_ATIVACAO", &C::COD_ATIVACAO, TAtributo("COD_ATIVACAO"));
    return info;
}

TClasseParamSAT::TClasseParamSAT(int id) : TClasseParamSAT() {
    Localizar({id}, {"ID_TERMINAL"});
}

std::unique_ptr<TClasseParamSAT> TClasseParamSAT::CreatebyTerm(int idTerminal) {
    return std::make_unique<TClasseParamSAT>(idTerminal);
}

std::shared_ptr<TClassePadraoDAO> TClasseParamSAT::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamSAT>();
}

void TClasseParamSAT::AtualizarDados() {
    Localizar({ID_TERMINAL}, {"ID_TERMINAL"});
}

}  // namespace novaprox
