#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "core/context/Pattern.Observer.h"
#include "core/context/USistema.SemaforoHelper.h"
#include "core/context/USistemaContext.h"
#include "core/context/USistemaNotify.h"
#include "core/context/USistemaRuntime.h"

class QEvent;
class QObject;

namespace novaprox {

class Query;
class TClasseSitPendenciaDFe;
class TECF;
class TFirebirdEventListener;
class TParametrosDinamicos;
class TSistemaDBEvents;

/// The application context: who is logged in and where, the main connection, the message lines and the state of the
/// point of sale. It belongs to the main thread. Operations that need the classes of a later layer are compiled there,
/// in a file named USistema.<Subject>.cpp, and only that layer and those after it can call them.
class TSistema : public Pattern::ISubject {
public:
    /// Sets the Brazilian formats and makes a database utility object without a connection.
    TSistema();
    ~TSistema() override;
    TSistema(const TSistema&) = delete;
    TSistema& operator=(const TSistema&) = delete;

    TSistemaContext Context;
    TSistemaRuntime Runtime;
    /// Offered to programs; the context itself uses neither.
    TSistemaNotify NotifyHelper;
    std::unique_ptr<TSistemaDBEvents> DBEvents;

    // The program

    /// True from the end of the construction to the start of the destruction.
    bool _INIT = false;
    TTipoAplicativo& Aplicativo = Context.Aplicativo;
    TTipoAmbientePAF& TipoAmbientePAF = Context.TipoAmbientePAF;
    bool& LogDeltaDS_Ativado = Runtime.LogDeltaDS_Ativado;

    /// The full path of the executable.
    QString ExeName() const;
    const QString& TituloApp() const { return Context.TituloApp; }
    /// Also names the application.
    void SetTituloApp(const QString& titulo);
    /// What the marker files say at this moment.
    TTipoAmbienteSistema Ambiente();
    void SetAmbiente(TTipoAmbienteSistema ambiente) { Context.Ambiente = ambiente; }
    /// Under a debugger, or when the marker file DEBUG held the debug code at start-up. Safe on any thread.
    bool inDebug() const;

    /// Closes the progress and loading windows and shows the error, unless its message is blank. Safe on any thread.
    void OnExceptionApp(const std::exception& error);
    /// The filter of every event; true when it has dealt with this one. Compiled in app/.
    bool OnMessageApp(QObject* receiver, QEvent* event);
    quint16& LastKey = Runtime.LastKey;
    /// Whether the left mouse button was down at the last event.
    bool mouseClick() const { return LastKey == 0; }

    // The database

    std::shared_ptr<TDbUtil>& DBUtil = Context.DbUtil;
    /// The start-up makes these two.
    std::shared_ptr<TBancoDados>& BD = Context.BD;
    std::shared_ptr<TBibliotecaConsulta>& BibliotecaConsulta = Context.BibliotecaConsulta;

    std::vector<std::unique_ptr<TFirebirdEventListener>> DBEventListener;
    /// Takes the place of an earlier listener of the same event.
    void AdicionarDBEventlistener(std::unique_ptr<TFirebirdEventListener> listener);
    void RemoverDBEventlistener(const TFirebirdEventListener* listener);

    // The company and the user

    int& _CodigoEmpresaLogada = Context.CodigoEmpresa;
    QString& _LoginUsuarioLogado = Context.LoginUsuario;
    bool& EhMatrizESupervisor = Context.EhMatrizESupervisor;

    /// Null before the first login.
    const std::shared_ptr<TEmpresa>& Empresa() const { return Context.Empresa; }
    /// Also drops the cache of the dynamic parameters.
    void SetEmpresa(std::shared_ptr<TEmpresa> empresa);
    void SetClasseUsuEmp(std::shared_ptr<TClasseUsuEmp> link) { Context.UsuarioEmpresa = std::move(link); }

    // The terminal; each object is null until it is loaded

    QString& NomeTerminal = Context.NomeTerminal;
    std::shared_ptr<TClasseTerminal>& Terminal = Context.Terminal;
    std::shared_ptr<TClasseParamTerminal>& ParamTerm = Context.ParamTerminal;
    std::shared_ptr<TClasseCaixa>& Caixa = Context.Caixa;
    std::shared_ptr<TClasseSitPendenciaDFe> SitPendenciaDFe;
    void SetCodigoTerminal(int codigo) { Context.CodigoTerminal = codigo; }
    void SetECF(std::shared_ptr<TECF> ecf) { ecf_ = std::move(ecf); }

    // The point of sale

    TEstadoCaixa& EstadoCaixa = Context.EstadoCaixa;
    bool& CanceladoPeloOperador = Context.CanceladoPeloOperador;
    int& Id_TabelaPrecoSelecionada = Context.IdTabelaPrecoSelecionada;
    QString& _CodigoCliente = Context.CodigoCliente;
    QString& _NumeroPreVenda = Context.NumeroPreVenda;
    int& _Id_EventoEstabelecimento = Context.IdEventoEstabelecimento;
    bool& _ExibeProdInativos = Context.ExibeProdInativos;
    bool& ExibeProdInativos = Context.ExibeProdInativos;
    QString& _SetorConta = Context.SetorConta;
    int& _IdSetorConta = Context.IdSetorConta;
    bool& _FlagMonitorContas = Context.FlagMonitorContas;
    QString& _NumeroSerieECF = Context.NumeroSerieECF;
    int& _NumeroCroECF = Context.NumeroCroECF;
    bool& _FlagMonitorECF = Context.FlagMonitorECF;
    bool& _PendenciasBlocoX_Reducao_Valido = Context.PendenciasBlocoXReducaoValido;
    bool& _PendenciasBlocoX_Estoque_Valido = Context.PendenciasBlocoXEstoqueValido;
    /// The last state that the observers were told of.
    TEstadoVenda EstadoPDVAnt = estPdvNI;

    TEstadoVenda EstadoPDV() const { return Context.EstadoPDV; }
    void SetEstadoPDV(TEstadoVenda estado);
    QString GetStrEstadoPDV() const;
    bool _TemPendenciaBlocoX() const { return !_PendenciasBlocoX_Reducao_Valido || !_PendenciasBlocoX_Estoque_Valido; }
    /// No terminal version and no TEF set-up is ever reported as validated.
    bool ValidaVersaoTerminal() const { return false; }
    bool ValidaTEF_PayGo() const { return false; }

    // Message lines; the observers hear of each change

    const QString& MsgOperador() const { return Context.MsgOperador; }
    const QString& MsgCliente() const { return Context.MsgCliente; }
    const QString& MsgLog() const { return Context.MsgLog; }
    void SetMsgOperador(const QString& text) { writeLine(Context.MsgOperador, text); }
    void SetMsgCliente(const QString& text) { writeLine(Context.MsgCliente, text); }
    void SetMsgLog(const QString& text) { writeLine(Context.MsgLog, text); }

    Pattern::ObserverList Observers;
    /// Notifies all observers, which brings the new one up to date.
    void AdicionarObserver(Pattern::IObserver* observer) override;
    /// Raises when the observer is not registered.
    void RemoverObserver(Pattern::IObserver* observer) override;
    void NotificarObservers() override { Observers.notify(); }

    // Times

    DateTime& InitTime = Runtime.InitTime;
    DateTime UpTime() const { return Runtime.GetUpTime(); }
    /// The minutes past the last full hour of UpTime.
    int MinutosOfUpTime() const { return Runtime.MinutosOfUpTime() % 60; }
    void ResetUpTime() { Runtime.ResetUpTime(); }
    /// A span, kept in whole seconds and without its sign.
    DateTime TempoDeEspera() const;
    void SetTempoDeEspera(DateTime span);
    /// What the monitor says, whatever SetEmStandBy stored.
    bool EmStandBy() const { return Runtime.EstaEmStandby(); }
    void SetEmStandBy(bool value) { Runtime.EmStandBy = value; }
    TStandbyMonitor* StandbyMonitor() const { return Runtime.MonitorStandby(); }

    // Semaphores, as in TSistemaSemaforoHelper

    int AdicionaClasseSemaforo(const QString& name) { return semaphores_.AdicionaClasseSemaforo(name); }
    bool RemoveSemaforo(const QString& name) { return semaphores_.RemoveSemaforo(name); }
    bool AbreSemaforo(const QString& name) { return semaphores_.AbreSemaforo(name); }
    bool FechaSemaforo(const QString& name) { return semaphores_.FechaSemaforo(name); }
    TSemaforoSituacao GetSituacaoSemaforo(const QString& name) const { return semaphores_.GetSituacaoSemaforo(name); }
    TSemaforo* GetSemaforo(int index) const { return semaphores_.GetSemaforo(index); }
    TSemaforo* GetSemaforo(const QString& name) const { return semaphores_.GetSemaforo(name); }

    // Reports of background work to the progress window, which the caller has opened

    void ThreadExecute(const QString& msgProgresso, const QString& msgRegistros, int totalProgresso,
                       int totalProgressoCompletado, int totalRegistros, int totalRegistrosCompletado);
    void ThreadLog(const QString& texto);
    void ThreadFinalize();
    /// Raises the error again, on the calling thread.
    [[noreturn]] void ThreadException(const std::exception_ptr& error);

    // Compiled in business/

    /// Made on first use, and aimed at the regime and state of the logged-in company on every use.
    TParametrosDinamicos& ParametrosDinamicos();
    /// These two are made empty on first use.
    TClasseUsuEmp& ClasseUsuEmp();
    TECF& ECF();
    /// Depends on the kind of program; not what SetCodigoTerminal stored.
    int CodigoTerminal() const;
    /// 0 without a cash register.
    int IdCaixa() const;
    int IdContaDiaria() const;
    QString GetStrEstadoCaixa() const;
    std::unique_ptr<Query> DataSetByEmpresaLogada() const;
    std::unique_ptr<Query> DataSetByUsuarioLogado() const;

    /// This computer's terminal parameters, from SERVIDOR.ini and their row; the previous object is let go.
    void CarregaConfigTermLocal();
    /// Keeps the cash register fresh through its database event, which is also logged; replaces an earlier listener.
    void ConfigEventosDB();
    /// Stores the terminal's pending fiscal documents and the state of its certificate.
    void AtualizaSituacaoTerminal();
    /// Record this program's start and end in the terminal table.
    bool IniciaTerminal();
    bool FechaTerminal();
    /// Whether the logged-in user has still to get today's reminder of this kind; false without a user. Raises
    /// without a connection.
    bool temNotificacao(TUsuarionotificacao tipo) const;
    /// Records that the logged-in user got today's reminder of this kind; without a user nothing is written.
    void GravaDataNotificacao(TUsuarionotificacao tipo);

    // Compiled in ui/

    /// Logs in: stores the company and the login, loads the company, its user and its parameters, and opens the
    /// layout store for them. An error of the loading reaches the caller; the operator line is cleared in any case.
    void CarregaConfigEmpresa(int idEmpresa, const QString& usuario);
    /// Loads the logged-in company and user again.
    void CarregaConfigEmpresa();
    /// Opens the layout store afresh for the logged-in company and user; a failure leaves the program without layouts.
    void CarregarCfgUsuario();
    /// Asks for a supervisor's login and password, unless one is logged in.
    bool ValidaAcessoSupervisor();

    // Devices

    /// Installed by the layer that owns the fiscal and device components: makes them afresh from the terminal's
    /// parameters.
    std::function<void()> ConfiguradorPerifericos;
    /// Runs ConfiguradorPerifericos; without one, nothing is configured and the log says so.
    void CarregaConfigPerifericos();
    /// Loads the terminal's parameters and cash register and, on request, its devices and the cash register's
    /// database event. Compiled in business/.
    void CarregaDadosTerminal(bool configPerifericos);

    /// Shows the message in the operator line while a desktop notification carries it; a desktop without a
    /// notification service shows nothing else.
    void Notificar(const QString& mensagem, TTipoNotificacao tipo, const QString& titulo);

private:
    /// Takes the terminal's current cash period afresh, once the context is set up. Compiled in business/.
    void AtualizaCaixa(bool notificar);
    void writeLine(QString& line, const QString& text);

    const bool debugMarker_;
    TSistemaSemaforoHelper semaphores_;
    std::shared_ptr<TECF> ecf_;
    std::unique_ptr<TParametrosDinamicos> parametrosDinamicos_;
};

/// The one of the process, made by the start-up; null before it and after the shut-down.
extern std::unique_ptr<TSistema> Sistema;

}  // namespace novaprox
