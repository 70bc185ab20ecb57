#pragma once

#include <QString>

#include <atomic>

#include "core/UConst.h"

namespace novaprox {

/// The channel's suffix of the list names: "" on production, ".beta" on test.
QString GetFlagVer(TTipoVersaoApp versao);
/// The channel's folder on the maker's server: "Sistema" or "SistemaBeta".
QString GetPathSistema(TTipoVersaoApp versao);
/// The channel's word in captions and reports: "" or "Beta".
QString GetDescVersao(TTipoVersaoApp versao);
/// "versao" + GetFlagVer + ".qbel".
QString NomeArquivoVersaoDe(TTipoVersaoApp versao);

/// Makes the installation's folder tree below the program folder, where missing.
void CriaPastas();

/// What a run reads of the window's settings, taken when the run starts.
struct UpdateSettings {
    /// The update source, ending with "/": file addresses are formed by concatenation.
    QString ServidorAtualizacao;
    QString NomeArquivoVersao = "versao.qbel";
    TTipoTerminalAtualizacao Servidor = ttaServidor;
    TTipoVersaoApp Versao = tvProducao;
    TTipoAplicativo _App = SisRetaguarda;
    bool FModoInstalador = false;
    /// The maker's default update address, where installer mode finds its files.
    QString EnderecoInstalador;
};

/// The state that outlives one run: owned by the window, lent to each run.
struct RunState {
    /// The go-on flag: false asks the run and the downloader to stop at their next check. Written by the main thread.
    std::atomic<bool> _semaforo = true;
    /// True until a run completes its first pass; such a run makes a second pass.
    std::atomic<bool> primeiraPassagem = true;
};

}  // namespace novaprox
