#pragma once

#include "business/parametros/UClasseParamBalCodBarras.h"
#include "business/parametros/UClasseParamBalanca.h"
#include "business/parametros/UClasseParamGaveta.h"
#include "business/parametros/UClasseParamPDV.h"
#include "business/parametros/UClasseParamPIX.h"
#include "business/parametros/UClasseParamPinPad.h"
#include "business/parametros/UClasseParamPosPrinter.h"
#include "business/parametros/UClasseParamSAT.h"
#include "business/parametros/UClasseParamTEF.h"
#include "business/parametros/UClasseParamTEF_ConvCard.h"
#include "business/parametros/UClasseParamTefApi.h"
#include "business/parametros/UClasseParamTotemPDV.h"
#include "business/parametros/UClasseParametro.h"
#include "core/UConst.h"
#include "platform/fiscal/FiscalOptions.h"
#include "platform/text/DateTime.h"

namespace novaprox {

class TClasseEmpresasGrupoEmpresarial;

/// The parameter row of one workstation (table TPARAM_TERMINAL, one row per terminal and company), and the parameter
/// objects of its devices and of its company's point of sale, each made on first use and owned by it.
class TClasseParamTerminal : public TClasseParametro {
public:
    TClasseParamTerminal();
    TClasseParamTerminal(int aIdTerminal, int aIdEmpresa);
    ~TClasseParamTerminal() override;
    /// The terminal of this computer, by the terminal and company of SERVIDOR.ini (a logged-in company takes the
    /// file's place). Without a row it keeps terminal 0 and company 1: no terminal is configured.
    static std::unique_ptr<TClasseParamTerminal> CreateByTermLocal();
    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// Fills an empty company with the logged-in one and stamps the time and the user.
    void BeforeSalvar() override;

    int ID_TERMINAL = 0;
    int ID_EMPRESA = 1;
    int ID_CONTA_DIARIA = 0;
    bool POSSUI_CTRL_CAIXA = false;
    TTipoIntegracaoTEF POSSUI_TEF = tiTEF_NI;
    TTipoIntegracaoConvCard POSSUI_CONVCARD = tiConvCard_NI;
    bool POSSUI_BALANCA = false;
    bool POSSUI_GAVETA = false;
    bool POSSUI_PIX = false;
    bool POSSUI_LEITOR_CODBAR_INTEGRADO = false;
    QString NOME_TERMINAL;
    TSituacaoTerminal SITUACAO = TermAtivo;
    TTipoEmissorPDV TIPO_EMISSOR = tepdvNFCe;
    TTipoTotemPDV TIPO_TOTEM_PDV = ttNI;
    QString Operador;
    DateTime DtHrAtualizacao;
    DateTime DT_ULT_CHECAGEM;
    TSituacaoCertificado SITUACAO_CERTIFICADO = scNaoInstalado;
    int QTD_PENDENCIAS_FISCAL = 0;
    int DIAS_PENDENCIAS_FISCAL = 0;
    TOrigemFaturamento DOC_PADRAO_FATURAMENTO = ofNNN;
    bool PROCESSA_FILA_CONTACLIENTE = false;

    /// A plain value holder.
    TSituacaoTerminal SITUACAO_FISCAL = TermAtivo;

    /// "Ativo", "Inativo" or "Bloqueado".
    QString STR_SITUACAO() const;
    /// The fiscal document model of TIPO_EMISSOR: 65, 59, 55, or 0 for orders.
    int CodModeloDocFiscal() const;
    /// The display masks of quantities and values for the issuer type of the context's terminal parameters, from the
    /// logged-in company's section of that document; ",0.00" for an issuer without one, or while the terminal
    /// parameters, the company or the section are not loaded.
    QString MaskQtd() const;
    QString MaskValor() const;
    /// ID_TERMINAL with at least three digits.
    QString StrIdTerminal() const;
    /// The application of TIPO_EMISSOR; empty for the kinds without one.
    QString StrAplicativo() const;

    // The held objects. A getter keeps its object while the id it was made for stays, also while its row is missing,
    // and otherwise makes a new one for the current id.
    TClasseParamBalanca* GetParamBalanca();
    TClasseParamBalCodBarras* GetParamBalCodBarras();
    TClasseParamGaveta* GetParamGaveta();
    TClasseParamPosPrinter* GetParamPosPrinter();
    TClasseParamPinPad* GetParamPinPad();
    TClasseParamTEF* GetParamTEF_Dial();
    TClasseParamTefApi* GetParamTEF_Api();
    TClasseParamPIX* GetParamPix();
    TClasseParamTEF_ConvCard* GetParamTEF_ConvCard();
    TClasseParamSAT* GetParamSAT();
    TClasseParamPDV* GetParamPDV();
    TClasseParamTotemPDV* GetParamTotemPDV();
    /// The company row of ID_EMPRESA.
    TClasseEmpresasGrupoEmpresarial* GetEmpresa();

    // Each takes the object as the held one, standing for the id that it holds.
    void SetParamBalanca(std::unique_ptr<TClasseParamBalanca> objeto);
    void SetParamBalCodBarras(std::unique_ptr<TClasseParamBalCodBarras> objeto);
    void SetParamGaveta(std::unique_ptr<TClasseParamGaveta> objeto);
    void SetParamPosPrinter(std::unique_ptr<TClasseParamPosPrinter> objeto);
    void SetParamPinPad(std::unique_ptr<TClasseParamPinPad> objeto);
    void SetParamTEF_Dial(std::unique_ptr<TClasseParamTEF> objeto);
    void SetParamTEF_Api(std::unique_ptr<TClasseParamTefApi> objeto);
    void SetParamPix(std::unique_ptr<TClasseParamPIX> objeto);
    void SetParamTEF_ConvCard(std::unique_ptr<TClasseParamTEF_ConvCard> objeto);
    void SetParamSAT(std::unique_ptr<TClasseParamSAT> objeto);
    void SetParamPDV(std::unique_ptr<TClasseParamPDV> objeto);
    void SetParamTotemPDV(std::unique_ptr<TClasseParamTotemPDV> objeto);
    void SetEmpresa(std::unique_ptr<TClasseEmpresasGrupoEmpresarial> objeto);

    /// Validates and runs the save hooks of the terminal row without writing it, then saves every device object;
    /// those saves run whatever the validation said. The result is the validation's.
    bool SalvarDetalhe();

private:
    template <typename T>
    struct Held {
        std::unique_ptr<T> objeto;
        int id = 0;
    };
    template <typename T, typename Make>
    T* obter(Held<T>& held, int id, Make make);

    Held<TClasseParamBalanca> balanca_;
    Held<TClasseParamBalCodBarras> balCodBarras_;
    Held<TClasseParamGaveta> gaveta_;
    Held<TClasseParamPosPrinter> posPrinter_;
    Held<TClasseParamPinPad> pinPad_;
    Held<TClasseParamTEF> tefDial_;
    Held<TClasseParamTefApi> tefApi_;
    Held<TClasseParamPIX> pix_;
    Held<TClasseParamTEF_ConvCard> tefConvCard_;
    Held<TClasseParamSAT> sat_;
    Held<TClasseParamPDV> pdv_;
    Held<TClasseParamTotemPDV> totemPdv_;
    Held<TClasseEmpresasGrupoEmpresarial> empresa_;
};

class TDAOClasseParamTerminal : public TClassePadraoDAO {
public:
    TDAOClasseParamTerminal() : TClassePadraoDAO(TClasseParamTerminal::Info(), "TPARAM_TERMINAL", "ID_TERMINAL") {}
};

}  // namespace novaprox
