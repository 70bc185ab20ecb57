#pragma once

#include "core/db/UDbUtil.h"
#include "support/TestDatabase.h"
#include "support/TestSistema.h"

namespace novaprox {

/// A fresh `Sistema` connected, through the SERVIDOR.ini of its folder, to a fresh Firebird database. execute() and
/// scalar() use a connection of their own, and so see only what the code under test has committed.
class TestInstallation : public TestDatabase, public TestSistema {
public:
    /// `schemas` as for TestDatabase.
    explicit TestInstallation(const QStringList& schemas = {}, const QString& executable = "Novaprox.exe");

    /// Starts the program again, on the same database.
    void restart();

private:
    void connectSistema();
};

}  // namespace novaprox
