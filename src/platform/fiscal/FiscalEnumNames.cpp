#include "platform/fiscal/FiscalEnumNames.h"

#include <array>

namespace novaprox {
namespace {

template <std::size_t N>
QString nameIn(const std::array<const char*, N>& names, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < N ? QString(names[static_cast<std::size_t>(value)])
                                                             : QString::number(value);
}

}  // namespace

QString enumName(TACBrBALModelo value) {
    static constexpr std::array<const char*, 41> names{"balNenhum",
                                                       "balFilizola",
                                                       "balToledo",
                                                       "balToledo2090",
                                                       "balToledo2180",
                                                       "balUrano",
                                                       "balLucasTec",
                                                       "balMagna",
                                                       "balDigitron",
                                                       "balMagellan",
                                                       "balUranoPOP",
                                                       "balLider",
                                                       "balRinnert",
                                                       "balMuller",
                                                       "balSaturno",
                                                       "balAFTS",
                                                       "balGenerica",
                                                       "balLibratek",
                                                       "balMicheletti",
                                                       "balAlfa",
                                                       "balToledo9091_8530_8540",
                                                       "balWeightechWT1000",
                                                       "balMarelCG62XL",
                                                       "balWeightechWT3000_ABS",
                                                       "balToledo2090N",
                                                       "balToledoBCS21",
                                                       "balPrecision",
                                                       "balDigitron_UL",
                                                       "balLibratekWT3000IR",
                                                       "balToledoTi420",
                                                       "balWeightechWT27R_ETH",
                                                       "balCapital",
                                                       "balMarte",
                                                       "balLenkeLK2500",
                                                       "balWeighTRUTest",
                                                       "balUranoUDC",
                                                       "balSiciliano",
                                                       "balTrentin",
                                                       "balWeightechWT3000IR_ABS",
                                                       "balRamuza",
                                                       "balI9ID12B"};
    return nameIn(names, value);
}

QString enumName(TACBrSerialParity value) {
    static constexpr std::array<const char*, 5> names{"pNone", "pOdd", "pEven", "pMark", "pSpace"};
    return nameIn(names, value);
}

QString enumName(TACBrSerialStop value) {
    static constexpr std::array<const char*, 3> names{"s1", "s1eMeio", "s2"};
    return nameIn(names, value);
}

QString enumName(TACBrPosPrinterModelo value) {
    static constexpr std::array<const char*, 14> names{
        "ppTexto",     "ppEscPosEpson", "ppEscBematech", "ppEscDaruma",   "ppEscVox",    "ppEscDiebold", "ppEscEpsonP2",
        "ppCustomPos", "ppEscPosStar",  "ppEscZJiang",   "ppEscGPrinter", "ppEscDatecs", "ppEscSunmi",   "ppExterno"};
    return nameIn(names, value);
}

QString enumName(TACBrPosPaginaCodigo value) {
    static constexpr std::array<const char*, 7> names{"pcNone", "pc437", "pc850", "pc852", "pc860", "pcUTF8", "pc1252"};
    return nameIn(names, value);
}

QString enumName(TACBrTipoImpressao value) {
    static constexpr std::array<const char*, 7> names{"tiSemGeracao",       "tiRetrato", "tiPaisagem",
                                                      "tiSimplificado",     "tiNFCe",    "tiMsgEletronica",
                                                      "tiSimplificadoTipo2"};
    return nameIn(names, value);
}

QString enumName(TACBrSATModelo value) {
    static constexpr std::array<const char*, 4> names{"satNenhum", "satDinamico_cdecl", "satDinamico_stdcall",
                                                      "mfe_Integrador_XML"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFDTipo value) {
    static constexpr std::array<const char*, 23> names{"gpNenhum",     "gpTefDial",
                                                       "gpTefDisc",    "gpHiperTef",
                                                       "gpCliSiTef",   "gpTefGpu",
                                                       "gpVeSPague",   "gpBanese",
                                                       "gpTefAuttar",  "gpGoodCard",
                                                       "gpFoxWin",     "gpCliDTEF",
                                                       "gpPetrocard",  "gpCrediShop",
                                                       "gpTicketCar",  "gpConvCard",
                                                       "gpCappta",     "gpPayGo",
                                                       "gpPayGoWeb",   "gpCliSiTefModular",
                                                       "gpTefDirecao", "gpTefDialScopeGetcard",
                                                       "gpTefElgin"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFAPITipo value) {
    static constexpr std::array<const char*, 13> names{
        "tefApiNenhum", "tefApiPayGoWeb", "tefApiCliSiTEF", "tefApiElgin", "tefStoneAutoTEF",
        "tefAditumAPI", "tefScopeAPI",    "tefDestaxaAPI",  "tefTPag",     "tefEquals",
        "tefDirectPin", "tefTXT",         "tefAuttar"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFTratamentoTransacaoInicializacao value) {
    static constexpr std::array<const char*, 3> names{"tefopiNenhum", "tefopiProcessarPendentes",
                                                      "tefopiCancelarOuEstornar"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFTratamentoTransacaoPendente value) {
    static constexpr std::array<const char*, 3> names{"tefpenConfirmar", "tefpenEstornar", "tefpenPerguntar"};
    return nameIn(names, value);
}

QString enumName(TACBrTipoAmbiente value) {
    static constexpr std::array<const char*, 2> names{"taProducao", "taHomologacao"};
    return nameIn(names, value);
}

QString enumName(TACBrTipoEmissao value) {
    static constexpr std::array<const char*, 9> names{"teNormal", "teContingencia", "teSCAN",  "teDPEC",   "teFSDA",
                                                      "teSVCAN",  "teSVCRS",        "teSVCSP", "teOffLine"};
    return nameIn(names, value);
}

QString enumName(SslLibrary value) {
    static constexpr std::array<const char*, 6> names{"libNone",        "libOpenSSL",  "libCapicom",
                                                      "libCapicomSoap", "libWinCrypt", "libCustom"};
    return nameIn(names, value);
}

QString enumName(CryptLibrary value) {
    static constexpr std::array<const char*, 5> names{"cryNone", "cryOpenSSL", "cryCapicom", "cryWinCrypt",
                                                      "cryCNGCrypt"};
    return nameIn(names, value);
}

QString enumName(HttpLibrary value) {
    static constexpr std::array<const char*, 5> names{"httpNone", "httpWinINet", "httpWinHttp", "httpOpenSSL",
                                                      "httpIndy"};
    return nameIn(names, value);
}

QString enumName(XmlSignLibrary value) {
    static constexpr std::array<const char*, 5> names{"xsNone", "xsXmlSec", "xsMsXml", "xsMsXmlCapicom", "xsLibXml2"};
    return nameIn(names, value);
}

QString enumName(TlsVersion value) {
    static constexpr std::array<const char*, 8> names{"LT_all",     "LT_SSLv2",   "LT_SSLv3",   "LT_TLSv1",
                                                      "LT_TLSv1_1", "LT_TLSv1_2", "LT_TLSv1_3", "LT_SSHv2"};
    return nameIn(names, value);
}

QString enumName(FiscalPrinterState value) {
    static constexpr std::array<const char*, 5> names{"estNaoInicializada", "estLivre", "estRelatorio", "estRequerX",
                                                      "estRequerZ"};
    return nameIn(names, value);
}

QString enumName(TACBrECFModelo value) {
    static constexpr std::array<const char*, 2> names{"ecfNenhum", "ecfECFVirtual"};
    return nameIn(names, value);
}

QString enumName(TLayoutPAF value) {
    static constexpr std::array<const char*, 2> names{"lpPAFECF", "lpPAFNFCe"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFRespTipoOperacao value) {
    static constexpr std::array<const char*, 4> names{"opOutras", "opAvista", "opParcelado", "opPreDatado"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFRespParceladoPor value) {
    static constexpr std::array<const char*, 3> names{"parcNenhum", "parcADM", "parcLoja"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFModalidadeFinanciamento value) {
    static constexpr std::array<const char*, 6> names{"tefmfNaoDefinido",      "tefmfAVista",
                                                      "tefmfParceladoEmissor", "tefmfParceladoEstabelecimento",
                                                      "tefmfPredatado",        "tefmfCreditoEmissor"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFModalidadePagamento value) {
    static constexpr std::array<const char*, 5> names{"tefmpNaoDefinido", "tefmpCartao", "tefmpDinheiro", "tefmpCheque",
                                                      "tefmpCarteiraVirtual"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFTipoCartao value) {
    static constexpr std::array<const char*, 5> names{"teftcCredito", "teftcDebito", "teftcVoucher",
                                                      "teftcPrivateLabel", "teftcFrota"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFStatusTransacao value) {
    static constexpr std::array<const char*, 6> names{"tefstsSucessoAutomatico", "tefstsSucessoManual",
                                                      "tefstsErroImpressao",     "tefstsErroDispensador",
                                                      "tefstsErroEnergia",       "tefstsErroDiverso"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFDOperacaoMensagem value) {
    static constexpr std::array<const char*, 7> names{"opmOK",
                                                      "opmYesNo",
                                                      "opmExibirMsgOperador",
                                                      "opmRemoverMsgOperador",
                                                      "opmExibirMsgCliente",
                                                      "opmRemoverMsgCliente",
                                                      "opmDestaqueVia"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFDOperacaoECF value) {
    static constexpr std::array<const char*, 8> names{"opeAbreGerencial", "opeFechaGerencial",   "opeFechaVinculado",
                                                      "opePulaLinhas",    "opeSubTotalizaCupom", "opeCancelaCupom",
                                                      "opeFechaCupom",    "opeImprimePagamentos"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFDInfoECF value) {
    static constexpr std::array<const char*, 3> names{"ineSubTotal", "ineEstadoECF", "ineTotalAPagar"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFDCliSiTefOperacaoCampo value) {
    static constexpr std::array<const char*, 5> names{"tcString", "tcDouble", "tcCMC7", "tcBarCode", "tcStringMask"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFDTipoRelatorio value) {
    static constexpr std::array<const char*, 2> names{"trGerencial", "trVinculado"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFPGWebAPITerminalMensagem value) {
    static constexpr std::array<const char*, 3> names{"tmOperador", "tmCliente", "tmTodas"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFPGWebAPIOperacaoPinPad value) {
    static constexpr std::array<const char*, 6> names{"ppGetCard",  "ppGetPIN",     "ppGetData",
                                                      "ppGoOnChip", "ppFinishChip", "ppRemoveCard"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFPGWebAPIExibicaoQRCode value) {
    static constexpr std::array<const char*, 4> names{"qrNaoSuportado", "qrAuto", "qrExibirNoPinPad",
                                                      "qrExibirNoCheckOut"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFOperacao value) {
    static constexpr std::array<const char*, 6> names{"tefopPagamento",        "tefopAdministrativo",
                                                      "tefopTesteComunicacao", "tefopCancelamento",
                                                      "tefopReimpressao",      "tefopFechamento"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFAPIOperacaoAPI value) {
    static constexpr std::array<const char*, 5> names{"opapiFluxoAPI", "opapiLeituraCartao", "opapiPinPad",
                                                      "opapiLeituraQRCode", "opapiAguardaUsuario"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFAPITela value) {
    static constexpr std::array<const char*, 3> names{"telaTodas", "telaOperador", "telaCliente"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFAPITipoEntrada value) {
    static constexpr std::array<const char*, 5> names{"tedApenasLeitura", "tedNumerico", "tedAlfabetico", "tedAlfaNum",
                                                      "tedTodos"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFAPIDadoPinPad value) {
    static constexpr std::array<const char*, 5> names{"dpCPF", "dpRG", "dpDDDeCelular", "dpRedDDDeCelular", "dpSenha"};
    return nameIn(names, value);
}

QString enumName(TACBrTEFAPIExibicaoQRCode value) {
    static constexpr std::array<const char*, 4> names{"qrapiNaoSuportado", "qrapiAuto", "qrapiExibirPinPad",
                                                      "qrapiExibirAplicacao"};
    return nameIn(names, value);
}

QString enumName(TACBrSATEstadoOperacao value) {
    static constexpr std::array<const char*, 5> names{"opDESBLOQUEADO", "opBLOQUEIO_SEFAZ", "opBLOQUEIO_CONTRIBUINTE",
                                                      "opBLOQUEIO_AUTONOMO", "opBLOQUEIO_DESATIVACAO"};
    return nameIn(names, value);
}

QString enumName(TACBrSATRegTrib value) {
    static constexpr std::array<const char*, 2> names{"RTSimplesNacional", "RTRegimeNormal"};
    return nameIn(names, value);
}

QString enumName(TACBrSATRegTribISSQN value) {
    static constexpr std::array<const char*, 7> names{"RTISSNenhum",      "RTISSMicroempresaMunicipal",
                                                      "RTISSEstimativa",  "RTISSSociedadeProfissionais",
                                                      "RTISSCooperativa", "RTISSMEI",
                                                      "RTISSMEEPP"};
    return nameIn(names, value);
}

QString enumName(TModeloCTe value) {
    static constexpr std::array<const char*, 3> names{"moCTe", "moCTeOS", "moGTVe"};
    return nameIn(names, value);
}

QString enumName(TOrientacaoImpressao value) {
    static constexpr std::array<const char*, 2> names{"orPortrait", "orLandscape"};
    return nameIn(names, value);
}

QString enumName(TTamanhoPapel value) {
    static constexpr std::array<const char*, 3> names{"tpA4", "tpA4_2vias", "tpA5"};
    return nameIn(names, value);
}

QString enumName(TTipoDANFE value) {
    static constexpr std::array<const char*, 3> names{"tdRetrato", "tdPaisagem", "tdSimplificado"};
    return nameIn(names, value);
}

QString enumName(TExibeInforAdicProduto value) {
    static constexpr std::array<const char*, 2> names{"infDescricao", "infSeparadamente"};
    return nameIn(names, value);
}

QString enumName(TImprimeTributos value) {
    static constexpr std::array<const char*, 3> names{"trbNenhum", "trbNormal", "trbSeparadamente"};
    return nameIn(names, value);
}

QString enumName(TDescricaoPagamento value) {
    static constexpr std::array<const char*, 3> names{"dpTipo", "dpBandeira", "dpAutorizacao"};
    return nameIn(names, value);
}

}  // namespace novaprox
