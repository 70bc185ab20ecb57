#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <memory>

#include "fiscal/TDadosSoftwareHouse.h"
#include "fiscal/UtilityComponents.h"
#include "platform/Exception.h"
#include "platform/fiscal/Certificates.h"
#include "platform/fiscal/ComponentEnums.h"
#include "platform/fiscal/DocumentComponents.h"
#include "platform/fiscal/FiscalEnums.h"
#include "platform/fiscal/FiscalOptions.h"
#include "platform/fiscal/Paf.h"
#include "platform/fiscal/PosPrinter.h"
#include "platform/fiscal/Sat.h"
#include "platform/fiscal/Scale.h"
#include "platform/fiscal/Signing.h"
#include "platform/fiscal/TefApi.h"
#include "platform/fiscal/TefDial.h"
#include "platform/fiscal/TefResponse.h"
#include "platform/fiscal/VirtualFiscalPrinter.h"
#include "platform/text/DateTime.h"

namespace novaprox {

class TSistema;

/// Who issued a document: the company itself, or someone who sent it to the company.
enum TOrigemDocumento : int { odSaida, odEntrada };

/// The answers of a TEF message box, as the components read them.
inline constexpr int resultadoModalOk = 1;
inline constexpr int resultadoModalSim = 6;
inline constexpr int resultadoModalNao = 7;

/// Ends the caller's operation after a dialog has already said why; the exception handler shows nothing for it.
class SilentAbort : public Exception {
public:
    SilentAbort() : Exception(QString()) {}
};

/// The one object of a process that owns the fiscal-document and device components and configures them for the
/// logged-in company and this terminal. Main thread only. Its operations are spread over UDmACBr.<Subject>.cpp.
class TDmACBr {
public:
    /// Creates the components and configures the document components; an error of that configuration reaches the
    /// caller.
    TDmACBr();
    /// Switches the devices off, then frees the components.
    ~TDmACBr();
    TDmACBr(const TDmACBr&) = delete;
    TDmACBr& operator=(const TDmACBr&) = delete;

    /// Makes the global instance when there is none.
    static void CreateDM();
    /// Makes the context's device configuration free the global instance, make a new one and configure this
    /// terminal's devices with it.
    static void InstalarConfigurador(TSistema& sistema);

    // Components, each owned here and null until created

    std::unique_ptr<TACBrIBPTax> ACBrIBPTax;
    std::unique_ptr<TACBrValidador> ACBrValidador;
    std::unique_ptr<TACBrCEP> ACBrCEP;
    std::unique_ptr<TACBrCalculadora> ACBrCalculadora;
    std::unique_ptr<TACBrCNIEE> ACBrCNIEE;
    std::unique_ptr<TACBrCMC7> ACBrCMC7;
    std::unique_ptr<TACBrIBGE> ACBrIBGE;
    std::unique_ptr<TACBrExtenso> ACBrExtenso;
    std::unique_ptr<TACBrBAL> ACBrBAL;
    std::unique_ptr<TACBrLCB> ACBrLCB;
    std::unique_ptr<TACBrGAV> ACBrGAV;
    std::unique_ptr<TACBrSintegra> ACBrSintegra;

    std::unique_ptr<TACBrSAT> ACBrSAT;
    std::unique_ptr<TACBrSATWS> ACBrSATWS;
    std::unique_ptr<TACBrSATExtratoFortes> ACBrSATExtratoFortes;
    std::unique_ptr<TACBrSATExtratoESCPOS> ACBrSATExtratoESCPOS;

    std::unique_ptr<TACBrECFVirtualNFCe> ACBrECFVirtualNFCe;
    std::unique_ptr<TACBrECFVirtualNaoFiscal> ACBrECFVirtualNaoFiscal;
    std::unique_ptr<TACBrECFVirtualSAT> ACBrECFVirtualSAT;
    std::unique_ptr<TACBrSPEDFiscal> ACBrSPEDFiscal;
    std::unique_ptr<TACBrSPEDPisCofins> ACBrSPEDPisCofins;
    std::unique_ptr<TACBrSpedFiscalImportar> ACBrSpedFiscalImportar;
    std::unique_ptr<TACBrETQ> ACBrETQ;
    std::unique_ptr<TACBrFala> ACBrFala;
    std::unique_ptr<TACBrAAC> ACBrAAC;
    std::unique_ptr<TACBrEAD> ACBrEAD;
    std::unique_ptr<TACBrPAF> ACBrPAF;
    std::unique_ptr<TACBrECF> ACBrECF;

    std::unique_ptr<TACBrTEFD> ACBrTEFD;
    std::unique_ptr<TACBrTEFAPI> ACBrTEFAPI;

    std::unique_ptr<TACBrMail> ACBrMail;
    std::unique_ptr<TACBrNFe> ACBrNFe;
    std::unique_ptr<TACBrNFeDANFeRL> ACBrNFeDANFeRL;
    std::unique_ptr<TACBrNFeDANFEFR> ACBrNFeDANFEFR;
    std::unique_ptr<TACBrNFeDANFCeFortes> ACBrNFeDANFCeFortes;
    std::unique_ptr<TACBrNFeDANFCeFortesA4> ACBrNFeDANFCeFortesA4;
    std::unique_ptr<TACBrNFeDANFeESCPOS> ACBrNFeDANFeESCPOS;
    std::unique_ptr<TACBrCTe> ACBrCTe;
    std::unique_ptr<TACBrCTeDACTeRL> ACBrCTeDACTeRL;
    std::unique_ptr<TACBrMDFe> ACBrMDFe;
    std::unique_ptr<TACBrMDFeDAMDFeRL> ACBrMDFeDAMDFeRL;
    std::unique_ptr<TACBrNFSe> ACBrNFSe;
    std::unique_ptr<TACBrNFSeDANFSeFR> ACBrNFSeDANFSeFR;
    std::unique_ptr<TACBrGNRE> ACBrGNRE;
    std::unique_ptr<TACBrGTIN> ACBrGTIN;
    std::unique_ptr<TACBrANe> ACBrANe;
    std::unique_ptr<TACBrBlocoX> ACBrBlocoX;
    std::unique_ptr<TACBrPAFNFCe> ACBrPAFNFCe;
    std::unique_ptr<TACBrPosPrinter> ACBrPosPrinter;
    /// Kept for printing into text.
    std::unique_ptr<TACBrPosPrinter> ACBrPosPrinterVirtual;
    std::unique_ptr<TACBrAbecsPinPad> ACBrAbecsPinPad;

    /// Held for the programs; nothing here reads it.
    bool EnvioAutomatico = false;
    /// Read from the deployment settings when the object is made.
    TDadosSoftwareHouse DadosSoftwareHouse;

    // Life cycle and shared routines (UDmACBr.cpp)

    /// De-initializes both TEF flavours and the SAT and switches the printer, the scale and the drawer off. A device
    /// that fails is logged and the others are still released.
    void DesativarComponentes();
    /// Configures this terminal's devices in order: scale, POS printer, SAT, drawer, dial TEF, API TEF, PIX. Nothing
    /// without terminal parameters or with terminal 0.
    void CarregaCfg_ByTerm();
    void CarregaCfgPIX_ByTerm();
    /// Appends "dd/MM/yyyy - HH:mm:ss | " and the text to the context's log line.
    void AdicionarLinhaLog(const QString& AMensagem);
    /// Sets both message lines of the checkout; an empty text clears its line.
    void MensagemTEF(const QString& MsgOperador, const QString& MsgCliente);
    void LimparMensagensTEF();
    /// The log handler of the PAF-NFC-e component and the POS printers.
    void ACBrGerarLog(const QString& ALogLine, bool& Tratado);
    void ACBrNFeStatusChange(int status);
    void ACBrCTeStatusChange(int status);
    void ACBrMDFeStatusChange(int status);
    void ACBrNFeGerarLog(const QString& ALogLine, bool& Tratado);
    void ACBrCTeGerarLog(const QString& ALogLine, bool& Tratado);
    void ACBrMDFeGerarLog(const QString& ALogLine, bool& Tratado);
    /// The security libraries of the company's settings.
    void ConfigurarBibliotecasDFe(TDFeSSL& ssl);
    /// The company's certificate; a certificate that cannot be loaded empties the company's stored serial, silently.
    void CarregarCertificado(TDFeSSL& ssl);

    // Document components (UDmACBr.Documentos.cpp)

    void CfgIntegrador();
    void CfgMail();
    void CfgNFe();
    void CfgCTe();
    void CfgNFSe();
    void CfgMDFe();
    void CfgBlocoX();
    /// Configures only once per object.
    void CfgPAFNFCe();
    void CfgGTIN();
    void CfgGNRe();
    void CfgANe();

    // Printing of NF-e and NFC-e (UDmACBr.Impressao.cpp)

    void SetCfgDFe(TOrigemDocumento AOrigemDocumento, int AModelo);
    void SetConfigImpressao(TTipoImpressaoPagina AModeloImpressao, TOrigemDocumento AOrigemDocumento);
    void ConfigDANCFe(TTipoCompImp tipoComp);

    // TEF (UDmACBr.TEF.cpp)

    void CarregaCfgTEF_Dial_ByTerm();
    void CarregaCfgTEF_API_ByTerm();
    void InicializarTEF_DIAL();
    void DesInicializarTEF_DIAL();
    void InicializarTEF_API();
    void DesInicializarTEF_API();
    void AdmTEF_DIAL();
    void AdmTEF_API();
    void IniciarOperacaoTEF();
    void ConfirmarTransacoesPendentesTEF();
    void CancelarTransacoesPendentesTEF();
    void ExibirMensagemPinPad(const QString& ATexto);
    /// Empty when no CPF was typed or no TEF is configured.
    QString ObterCPFPinPad();
    /// The pending response of the sale's instalment IndicePagto (same network, NSU and value); null when none.
    const TACBrTEFResp* AcharTransacaoTEFPendente(const TACBrTEFRespostas& RespostasPendentes, int IndicePagto);

    // Devices (UDmACBr.Dispositivos.cpp)

    void CarregaCfgBal_ByTerm();
    void CarregaCfgPosPrinter_ByTerm();
    void CarregaCfgGAV_ByTerm();
    void CfgPosPrinter();
    /// Read or write CFG_TERM.INI in the program folder.
    void LerConfigBAL();
    void GravaConfigBAL();
    void LerConfigPosPerinter();
    void GravaConfigPosPrinter();
    /// -1 when the scale is off; raises SilentAbort after its dialog when no weight above 0 could be read.
    double ObterPesoBalanca();
    /// Whether the printer is on and ready; says why in a dialog when not.
    bool AtivarPosPrinter();
    /// Prints a tagged text. Raises without a printer component.
    void AdicionarLinhaImpressao(const QString& ALinha);
    void AbreGavetaTerm_ImpNF();
    void CfgAbecsPinPad();

    // TEF operator callbacks (UDmACBr.TEF.Callbacks.cpp)

    void ACBrTEFExibeMsg(TACBrTEFDOperacaoMensagem Operacao, const QString& Mensagem, int& AModalResult);
    void ACBrTEFComandaECF(TACBrTEFDOperacaoECF Operacao, const TACBrTEFResp& Resp, int& RetornoECF);
    void ACBrTEFComandaECFPagamento(const QString& IndiceECF, double Valor, int& RetornoECF);
    void ACBrTEFComandaECFAbreVinculado(const QString& COO, const QString& IndiceECF, double Valor, int& RetornoECF);
    void ACBrTEFComandaECFImprimeVia(TACBrTEFDTipoRelatorio TipoRelatorio, int Via,
                                     const QStringList& ImagemComprovante, int& RetornoECF);
    void ACBrTEFDComandaECFSubtotaliza(double DescAcre, int& RetornoECF);
    void ACBrTEFInfoECF(TACBrTEFDInfoECF Operacao, QString& RetornoECF);
    void ACBrTEFAguardaResp(const QString& Arquivo, int SegundosTimeOut, bool& Interromper);
    void ACBrTEFDGravarLog(TACBrTEFDTipo GP, const QString& ALogLine, bool& Tratado);
    void ACBrTEFCliSiTefExibeMenu(const QString& Titulo, const QStringList& Opcoes, int& ItemSelecionado,
                                  bool& VoltarMenu);
    void ACBrTEFCliSiTefObtemCampo(const QString& Titulo, int TamanhoMinimo, int TamanhoMaximo, int TipoCampo,
                                   TACBrTEFDCliSiTefOperacaoCampo Operacao, QString& Resposta, bool& Digitado,
                                   bool& VoltarMenu);
    void PayGoWebExibeMenu(const QString& Titulo, const QStringList& Opcoes, int& ItemSelecionado, bool& Cancelado);
    void PayGoWebObtemCampo(const TACBrTEFPGWebAPIDefinicaoCampo& DefinicaoCampo, QString& Resposta, bool& Validado,
                            bool& Cancelado);
    void PayGoWebExibeMensagem(const QString& Mensagem, TACBrTEFPGWebAPITerminalMensagem Terminal,
                               int MilissegundosExibicao);
    void PayGoWebAguardaPinPad(TACBrTEFPGWebAPIOperacaoPinPad OperacaoPinPad, bool& Cancelar);
    void ACBrTEFAPIQuandoEsperarOperacao(TACBrTEFAPIOperacaoAPI OperacaoAPI, bool& Cancelar);
    void ACBrTEFAPIQuandoExibirMensagem(const QString& Mensagem, TACBrTEFAPITela Terminal, int MilissegundosExibicao);
    void ACBrTEFAPIQuandoGravarLog(const QString& ALogLine, bool& Tratado);
    void ACBrTEFAPIQuandoPerguntarMenu(const QString& Titulo, const QStringList& Opcoes, int& ItemSelecionado);
    void ACBrTEFAPIQuandoPerguntarCampo(const TACBrTEFAPIDefinicaoCampo& DefinicaoCampo, QString& Resposta,
                                        bool& Validado, bool& Cancelado);

    // TEF completion and receipts (UDmACBr.TEF.Comprovantes.cpp)

    void PayGoWebAvaliarTransacaoPendente(quint32& Status, const QString& Mensagem, const TACBrTEFResp& Resp);
    void ACBrTEFDepoisConfirmarTransacoes(const TACBrTEFRespostas& RespostasPendentes);
    void ACBrTEFDepoisCancelarTransacoes(const TACBrTEFRespostas& RespostasPendentes);
    void ACBrTEFAPIQuandoDetectarTransacaoPendente(const TACBrTEFResp& RespostaTEF, const QString& MsgErro);
    /// Nothing for a null response.
    void ACBrTEFAPIQuandoFinalizarOperacao(const TACBrTEFResp* RespostaTEF);
    void ACBrTEFAPIQuandoFinalizarTransacao(const TACBrTEFResp& RespostaTEF, TACBrTEFStatusTransacao AStatus);
    void ACBrTEFAPIQuandoExibirQRCode(const QString& DadosQRCode);
    /// The store copy, then the customer copy when ImprimirViaCliente allows it; nothing for a null response.
    void ImprimirComprovantes(const TACBrTEFResp* ATEFResp);
    void ImprimirTodosComprovantesTEF();
    bool ImprimirViaCliente();
    /// Prints a non-blank text between a reset and a full cut.
    void ImprimirRelatorio(const QString& ATexto);

    // SAT (UDmACBr.SAT.cpp)

    void CriarComponentesSAT();
    void CarregaCfgSAT_ByTerm();
    void ConfigurarSSLSAT();
    void InicializarSAT();
    void ImprimeExtratoSAT(bool canc);
    void ACBrSATGravarLog(const QString& ALogLine, bool& Tratado);
    void ACBrSATGetsignAC(QString& Chave);
    void ACBrSATGetcodigoDeAtivacao(QString& Chave);
    void ACBrSATMensagemSEFAZ(int Code, const QString& Message);

    // Tax authority, certificate and GTIN queries (UDmACBr.Consultas.cpp)

    /// True when the service is in operation; raises otherwise. The report goes to the monthly document log.
    bool ConsultaStatusServicoDFe();
    DateTime GetDtHrSefaz(bool ExibeMsgHorario);
    /// The authority's time, or zero; reports in dialogs and never raises.
    DateTime ConectaServidorSefazNFe(bool RetornarData);
    void LerCertificado();
    QString ConsultaGTIN(const QString& vGTIN);

    // PAF files, signing and the virtual fiscal printer (UDmACBr.PAF.cpp)

    void CfgAAC();
    void CfgArqPAF(TLayoutPAF ALayout);
    void CfgVirtualNFCe();
    void ACBrAACGetChave(QByteArray& Chave);
    void ACBrEADGetChavePrivada(QByteArray& Chave);
    void ACBrEADGetChavePublica(QByteArray& Chave);
    void ACBrAACAntesAbrirArquivo(bool& Continua);
    void ACBrAACAntesGravarArquivo(bool& Continua);
    void ACBrPAFError(const QString& MsnError);

private:
    /// Creates every component that is still null and configures the document components.
    void CriarComponentes();
    /// Creates both TEF components with their fixed settings and handlers.
    void CriarComponentesTEF();
    /// Attach the operator and completion handlers of this object to the TEF components.
    void LigaEventosTEFDial(TACBrTEFD& tef);
    void LigaEventosTEFAPI(TACBrTEFAPI& tef);
    /// Gives the context a company, a city and parameters when it lacks them, so that configuring works before a
    /// login.
    void CompletaEmpresa();
    /// Marks the current sale's instalments as paid with the card data of the response.
    void AtualizaParcelasVenda(const TACBrTEFResp& resposta);
    /// Stores a transaction that the payment software has confirmed. When its row cannot be stored, the checkout is
    /// told that the payment stands and where its response was kept (or, when it could not be, what to note), with
    /// that warning in `aviso`. Any error comes back to be raised once the sale has taken the payment; null when the
    /// row was stored.
    std::exception_ptr RegistraTransacaoConfirmada(const TACBrTEFResp& resposta, QString& aviso);
    /// Makes the A4 DANFE, rendered from the report templates, the NF-e's printout for a document issued or received.
    void ConfigDANFeA4(TOrigemDocumento AOrigemDocumento);
};

/// The process's instance; null until TDmACBr::CreateDM.
extern std::unique_ptr<TDmACBr> DmACBr;

}  // namespace novaprox
