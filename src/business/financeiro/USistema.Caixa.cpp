/*
 * Keeps the system context's current cash period and terminal settings up to date. Loading the
 * terminal reads its settings, optionally sets up peripherals and the database event listener, and
 * then fetches the cash period. Later cash events reach AtualizaCaixa through that listener, which
 * reloads the period and notifies the observers.
 */
#include "core/USistema.h"

#include <QScopeGuard>

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/financeiro/UClasseCaixa.h"
#include "business/parametros/UClassePARAM_FINANCEIRO.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "business/parametros/UClasseParametros.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/db/UDbUtil.h"
#include "core/db/UObservableDataDB.h"

namespace novaprox {

namespace {

const QString kCashEvent = "OnDadosCaixaChange";

// A missing company, parameter set or financial parameter record counts as no cash control.
bool companyControlsCash(const TSistema& sistema) {
    const std::shared_ptr<TEmpresa>& empresa = sistema.Empresa();
    return empresa && empresa->Parametros && empresa->Parametros->paramFinanceiro &&
           empresa->Parametros->paramFinanceiro->controlaCaixa == tlSim;
}

}  // namespace

int TSistema::IdCaixa() const {
    return Caixa ? Caixa->ID : 0;
}

int TSistema::IdContaDiaria() const {
    return Caixa ? Caixa->ID_CONTA : 0;
}

QString TSistema::GetStrEstadoCaixa() const {
    if (!Caixa)
        return {};
    // ecSemControle shares the empty text with the case of no cash period, so callers cannot tell
    // the two apart by it.
    switch (Caixa->SITUACAO) {
        case ecAberto: return "CAIXA ABERTO";
        case ecFechado: return "CAIXA FECHADO";
        case ecSemControle: break;
    }
    return {};
}

void TSistema::CarregaConfigTermLocal() {
    ParamTerm = TClasseParamTerminal::CreateByTermLocal();
}

void TSistema::CarregaDadosTerminal(bool configPerifericos) {
    SetMsgOperador("Carregando configurações de Terminal");
    // The guard clears the operator message on every way out, exceptions included. The nested
    // steps clear it too, so this text does not return after them.
    const auto limpa = qScopeGuard([this] { SetMsgOperador({}); });
    CarregaConfigTermLocal();
    if (configPerifericos) {
        CarregaConfigPerifericos();
        ConfigEventosDB();
    }
    AtualizaCaixa(false);
}

void TSistema::ConfigEventosDB() {
    SetMsgOperador("Configurando Eventos do Sistema...");
    const auto limpa = qScopeGuard([this] { SetMsgOperador({}); });
    // The listener needs an open connection; the first use of a program's connection opens it.
    if (DBUtil)
        DBUtil->ConexaoValida();
    AdicionarDBEventlistener(
        std::make_unique<TFirebirdEventListener>(DBUtil ? DBUtil->Conexao : nullptr, kCashEvent, QString(),
                                                 QStringList(), [this](const QString&, const QVariant&) {
                                                     GravaLogArquivo(GetPastaLog() + GetNomeLogDB(), kCashEvent);
                                                     // The event is logged before this test, so the log
                                                     // also shows events that cause no reload.
                                                     if (_INIT && companyControlsCash(*this))
                                                         AtualizaCaixa(true);
                                                 }));
}

void TSistema::AtualizaCaixa(bool notificar) {
    if (!_INIT)
        return;
    SetMsgOperador("Atualizando Dados de Caixa");
    const auto limpa = qScopeGuard([this] { SetMsgOperador({}); });
    // Whoever still holds the previous period keeps it; the context holds the current one only.
    Caixa.reset();
    // If this raises, Caixa stays empty and IdCaixa gives 0, instead of the old period passing for
    // the current one. Observers are notified only after the assignment, so they read the new
    // period.
    Caixa = TClasseCaixa::GetCaixaTerm(0, 0, 0);
    if (notificar)
        NotificarObservers();
}

}  // namespace novaprox
