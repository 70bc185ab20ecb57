#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "platform/fiscal/DeviceLog.h"
#include "platform/fiscal/FiscalEnums.h"
#include "platform/fiscal/TefResponse.h"

namespace novaprox {

class TACBrTEFAPI;

/// A value that the payment library asks the operator to type.
struct TACBrTEFAPIDefinicaoCampo {
    QString TituloPergunta;
    /// "@" stands for one typed character; other characters are literals.
    QString MascaraDeCaptura;
    TACBrTEFAPITipoEntrada TipoDeEntrada = tedTodos;
    int TamanhoMinimo = 0;
    int TamanhoMaximo = 0;
    QString ValorInicial;
    bool OcultarDadosDigitados = false;
};

struct TefPaymentRequest {
    double Valor = 0;
    TACBrTEFModalidadePagamento Modalidade = tefmpNaoDefinido;
    QList<TACBrTEFTipoCartao> Cartoes;
    TACBrTEFModalidadeFinanciamento Financiamento = tefmfNaoDefinido;
    int Parcelas = 0;
    DateTime DataPreDatado;
};

struct TefCancelRequest {
    QString NSU;
    QString CodigoAutorizacaoTransacao;
    DateTime DataHoraTransacao;
    double Valor = 0;
    QString CodigoFinalizacao;
    QString Rede;
};

/// A payment library as the API component drives it. Each vendor's library needs a driver of its own; while it works
/// it asks and informs the operator through the component's events.
class TefApiDriver {
public:
    virtual ~TefApiDriver() = default;
    virtual void initialize(TACBrTEFAPI& tef) = 0;
    virtual void finalize() = 0;
    virtual TACBrTEFResp payment(const TefPaymentRequest& request, TACBrTEFAPI& tef) = 0;
    virtual TACBrTEFResp administrative(TACBrTEFOperacao operation, TACBrTEFAPI& tef) = 0;
    virtual TACBrTEFResp cancel(const TefCancelRequest& request, TACBrTEFAPI& tef) = 0;
    /// Confirms or undoes a transaction that waits for it.
    virtual void finish(const TACBrTEFResp& response, TACBrTEFStatusTransacao status) = 0;
    /// The transactions that the library holds unresolved from earlier runs.
    virtual TACBrTEFRespostas pending() = 0;
    /// Undoes every transaction of the library's working folder that was not confirmed.
    virtual void undoWorkingFolder() = 0;
    virtual void showPinPadMessage(const QString& text) = 0;
    virtual QString readPinPad(TACBrTEFAPIDadoPinPad datum, int timeoutMs) = 0;
};

/// TEF through a payment library. Nothing ships a driver: without one for the model, Inicializar raises
/// MissingDriverError, and every operation but DesInicializar raises DeviceError.
class TACBrTEFAPI {
public:
    using DriverFactory = std::function<std::unique_ptr<TefApiDriver>()>;

    struct TDadosAutomacao {
        bool AutoAtendimento = false;
        bool ImprimeViaClienteReduzida = false;
        bool SuportaDesconto = false;
        bool SuportaSaque = false;
        QString NomeSoftwareHouse;
        QString CNPJSoftwareHouse;
        QString NomeAplicacao;
        QString VersaoAplicacao;
    };
    struct TDadosEstabelecimento {
        QString RazaoSocial;
        QString CNPJ;
    };
    struct TDadosTerminal {
        QString CodEmpresa;
        QString CodFilial;
        QString CodTerminal;
        QString EnderecoServidor;
        QString Operador;
        QString PortaPinPad;
    };

    TACBrTEFAPI();
    ~TACBrTEFAPI();
    TACBrTEFAPI(const TACBrTEFAPI&) = delete;
    TACBrTEFAPI& operator=(const TACBrTEFAPI&) = delete;

    TACBrTEFAPITipo Modelo = tefApiNenhum;
    /// Its handler is the component's log event.
    DeviceLog Log;
    TACBrTEFTratamentoTransacaoPendente TratamentoTransacaoPendente = tefpenConfirmar;
    TACBrTEFTratamentoTransacaoInicializacao TratamentoTransacaoInicializacao = tefopiNenhum;
    TDadosAutomacao DadosAutomacao;
    TDadosEstabelecimento DadosEstabelecimento;
    TDadosTerminal DadosTerminal;
    bool ConfirmarTransacaoAutomaticamente = true;
    /// A payment for another linked document clears the stored responses first.
    bool LimparRespostasQuandoNovoIdentificador = false;
    TACBrTEFAPIExibicaoQRCode ExibicaoQRCode = qrapiAuto;

    std::function<void(TACBrTEFAPIOperacaoAPI operacao, bool& cancelar)> QuandoEsperarOperacao;
    std::function<void(const QString& mensagem, TACBrTEFAPITela tela, int milissegundosExibicao)> QuandoExibirMensagem;
    /// ItemSelecionado comes in as the library's choice and goes out as the operator's: an index, -1 to cancel or -2
    /// to go back.
    std::function<void(const QString& titulo, const QStringList& opcoes, int& itemSelecionado)> QuandoPerguntarMenu;
    std::function<void(const TACBrTEFAPIDefinicaoCampo& definicao, QString& resposta, bool& validado, bool& cancelado)>
        QuandoPerguntarCampo;
    /// The handler decides with ResolverTransacaoPendente.
    std::function<void(const TACBrTEFResp& resposta, const QString& msgErro)> QuandoDetectarTransacaoPendente;
    std::function<void(const TACBrTEFResp& resposta)> QuandoFinalizarOperacao;
    std::function<void(const TACBrTEFResp& resposta, TACBrTEFStatusTransacao status)> QuandoFinalizarTransacao;
    std::function<void(const QString& dados)> QuandoExibirQRCode;

    /// Raises DeviceError or MissingDriverError; the pending transactions are then treated as the settings say.
    void Inicializar();
    void DesInicializar();
    bool Inicializado() const { return initialized_; }

    /// Each runs one operation, stores its response, confirms it when the settings say so, tells
    /// QuandoFinalizarOperacao and answers whether it succeeded. A successful response that waits for no
    /// confirmation is finished at once, and QuandoFinalizarTransacao is told so before QuandoFinalizarOperacao.
    bool EfetuarPagamento(const TefPaymentRequest& request);
    bool EfetuarAdministrativa(TACBrTEFOperacao operacao = tefopAdministrativo);
    bool CancelarTransacao(const TefCancelRequest& request);

    /// Confirms or undoes the stored response of that network, NSU and finalisation code, once: a response that is
    /// no longer waiting is left alone. An undone one keeps no receipt. Tells QuandoFinalizarTransacao.
    void FinalizarTransacao(const QString& rede, const QString& nsu, const QString& codigoFinalizacao,
                            TACBrTEFStatusTransacao status);
    /// Settles the pending transaction that QuandoDetectarTransacaoPendente was told of.
    void ResolverTransacaoPendente(TACBrTEFStatusTransacao status);
    /// Confirms, or undoes, every stored response still waiting.
    void ConfirmarTransacoesPendentes();
    void EstornarTransacoesPendentes();
    void CancelarOuEstornarTransacoesDiretorioTrabalho();

    void ExibirMensagemPinPad(const QString& texto);
    QString ObterDadoPinPad(TACBrTEFAPIDadoPinPad dado, int timeoutMs);

    TACBrTEFRespostas RespostasTEF;
    /// The response of the last operation; null before the first and after LimparRespostasTEF.
    const TACBrTEFResp* UltimaRespostaTEF() const;
    void LimparRespostasTEF();

    /// For drivers: a transaction left pending turned up during an operation.
    void detectPending(const TACBrTEFResp& response, const QString& message);

    /// Makes a payment library's driver available to every component of the process.
    static void registerDriver(TACBrTEFAPITipo model, DriverFactory factory);
    static void unregisterDriver(TACBrTEFAPITipo model);

private:
    TefApiDriver& driver() const;
    bool store(TACBrTEFResp response, const QString& header);

    std::unique_ptr<TefApiDriver> driver_;
    bool initialized_ = false;
    std::optional<TACBrTEFResp> pending_;
    std::optional<TACBrTEFResp> last_;
};

}  // namespace novaprox
