/*
 * Builds, configures and releases the fiscal and device components, owned by one TDmACBr that the
 * global DmACBr holds. The constructor creates them, links those that depend on each other and
 * runs the general configuration; CarregaCfg_ByTerm then applies the terminal's settings as a
 * separate step. To reconfigure, the callback from InstalarConfigurador replaces the whole object,
 * and the destructor releases the devices. Log, operator message and certificate helpers for the
 * components' events complete it.
 */
#include "fiscal/UDmACBr.h"

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/USistema.h"
#include "fiscal/FiscalContext.h"
#include "platform/os/Clock.h"
#include "platform/text/DateFormat.h"

namespace novaprox {

// Owns the single instance. It is null until CreateDM runs, and again while a replaced object is
// being released.
std::unique_ptr<TDmACBr> DmACBr;

namespace {

template <typename T>
void create(std::unique_ptr<T>& component) {
    // Fills only an empty pointer, so a repeated call does not replace a live component that
    // others may point to.
    if (!component)
        component = std::make_unique<T>();
}

/// Runs one release step; a failure is logged so that the next devices are still released.
template <typename Step>
void release(const char* device, Step step) {
    // The steps run from the destructor as well, where an escaping exception would end the
    // program.
    try {
        step();
    } catch (const std::exception& error) {
        logException(QString("TDmACBr.DesativarComponentes >>> %1: %2").arg(device, messageOf(error)),
                     stackTraceOf(error));
    }
}

}  // namespace

// Does nothing when an instance already exists; replacing one means emptying the global first, as
// the configurator does.
void TDmACBr::CreateDM() {
    if (!DmACBr)
        DmACBr = std::make_unique<TDmACBr>();
}

void TDmACBr::InstalarConfigurador(TSistema& sistema) {
    sistema.ConfiguradorPerifericos = [] {
        // The global reference is cleared before the old object releases its devices, so nothing reaches it then.
        std::unique_ptr<TDmACBr> anterior = std::move(DmACBr);
        // The old object is destroyed before CreateDM, so its devices are released by the time the
        // new one opens them.
        anterior.reset();
        CreateDM();
        // Loaded here because the constructor does not call it; a plain CreateDM leaves the
        // terminal's settings unapplied.
        DmACBr->CarregaCfg_ByTerm();
    };
}

// The software house data is read in the initializer list, before any component is created; the
// TEF loaders later copy it into their components.
TDmACBr::TDmACBr() : DadosSoftwareHouse(TDadosSoftwareHouse::Ler()) {
    CriarComponentes();
}

// Members are destroyed only after this body, so the release steps can still use every component.
TDmACBr::~TDmACBr() {
    DesativarComponentes();
}

// Order matters where one component receives another's bare pointer: ACBrSPEDFiscal comes before
// its importer, and ACBrEAD and ACBrAAC come before ACBrPAF and ACBrECF. Created the other way
// round, get() would hand over null. Those pointers do not own anything, so the components they
// name must not be replaced alone.
void TDmACBr::CriarComponentes() {
    create(ACBrIBPTax);
    create(ACBrValidador);
    create(ACBrCEP);
    create(ACBrCalculadora);
    create(ACBrCNIEE);
    create(ACBrCMC7);
    create(ACBrIBGE);
    if (!ACBrExtenso) {
        ACBrExtenso = std::make_unique<TACBrExtenso>();
        ACBrExtenso->StrMoeda = "Real";
        ACBrExtenso->StrMoedas = "Reais";
        ACBrExtenso->StrCentavo = "Centavo";
        ACBrExtenso->StrCentavos = "Centavos";
    }
    create(ACBrBAL);
    create(ACBrLCB);
    create(ACBrGAV);
    create(ACBrSintegra);

    CriarComponentesSAT();

    create(ACBrECFVirtualNFCe);
    create(ACBrECFVirtualNaoFiscal);
    create(ACBrECFVirtualSAT);
    create(ACBrSPEDFiscal);
    create(ACBrSPEDPisCofins);
    if (!ACBrSpedFiscalImportar) {
        ACBrSpedFiscalImportar = std::make_unique<TACBrSpedFiscalImportar>();
        ACBrSpedFiscalImportar->ACBrSpedFiscal = ACBrSPEDFiscal.get();
    }
    create(ACBrETQ);
    if (!ACBrFala) {
        ACBrFala = std::make_unique<TACBrFala>();
        ACBrFala->PastaWaves = GetPastaApp() + "ACBrFalaWaves";
    }
    if (!ACBrAAC) {
        ACBrAAC = std::make_unique<TACBrAAC>();
        ACBrAAC->OnGetChave = [this](QByteArray& chave) { ACBrAACGetChave(chave); };
        ACBrAAC->OnAntesAbrirArquivo = [this](bool& continua) { ACBrAACAntesAbrirArquivo(continua); };
        ACBrAAC->OnAntesGravarArquivo = [this](bool& continua) { ACBrAACAntesGravarArquivo(continua); };
    }
    if (!ACBrEAD) {
        ACBrEAD = std::make_unique<TACBrEAD>();
        ACBrEAD->OnGetChavePrivada = [this](QByteArray& chave) { ACBrEADGetChavePrivada(chave); };
        ACBrEAD->OnGetChavePublica = [this](QByteArray& chave) { ACBrEADGetChavePublica(chave); };
    }
    if (!ACBrPAF) {
        ACBrPAF = std::make_unique<TACBrPAF>();
        ACBrPAF->EAD = ACBrEAD.get();
        ACBrPAF->AAC = ACBrAAC.get();
        ACBrPAF->OnPAFError = [this](const QString& mensagem) { ACBrPAFError(mensagem); };
        ACBrPAF->Layout = lpPAFECF;
        ACBrPAF->AssinarArquivo = false;
        ACBrPAF->Path = GetPastaPAF();
    }
    if (!ACBrECF) {
        ACBrECF = std::make_unique<TACBrECF>();
        ACBrECF->EAD = ACBrEAD.get();
        ACBrECF->AAC = ACBrAAC.get();
    }

    CriarComponentesTEF();

    CompletaEmpresa();

    CfgIntegrador();
    CfgMail();
    CfgNFe();
    CfgCTe();
    CfgNFSe();
    CfgMDFe();
    CfgBlocoX();
    CfgPAFNFCe();
    CfgGTIN();
    CfgGNRe();
    CfgANe();
    CfgPosPrinter();
}

// The returned company is not used; the call is made for what fiscalCompany() itself does.
void TDmACBr::CompletaEmpresa() {
    fiscalCompany();
}

// Each device has its own release step, so one that fails does not keep the others open. Printer,
// SAT, scale and drawer are touched only if they exist and are active, which lets this run on an
// object that never opened a device.
void TDmACBr::DesativarComponentes() {
    release("TEF discado", [this] { DesInicializarTEF_DIAL(); });
    release("TEF API", [this] { DesInicializarTEF_API(); });
    release("PosPrinter", [this] {
        if (ACBrPosPrinter && ACBrPosPrinter->Ativo())
            ACBrPosPrinter->Desativar();
    });
    release("SAT", [this] {
        if (ACBrSAT && ACBrSAT->Inicializado())
            ACBrSAT->DesInicializar();
    });
    release("Balança", [this] {
        if (ACBrBAL && ACBrBAL->Ativo())
            ACBrBAL->Desativar();
    });
    release("Gaveta", [this] {
        if (ACBrGAV && ACBrGAV->Ativo)
            ACBrGAV->Desativar();
    });
}

// Without a terminal, or with an ID of zero or less, the devices keep the state they had after
// construction.
void TDmACBr::CarregaCfg_ByTerm() {
    const auto& terminal = fiscalContext().ParamTerm;
    if (!terminal || terminal->ID_TERMINAL <= 0)
        return;
    CarregaCfgBal_ByTerm();
    CarregaCfgPosPrinter_ByTerm();
    CarregaCfgSAT_ByTerm();
    CarregaCfgGAV_ByTerm();
    CarregaCfgTEF_Dial_ByTerm();
    CarregaCfgTEF_API_ByTerm();
    CarregaCfgPIX_ByTerm();
}

void TDmACBr::CarregaCfgPIX_ByTerm() {
    const auto& terminal = fiscalContext().ParamTerm;
    if (terminal && terminal->POSSUI_PIX)
        fiscalContext().SetMsgOperador("Carregando parâmetros do PIX.");
}

// An empty message still gives a line with time and separator, which the TEF summary uses as
// spacing.
void TDmACBr::AdicionarLinhaLog(const QString& AMensagem) {
    fiscalContext().SetMsgLog(formatDateTime("dd/MM/yyyy - HH:nn:ss", now()) + " | " + AMensagem);
}

// Always sets both lines, so an empty text wipes what the operator or customer was seeing.
void TDmACBr::MensagemTEF(const QString& MsgOperador, const QString& MsgCliente) {
    fiscalContext().SetMsgOperador(MsgOperador);
    fiscalContext().SetMsgCliente(MsgCliente);
}

void TDmACBr::LimparMensagensTEF() {
    MensagemTEF(" ", " ");
}

// Outside debug mode the line is reported as handled without being written, which drops it. In
// debug it is written here and reported as not handled, leaving the component free to do its own
// logging.
void TDmACBr::ACBrGerarLog(const QString& ALogLine, bool& Tratado) {
    if (fiscalContext().inDebug()) {
        AdicionarLinhaLog(ALogLine);
        Tratado = false;
    } else {
        Tratado = true;
    }
}

namespace {

/// Shows the operator text of a document component's status; a status past the list leaves the line as it is.
void showStatus(int status, std::initializer_list<const char*> textos) {
    // The status is the position in the list. For the NFe, 2 shows the sending text, 0 blanks the
    // line, and 12 lies past its twelve entries and changes nothing.
    if (status >= 0 && status < static_cast<int>(textos.size()))
        fiscalContext().SetMsgOperador(textos.begin()[status]);
}

}  // namespace

void TDmACBr::ACBrNFeStatusChange(int status) {
    showStatus(status, {"", "Verificando Status do serviço...", "Enviando dados da NFe...", "Recebendo dados da NFe...",
                        "Consultando NFe...", "Enviando cancelamento de NFe...", "Enviando pedido de Inutilização...",
                        "Consultando Recibo de Lote...", "Consultando Cadastro...", "Enviando Email...",
                        "Enviando Carta de Correção...", "Enviando Evento..."});
}

void TDmACBr::ACBrCTeStatusChange(int status) {
    showStatus(status, {"", "Verificando Status do serviço...", "Enviando dados da CTe...", "Recebendo dados da CTe...",
                        "Consultando CTe...", "Enviando cancelamento de CTe...", "Enviando pedido de Inutilização...",
                        "Consultando Recibo de Lote...", "Consultando Cadastro...", "Enviando Email...",
                        "Enviando Carta de Correção...", "Enviando Evento..."});
}

// The MDFe numbers its statuses differently, so the lists cannot be shared: sending e-mail is 6
// here but 9 for NFe and CTe.
void TDmACBr::ACBrMDFeStatusChange(int status) {
    showStatus(status,
               {"", "Verificando Status do serviço...", "Enviando dados da MDFe...", "Recebendo dados da MDFe...",
                "Consultando MDFe...", "Consultando Recibo de Lote...", "Enviando Email...", "Enviando Evento..."});
}

namespace {

void writeDfeLog(const QString& linha) {
    GravaLogArquivo(GetPastaLog() + GetNomeLogDFe(), linha);
}

}  // namespace

// In debug mode the line goes both to the DFe log file and to the program's log. Tratado is false
// in either mode, so the component is never told that the line was dealt with.
void TDmACBr::ACBrNFeGerarLog(const QString& ALogLine, bool& Tratado) {
    if (fiscalContext().inDebug()) {
        writeDfeLog(ALogLine);
        AdicionarLinhaLog(ALogLine);
    }
    Tratado = false;
}

// Writes only to the file, and leaves Tratado with the value the component gave it.
void TDmACBr::ACBrCTeGerarLog(const QString& ALogLine, bool&) {
    if (fiscalContext().inDebug())
        writeDfeLog(ALogLine);
}

void TDmACBr::ACBrMDFeGerarLog(const QString& ALogLine, bool&) {
    if (fiscalContext().inDebug())
        writeDfeLog(ALogLine);
}

// The company stores these choices as plain numbers that are cast straight to the enums, so the
// stored values must follow the enums' numbering.
void TDmACBr::ConfigurarBibliotecasDFe(TDFeSSL& ssl) {
    const TEmpresa& empresa = fiscalCompany();
    ssl.SSLLib = static_cast<SslLibrary>(empresa.CERT_SSLLIB);
    ssl.SSLCryptLib = static_cast<CryptLibrary>(empresa.CERT_CRYPTLIB);
    ssl.SSLHttpLib = static_cast<HttpLibrary>(empresa.CERT_HTTPLIB);
    ssl.SSLXmlSignLib = static_cast<XmlSignLibrary>(empresa.CERT_XMLSIGNLIB);
    ssl.SSLType = static_cast<TlsVersion>(empresa.CERT_SSLTYPE);
}

// Loads the company's certificate into the given SSL object. The shared pointer keeps the company
// alive throughout, and without a company nothing is changed.
void TDmACBr::CarregarCertificado(TDFeSSL& ssl) {
    const std::shared_ptr<TEmpresa> empresa = Sistema ? Sistema->Empresa() : nullptr;
    if (!empresa)
        return;
    try {
        ssl.DescarregarCertificado();
        // The folder's files are listed only when the password opens them, so it comes first.
        ssl.Senha = empresa->senhaCertificado;
        ssl.LerCertificadosStore();
        // The serial number selects the certificate, so it is set before loading.
        ssl.NumeroSerie = empresa->certificado;
        ssl.CarregarCertificado();
    } catch (const std::exception&) {
        // A failed load does not reach the caller. It shows only in the company's certificate
        // number, which is now empty.
        empresa->certificado.clear();
    }
}

}  // namespace novaprox
