#include "business/parametros/UClasseParamPosPrinter.h"

namespace novaprox {

const ClassInfo& TClasseParamPosPrinter::Info() {
    using C = TClasseParamPosPrinter;
    static const ClassInfo info =
        describe<C>("TClasseParamPosPrinter", &TClassePadrao::Info())
            .field("ID_TERMINAL", &C::ID_TERMINAL, TAtributo("ID_TERMINAL"))
            .field("MODELO", &C::MODELO, TAtributo("MODELO"))
            .field("PORTA", &C::PORTA, TAtributo("PORTA"))
            .field("DEVICE_PARAMS", &C::DEVICE_PARAMS, TAtributo("DEVICE_PARAMS"))
            .field("COLUNAS", &C::COLUNAS, TAtributo("COLUNAS"))
            .field("ESPACOS", &C::ESPACOS, TAtributo("ESPACOS"))
            .field("BUFFERR", &C::BUFFERR, TAtributo("BUFFERR"))
            .field("LINHAS_A_PULAR", &C::LINHAS_A_PULAR, TAtributo("LINHAS_A_PULAR"))
            .field("CONTROLE_PORTA", &C::CONTROLE_PORTA, TAtributo("CONTROLE_PORTA"))
            .field("CORTAR_PAPEL", &C::CORTAR_PAPEL, TAtributo("CORTAR_PAPEL"))
            .field("TRADUZIR_TAGS", &C::TRADUZIR_TAGS, TAtributo("TRADUZIR_TAGS"))
            .field("IGNORAR_TAGS", &C::IGNORAR_TAGS, TAtributo("IGNORAR_TAGS"))
            .field("PAG_CODIGO", &C::PAG_CODIGO, TAtributo("PAG_CODIGO"))
            .field("COD_BARRAS_LARG", &C::COD_BARRAS_LARG, TAtributo("COD_BARRAS_LARG"))
            .field("COD_BARRAS_ALT", &C::COD_BARRAS_ALT, TAtributo("COD_BARRAS_ALT"))
            .field("COD_BARRAS_EXIBE_NUMERO", &C::COD_BARRAS_EXIBE_NUMERO, TAtributo("COD_BARRAS_EXIBE_NUMERO"))
            .field("QRCODE_TIPO", &C::QRCODE_TIPO, TAtributo("QRCODE_TIPO"))
            .field("QRCODE_LARG_MOD", &C::QRCODE_LARG_MOD, TAtributo("QRCODE_LARG_MOD"))
            .field("QRCODE_ERROR_LEVEL", &C::QRCODE_ERROR_LEVEL, TAtributo("QRCODE_ERROR_LEVEL"))
            .field("GAV_NUM", &C::GAV_NUM, TAtributo("GAV_NUM"))
            .field("GAV_ON", &C::GAV_ON, TAtributo("GAV_ON"))
            .field("GAV_OFF", &C::GAV_OFF, TAtributo("GAV_OFF"))
            .field("GAV_INVERTIDO", &C::GAV_INVERTIDO, TAtributo("GAV_INVERTIDO"))
            .field("CHQ_AGUARDA_INS", &C::CHQ_AGUARDA_INS, TAtributo("CHQ_AGUARDA_INS"))
            .field("TIPO_COMP_IMP", &C::TIPO_COMP_IMP, TAtributo("TIPO_COMP_IMP"))
            .field("MODO_IMP", &C::MODO_IMP, TAtributo("MODO_IMP"))
            .field("IMPRIMEQRCODE", &C::IMPRIMEQRCODE, TAtributo("IMPRIMEQRCODE"))
            .field("IMPRIMECHAVEEMUMALINHA", &C::IMPRIMECHAVEEMUMALINHA, TAtributo("IMPRIMECHAVEEMUMALINHA"))
            .field("IMPRIMELOGOLATERAL", &C::IMPRIMELOGOLATERAL, TAtributo("IMPRIMELOGOLATERAL"))
            .field("IMPRIMEQRCODELATERAL", &C::IMPRIMEQRCODELATERAL, TAtributo("IMPRIMEQRCODELATERAL"))
            .field("IMPRIMEEMUMALINHA", &C::IMPRIMEEMUMALINHA, TAtributo("IMPRIMEEMUMALINHA"))
            .field("IMPRIMEDESCACRESCITEM", &C::IMPRIMEDESCACRESCITEM, TAtributo("IMPRIMEDESCACRESCITEM"))
            .field("MOSTRAPREVIEW", &C::MOSTRAPREVIEW, TAtributo("MOSTRAPREVIEW"))
            .field("LARGURABOBINA", &C::LARGURABOBINA, TAtributo("LARGURABOBINA"))
            .field("MARGEMSUPERIOR", &C::MARGEMSUPERIOR, TAtributo("MARGEMSUPERIOR"))
            .field("MARGEMINFERIOR", &C::MARGEMINFERIOR, TAtributo("MARGEMINFERIOR"))
            .field("MARGEMESQUERDA", &C::MARGEMESQUERDA, TAtributo("MARGEMESQUERDA"))
            .field("MARGEMDIREITA", &C::MARGEMDIREITA, TAtributo("MARGEMDIREITA"))
            .field("IMPRESSORA", &C::IMPRESSORA, TAtributo("IMPRESSORA"))
            .field("TIPO_DANFE", &C::TIPO_DANFE, TAtributo("TIPO_DANFE"))
            .getter("TipoImpressDfe", &C::TipoImpressDfe);
    return info;
}

TClasseParamPosPrinter::TClasseParamPosPrinter(int idTerminal) : TClasseParamPosPrinter() {
    Localizar({idTerminal}, {"ID_TERMINAL"});
}

std::shared_ptr<TClassePadraoDAO> TClasseParamPosPrinter::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamPosPrinter>();
}

void TClasseParamPosPrinter::AtualizarDados() {
    Localizar({ID_TERMINAL}, {"ID_TERMINAL"});
}

TTipoImpressaoPagina TClasseParamPosPrinter::TipoImpressDfe() const {
    switch (TIPO_COMP_IMP) {
        case tciESCPOS: return TipCupomFiscalEscPos;
        case tciFortesCupom: return TipCupomFiscalFortes;
        case tciFortesA4: return tipDANFCeA4;
        case tciFast: return tipRetrato;
        case tciNI: return TipNI;
    }
    return TipNI;
}

}  // namespace novaprox
