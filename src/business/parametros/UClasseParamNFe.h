#pragma once

#include "business/parametros/UClasseParametro.h"
#include "core/UConst.h"
#include "platform/fiscal/FiscalEnums.h"
#include "platform/fiscal/FiscalOptions.h"

namespace novaprox {

/// The company's NF-e settings (table TPARAM_NFE, keyed by the company, which the class does not map).
class TClasseParamNFe : public TClasseParametro {
public:
    /// Loads the company's row only for an id above 0.
    explicit TClasseParamNFe(int aIdEmpresa);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// The display masks of decimaisQtdade and decimaisValor.
    QString maskQtdade() const;
    QString maskValor() const;
    /// The copies that a sent NF-e prints.
    int getNumeroViasNFE() const;

    int idConta = 0;
    int idHistorico = 0;
    int idTipoPagto = 0;
    int idCondPagto = 0;
    int idTabPreco = 0;
    int idVendedorPadrao = 0;
    qint16 decimaisQtdade = 0;
    qint16 decimaisValor = 0;
    int qtdItensDanfe = 0;
    TTipoImpressaoPagina tipoImpress = tipRetrato;
    double margemSup = 0;
    QString serie;
    QString serieFP;
    int idTipoOpPadrao = 0;
    TAposEnvioNF aposEnvioNF = taenAbrePDF;
    int aposEnvioDoc = 0;
    TLogico impInfoEquipamento = tlNao;
    TLogico impEAN = tlNao;
    TLogico enviaCopiaNFTransportadora = tlNao;
    TLogico calcPesoNF = tlNao;
    TLogico preencheQtdEspBaseUnidItem = tlNao;
    TLogico calcCaixasNF = tlNao;
    TLogico impVendedorNF = tlNao;
    TLogico impEtiquetaAposEnvio = tlNao;
    QString portaImpEtiqueta;
    QString modeloImpEtiqueta;
    TACBrTipoAmbiente tipoAmbiente = taProducao;
    TACBrTipoEmissao tipoEmissao = teNormal;
    TLogico fatApenasMercadoria = tlNao;
    int tamLinhaImpNF = 0;
    QString arqImpNF;
    int nrServicosNF = 0;
    int layoutFaturaNF = 0;
    int nrColunasNF = 0;
    TLogico emiteNfManual = tlNao;
    TPeriodoExibicao periodoExibicao = peTodos;
    TLogico agruparItems = tlNao;
    int idTipoOpVenda = 0;
    TLogico habilitartagIPI = tlNao;
    TLogico ImpPalavraEntrada = tlNao;
    TLogico habilitarvendarapida = tlNao;
    TLogico ImpRomaneioNf = tlNao;
    TLogico ImpComplCobIndustrializacao = tlNao;
    TLogico parcelasApartirDataSaida = tlNao;
    int idTipoOpRetorno = 0;
    TLogico ImpNomeRazao = tlNao;
    TLogico exibirDescontoItemComplemento = tlNao;
    TLogico agruparTextoAdicionalNF = tlNao;
    qint16 imprimeValor = 0;
    TLogico EnviarCopiaEmailNFE = tlNao;
    TLogico Vlr_Desc_Atribuido_Vlr_Unit = tlNao;
    TLogico Cobrar_ST_Primeira_Parcela = tlNao;
    TLogico Imp_cuidados_produto = tlNao;
    TLogico Imp_obs_produto = tlNao;
    TLogico EnviarModoSincrono = tlNao;
    TLogico EnviaBoletoNFe = tlNao;
    QString UniMedida;
    TLogico NFE_Sem_DATA_SAIDA = tlNao;
    TLogico imprimirEnderecoEntrega = tlNao;
    TLogico ENVIA_COPIA_PDF_CONTA_CLIENTE = tlNao;
    TLogico RED_PIS_COFINS_ITENS_ICMS_ST = tlNao;
    TLogico OBRIGATORIO_TEL_CLIENTE = tlNao;
    int ID_STATUS_COLETA = 0;
    int limiteNFMes = 0;
    QString pathXmlEntrada;
    TLogico somenteVendedor = tlNao;
    TLogico ATIVAR_REFORMA_TRIBUTARIA = tlNao;
    TLogico TRANSICAO_PIS_COFINS_2027 = tlNao;
    TLogico IND_VINCULO_PAGAMENTO = tlNao;
    TLogico IND_EVENTO_VINCULO_AUTO = tlNao;
    TLogico IND_EVENTO_ECONF_AUTO = tlNao;
    TLogico IND_SPLIT_PAYMENT = tlNao;
    TLogico IND_SPLIT_EVENTO_AUTO = tlNao;
    TLogico CancelaContasPagarEntradaNFE = tlNao;
    int IdCFOPBonificacaoForaUF = 0;
    int IdCFOPBonificacaoUF = 0;
    QString CSTICMSBonificacao;
    QString CSTCOFINSBonificacao;
    QString CSTPISBonificacao;
    QString CCLAsTribBonificacao;
    QString CSTIPIBonificacao;
    int idTipoOpNFCredEncargos = 0;
    int idProdNFCredEncargos = 0;
    TLogico enviaEmailNFCredEncargos = tlNao;
    TLogico ativarNFCredEncargos = tlNao;

    /// Another name of qtdItensDanfe.
    int& nrItensNF = qtdItensDanfe;
    QString CodModeloPadrao;
    bool AdicionarItemBonificado = false;
};

class TDAOClasseParamNFe : public TClassePadraoDAO {
public:
    TDAOClasseParamNFe() : TClassePadraoDAO(TClasseParamNFe::Info(), "TPARAM_NFE", "ID_EMPRESA") {}
};

}  // namespace novaprox
