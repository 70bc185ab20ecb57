/*
 * Binds one company's integration settings to their database columns and loads them by company
 * number. Info() builds the table of properties that links each member to a column, and both the
 * default constructor and the DAO class hand that same table to their bases. The constructor that
 * takes a company number first runs the default one, then looks up the row, and may write to the
 * database when the marketplace application is still blank. GetInstanceDAO() supplies the object
 * that knows the table name and key. A new setting therefore needs a member in the class, a line
 * in Info() and a column of the given name.
 */
#include "business/parametros/UClassePARAM_INTEGRACAO.h"

#include "core/DeploymentSettings.h"

namespace novaprox {

// Describes the class through pointers to members, so one description serves every instance and no
// object is needed to build it. That matters because the default constructor passes Info() to its
// base before the members of the object exist; the function has to stay static and must not read
// instance data. In each entry the first text is the property name and the text in TAtributo is
// the column. The two may differ: the property VudivuzizURL maps to the column VUDIVUZIZ_URL, and
// IdConsumidorFinalVudivuziz to ID_CONSUMIDOR_FINAL_VUDIVUZIZ. Renaming a member must leave the
// column text alone.
const ClassInfo& TClassePARAM_INTEGRACAO::Info() {
    using C = TClassePARAM_INTEGRACAO;
    // The local static is built on the first call and reused afterwards, and the language makes
    // that first initialisation happen once even if several threads arrive together. Later calls
    // return the same object, so its address is stable and the bases may be given a reference to
    // it. The parent named here is TClassePadrao, although the C++ base of the class is
    // TClasseParametro. WOO_ID_TABELAPRECO is the one entry marked as a foreign key; the other ID_
    // columns carry no such mark.
    static const ClassInfo info =
        describe<C>("TClassePARAM_INTEGRACAO", &TClassePadrao::Info())
            .field("ID", &C::ID, TAtributo("ID"))
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA"))
            .field("PLANSWEB_USUARIO", &C::PLANSWEB_USUARIO, TAtributo("PLANSWEB_USUARIO"))
            .field("PLANSWEB_SENHA", &C::PLANSWEB_SENHA, TAtributo("PLANSWEB_SENHA"))
            .field("PLANSWEB_URL_BASE", &C::PLANSWEB_URL_BASE, TAtributo("PLANSWEB_URL_BASE"))
            .field("PLANSWEB_TOKEN", &C::PLANSWEB_TOKEN, TAtributo("PLANSWEB_TOKEN"))
            .field("PLANSWEB_EXPIRA_EM", &C::PLANSWEB_EXPIRA_EM, TAtributo("PLANSWEB_EXPIRA_EM"))
            .field("PLANSWEB_ULTIMA_CONSULTA", &C::PLANSWEB_ULTIMA_CONSULTA, TAtributo("PLANSWEB_ULTIMA_CONSULTA"))
            .field("CHAVE_BLING", &C::CHAVE_BLING, TAtributo("CHAVE_BLING"))
            .field("CODIGO_LOJA_BLING", &C::CODIGO_LOJA_BLING, TAtributo("CODIGO_LOJA_BLING"))
            .field("ID_VENDEDOR", &C::ID_VENDEDOR, TAtributo("ID_VENDEDOR"))
            .field("ID_CLASS_PEDIDO", &C::ID_CLASS_PEDIDO, TAtributo("ID_CLASS_PEDIDO"))
            .field("ID_TIPO_OPERACAO", &C::ID_TIPO_OPERACAO, TAtributo("ID_TIPO_OPERACAO"))
            .field("DT_SINCRINZA_PEDIDO_BLING", &C::DT_SINCRINZA_PEDIDO_BLING, TAtributo("DT_SINCRINZA_PEDIDO_BLING"))
            .field("DT_SINCRINZA_PRODUTO_BLING", &C::DT_SINCRINZA_PRODUTO_BLING,
                   TAtributo("DT_SINCRINZA_PRODUTO_BLING"))
            .field("ID_TAB_PRECO", &C::ID_TAB_PRECO, TAtributo("ID_TAB_PRECO"))
            .field("VERSAO_MAGAZORD", &C::VERSAO_MAGAZORD, TAtributo("VERSAO_MAGAZORD"))
            .field("CODIGO_CATEGORIA_PADRAO", &C::CODIGO_CATEGORIA_PADRAO, TAtributo("CODIGO_CATEGORIA_PADRAO"))
            .field("CODIGO_LOJA_MAGA", &C::CODIGO_LOJA_MAGA, TAtributo("CODIGO_LOJA_MAGA"))
            .field("CODIGO_MARCA_PADRAO", &C::CODIGO_MARCA_PADRAO, TAtributo("CODIGO_MARCA_PADRAO"))
            .field("DATA_SINC_ESTOQUE_MAGA", &C::DATA_SINC_ESTOQUE_MAGA, TAtributo("DATA_SINC_ESTOQUE_MAGA"))
            .field("TIPO_SINCRONIA_MAGA", &C::TIPO_SINCRONIA_MAGA, TAtributo("TIPO_SINCRONIA_MAGA"))
            .field("TIPO_AMBINENTE", &C::TIPO_AMBINENTE, TAtributo("TIPO_AMBINENTE"))
            .field("SENHA_MAGA", &C::SENHA_MAGA, TAtributo("SENHA_MAGA"))
            .field("USUARIO_MAGA", &C::USUARIO_MAGA, TAtributo("USUARIO_MAGA"))
            .field("URL_MAGAZORD", &C::URL_MAGAZORD, TAtributo("URL_MAGAZORD"))
            .field("DERIVACAO_MAGAZORD", &C::DERIVACAO_MAGAZORD, TAtributo("DERIVACAO_MAGAZORD"))
            .field("ATIVAR_MAGAZORD", &C::ATIVAR_MAGAZORD, TAtributo("ATIVAR_MAGAZORD"))
            .field("DV_PRODUTO_PAI_MAGA", &C::DV_PRODUTO_PAI_MAGA, TAtributo("DV_PRODUTO_PAI_MAGA"))
            .field("TIPO_CODIGO_PRODUTO_MAGA", &C::TIPO_CODIGO_PRODUTO_MAGA, TAtributo("TIPO_CODIGO_PRODUTO_MAGA"))
            .field("ITEM_DERIVACAO_MAGA", &C::ITEM_DERIVACAO_MAGA, TAtributo("ITEM_DERIVACAO_MAGA"))
            .field("TIPO_SINCRONIA_PRODUTOS", &C::TIPO_SINCRONIA_PRODUTOS, TAtributo("TIPO_SINCRONIA_PRODUTOS"))
            .field("MOV_APENAS_ESTOQUE_FISICO", &C::MOV_APENAS_ESTOQUE_FISICO, TAtributo("MOV_APENAS_ESTOQUE_FISICO"))
            .field("PLANIX_USUARIO", &C::PLANIX_USUARIO, TAtributo("PLANIX_USUARIO"))
            .field("PLANIX_SENHA", &C::PLANIX_SENHA, TAtributo("PLANIX_SENHA"))
            .field("URL_PLANIX", &C::URL_PLANIX, TAtributo("URL_PLANIX"))
            .field("DT_ENVIO_MIDIA_MAGAZORD", &C::DT_ENVIO_MIDIA_MAGAZORD, TAtributo("DT_ENVIO_MIDIA_MAGAZORD"))
            .field("URL_LOJAINTEGRADA", &C::URL_LOJAINTEGRADA, TAtributo("URL_LOJAINTEGRADA"))
            .field("LOJAINTEGRADA_APIKEY", &C::LOJAINTEGRADA_APIKEY, TAtributo("LOJAINTEGRADA_APIKEY"))
            .field("LOJAINTEGRADA_APLICACAOKEY", &C::LOJAINTEGRADA_APLICACAOKEY,
                   TAtributo("LOJAINTEGRADA_APLICACAOKEY"))
            .field("IFOOD_CLIENTID", &C::IFOOD_CLIENTID, TAtributo("IFOOD_CLIENTID"))
            .field("IFOOD_MERCHANTID", &C::IFOOD_MERCHANTID, TAtributo("IFOOD_MERCHANTID"))
            .field("IFOOD_REFRESHTOKEN", &C::IFOOD_REFRESHTOKEN, TAtributo("IFOOD_REFRESHTOKEN"))
            .field("IFOOD_AUTHORIZATIONCODE", &C::IFOOD_AUTHORIZATIONCODE, TAtributo("IFOOD_AUTHORIZATIONCODE"))
            .field("IFOOD_USERCODE", &C::IFOOD_USERCODE, TAtributo("IFOOD_USERCODE"))
            .field("BLING_CLIENT_ID", &C::BLING_CLIENT_ID, TAtributo("BLING_CLIENT_ID"))
            .field("BLING_CLIENT_SECRET", &C::BLING_CLIENT_SECRET, TAtributo("BLING_CLIENT_SECRET"))
            .field("BLING_ACCESS_TOKEN", &C::BLING_ACCESS_TOKEN, TAtributo("BLING_ACCESS_TOKEN"))
            .field("BLING_REFRESH_TOKEN", &C::BLING_REFRESH_TOKEN, TAtributo("BLING_REFRESH_TOKEN"))
            .field("BLING_TOKEN_VALIDADE", &C::BLING_TOKEN_VALIDADE, TAtributo("BLING_TOKEN_VALIDADE"))
            .field("IFOOD_AUTHORIZATIONCODEVERIFIER", &C::IFOOD_AUTHORIZATIONCODEVERIFIER,
                   TAtributo("IFOOD_AUTHORIZATIONCODEVERIFIER"))
            .field("IFOOD_STATUSLOJA", &C::IFOOD_STATUSLOJA, TAtributo("IFOOD_STATUSLOJA"))
            .field("CONSULTA_PLACAS_URL", &C::CONSULTA_PLACAS_URL, TAtributo("CONSULTA_PLACAS_URL"))
            .field("APIPLACAS_URL_SALDO", &C::APIPLACAS_URL_SALDO, TAtributo("APIPLACAS_URL_SALDO"))
            .field("CONSULTA_PLACAS_DEVICETOKEN", &C::CONSULTA_PLACAS_DEVICETOKEN,
                   TAtributo("CONSULTA_PLACAS_DEVICETOKEN"))
            .field("CONSULTA_PLACAS_TOKEN", &C::CONSULTA_PLACAS_TOKEN, TAtributo("CONSULTA_PLACAS_TOKEN"))
            .field("VUDIVUZIZ_BEARER", &C::VUDIVUZIZ_BEARER, TAtributo("VUDIVUZIZ_BEARER"))
            .field("CODIGO_EMPRESA_VUDIVUZIZ", &C::CODIGO_EMPRESA_VUDIVUZIZ, TAtributo("CODIGO_EMPRESA_VUDIVUZIZ"))
            .field("VudivuzizURL", &C::VudivuzizURL, TAtributo("VUDIVUZIZ_URL"))
            .field("IdConsumidorFinalVudivuziz", &C::IdConsumidorFinalVudivuziz,
                   TAtributo("ID_CONSUMIDOR_FINAL_VUDIVUZIZ"))
            .field("APIPLACAS_URL", &C::APIPLACAS_URL, TAtributo("APIPLACAS_URL"))
            .field("APIPLACAS_TOKEN", &C::APIPLACAS_TOKEN, TAtributo("APIPLACAS_TOKEN"))
            .field("TIPO_CONSULTA_PLACA", &C::TIPO_CONSULTA_PLACA, TAtributo("TIPO_CONSULTA_PLACA"))
            .field("WOO_URL", &C::WOO_URL, TAtributo("WOO_URL"))
            .field("WOO_CONSUMERKEY", &C::WOO_CONSUMERKEY, TAtributo("WOO_CONSUMERKEY"))
            .field("WOO_CONSUMERSECRET", &C::WOO_CONSUMERSECRET, TAtributo("WOO_CONSUMERSECRET"))
            .field("WOO_ID_TABELAPRECO", &C::WOO_ID_TABELAPRECO, TAtributo("WOO_ID_TABELAPRECO", tcrChaveEstrangeira))
            .field("WOO_DT_ENVIO_PRODUTO", &C::WOO_DT_ENVIO_PRODUTO, TAtributo("WOO_DT_ENVIO_PRODUTO"))
            .field("UOOU_TOKEN", &C::UOOU_TOKEN, TAtributo("UOOU_TOKEN"))
            .field("UOOU_CHANNEL_CODE", &C::UOOU_CHANNEL_CODE, TAtributo("UOOU_CHANNEL_CODE"))
            .field("UOOU_URL_API", &C::UOOU_URL_API, TAtributo("UOOU_URL_API"))
            .field("ML_APP_ID", &C::ML_APP_ID, TAtributo("ML_APP_ID"))
            .field("ML_CLIENT_ID", &C::ML_CLIENT_ID, TAtributo("ML_CLIENT_ID"))
            .field("ML_CLIENT_SECRET", &C::ML_CLIENT_SECRET, TAtributo("ML_CLIENT_SECRET"))
            .field("ML_TG_CODE", &C::ML_TG_CODE, TAtributo("ML_TG_CODE"))
            .field("ML_REFRESH_TOKEN", &C::ML_REFRESH_TOKEN, TAtributo("ML_REFRESH_TOKEN"))
            .field("ML_DATA_TOKEN", &C::ML_DATA_TOKEN, TAtributo("ML_DATA_TOKEN"))
            .field("ML_ACCESS_TOKEN", &C::ML_ACCESS_TOKEN, TAtributo("ML_ACCESS_TOKEN"))
            .field("ML_INTEGRACAO_FISCAL", &C::ML_INTEGRACAO_FISCAL, TAtributo("ML_INTEGRACAO_FISCAL"))
            .field("ID_CHANNEL_UOOU", &C::ID_CHANNEL_UOOU, TAtributo("ID_CHANNEL_UOOU"))
            .field("DT_ULTIMO_PV_ML", &C::DT_ULTIMO_PV_ML, TAtributo("DT_ULTIMO_PV_ML"))
            .field("DT_ATUALIZACAO_ESTOQUE_ML", &C::DT_ATUALIZACAO_ESTOQUE_ML, TAtributo("DT_ATUALIZACAO_ESTOQUE_ML"))
            .field("ATIVAR_SINCRONIZA_ML", &C::ATIVAR_SINCRONIZA_ML, TAtributo("ATIVAR_SINCRONIZA_ML"))
            .field("GOOMER_ATIVO", &C::GOOMER_ATIVO, TAtributo("GOOMER_ATIVO"))
            .field("GOOMER_URL_API", &C::GOOMER_URL_API, TAtributo("GOOMER_URL_API"))
            .field("GOOMER_TOKEN", &C::GOOMER_TOKEN, TAtributo("GOOMER_TOKEN"))
            .field("GOOMER_MODO", &C::GOOMER_MODO, TAtributo("GOOMER_MODO"))
            .field("GOOMER_COD_SETOR", &C::GOOMER_COD_SETOR, TAtributo("GOOMER_COD_SETOR"))
            .field("GOOMER_INTERVALO_SEG", &C::GOOMER_INTERVALO_SEG, TAtributo("GOOMER_INTERVALO_SEG"))
            .field("GOOMER_MARCAR_IMPRESSO", &C::GOOMER_MARCAR_IMPRESSO, TAtributo("GOOMER_MARCAR_IMPRESSO"))
            .field("GOOMER_FILTRO_PRODUTO", &C::GOOMER_FILTRO_PRODUTO, TAtributo("GOOMER_FILTRO_PRODUTO"))
            .field("GOOMER_TIPO_COD_PRODUTO", &C::GOOMER_TIPO_COD_PRODUTO, TAtributo("GOOMER_TIPO_COD_PRODUTO"))
            .field("GOOMER_ID_PRODUTO_ADICIONAL", &C::GOOMER_ID_PRODUTO_ADICIONAL,
                   TAtributo("GOOMER_ID_PRODUTO_ADICIONAL"));
    return info;
}

// Delegates to the default constructor first, so the members have their declared defaults before
// the lookup runs. Because this body belongs to the class itself, a virtual call made from it,
// such as one to GetInstanceDAO(), resolves to this class and not to a class derived from it.
// Creating the object is not a pure read: it can end in a Salvar().
TClassePARAM_INTEGRACAO::TClassePARAM_INTEGRACAO(int idEmpresa) : TClassePARAM_INTEGRACAO() {
    // Values and column names are two lists matched by position, here one value for one column.
    // What the lookup reports is not examined, so a company without a row continues with the code
    // below.
    Localizar({idEmpresa}, {"ID_EMPRESA"});
    // Set after the lookup so that the object carries the requested company whatever the lookup
    // left in the member. The Salvar() below depends on it: without this line, a company that has
    // no row yet could be stored under the default 0.
    ID_EMPRESA = idEmpresa;
    // A company without a marketplace application gets the installation's, stored at once; an installation
    // without one stores nothing.
    const QString appId = deployment::MarketplaceAppId.value();
    const QString segredo = deployment::MarketplaceClientSecret.value();
    // All three conditions count. A company that has its own ML_APP_ID keeps it together with its
    // secret, and an installation with an application ID but no secret changes nothing, so half a
    // pair is not copied. The company's ML_CLIENT_SECRET is not tested: if it is filled while
    // ML_APP_ID is empty, it is replaced. Once the ID is stored, later loads skip this block, so a
    // changed installation value does not reach companies already filled.
    if (ML_APP_ID.isEmpty() && !appId.isEmpty() && !segredo.isEmpty()) {
        ML_APP_ID = appId;
        ML_CLIENT_SECRET = segredo;
        // Comes last because the company number and both halves of the pair must be in place when
        // the row is written. An exception thrown here leaves the constructor, and the caller then
        // gets no object.
        Salvar();
    }
}

// Each call creates a new DAO and hands shared ownership to the caller; this class keeps no
// reference to it. The DAO takes its columns from the same Info() as the object, which keeps the
// two in agreement.
std::shared_ptr<TClassePadraoDAO> TClassePARAM_INTEGRACAO::GetInstanceDAO() {
    return std::make_shared<TDAOClassePARAM_INTEGRACAO>();
}

}  // namespace novaprox
