#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

#include "platform/fiscal/FiscalEnums.h"
#include "platform/fiscal/TefResponse.h"

namespace novaprox {

class TACBrTEFD;

/// One operation for a payment manager: "CRT" payment, "CNC" cancellation, "ADM" administrative.
struct TefDialRequest {
    QString Header;
    double Valor = 0;
    QString IndiceFPG_ECF;
    QString DocumentoVinculado;
    QString Rede;
    QString NSU;
    DateTime DataHoraTransacao;
};

/// A payment manager as the dial component drives it. Each manager needs a driver of its own; while it works it
/// asks and informs the operator through the component's events, and those of its manager's settings.
class TefDialDriver {
public:
    virtual ~TefDialDriver() = default;
    virtual void initialize(TACBrTEFD& tef) = 0;
    virtual void finalize() = 0;
    virtual TACBrTEFResp transaction(const TefDialRequest& request, TACBrTEFD& tef) = 0;
    virtual void confirm(const TACBrTEFResp& response) = 0;
    virtual void undo(const TACBrTEFResp& response) = 0;
    virtual void showPinPadMessage(const QString& text) = 0;
    /// A manager's own command, such as "CDP" to capture a datum on the PIN pad; answers its result.
    virtual QString command(const QString& name, const QString& argument) = 0;
};

/// A field that the PayGo Web manager asks for.
struct TACBrTEFPGWebAPIDefinicaoCampo {
    QString Titulo;
    QString MascaraDeCaptura;
    /// 0 read only, 1 numeric, 2 alphabetic, 3 alphanumeric, other values anything.
    int TipoDeEntrada = 4;
    int TamanhoMinimo = 0;
    int TamanhoMaximo = 0;
    QString ValorInicial;
    bool OcultarDadosDigitados = false;
};

/// TEF through payment manager programs. Nothing ships a driver: without one for a manager, Inicializar raises
/// MissingDriverError; DesInicializar always succeeds.
class TACBrTEFD {
public:
    using DriverFactory = std::function<std::unique_ptr<TefDialDriver>()>;

    struct TIdentificacao {
        QString NomeAplicacao;
        QString VersaoAplicacao;
        QString RazaoSocial;
        QString SoftwareHouse;
        QString RegistroCertificacao;
    };
    struct TCliSiTef {
        QString ArqLog;
        QString EnderecoIP;
        QString CodigoLoja;
        QString NumeroTerminal;
        std::function<void(const QString& titulo, const QStringList& opcoes, int& itemSelecionado, bool& voltarMenu)>
            OnExibeMenu;
        std::function<void(const QString& titulo, int tamanhoMinimo, int tamanhoMaximo, int tipoCampo,
                           TACBrTEFDCliSiTefOperacaoCampo operacao, QString& resposta, bool& digitado,
                           bool& voltarMenu)>
            OnObtemCampo;
    };
    struct TPayGoWeb {
        bool SuportaViasDiferenciadas = false;
        bool UtilizaSaldoTotalVoucher = false;
        bool ConfirmarTransacoesPendentes = false;
        bool PerguntarCartaoDigitadoAposCancelarLeitura = false;
        TACBrTEFPGWebAPIExibicaoQRCode ExibicaoQRCode = qrAuto;
        std::function<void(const QString& titulo, const QStringList& opcoes, int& itemSelecionado, bool& cancelado)>
            OnExibeMenu;
        std::function<void(const TACBrTEFPGWebAPIDefinicaoCampo& definicao, QString& resposta, bool& validado,
                           bool& cancelado)>
            OnObtemCampo;
        std::function<void(const QString& mensagem, TACBrTEFPGWebAPITerminalMensagem terminal,
                           int milissegundosExibicao)>
            OnExibeMensagem;
        std::function<void(TACBrTEFPGWebAPIOperacaoPinPad operacao, bool& cancelar)> OnAguardaPinPad;
        std::function<void(quint32& status, const QString& mensagem, const TACBrTEFResp& resposta)>
            OnAvaliarTransacaoPendente;
    };
    struct TPayGo {
        bool SuportaReajusteValor = false;
        bool SuportaNSUEstendido = false;
        bool SuportaViasDiferenciadas = false;
    };

    TACBrTEFD();
    ~TACBrTEFD();
    TACBrTEFD(const TACBrTEFD&) = delete;
    TACBrTEFD& operator=(const TACBrTEFD&) = delete;

    TACBrTEFDTipo GPAtual = gpNenhum;
    bool SuportaSaque = false;
    bool SuportaDesconto = false;
    bool ImprimirViaClienteReduzida = false;
    bool ConfirmarAntesDosComprovantes = false;
    bool MultiplosCartoes = false;
    int NumeroMaximoCartoes = 0;
    double TrocoMaximo = 0;
    /// The manager has blocked the keyboard and the mouse while it waits; the operator events release them.
    bool TecladoBloqueado = false;
    /// The component tells the fiscal printer of the payment itself.
    bool AutoEfetuarPagamento = false;
    /// The component confirms a payment as soon as its receipts are printed.
    bool AutoFinalizarCupom = false;
    TIdentificacao Identificacao;
    TCliSiTef TEFCliSiTef;
    TPayGoWeb TEFPayGoWeb;
    TPayGo TEFPayGo;
    QString ArqLOG;

    /// The modal result goes out in `modalResult`.
    std::function<void(TACBrTEFDOperacaoMensagem operacao, const QString& mensagem, int& modalResult)> OnExibeMsg;
    /// Each fiscal-printer command answers 1 when done and 0 when it failed.
    std::function<void(TACBrTEFDOperacaoECF operacao, const TACBrTEFResp& resposta, int& retornoECF)> OnComandaECF;
    std::function<void(const QString& indiceECF, double valor, int& retornoECF)> OnComandaECFPagamento;
    std::function<void(const QString& coo, const QString& indiceECF, double valor, int& retornoECF)>
        OnComandaECFAbreVinculado;
    std::function<void(TACBrTEFDTipoRelatorio tipoRelatorio, int via, const QStringList& imagemComprovante,
                       int& retornoECF)>
        OnComandaECFImprimeVia;
    std::function<void(double descAcre, int& retornoECF)> OnComandaECFSubtotaliza;
    std::function<void(TACBrTEFDInfoECF operacao, QString& retornoECF)> OnInfoECF;
    std::function<void(const QString& arquivo, int segundosTimeOut, bool& interromper)> OnAguardaResp;
    std::function<void(TACBrTEFDTipo gp, const QString& linha, bool& tratado)> OnGravarLog;
    std::function<void(const TACBrTEFRespostas& respostasPendentes)> OnDepoisConfirmarTransacoes;
    std::function<void(const TACBrTEFRespostas& respostasPendentes)> OnDepoisCancelarTransacoes;

    /// Raises DeviceError, or MissingDriverError for a manager without a driver.
    void Inicializar(TACBrTEFDTipo gp);
    /// gpNenhum de-initializes every manager.
    void DesInicializar(TACBrTEFDTipo gp = gpNenhum);
    bool Inicializado(TACBrTEFDTipo gp) const;
    bool Inicializado() const { return Inicializado(GPAtual); }

    /// Each runs one operation with the current manager; a successful one joins the pending responses and has its
    /// receipts printed through the fiscal-printer events; one that waits for no confirmation is finished at once and
    /// told to OnDepoisConfirmarTransacoes by itself. Raises DeviceError when the manager is not initialized or the
    /// receipts could not be printed.
    bool ADM(TACBrTEFDTipo gp = gpNenhum);
    bool CRT(double valor, const QString& indiceFPG_ECF, const QString& documentoVinculado = {});
    bool CNC(const QString& rede, const QString& nsu, DateTime dataHoraTransacao, double valor);

    /// The responses that wait to be confirmed or undone.
    TACBrTEFRespostas RespostasPendentes;
    void ImprimirTransacoesPendentes();
    /// Confirms, or undoes, every pending response and then tells the event of its list.
    void ConfirmarTransacoesPendentes();
    void CancelarTransacoesPendentes();

    void ExibirMensagemPinPad(const QString& texto);
    QString CDP(const QString& comando, const QString& argumento);

    /// For drivers: writes a line of the manager's log.
    void GravarLog(const QString& linha) const;
    /// For drivers: asks the event whether to stop waiting for the manager's answer.
    bool AguardarResposta(const QString& arquivo, int segundosTimeOut);

    /// Makes a manager's driver available to every component of the process.
    static void registerDriver(TACBrTEFDTipo manager, DriverFactory factory);
    static void unregisterDriver(TACBrTEFDTipo manager);

private:
    TefDialDriver& driver(TACBrTEFDTipo gp) const;
    /// Runs `step` of each pending response's manager on it, empties the list, and then tells `after` of it.
    void finishPending(void (TefDialDriver::*step)(const TACBrTEFResp&),
                       const std::function<void(const TACBrTEFRespostas&)>& after);
    bool run(TACBrTEFDTipo gp, const TefDialRequest& request);
    void printReceipts(const TACBrTEFResp& response);

    std::map<TACBrTEFDTipo, std::unique_ptr<TefDialDriver>> initialized_;
    /// The manager of each pending response, in the same order.
    QList<TACBrTEFDTipo> pendingManagers_;
};

}  // namespace novaprox
