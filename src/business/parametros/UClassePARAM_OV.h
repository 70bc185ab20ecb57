/*
 * Declares the quote settings object and its DAO, with defaults that keep the optional features
 * switched off until a row or a caller turns them on.
 */
#pragma once

#include "business/parametros/UClasseParametro.h"
#include "core/UConst.h"
#include "platform/fiscal/FiscalOptions.h"

namespace novaprox {

/// The company's sales quote settings (table TPARAM_OV).
class TClassePARAM_OV : public TClasseParametro {
public:
    TClassePARAM_OV() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    explicit TClassePARAM_OV(int idEmpresa);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int ID_EMPRESA = 0;
    int idTipoPagto = 0;
    int idCondPagto = 0;
    int idTabPreco = 0;
    int diasValidade = 0;
    TTipoSaidaImpressao tipoImpressao = tsiGrafico;
    TTamanhoImpressao tamanhoImpressao = ttiPaginaInteira;
    QString obsFixa;
    QString arqOrcamentoVenda;
    int APOS_SALVAR = 0;
    QString rodapeImpressao;
    TLogico habilitaFaturamentoParcial = tlNao;
    TPeriodoExibicao periodoExibicao = peTodos;
    TLogico imprimirNCM = tlNao;
    TLogico controlaImpostos = tlNao;
    int idTipoOperacaoPadrao = 0;
    TLogico imprimeInfoCondPagto = tlNao;
    TLogico HAB_EDT_DESCRICAO_ITEM = tlNao;
    TLogico ATIVAR_VENDA_RAPIDA = tlNao;
};

class TDAOClassePARAM_OV : public TClassePadraoDAO {
public:
    // Here the company number is itself the row key, so the column used to load the settings also
    // identifies the row when it is stored.
    TDAOClassePARAM_OV() : TClassePadraoDAO(TClassePARAM_OV::Info(), "TPARAM_OV", "ID_EMPRESA") {}
};

}  // namespace novaprox
