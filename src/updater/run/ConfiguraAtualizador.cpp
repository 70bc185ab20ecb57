#include "updater/run/ConfiguraAtualizador.h"

#include <QDir>
#include <QTemporaryDir>

#include "core/Folders.h"
#include "platform/text/IniFile.h"
#include "updater/run/Downloader.h"
#include "updater/run/LogNovaprox.h"

namespace novaprox {

void SalvaConfNovaprox(const TConfNovaprox& conf) {
    IniFile ini(programFile(TConfNovaprox::kArquivo));
    ini.writeString("NOVAPROX", "SERVIDOR", conf.ServidorAtualizacao);
    ini.writeInteger("NOVAPROX", "SERV_TERM", conf.Servidor);
    ini.writeInteger("NOVAPROX", "VERSAO", conf.Versao);
}

bool ValidaServidorAtualizacao(RunView& view, const std::atomic<bool>& goOn, const QString& endereco,
                               const QString& nomeArquivoVersao) {
    // A folder that only this process may enter: no other account can plant or read the test copy.
    QTemporaryDir pasta(QDir(GetPastaTempWindows()).filePath("Novaprox-XXXXXX"));
    if (!pasta.isValid())
        return false;
    Downloader downloader(view, goOn);
    return downloader.Download(endereco + nomeArquivoVersao, pasta.filePath(nomeArquivoVersao), nomeArquivoVersao);
}

void LogRunView::AdicionaLog(const QString& texto, TTipoLog tipo) {
    log_.AdicionaLog(texto, tipo);
}

}  // namespace novaprox
