#pragma once

#include <QString>

namespace novaprox {

class RunDatabase;
class RunView;

/// The family's program that FinalizaAplicativos failed to end; empty when none.
extern QString AplicativoNaoFinalizado;

/// Ends every running program of the family list. True when one could be signalled but would not end (its name is
/// then in AplicativoNaoFinalizado); false when none that can be acted on is left.
bool FinalizaAplicativos(RunView& view);

/// The database updater, then the fiscal tables updater, when present in the program folder.
void ExecutaAtualizadoresBD(RunView& view, RunDatabase& database);

/// Registers a library through its registration entry point. True when registered or when it has none.
bool RegistraDLL(RunView& view, const QString& arquivo);

/// Runs the database server installer of the Util folder and waits; false when it could not be started.
bool ExecInstallSGDB();

}  // namespace novaprox
