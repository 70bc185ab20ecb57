#pragma once

/// The family's option lists that the terminal and point-of-sale parameter tables store. They are stored as their
/// ordinals: never reorder one.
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

}  // namespace novaprox
