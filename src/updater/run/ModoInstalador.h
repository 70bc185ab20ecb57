#pragma once

#include <QString>

namespace novaprox {

class Downloader;
class RunDatabase;
class RunView;
struct UpdateSettings;

/// Whether the installer dialog may be confirmed: a valid CNPJ (or CPF) and exactly the password of the deployment
/// setting SenhaInstalador. While that setting is empty, no password opens installer mode.
bool ConfirmaModoInstalador(const QString& documento, const QString& senha);

/// Whether a number typed as the company's passes the check digits; numbers of repeated digits are not refused.
bool DocumentoInstaladorValido(const QString& documento);

/// Installer mode's part of the first pass on a fresh server: lays down the base database beside any database file
/// that exists, runs the database server's installer once it proved to be the deployment's, writes SERVIDOR.ini on
/// the main thread, and records the company when the new database answers. False when a step failed, which fails the
/// run; each failure is an error line.
bool ExecutaModoInstalador(const UpdateSettings& settings, RunView& view, Downloader& downloader,
                           RunDatabase& database);

}  // namespace novaprox
