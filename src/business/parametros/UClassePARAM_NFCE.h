/*
 * Declares the NFC-e settings object and its DAO. The defaults describe a company that has not
 * configured anything yet: test environment, normal issue, series 1. A lookup by company replaces
 * the mapped members, while the last few members exist only in memory and the masks are calculated
 * on request.
 */
#pragma once

#include "business/parametros/UClasseParametro.h"
#include "core/UConst.h"
#include "platform/fiscal/FiscalEnums.h"
#include "platform/fiscal/FiscalOptions.h"

namespace novaprox {

/// The company's NFC-e settings (table TPARAM_NFCE, read by ID_EMPRESA; its key ID is not mapped).
class TClassePARAM_NFCE : public TClasseParametro {
public:
    // Does not look anything up, and leaves TipoEmissaoOriginal at its default; only the
    // constructor with a company number copies the loaded kind into it.
    TClassePARAM_NFCE() : TClasseParametro(Info(), {"ID_EMPRESA"}) {}
    explicit TClassePARAM_NFCE(int idEmpresa);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int ID_EMPRESA = 0;
    int idTipoOp = 0;
    int MODELO = 0;
    int Serie = 1;
    // Starts in the test environment, so an object that was never loaded does not point to
    // production.
    TACBrTipoAmbiente TipoAmbiente = taHomologacao;
    TACBrTipoEmissao tipoEmissao = teNormal;
    QString Token;
    QString IdToken;
    int TIPO_IMPRESSAO = 0;
    QString PORTA;
    int MODO_SINCRONO = 0;
    double MARGEM_ESQUERDA = 0;
    int COLUNAS = 0;
    double MARGEM_DIREITA = 0;
    int ID_HISTORICO = 0;
    int idHIstoricoAV = 0;
    int IdHistoricoAP = 0;
    int IdConta = 0;
    int IdTipoPagto = 0;
    int IdCondPagto = 0;
    int IdClassPedido = 0;
    int HABILITAR_VENDA_RAPIDA = 0;
    int IdTabPreco = 0;
    int IMPRIMEDESCACRESCITEM = 0;
    int TIPO_DANFE = 0;
    int TIPO_COMPONENTE = 0;
    int PAG_CODIGO = 0;
    int ESPACOS_LINHAS = 0;
    int LINHAS_PULAR = 0;
    QString TOKEN_HOM;
    QString ID_TOKEN_HOM;
    QString TOKEN_PROD;
    QString ID_TOKEN_PROD;
    int Capacidade_comandas = 0;
    int Usa_comandas = 0;
    TLogico AUTO_INICIAR_VENDA_ADD_PRODUTO = tlNao;
    int MANTER_DADOS_ULTIMA_VENDA = 0;
    int APOS_ENVIO = 0;
    int APOS_ENVIO_DOC = 0;
    int CENARIO_IMP_POS_FECHAMENTO = 0;
    int MONITORA_MODO_EMISSAO = 0;
    TLogico InformarVendedor = tlNao;
    // Feeds maskQtdade(), as decimaisValor feeds maskValor().
    int decimaisQtdade = 3;
    int decimaisValor = 2;
    TAcaoImprimirDoc ImprimirDanfe = AcaoImprimir;
    TLogico USAR_DESC_LOTE_PDV = tlNao;
    TLogico PERMITE_PESO_MANUAL_PDV = tlNao;

    /// The issue kind as the row held it when it was looked up.
    TACBrTipoEmissao TipoEmissaoOriginal = teNormal;
    // Has no column, so a lookup does not supply it. 65 is the fiscal model number of the NFC-e.
    QString CodModeloPadrao = "65";
    QString descNatOp = "VENDA DE MERCADORIAS";

    /// The display masks of decimaisQtdade and decimaisValor.
    QString maskQtdade() const;
    QString maskValor() const;
};

class TDAOClassePARAM_NFCE : public TClassePadraoDAO {
public:
    TDAOClassePARAM_NFCE() : TClassePadraoDAO(TClassePARAM_NFCE::Info(), "TPARAM_NFCE", "ID") {}
};

}  // namespace novaprox
