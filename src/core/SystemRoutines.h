#pragma once

#include <QStringList>
#include <QVariant>

#include <memory>

namespace novaprox {

/// MD5 as 32 upper-case hexadecimal digits. Stored checksums rely on every character above 127 being hashed as "?".
QString MD5Texto(const QString& texto);
/// Empty when the file cannot be read.
QString MD5Arquivo(const QString& arquivo);
QString MD5Executavel();

void BeepAlerta();
void BeepErro();
void BeepPadrao();
void BeepPergunta();
/// True when the desktop's input is now as asked.
bool BloqueiaTecladoMouse(bool bloquear);
void LimpaCacheInternet();
/// Gives free memory back to the system and, on the main thread, handles pending events.
void LiberaMemoria();

QString GetUsuarioWindows();
/// In upper case and at most 15 characters long, as the family's tables hold it.
QString GetNomeComputador();
/// The executable's name without its extension, in upper case.
QString GetNomeAplicativo();
QString GetIPLocal();
/// The name of the operating system.
QString GetVersaoWindows();
/// About the volume of the program folder: 0 sectors per cluster, 1 bytes per sector, 2 free clusters, 3 total
/// clusters, 4 free bytes, 5 total bytes, 6 label, 7 serial number as 8 hexadecimal digits. Null for anything else.
QVariant GetInfoDisco(int info);

/// Empty when the file, the section or the key is missing.
QString LeValorIni(const QString& secao, const QString& chave, const QString& arquivo);
/// The file version of a Windows executable as "1.2.3.4"; empty when it has none.
QString GetVersaoArquivo(const QString& arquivo);
/// -1 when there is no such file, or it is hidden.
double GetTamanhoArquivoKB(const QString& arquivo);

/// The files named "*.extensao" in a folder and in those of its sub-folders that are so named; "*" takes all. Hidden
/// entries and symbolic links are passed over.
QStringList ListaArquivos(const QString& pasta, const QString& extensao);
/// Deletes, in and below a folder, the files with an extension such as ".log"; all of them when it is empty.
void ApagaArquivosPorExtensao(const QString& pasta, const QString& extensao);

/// Kills every other process whose executable has that name or path, in any letter case. Gives the outcome of the last
/// attempt; false when none runs.
bool FinalizaProcesso(const QString& nomeExe);
/// Runs a program in its own folder and waits for its end. False when it could not be started.
bool ExecutaEAguarda(const QString& arquivo, const QStringList& parametros);

/// Clears the reference first and then destroys the object, so that nothing reaches it while it dies.
template <typename T>
void LiberaObjeto(std::unique_ptr<T>& objeto) noexcept {
    try {
        delete objeto.release();
    } catch (...) {
        // The object is gone either way, and the caller can do nothing about how it went.
    }
}

}  // namespace novaprox
