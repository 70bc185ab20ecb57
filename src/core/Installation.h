#pragma once

#include <QStringList>

/// What an installation is made of.
namespace novaprox {

/// The files that must lie beside the programs; the first is the connection settings file.
QStringList GetListaArquivosSuporte();
/// The programs that every installation has.
QStringList GetListaExecutaveisBase();
/// The core programs, then those that the deployment settings add.
QStringList GetListaExecutaveis();

/// True when every support file is in the program folder; otherwise can tell the user the first that is not.
bool VerificaArquivosSuporte(bool mostraMensagem);

/// The signing key pair as PEM text. Raises when the key's file is not set or cannot be read.
QString GetChavePublica();
QString GetChavePrivada();

}  // namespace novaprox
