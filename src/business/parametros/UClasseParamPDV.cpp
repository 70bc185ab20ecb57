#include "business/parametros/UClasseParamPDV.h"

namespace novaprox {

const ClassInfo& TClasseParamPDV::Info() {
    using C = TClasseParamPDV;
    static const ClassInfo info =
        describe<C>("TClasseParamPDV", &TClassePadrao::Info())
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("SERIE", &C::SERIE, TAtributo("SERIE"))
            .field("TIPO_AMBIENTE", &C::TIPO_AMBIENTE, TAtributo("TIPO_AMBIENTE"))
            .field("TIPO_EMISSAO", &C::TIPO_EMISSAO, TAtributo("TIPO_EMISSAO"))
            .field("MONITORA_MODO_EMISSAO", &C::MONITORA_MODO_EMISSAO, TAtributo("MONITORA_MODO_EMISSAO"))
            .field("PERMITE_GERAR_DFE_OFFLINE_ERRO", &C::PERMITE_GERAR_DFE_OFFLINE_ERRO,
                   TAtributo("PERMITE_GERAR_DFE_OFFLINE_ERRO"))
            .field("ID_TOKEN_HOM", &C::ID_TOKEN_HOM, TAtributo("ID_TOKEN_HOM"))
            .field("TOKEN_HOM", &C::TOKEN_HOM, TAtributo("TOKEN_HOM"))
            .field("ID_TOKEN_PROD", &C::ID_TOKEN_PROD, TAtributo("ID_TOKEN_PROD"))
            .field("TOKEN_PROD", &C::TOKEN_PROD, TAtributo("TOKEN_PROD"))
            .field("ID_TIPO_OPERACAO", &C::ID_TIPO_OPERACAO, TAtributo("ID_TIPO_OPERACAO"))
            .field("ID_HISTORICO", &C::ID_HISTORICO, TAtributo("ID_HISTORICO"))
            .field("ID_HISTORICO_AVISTA", &C::ID_HISTORICO_AVISTA, TAtributo("ID_HISTORICO_AVISTA"))
            .field("ID_HISTORICO_APRAZO", &C::ID_HISTORICO_APRAZO, TAtributo("ID_HISTORICO_APRAZO"))
            .field("ID_CONTA", &C::ID_CONTA, TAtributo("ID_CONTA"))
            .field("ID_TIPO_PAGTO", &C::ID_TIPO_PAGTO, TAtributo("ID_TIPO_PAGTO"))
            .field("ID_COND_PAGTO", &C::ID_COND_PAGTO, TAtributo("ID_COND_PAGTO"))
            .field("ID_CLASS_PEDIDO", &C::ID_CLASS_PEDIDO, TAtributo("ID_CLASS_PEDIDO"))
            .field("ID_TAB_PRECO", &C::ID_TAB_PRECO, TAtributo("ID_TAB_PRECO"))
            .field("PERMITE_ALTERAR_PRECO_PDV", &C::PERMITE_ALTERAR_PRECO_PDV, TAtributo("PERMITE_ALTERAR_PRECO_PDV"))
            .field("LIMITE_PEND_DFE_PDV", &C::LIMITE_PEND_DFE_PDV, TAtributo("LIMITE_PEND_DFE_PDV"))
            .field("TIPO_FATURAMENTO_CNPJ", &C::TIPO_FATURAMENTO_CNPJ, TAtributo("TIPO_FATURAMENTO_CNPJ"))
            .field("DANFE_SIMPLIFICADO_NFE", &C::DANFE_SIMPLIFICADO_NFE, TAtributo("DANFE_SIMPLIFICADO_NFE"))
            .field("USAR_DESC_LOTE_PDV", &C::USAR_DESC_LOTE_PDV, TAtributo("USAR_DESC_LOTE_PDV"))
            .field("PERMITE_PESO_MANUAL_PDV", &C::PERMITE_PESO_MANUAL_PDV, TAtributo("PERMITE_PESO_MANUAL_PDV"))
            .getter("ID_TOKEN", &C::ID_TOKEN)
            .getter("TOKEN", &C::TOKEN);
    return info;
}

TClasseParamPDV::TClasseParamPDV(int id) : TClasseParamPDV() {
    Localizar({id}, {"ID_EMPRESA"});
}

std::unique_ptr<TClasseParamPDV> TClasseParamPDV::CreatebyTerm(int idTerminal) {
    auto param = std::make_unique<TClasseParamPDV>();
    param->Localizar({idTerminal}, {"ID_TERMINAL"});
    return param;
}

std::shared_ptr<TClassePadraoDAO> TClasseParamPDV::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamPDV>();
}

void TClasseParamPDV::AtualizarDados() {
    Localizar({ID_EMPRESA}, {"ID_EMPRESA"});
}

QString TClasseParamPDV::ID_TOKEN() const {
    return TIPO_AMBIENTE == taProducao ? ID_TOKEN_PROD : ID_TOKEN_HOM;
}

QString TClasseParamPDV::TOKEN() const {
    return TIPO_AMBIENTE == taProducao ? TOKEN_PROD : TOKEN_HOM;
}

}  // namespace novaprox
