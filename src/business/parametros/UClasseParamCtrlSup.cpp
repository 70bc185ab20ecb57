/*
 * Holds a company's supervisor switches and prepares the row for saving. Info() ties the members
 * to columns, and the constructor with an id looks the row up through Localizar. BeforeSalvar and
 * AfterInsercao take the company, the time and the user from the session and the clock; a time or
 * user set by the caller is lost when BeforeSalvar runs.
 */
#include "business/parametros/UClasseParamCtrlSup.h"

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "core/USistema.h"
#include "platform/os/Clock.h"

namespace novaprox {

const ClassInfo& TClasseParamCtrlSup::Info() {
    using C = TClasseParamCtrlSup;
    // Member and column names do not follow one rule, so neither can be derived from the other:
    // habCtrlSupLiberaEntidade maps to HAB_CTRL_SUP_LIBERA_CLIENTE, and habCtrlSupCancDoc to
    // HAB_CTRL_SUP_CAN_DOC.
    static const ClassInfo info =
        describe<C>("TClasseParamCtrlSup", &TClassePadrao::Info())
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("habCtrlSupAltTabPreco", &C::habCtrlSupAltTabPreco, TAtributo("HAB_CTRL_SUP_ALT_TAB_PRECO"))
            .field("habCtrlSupCancDoc", &C::habCtrlSupCancDoc, TAtributo("HAB_CTRL_SUP_CAN_DOC"))
            .field("habCtrlSupQuitaDoc", &C::habCtrlSupQuitaDoc, TAtributo("HAB_CTRL_SUP_QUITA_DOC"))
            .field("habCtrlSupReabreDoc", &C::habCtrlSupReabreDoc, TAtributo("HAB_CTRL_SUP_REABRE_DOC"))
            .field("habCtrlSupLiberaEntidade", &C::habCtrlSupLiberaEntidade, TAtributo("HAB_CTRL_SUP_LIBERA_CLIENTE"))
            .field("habCtrlSupDescontoLimite", &C::habCtrlSupDescontoLimite, TAtributo("HAB_CTRL_SUP_DESCONTO_LIMITE"))
            .field("habCtrlSupCaixa", &C::habCtrlSupCaixa, TAtributo("HAB_CTRL_SUP_CAIXA"))
            .field("habCtrlSupCancItem", &C::habCtrlSupCancItem, TAtributo("HAB_CTRL_SUP_CAN_ITEM"))
            .field("habCtrlSupDescontoItem", &C::habCtrlSupDescontoItem, TAtributo("HAB_CTRL_SUP_DESCONTO_ITEM"))
            .field("habCtrlSupDescontoDoc", &C::habCtrlSupDescontoDoc, TAtributo("HAB_CTRL_SUP_DESCONTO_DOC"))
            .field("habCtrlSupAcrescimoDoc", &C::habCtrlSupAcrescimoDoc, TAtributo("HAB_CTRL_SUP_ACRESCIMO_DOC"))
            .field("habCtrlSupFaturamento", &C::habCtrlSupFaturamento, TAtributo("HAB_CTRL_SUP_FATURAMENTO"))
            .field("habCtrlSupFinanceiro", &C::habCtrlSupFinanceiro, TAtributo("HAB_CTRL_SUP_FINANCEIRO"))
            .field("habCtrlSupCadastro", &C::habCtrlSupCadastro, TAtributo("HAB_CTRL_SUP_CADASTRO"))
            .field("habCtrlSupConsTransacoes", &C::habCtrlSupConsTransacoes, TAtributo("HAB_CTRL_SUP_CONS_TRANSACOES"))
            .field("DT_HR_ATUALIZACAO", &C::DT_HR_ATUALIZACAO, TAtributo("DT_HR_ATUALIZACAO"))
            .field("OPERADOR", &C::OPERADOR, TAtributo("OPERADOR"));
    return info;
}

TClasseParamCtrlSup::TClasseParamCtrlSup(int idEmpresa) : TClasseParamCtrlSup() {
    Localizar({idEmpresa}, {"ID_EMPRESA"});
}

std::shared_ptr<TClassePadraoDAO> TClasseParamCtrlSup::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamCtrlSup>();
}

void TClasseParamCtrlSup::BeforeSalvar() {
    // A company that is already set is kept, so a row can be saved for one other than the
    // logged-in company. Testing Sistema avoids following a null pointer; without it the id stays
    // 0.
    if (ID_EMPRESA == 0 && Sistema)
        ID_EMPRESA = Sistema->_CodigoEmpresaLogada;
    DT_HR_ATUALIZACAO = now();
    OPERADOR = loggedInUserLogin();
}

// Sets the company without testing for 0. BeforeSalvar then finds a non-zero id and leaves it, but
// replaces the time set here with its own.
void TClasseParamCtrlSup::AfterInsercao() {
    ID_EMPRESA = loggedInCompanyId();
    DT_HR_ATUALIZACAO = now();
}

}  // namespace novaprox
