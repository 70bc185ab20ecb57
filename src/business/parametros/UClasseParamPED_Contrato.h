#pragma once

#include "business/parametros/UClasseParametro.h"
#include "core/UConst.h"
#include "platform/fiscal/FiscalOptions.h"

namespace novaprox {

/// The company's order and contract settings (table TPARAM_PED).
class TClasseParamPED_Contrato : public TClasseParametro {
public:
    TClasseParamPED_Contrato() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    explicit TClasseParamPED_Contrato(int idEmpresa);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// The display masks of decimaisQtdade and decimaisValor.
    QString maskQtdade() const;
    QString maskValor() const;

    int ID_EMPRESA = 0;
    int idConta = 0;
    int idHistorico = 0;
    int idTipoPagto = 0;
    int idCondPagto = 0;
    int idTabPreco = 0;
    TLogico imprimeInfoCondPagto = tlNao;
    TLogico confirmaFaturamento = tlNao;
    int decimaisQtdade = 0;
    int decimaisValor = 0;
    TTipoSaidaImpressao tipoImpressao = tsiGrafico;
    TTamanhoImpressao tamanhoImpressao = ttiPaginaInteira;
    QString subSeriePadrao;
    TLogico atribuiSeqAutomatico = tlNao;
    TAposSalvarPED aposSalvar = tasPEDNada;
    TPeriodoExibicao periodoExibicao = peTodos;
    TLogico informarObsCliente = tlNao;
    TLogico agrupaProdutosImp = tlNao;
    int avancoLinhaINF = 0;
    TLogico fechamentoSimplificado = tlNao;
    QString obsFixaImp;
    TLogico habEstiloPedido = tlNao;
    TTipoCalcQtd tipoCalcQtd = tcqNormal;
    QString seriePadrao;
    TTipoLayoutContrato tipoLayoutContrato = tlcBasico;
    QString campoOrdemImp;
    QString PATH_PEDIDOS_SYNCCLOUD;
    int idLocalEstoque = 0;
    int idTipoOp = 0;
    TTipoCenarioContrato tipoCenarioContrato = tccFaturamentoTotal;
    QString MODELO_CONTRATO_RTF;
    TExportacaoContrato tipoExportacaoContrato = ecVisualizar;
    QString TEXTO_MODELO_CONTRATO_P1;
    QString TEXTO_MODELO_CONTRATO_P2;
    QString TEXTO_MODELO_CONTRATO_P3;
};

class TDAOClasseParamPED_Contrato : public TClassePadraoDAO {
public:
    TDAOClasseParamPED_Contrato() : TClassePadraoDAO(TClasseParamPED_Contrato::Info(), "TPARAM_PED", "ID_EMPRESA") {}
};

}  // namespace novaprox
