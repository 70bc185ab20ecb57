/*
 * Ties the customer register rules of a company to their columns and looks them up by ID_EMPRESA.
 * The description from Info() goes to the base class when an object is built and to the DAO when
 * GetInstanceDAO makes one, so both work from the same list of fields.
 */
#include "business/parametros/UClasseParamEntidades.h"

namespace novaprox {

// Static, because the constructor passes the description to the base class before the object's own
// members exist.
const ClassInfo& TClasseParamEntidades::Info() {
    using C = TClasseParamEntidades;
    // Field name, member and column are spelled alike in every entry here. The compiler checks
    // only the member pointer: a misspelt string still builds, and a new member stays out of the
    // description until it gets its own entry.
    static const ClassInfo info =
        describe<C>("TClasseParamEntidades", &TClassePadrao::Info())
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("CTRL_VAL_DOC_UNICO", &C::CTRL_VAL_DOC_UNICO, TAtributo("CTRL_VAL_DOC_UNICO"))
            .field("LAYOUT_CADASTRO", &C::LAYOUT_CADASTRO, TAtributo("LAYOUT_CADASTRO"))
            .field("LIM_CRED_NOVA_ENTIDADE", &C::LIM_CRED_NOVA_ENTIDADE, TAtributo("LIM_CRED_NOVA_ENTIDADE"))
            .field("ID_REGIAO_OBRIGATORIO", &C::ID_REGIAO_OBRIGATORIO, TAtributo("ID_REGIAO_OBRIGATORIO"))
            .field("ID_ROTA_OBRIGATORIO", &C::ID_ROTA_OBRIGATORIO, TAtributo("ID_ROTA_OBRIGATORIO"))
            .field("ID_TABELA_PRECO_OBRIGATORIO", &C::ID_TABELA_PRECO_OBRIGATORIO,
                   TAtributo("ID_TABELA_PRECO_OBRIGATORIO"))
            .field("ID_CONDICAO_PGTO_OBRIGATORIO", &C::ID_CONDICAO_PGTO_OBRIGATORIO,
                   TAtributo("ID_CONDICAO_PGTO_OBRIGATORIO"))
            .field("ID_TIPO_PAGAMENTO_OBRIGATORIO", &C::ID_TIPO_PAGAMENTO_OBRIGATORIO,
                   TAtributo("ID_TIPO_PAGAMENTO_OBRIGATORIO"))
            .field("LIMITE_CREDITO_OBRIGATORIO", &C::LIMITE_CREDITO_OBRIGATORIO,
                   TAtributo("LIMITE_CREDITO_OBRIGATORIO"))
            .field("FORMA_TRIBUTACAO_OBRIGATORIO", &C::FORMA_TRIBUTACAO_OBRIGATORIO,
                   TAtributo("FORMA_TRIBUTACAO_OBRIGATORIO"))
            .field("ID_CLASS_PEDIDO_OBRIGATORIO", &C::ID_CLASS_PEDIDO_OBRIGATORIO,
                   TAtributo("ID_CLASS_PEDIDO_OBRIGATORIO"))
            .field("ID_CLASS_ENTIDADE_OBRIGATORIO", &C::ID_CLASS_ENTIDADE_OBRIGATORIO,
                   TAtributo("ID_CLASS_ENTIDADE_OBRIGATORIO"))
            .field("ID_CONTA_OBRIGATORIO", &C::ID_CONTA_OBRIGATORIO, TAtributo("ID_CONTA_OBRIGATORIO"))
            .field("REGRA_EDICAO_PREF_FATURAMENTO", &C::REGRA_EDICAO_PREF_FATURAMENTO,
                   TAtributo("REGRA_EDICAO_PREF_FATURAMENTO"))
            .field("DT_HR_ATUALIZACAO", &C::DT_HR_ATUALIZACAO, TAtributo("DT_HR_ATUALIZACAO"))
            .field("OPERADOR", &C::OPERADOR, TAtributo("OPERADOR"))
            .field("DIAS_INATIVIDADE", &C::DIAS_INATIVIDADE, TAtributo("DIAS_INATIVIDADE"))
            .field("VALIDAR_TELEFONE", &C::VALIDAR_TELEFONE, TAtributo("VALIDAR_TELEFONE"));
    return info;
}

// The lookup is made in the constructor body, where virtual calls already reach this class's
// overrides such as GetInstanceDAO. From the base constructor they would not.
TClasseParamEntidades::TClasseParamEntidades(int idEmpresa) : TClasseParamEntidades() {
    Localizar({idEmpresa}, {"ID_EMPRESA"});
}

// Each call makes a new DAO owned by the returned pointer; this object keeps no copy.
std::shared_ptr<TClassePadraoDAO> TClasseParamEntidades::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamEntidades>();
}

}  // namespace novaprox
