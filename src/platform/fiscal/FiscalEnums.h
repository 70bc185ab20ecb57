#pragma once

/// The option lists of the fiscal components that the database stores. It stores their ordinals: never reorder one.
namespace novaprox {

// Scale
enum TACBrBALModelo : int {
    balNenhum,
    balFilizola,
    balToledo,
    balToledo2090,
    balToledo2180,
    balUrano,
    balLucasTec,
    balMagna,
    balDigitron,
    balMagellan,
    balUranoPOP,
    balLider,
    balRinnert,
    balMuller,
    balSaturno,
    balAFTS,
    balGenerica,
    balLibratek,
    balMicheletti,
    balAlfa,
    balToledo9091_8530_8540,
    balWeightechWT1000,
    balMarelCG62XL,
    balWeightechWT3000_ABS,
    balToledo2090N,
    balToledoBCS21,
    balPrecision,
    balDigitron_UL,
    balLibratekWT3000IR,
    balToledoTi420,
    balWeightechWT27R_ETH,
    balCapital,
    balMarte,
    balLenkeLK2500,
    balWeighTRUTest,
    balUranoUDC,
    balSiciliano,
    balTrentin,
    balWeightechWT3000IR_ABS,
    balRamuza,
    balI9ID12B
};

// Serial port
enum TACBrHandShake : int { hsNenhum, hsXON_XOFF, hsRTS_CTS, hsDTR_DSR };
enum TACBrSerialParity : int { pNone, pOdd, pEven, pMark, pSpace };
enum TACBrSerialStop : int { s1, s1eMeio, s2 };

// POS printer
enum TACBrPosPrinterModelo : int {
    ppTexto,
    ppEscPosEpson,
    ppEscBematech,
    ppEscDaruma,
    ppEscVox,
    ppEscDiebold,
    ppEscEpsonP2,
    ppCustomPos,
    ppEscPosStar,
    ppEscZJiang,
    ppEscGPrinter,
    ppEscDatecs,
    ppEscSunmi,
    ppExterno
};
enum TACBrPosPaginaCodigo : int { pcNone, pc437, pc850, pc852, pc860, pcUTF8, pc1252 };
enum TACBrTipoImpressao : int {
    tiSemGeracao,
    tiRetrato,
    tiPaisagem,
    tiSimplificado,
    tiNFCe,
    tiMsgEletronica,
    tiSimplificadoTipo2
};

// SAT
enum TACBrSATModelo : int { satNenhum, satDinamico_cdecl, satDinamico_stdcall, mfe_Integrador_XML };

// TEF
enum TACBrTEFDTipo : int {
    gpNenhum,
    gpTefDial,
    gpTefDisc,
    gpHiperTef,
    gpCliSiTef,
    gpTefGpu,
    gpVeSPague,
    gpBanese,
    gpTefAuttar,
    gpGoodCard,
    gpFoxWin,
    gpCliDTEF,
    gpPetrocard,
    gpCrediShop,
    gpTicketCar,
    gpConvCard,
    gpCappta,
    gpPayGo,
    gpPayGoWeb,
    gpCliSiTefModular,
    gpTefDirecao,
    gpTefDialScopeGetcard,
    gpTefElgin
};
enum TACBrTEFAPITipo : int {
    tefApiNenhum,
    tefApiPayGoWeb,
    tefApiCliSiTEF,
    tefApiElgin,
    tefStoneAutoTEF,
    tefAditumAPI,
    tefScopeAPI,
    tefDestaxaAPI,
    tefTPag,
    tefEquals,
    tefDirectPin,
    tefTXT,
    tefAuttar
};
enum TACBrTEFTratamentoTransacaoInicializacao : int {
    tefopiNenhum,
    tefopiProcessarPendentes,
    tefopiCancelarOuEstornar
};
enum TACBrTEFTratamentoTransacaoPendente : int { tefpenConfirmar, tefpenEstornar, tefpenPerguntar };

// Electronic documents
enum TACBrTipoAmbiente : int { taProducao, taHomologacao };
enum TACBrTipoEmissao : int { teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine };

// The company's security settings
enum SslLibrary : int { libNone, libOpenSSL, libCapicom, libCapicomSoap, libWinCrypt, libCustom };
enum CryptLibrary : int { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt, cryCNGCrypt };
enum HttpLibrary : int { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum XmlSignLibrary : int { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
enum TlsVersion : int { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2 };

// Fiscal printer
enum FiscalPrinterState : int { estNaoInicializada, estLivre, estRelatorio, estRequerX, estRequerZ };
enum TACBrECFModelo : int { ecfNenhum, ecfECFVirtual };

// PAF files
enum TLayoutPAF : int { lpPAFECF, lpPAFNFCe };

}  // namespace novaprox
