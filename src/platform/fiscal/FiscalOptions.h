#pragma once

/// The family's option lists that the parameter tables store. They are stored as their ordinals: never reorder one.
namespace novaprox {

enum TTipoVendaUnit : int { tvuPeso, tvuPreco, tvuMisto };
enum TTipoTotemPDV : int { ttNI, ttCatListaCompl, ttCatLista, ttCatCards, ttPDV, ttAutoPagtoCC };
enum TSituacaoTerminal : int { TermAtivo, TermInativo, TermBloqueado };
enum TTipoIntegracaoTEF : int { tiTEF_NI, tiACBrTEF_DIAL, tiACBrTEF_API, tiMultiPlusCard_DLL };
enum TTipoIntegracaoConvCard : int { tiConvCard_NI, tiConvCard_Ver1, tiConvCard_Ver2 };
enum TConvCardAmbiente : int { ccProducao, ccSandbox };
enum TOrigemFaturamento : int {
    ofNNN,
    ofDAV,
    ofPV,
    ofCC,
    ofOV,
    ofArquivoFat,
    ofCF,
    ofRefatCC,
    ofProjeto,
    ofPED,
    ofRetorno,
    ofDFe,
    ofGeral
};
enum TTipoCompImp : int { tciESCPOS, tciFortesCupom, tciFortesA4, tciFast, tciNI };
enum TModoImp : int { miResumido, miDetalhado };
enum TTipoImpressaoPagina : int {
    tipRetrato,
    tipPaisagem,
    TipSimplificado,
    tipDANFCeA4,
    TipCupomFiscalFortes,
    TipCupomFiscalEscPos,
    TipCupomFiscal,
    TipMsgEletronica,
    TipNI
};
enum TAcaoImprimirDoc : int { AcaoImprimir, AcaoPerguntar, AcaoNaoImprimir };

// The company's tables
enum TAposEnvioNF : int { taenAbrePDF, taenImp1via, taenImp2via, taenImp3via, taenSemAcao };
enum TPeriodoExibicao : int {
    peTodos,
    peDiaAtual,
    peSemanaAtual,
    peMesAtual,
    peAnoAtual,
    pe7Dias,
    pe15Dias,
    pe30Dias,
    pe60Dias,
    pe90Dias,
    pe180Dias,
    pe360Dias
};
enum TTipoSaidaImpressao : int {
    tsiGrafico,
    tsiMatricial,
    tsiGrafico2Vias,
    tsiNaoFiscal40,
    tsiNaoFiscal48,
    tsiNaoFiscalLPT,
    tsiNaoFiscal32,
    tsiNaoFiscal56,
    tsiGraficoA5,
    tsiGrafico_Tipo01,
    tsiGrafico_Tipo02,
    tsiTicket_Tipo01,
    tsiTicket_Tipo02,
    tsiNaoFiscalOS,
    tsiGraficoGRADE_Vesti,
    tsiGraficoProdResumido,
    tsiNaoFiscal60
};
enum TTamanhoImpressao : int { ttiPaginaInteira, ttiMeiaPagina, ttiPersonalisado };
enum TAposSalvarDAV : int { tasDAVNada, tasDAVVisualizaImp, tasDAVImpDireta };
enum TAposSalvarPED : int { tasPEDNada, tasPEDVisualizaImp, tasPEDImpDireta, tasPEDImpDireta2Vias };
enum TTipoBaixaEntrega : int { tbePorDocumento, tbeManual, tbePorRomaneio };
enum TTipoValBloqPedido : int {
    tvbpNenhum,
    tvbpTotal,
    tvbpTotalETabPreco,
    tvbpTotalEPrecoMinimo,
    tvbpTabPreco,
    tvbpPrecoMinimo
};
enum TModoFatPedidoCarga : int { mfpcManual, mfpcAuto };
enum TTipoCustoInventario : int { tpciCusto, tpciCustoMedio, tpciMaiorCusto };
enum TTipoConsulta : int { tpconsSimples, tpconsAvancado };
enum TManifesto_Ciencia : int { TManifesto_Nao, TManifesto_Automatico };
enum TImpRecibo : int { tirNaoEfetuaImpressao, tirUmaVia, tirDuasVias };
enum TTipoBloqueioInadimplencia : int { tbiTotal, tbiAviso, tbiSupervisor };
enum TTipoSaidaImpressBoleto : int { tsbVisualizar, tsbImpressaoDiretaUmaVia, tsbImpressaoDiretaDuasVia };
enum TDestinoTaxaPortador : int { tdtpNI, tdtpLivroCaixa, tdtpContasPagar };
enum TTipoControlePortador : int { tcpManual, tcpAutomatico, tcpNaoControla };
enum TTipoProducaoPCP : int { PCP_Prod_NI, PCP_Prod_Peca, PCP_Prod_Caixa_Volume };
enum TTipoControleProducao : int { tcpPorQtd, tcpPorOperacao, tcpPorProcesso, tcpSimplificada };
enum TTipoQuebraPCP : int { PCP_Quebra_NI, PCP_Quebra_CimaPBaixo, PCP_Quebra_BaixoPCima };
enum TMetodoPlanejamentoProducao : int { tmppNI, tmppPedidoVenda, tmppContrato };
enum TTipoCustoFichaTecnica : int { tcftCustoMedio, tcftCusto };
enum TTipoCalcQtd : int { tcqNormal, tcqPesoCaixa };
enum TTipoLayoutContrato : int { tlcBasico, tlcImovel, tlcProjeto };
enum TTipoCenarioContrato : int { tccFaturamentoTotal, tccFaturamentoMensal };
enum TExportacaoContrato : int { ecVisualizar, ecRTF, ecPDF, ecDOCX, ecODT, ecHTML };
enum TTipoEnvioMail : int { temAppNenhum, temAppExterno, temAppInternoConfiguravel, temnuvemquorbel };
enum TTipoTLS : int { tlsSemTSL, tlsImplicito, tlsRequerido, tlsExplicito };
enum TModoAuthRestServer : int { tMARS_NI, tMARS_BASIC, tMARS_JWT_Token, tMARS_ApiKey, tMARS_OAuth1, tMARS_OAuth2 };
enum TML_INTEGRACAO_FISCAL : int { ML_FATURADO_ML, ML_FATURADO_ERp, ML_FATURADO_NDF };

}  // namespace novaprox
