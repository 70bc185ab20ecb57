#pragma once

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

/// A classification of orders (table TCLASSIFICACAO_PEDIDO), with the commission that it pays.
class TClasseClassificacaoPedido : public TClassePadrao {
public:
    TClasseClassificacaoPedido() : TClassePadrao(Info()) {}
    explicit TClasseClassificacaoPedido(int id);
    /// The first classification of exactly that description; a blank one loads nothing.
    explicit TClasseClassificacaoPedido(const QString& descricao);
    /// The commission percentage of the classification; 0 when there is none of that id.
    static double GetPercentual(int id);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int ID = 0;
    QString DESCRICAO;
    int IDENTIFICACAO = 0;
    int ID_TIPO_OPERACAO = 0;
    int ID_HISTORICO = 0;
    int TIPO_USO = 0;
    int EXIBE_CTR_CARGA = 0;
    int UTILIZA_FLEX = 0;
    double PC_COMISSAO = 0;
    bool VISIVEL_GRAFICO = false;
};

class TDAOClasseClassificacaoPedido : public TClassePadraoDAO {
public:
    TDAOClasseClassificacaoPedido()
        : TClassePadraoDAO(TClasseClassificacaoPedido::Info(), "TCLASSIFICACAO_PEDIDO", "ID",
                           "GEN_TCLASSIFICACAO_PEDIDO") {}
};

}  // namespace novaprox
