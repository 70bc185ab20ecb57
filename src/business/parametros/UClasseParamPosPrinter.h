#pragma once

#include "business/parametros/UClasseParametro.h"
#include "platform/fiscal/FiscalEnums.h"
#include "platform/fiscal/FiscalOptions.h"

namespace novaprox {

/// The POS printer of one terminal (table TPARAM_POSPRINTER).
class TClasseParamPosPrinter : public TClasseParametro {
public:
    TClasseParamPosPrinter() : TClasseParametro(Info(), {"ID_TERMINAL"}) {}
    explicit TClasseParamPosPrinter(int idTerminal);
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Reads the terminal's row again.
    void AtualizarDados();

    int ID_TERMINAL = 0;
    TACBrPosPrinterModelo MODELO = ppTexto;
    QString PORTA;
    QString DEVICE_PARAMS;
    int COLUNAS = 48;
    int ESPACOS = 0;
    int BUFFERR = 0;
    int LINHAS_A_PULAR = 5;
    bool CONTROLE_PORTA = false;
    bool CORTAR_PAPEL = true;
    bool TRADUZIR_TAGS = true;
    bool IGNORAR_TAGS = false;
    TACBrPosPaginaCodigo PAG_CODIGO = pc850;
    int COD_BARRAS_LARG = 0;
    int COD_BARRAS_ALT = 0;
    bool COD_BARRAS_EXIBE_NUMERO = false;
    int QRCODE_TIPO = 0;
    int QRCODE_LARG_MOD = 0;
    int QRCODE_ERROR_LEVEL = 0;
    int GAV_NUM = 0;
    int GAV_ON = 0;
    int GAV_OFF = 0;
    bool GAV_INVERTIDO = false;
    bool CHQ_AGUARDA_INS = false;
    TTipoCompImp TIPO_COMP_IMP = tciESCPOS;
    TModoImp MODO_IMP = miDetalhado;
    bool IMPRIMEQRCODE = false;
    bool IMPRIMECHAVEEMUMALINHA = false;
    bool IMPRIMELOGOLATERAL = false;
    bool IMPRIMEQRCODELATERAL = false;
    bool IMPRIMEEMUMALINHA = false;
    bool IMPRIMEDESCACRESCITEM = false;
    bool MOSTRAPREVIEW = true;
    int LARGURABOBINA = 300;
    int MARGEMSUPERIOR = 1;
    int MARGEMINFERIOR = 1;
    int MARGEMESQUERDA = 5;
    int MARGEMDIREITA = 5;
    QString IMPRESSORA;
    TACBrTipoImpressao TIPO_DANFE = tiNFCe;

    /// The page kind of the document printer that TIPO_COMP_IMP names.
    TTipoImpressaoPagina TipoImpressDfe() const;
};

class TDAOClasseParamPosPrinter : public TClassePadraoDAO {
public:
    TDAOClasseParamPosPrinter()
        : TClassePadraoDAO(TClasseParamPosPrinter::Info(), "TPARAM_POSPRINTER", "ID_TERMINAL") {}
};

}  // namespace novaprox
