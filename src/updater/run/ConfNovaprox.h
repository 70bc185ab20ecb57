#pragma once

#include <QString>

#include "core/UConst.h"

namespace novaprox {

/// The updater's own settings: section NOVAPROX of "Novaprox3.ini" in the program folder.
struct TConfNovaprox {
    static constexpr const char* kArquivo = "Novaprox3.ini";

    /// The update source; empty when the file has none.
    QString ServidorAtualizacao;
    TTipoTerminalAtualizacao Servidor = ttaServidor;
    TTipoVersaoApp Versao = tvProducao;
    /// "versao.qbel", or "versao.beta.qbel" on the test channel.
    QString NomeArquivoVersao;

    /// Reads the file. When there is none, first writes one with the deployment's update address, EhServidor and the
    /// production channel.
    static TConfNovaprox ConfNovaprox();

    /// "[ title | Ver. version - channel ] Modo Terminal" or "Modo Servidor"; empty for a role that is neither.
    QString Caption(const QString& tituloApp, const QString& versaoPrograma) const;
};

/// 1 when a support file is missing (a fresh machine is taken for a server), else CFG_TERM/EHSERVIDOR of SERVIDOR.ini,
/// 1 by default.
int EhServidor();

/// Installer mode is offered only on a fresh server: no SERVIDOR.ini and no Dados folder.
bool ModoInstaladorDisponivel(TTipoTerminalAtualizacao servidor);

}  // namespace novaprox
