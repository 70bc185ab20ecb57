#pragma once

#include "core/USistema.h"
#include "support/ProgramFolder.h"
#include "support/RecordingUserInterface.h"

namespace novaprox {

/// A fresh `Sistema` and `SistemaInfo`, without a database, for as long as this object lives.
class TestSistema {
public:
    explicit TestSistema(const QString& executable = "Novaprox.exe");
    ~TestSistema();

    /// Makes both afresh, as the next start of the program would: it sees the marker files written meanwhile.
    void restart();

    ProgramFolder folder;
    RecordingUserInterface ui;
};

}  // namespace novaprox
