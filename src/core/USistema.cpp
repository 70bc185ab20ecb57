#include "core/USistema.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <utility>

#include "core/DeploymentSettings.h"
#include "core/Folders.h"
#include "core/SystemRoutines.h"
#include "core/UserInterface.h"
#include "core/context/USistema.Globalization.h"
#include "core/db/UDbUtil.h"
#include "core/db/UParametrosDinamicos.h"
#include "core/db/USistemaDBEvents.h"
#include "platform/Lists.h"
#include "platform/os/Files.h"
#include "platform/os/Program.h"
#include "platform/text/Strings.h"

namespace novaprox {

std::unique_ptr<TSistema> Sistema;

TDbUtil* systemDbUtil() {
    return Sistema ? Sistema->DBUtil.get() : nullptr;
}

TDbUtil* connectedDbUtil() {
    TDbUtil* util = systemDbUtil();
    return util && util->ConexaoValida() ? util : nullptr;
}

int loggedInCompanyId() {
    return Sistema ? Sistema->_CodigoEmpresaLogada : 0;
}

QString loggedInLogin() {
    return Sistema ? Sistema->_LoginUsuarioLogado : QString();
}

std::unique_ptr<Query> systemQuery(const QString& sql) {
    TDbUtil* util = systemDbUtil();
    return util ? util->GetQuery(sql) : nullptr;
}

std::unique_ptr<Query> openSystemQuery(const QString& sql, const QVariantList& values) {
    TDbUtil* util = systemDbUtil();
    return util ? util->openQuery(sql, values) : nullptr;
}

namespace {

/// Whether the marker file holds the debug code of the deployment. One that holds anything else is deleted, and so
/// is every marker while the deployment sets no code.
bool acceptDebugMarker() {
    QFile marker(programFile("DEBUG"));
    if (!fileExists(marker.fileName()) || !marker.open(QIODevice::ReadOnly))
        return false;
    const QString code = deployment::CodigoDebug.value();
    // The stream drops the byte-order mark that some editors write.
    if (!code.isEmpty() && QTextStream(&marker).readAll().trimmed() == code)
        return true;
    marker.remove();
    return false;
}

}  // namespace

TSistema::TSistema() : DBEvents(std::make_unique<TSistemaDBEvents>()), debugMarker_(acceptDebugMarker()) {
    TSistemaGlobalization::SetLocale(slPtBR);
    NomeTerminal = GetNomeComputador();
    LogDeltaDS_Ativado = true;
    if (fileExists(programFile("HOMOLOGA"))) {
        Context.Ambiente = tambHomologacao;
        TipoAmbientePAF = tapHomologacao;
    }
    DBUtil = std::make_shared<TDbUtil>();
    _INIT = true;
}

TSistema::~TSistema() {
    _INIT = false;
}

QString TSistema::ExeName() const {
    return programPath();
}

void TSistema::SetTituloApp(const QString& titulo) {
    Context.TituloApp = titulo;
    QCoreApplication::setApplicationName(titulo);
}

TTipoAmbienteSistema TSistema::Ambiente() {
    return Context.Ambiente = TSistemaInfo::detectEnvironment();
}

bool TSistema::inDebug() const {
    return debugMarker_ || isDebuggerAttached();
}

void TSistema::OnExceptionApp(const std::exception& error) {
    userInterface().closeProgress();
    userInterface().closeLoading();
    if (const QString message = messageOf(error); !isBlank(message))
        userInterface().showException(message, error);
}

void TSistema::AdicionarDBEventlistener(std::unique_ptr<TFirebirdEventListener> listener) {
    std::erase_if(DBEventListener, [&](const auto& held) { return held->IsSameEvent(listener->EventName()); });
    DBEventListener.push_back(std::move(listener));
}

void TSistema::RemoverDBEventlistener(const TFirebirdEventListener* listener) {
    std::erase_if(DBEventListener, [&](const auto& held) { return held.get() == listener; });
}

void TSistema::SetEmpresa(std::shared_ptr<TEmpresa> empresa) {
    Context.Empresa = std::move(empresa);
    if (parametrosDinamicos_)
        parametrosDinamicos_->InvalidarCache();
}

void TSistema::SetEstadoPDV(TEstadoVenda estado) {
    if (!Sistema || std::exchange(Context.EstadoPDV, estado) == estado)
        return;
    if (std::exchange(EstadoPDVAnt, estado) != estado)
        NotificarObservers();
}

QString TSistema::GetStrEstadoPDV() const {
    switch (EstadoPDV()) {
        case estPdvLivre: return EstadoCaixa == ecFechado ? "" : "PDV LIVRE";
        case estPdvVenda: return "EM VENDA";
        case estPdvPagamento: return "AGUARDANDO PAGAMENTO";
        case estPdvBloqueado: return "BLOQUEADO";
        case estPdvCancelada: return "CANCELADO";
        case estPdvFinalizada: return "FINALIZADA";
        case estPdvOperacaoTEF: return "OPERACAO TEF";
        case estPdvAguardandoTEF: return "AGUARDANDO TEF";
        default: return {};
    }
}

void TSistema::writeLine(QString& line, const QString& text) {
    if (!Sistema || line == text)
        return;
    line = text;
    NotificarObservers();
}

void TSistema::AdicionarObserver(Pattern::IObserver* observer) {
    Observers.add(observer);
    NotificarObservers();
}

void TSistema::RemoverObserver(Pattern::IObserver* observer) {
    if (!Observers.remove(observer))
        throw RangeError();
}

DateTime TSistema::TempoDeEspera() const {
    return DateTime().addSeconds(Runtime.TempoDeEspera);
}

void TSistema::SetTempoDeEspera(DateTime span) {
    Runtime.TempoDeEspera = static_cast<int>(secondsBetween({}, span));
}

void TSistema::ThreadExecute(const QString& msgProgresso, const QString& /*msgRegistros*/, int totalProgresso,
                             int totalProgressoCompletado, int totalRegistros, int totalRegistrosCompletado) {
    userInterface().setProgressMessage(msgProgresso);
    userInterface().setProgress(QString("Etapa's: %1 / %2").arg(totalProgressoCompletado).arg(totalProgresso),
                                totalRegistrosCompletado, totalRegistros);
}

void TSistema::ThreadLog(const QString& texto) {
    userInterface().setProgressStatus(texto);
}

void TSistema::ThreadFinalize() {
    userInterface().closeProgress();
}

void TSistema::ThreadException(const std::exception_ptr& error) {
    std::rethrow_exception(error);
}

}  // namespace novaprox
