#pragma once

#include <QString>

namespace novaprox {

class RunView;

/// Copies a program-folder file (a relative path with "\" separators) to its backup below BackupUpdate, as
/// NAME.bkp in the same relative folder, and leaves the file in place. The backup replaces an older one only when
/// whole. True when there was no file or its backup is written; false after an error line. `caminhoCompleto` is the
/// file's full path when the caller has found it already.
bool BackupArquivo(RunView& view, const QString& arquivo, const QString& caminhoCompleto = {});

/// Puts a staged file in place of the program-folder file by a rename, so that the file is always whole, old or new.
/// The new file keeps the old one's mode, and a new ".exe" is made executable. A refused rename is tried three times,
/// 300 ms apart, then the old file is moved aside to NAME.locked_hhnnss (an error line when that is refused too) and
/// the rename tried once more; when it still fails the old file is put back. False after an error line.
bool InstalaArquivo(RunView& view, const QString& staged, const QString& destino, const QString& caminho);

/// Deletes what earlier runs left: scripts below Update, ".locked_" files of the program folder, and ".elf",
/// ".map", ".drc", ".log" and ".dat" files anywhere below it.
void LimpaArquivosObsoletos();

/// Deletes a folder with everything in it. Empty when it is gone, else the system's message for what stopped it.
QString ApagaPasta(const QString& pasta);

/// Flushes every file written so far on the file system of `folder` to disk.
void FlushFileSystem(const QString& folder);

}  // namespace novaprox
