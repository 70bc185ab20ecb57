#pragma once

#include "updater/run/Report.h"
#include "updater/run/RunDatabase.h"

namespace novaprox {

class RunView;

/// The run's database steps, on the updater's two data modules.
class TDmRunDatabase : public RunDatabase {
public:
    /// `cnpjEmpresa` is the company that installer mode records; empty outside installer mode.
    TDmRunDatabase(RunView& view, TOrigemRelatorio origem, QString cnpjEmpresa);

    void CreateDm() override;
    void FreeDm() override;
    bool ValidaConexaoDB(TTipoAplicativo app, bool reabrir) override;
    QString FErroConexao() override;
    bool VersaoDBRegistrada(const QString& versaoDb) override;
    void FechaConexao() override;
    void GravaEmpresaInstalador() override;
    void RegistraVersoesERelatorio(const QString& falhas) override;

private:
    RunView& view_;
    TOrigemRelatorio origin_;
    QString companyCnpj_;
};

}  // namespace novaprox
