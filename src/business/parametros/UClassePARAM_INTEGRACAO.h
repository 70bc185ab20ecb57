/*
 * Declares the integration settings object and the DAO that stores it. The members are public and
 * hold plain values with defaults, so a default-constructed object is usable without a database
 * and stands for a company with nothing configured. The constructor with a company number fills
 * them from the table. The names and types here must agree with the entries in Info(), which takes
 * a pointer to each member.
 */
#pragma once

#include "business/parametros/UClasseParametro.h"
#include "core/UConst.h"
#include "platform/fiscal/FiscalOptions.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// The company's integrations with sales channels and services (table TPARAM_INTEGRACAO, read by ID_EMPRESA).
class TClassePARAM_INTEGRACAO : public TClasseParametro {
public:
    // Gives the base the property table and ID_EMPRESA as the identifying column, and performs no
    // lookup itself. The base is constructed before the members below get their defaults, so it
    // cannot read them at that point.
    TClassePARAM_INTEGRACAO() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    explicit TClassePARAM_INTEGRACAO(int idEmpresa);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int ID = 0;
    int ID_EMPRESA = 0;
    QString PLANSWEB_USUARIO;
    QString PLANSWEB_SENHA;
    QString PLANSWEB_URL_BASE;
    QString PLANSWEB_TOKEN;
    // Held as text, unlike PLANSWEB_ULTIMA_CONSULTA, so it has to be parsed before it can be
    // compared with a time.
    QString PLANSWEB_EXPIRA_EM;
    DateTime PLANSWEB_ULTIMA_CONSULTA;
    QString CHAVE_BLING;
    QString CODIGO_LOJA_BLING;
    int ID_VENDEDOR = 0;
    int ID_CLASS_PEDIDO = 0;
    int ID_TIPO_OPERACAO = 0;
    DateTime DT_SINCRINZA_PEDIDO_BLING;
    DateTime DT_SINCRINZA_PRODUTO_BLING;
    int ID_TAB_PRECO = 0;
    int VERSAO_MAGAZORD = 0;
    QString CODIGO_CATEGORIA_PADRAO;
    QString CODIGO_LOJA_MAGA;
    QString CODIGO_MARCA_PADRAO;
    DateTime DATA_SINC_ESTOQUE_MAGA;
    int TIPO_SINCRONIA_MAGA = 0;
    int TIPO_AMBINENTE = 0;
    QString SENHA_MAGA;
    QString USUARIO_MAGA;
    QString URL_MAGAZORD;
    QString DERIVACAO_MAGAZORD;
    int ATIVAR_MAGAZORD = 0;
    QString DV_PRODUTO_PAI_MAGA;
    int TIPO_CODIGO_PRODUTO_MAGA = 0;
    QString ITEM_DERIVACAO_MAGA;
    int TIPO_SINCRONIA_PRODUTOS = 0;
    int MOV_APENAS_ESTOQUE_FISICO = 0;
    QString PLANIX_USUARIO;
    QString PLANIX_SENHA;
    QString URL_PLANIX;
    DateTime DT_ENVIO_MIDIA_MAGAZORD;
    QString URL_LOJAINTEGRADA;
    QString LOJAINTEGRADA_APIKEY;
    QString LOJAINTEGRADA_APLICACAOKEY;
    QString IFOOD_CLIENTID;
    QString IFOOD_MERCHANTID;
    QString IFOOD_REFRESHTOKEN;
    QString IFOOD_AUTHORIZATIONCODE;
    QString IFOOD_USERCODE;
    QString BLING_CLIENT_ID;
    QString BLING_CLIENT_SECRET;
    QString BLING_ACCESS_TOKEN;
    QString BLING_REFRESH_TOKEN;
    DateTime BLING_TOKEN_VALIDADE;
    QString IFOOD_AUTHORIZATIONCODEVERIFIER;
    int IFOOD_STATUSLOJA = 0;
    QString CONSULTA_PLACAS_URL;
    QString APIPLACAS_URL_SALDO;
    QString CONSULTA_PLACAS_DEVICETOKEN;
    QString CONSULTA_PLACAS_TOKEN;
    QString VUDIVUZIZ_BEARER;
    int CODIGO_EMPRESA_VUDIVUZIZ = 0;
    QString VudivuzizURL;
    int IdConsumidorFinalVudivuziz = 0;
    QString APIPLACAS_URL;
    QString APIPLACAS_TOKEN;
    int TIPO_CONSULTA_PLACA = 0;
    QString WOO_URL;
    QString WOO_CONSUMERKEY;
    QString WOO_CONSUMERSECRET;
    int WOO_ID_TABELAPRECO = 0;
    DateTime WOO_DT_ENVIO_PRODUTO;
    QString UOOU_TOKEN;
    QString UOOU_CHANNEL_CODE;
    QString UOOU_URL_API;
    // An empty value is what makes the constructor with a company number copy the installation's
    // application into this object and save it.
    QString ML_APP_ID;
    QString ML_CLIENT_ID;
    QString ML_CLIENT_SECRET;
    QString ML_TG_CODE;
    QString ML_REFRESH_TOKEN;
    DateTime ML_DATA_TOKEN;
    QString ML_ACCESS_TOKEN;
    // The default applies until a lookup or a caller sets another value; a new enumerator needs no
    // change in Info(), which refers only to the member.
    TML_INTEGRACAO_FISCAL ML_INTEGRACAO_FISCAL = ML_FATURADO_ML;
    QString ID_CHANNEL_UOOU;
    DateTime DT_ULTIMO_PV_ML;
    DateTime DT_ATUALIZACAO_ESTOQUE_ML;
    TLogico ATIVAR_SINCRONIZA_ML = tlNao;
    int GOOMER_ATIVO = 0;
    QString GOOMER_URL_API;
    QString GOOMER_TOKEN;
    int GOOMER_MODO = 0;
    QString GOOMER_COD_SETOR;
    int GOOMER_INTERVALO_SEG = 0;
    int GOOMER_MARCAR_IMPRESSO = 0;
    int GOOMER_FILTRO_PRODUTO = 0;
    int GOOMER_TIPO_COD_PRODUTO = 0;
    int GOOMER_ID_PRODUTO_ADICIONAL = 0;
};

class TDAOClassePARAM_INTEGRACAO : public TClassePadraoDAO {
public:
    // The row key is ID, while loading goes by ID_EMPRESA, so both columns are mapped.
    TDAOClassePARAM_INTEGRACAO() : TClassePadraoDAO(TClassePARAM_INTEGRACAO::Info(), "TPARAM_INTEGRACAO", "ID") {}
};

}  // namespace novaprox
