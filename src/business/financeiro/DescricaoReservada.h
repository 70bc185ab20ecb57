#pragma once

#include <QString>

#include <memory>

namespace novaprox {

/// The reserved descriptions of the internal payment types and payment terms, which the system creates on first use.
inline constexpr const char* kMultiPaymentDescription = "MULTI-PAGTO";
inline constexpr const char* kNotInformedDescription = "NI";
inline constexpr const char* kNoPaymentDescription = "SEM PAGAMENTO";

/// The row of T with that reserved description; when there is none, a new internal row of that description and use,
/// saved under a new key.
template <typename T, typename Uso>
std::unique_ptr<T> loadOrCreateReserved(const QString& descricao, Uso tipoUso) {
    auto objeto = std::make_unique<T>();
    objeto->GetDAO().Buscar(descricao, *objeto, "DESCRICAO");
    if (!objeto->IsEmpty)
        return objeto;
    objeto->Descricao = descricao;
    objeto->USO_INTERNO = true;
    objeto->TipoUso = tipoUso;
    objeto->SetInsercao();
    objeto->Salvar();
    objeto->SetVisualizar();
    return objeto;
}

}  // namespace novaprox
