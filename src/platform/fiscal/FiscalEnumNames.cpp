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

QString enumName(TACBrHandShake value) {
    static constexpr std::array<const char*, 4> names{"hsNenhum", "hsXON_XOFF", "hsRTS_CTS", "hsDTR_DSR"};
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

}  // namespace novaprox
