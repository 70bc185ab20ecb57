#pragma once

#include "business/parametros/UClasseParametro.h"
#include "core/UConst.h"
#include "platform/fiscal/FiscalEnums.h"

namespace novaprox {

/// What the point of sale issues for a customer with a company tax number.
enum TTipoFaturamentoCNPJ : int { tfcPerguntar, tfcSempreNFCe, tfcSempreNFe };

/// The point-of-sale view of the company's NFC-e row (table TPARAM_NFCE, read by ID_EMPRESA).
class TClasseParamPDV : public TClasseParametro {
public:
    TClasseParamPDV() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    explicit TClasseParamPDV(int id);
    /// Looks the row up by an ID_TERMINAL column that the class does not map.
    static std::unique_ptr<TClasseParamPDV> CreatebyTerm(int idTerminal);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Reads the company's row again.
    void AtualizarDados();

    int ID_EMPRESA = 0;
    int SERIE = 1;
    TACBrTipoAmbiente TIPO_AMBIENTE = taProducao;
    TACBrTipoEmissao TIPO_EMISSAO = teNormal;
    TLogico MONITORA_MODO_EMISSAO = tlSim;
    TLogico PERMITE_GERAR_DFE_OFFLINE_ERRO = tlNao;
    QString ID_TOKEN_HOM;
    QString TOKEN_HOM;
    QString ID_TOKEN_PROD;
    QString TOKEN_PROD;
    int ID_TIPO_OPERACAO = 0;
    int ID_HISTORICO = 0;
    int ID_HISTORICO_AVISTA = 0;
    int ID_HISTORICO_APRAZO = 0;
    int ID_CONTA = 0;
    int ID_TIPO_PAGTO = 0;
    int ID_COND_PAGTO = 0;
    int ID_CLASS_PEDIDO = 0;
    int ID_TAB_PRECO = 0;
    TLogico PERMITE_ALTERAR_PRECO_PDV = tlNao;
    qint16 LIMITE_PEND_DFE_PDV = 5;
    TTipoFaturamentoCNPJ TIPO_FATURAMENTO_CNPJ = tfcPerguntar;
    TLogico DANFE_SIMPLIFICADO_NFE = tlNao;
    TLogico USAR_DESC_LOTE_PDV = tlNao;
    TLogico PERMITE_PESO_MANUAL_PDV = tlNao;

    /// The token pair of the environment in TIPO_AMBIENTE.
    QString ID_TOKEN() const;
    QString TOKEN() const;
};

class TDAOClasseParamPDV : public TClassePadraoDAO {
public:
    TDAOClasseParamPDV() : TClassePadraoDAO(TClasseParamPDV::Info(), "TPARAM_NFCE", "ID_EMPRESA") {}
};

}  // namespace novaprox
