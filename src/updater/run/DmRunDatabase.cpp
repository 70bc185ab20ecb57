#include "updater/run/DmRunDatabase.h"

#include "core/TextRoutines.h"
#include "updater/run/DmDbKAVRIN.h"
#include "updater/run/DmDbSistema.h"
#include "updater/run/LogNovaprox.h"
#include "updater/run/RunView.h"
#include "updater/run/VersaoApp.h"

namespace novaprox {
namespace {

class ViewLog : public ILogAtualizacao {
public:
    explicit ViewLog(RunView& view) : view_(view) {}

    void AdicionaLog(const QString& texto, TTipoLog tipoLog) override { view_.AdicionaLog(texto, tipoLog); }

private:
    RunView& view_;
};

TDmDbSistema& sistema() {
    TDmDbSistema::CreateDm();
    return *DmDbSistema;
}

}  // namespace

TDmRunDatabase::TDmRunDatabase(RunView& view, TOrigemRelatorio origem, QString cnpjEmpresa)
    : view_(view), origin_(std::move(origem)), companyCnpj_(std::move(cnpjEmpresa)) {}

void TDmRunDatabase::CreateDm() {
    TDmDbSistema::CreateDm();
    TDmDbKAVRIN::CreateDm();
}

void TDmRunDatabase::FreeDm() {
    TDmDbSistema::FreeDm();
    TDmDbKAVRIN::FreeDm();
}

bool TDmRunDatabase::ValidaConexaoDB(TTipoAplicativo app, bool reabrir) {
    return sistema().ValidaConexaoDB(app, reabrir);
}

QString TDmRunDatabase::FErroConexao() {
    return DmDbSistema ? DmDbSistema->FErroConexao : QString();
}

bool TDmRunDatabase::VersaoDBRegistrada(const QString& versaoDb) {
    return sistema().QryVersaoDB(versaoDb);
}

void TDmRunDatabase::FechaConexao() {
    if (DmDbSistema)
        DmDbSistema->Conexao.close();
}

void TDmRunDatabase::GravaEmpresaInstalador() {
    if (companyCnpj_.isEmpty())
        return;
    sistema().DSTSetEmpresa(1, "Informe os Dados Empresariais!", FormataCNPJCPF(companyCnpj_));
}

void TDmRunDatabase::RegistraVersoesERelatorio(const QString& falhas) {
    CreateDm();
    ViewLog log(view_);
    RegistraVersoesERelata(
        {*DmDbSistema, *DmDbKAVRIN, log, [this](const QString& texto) { view_.SafeSetStatusBD(texto); }, origin_},
        falhas);
}

}  // namespace novaprox
