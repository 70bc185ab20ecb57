#pragma once

#include "platform/fiscal/Sat.h"

namespace novaprox {

/// A SAT reached through its vendor's shared library, which exports the standard's functions with C calling
/// conventions, such as `char* ConsultarStatusOperacional(int numeroSessao, char* codigoDeAtivacao)`.
class SatSharedLibrary : public SatDriver {
public:
    SatSharedLibrary() = default;
    ~SatSharedLibrary() override;
    SatSharedLibrary(const SatSharedLibrary&) = delete;
    SatSharedLibrary& operator=(const SatSharedLibrary&) = delete;

    void load(const QString& library) override;
    QString consultarStatusOperacional(int sessao, const QString& codigoDeAtivacao) override;

private:
    void* handle_ = nullptr;
    using StatusFunction = const char* (*)(int, const char*);
    StatusFunction consultarStatusOperacional_ = nullptr;
};

}  // namespace novaprox
