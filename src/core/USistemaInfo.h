#pragma once

#include <QString>

#include <memory>

namespace novaprox {

enum TTipoAmbienteSistema : int { tambProducao, tambHomologacao, tambOficial, tambDemo, tambFinal };

/// Tells what program is running.
class TSistemaInfo {
public:
    TSistemaInfo();

    /// The version text of this build.
    static QString StrVersao();
    /// The executable's file name.
    static QString ExeName();
    /// The executable's file name without its last extension.
    static QString NomeApp();
    /// The program folder.
    static QString ExePath();

    /// The environment that the marker files select at this moment.
    static TTipoAmbienteSistema detectEnvironment();
    /// The environment when this object was made.
    TTipoAmbienteSistema Ambiente() const { return ambiente_; }
    QString AmbienteStr() const;

    const QString& TituloApp() const { return tituloApp_; }
    /// Also names the application, when there is one.
    void SetTituloApp(const QString& titulo);

private:
    TTipoAmbienteSistema ambiente_;
    QString tituloApp_;
};

/// The one of the process, made by the start-up.
extern std::unique_ptr<TSistemaInfo> SistemaInfo;

}  // namespace novaprox
