/*
 * The old `Sistema` is destroyed before `SistemaInfo` is replaced or released, and a new one is
 * made after it.
 */
#include "support/TestSistema.h"

namespace novaprox {

TestSistema::TestSistema(const QString& executable) : folder(executable) {
    restart();
}

TestSistema::~TestSistema() {
    Sistema.reset();
    SistemaInfo.reset();
}

void TestSistema::restart() {
    Sistema.reset();
    SistemaInfo = std::make_unique<TSistemaInfo>();
    Sistema = std::make_unique<TSistema>();
}

}  // namespace novaprox
