/*
 * Declares the customer register rules of a company and their DAO, which are joined by the shared
 * Info() and the key ID_EMPRESA.
 */
#pragma once

#include "business/parametros/UClasseParametro.h"
#include "core/UConst.h"
#include "platform/text/DateTime.h"

namespace novaprox {

/// The company's customer register rules (table TPARAM_ENTIDADE).
class TClasseParamEntidades : public TClasseParametro {
public:
    TClasseParamEntidades() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    explicit TClasseParamEntidades(int idEmpresa);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int ID_EMPRESA = 0;
    int CTRL_VAL_DOC_UNICO = 0;
    int LAYOUT_CADASTRO = 0;
    double LIM_CRED_NOVA_ENTIDADE = 0;
    // The members ending in _OBRIGATORIO are int, not bool or TLogico like VALIDAR_TELEFONE, so
    // they can carry more than two values. They start at 0.
    int ID_REGIAO_OBRIGATORIO = 0;
    int ID_ROTA_OBRIGATORIO = 0;
    int ID_TABELA_PRECO_OBRIGATORIO = 0;
    int ID_CONDICAO_PGTO_OBRIGATORIO = 0;
    int ID_TIPO_PAGAMENTO_OBRIGATORIO = 0;
    int LIMITE_CREDITO_OBRIGATORIO = 0;
    int FORMA_TRIBUTACAO_OBRIGATORIO = 0;
    int ID_CLASS_PEDIDO_OBRIGATORIO = 0;
    int ID_CLASS_ENTIDADE_OBRIGATORIO = 0;
    int ID_CONTA_OBRIGATORIO = 0;
    int REGRA_EDICAO_PREF_FATURAMENTO = 0;
    // This class has no BeforeSalvar of its own, as TClasseParamEmail has, so nothing declared
    // here stamps the time and the user.
    DateTime DT_HR_ATUALIZACAO;
    QString OPERADOR;
    int DIAS_INATIVIDADE = 0;
    TLogico VALIDAR_TELEFONE = tlNao;
};

class TDAOClasseParamEntidades : public TClassePadraoDAO {
public:
    TDAOClasseParamEntidades() : TClassePadraoDAO(TClasseParamEntidades::Info(), "TPARAM_ENTIDADE", "ID_EMPRESA") {}
};

}  // namespace novaprox
