/*
 * Holds what a user may open and run: sub-areas in a list, each with its own actions. Names are
 * compared in three ways, exactly, cleaned on both sides, or cleaned on the stored side only, so
 * two lookups of the same text can disagree.
 */
#include "business/acesso/UClassePermissaoUsuario.h"

#include "core/TextRoutines.h"
#include "platform/Lists.h"

namespace novaprox {

void TListaAcoes::AddAcao(std::unique_ptr<TAcao> acao) {
    if (acao)
        acoes_.push_back(std::move(acao));
}

// Compares raw names, unlike TemPermissao: an action that TemPermissao grants by its cleaned name
// may give null here.
TAcao* TListaAcoes::GetAcao(const QString& nomeAcao) const {
    for (const auto& acao : acoes_) {
        if (acao->NomeAcao == nomeAcao)
            return acao.get();
    }
    return nullptr;
}

QString TListaAcoes::GetNomeAcao(int index) const {
    return itemAt(acoes_, index)->NomeAcao;
}

bool TListaAcoes::TemPermissao(const QString& nomeAcao) const {
    // Only the stored name is cleaned: the screens pass their names already clean.
    return std::ranges::any_of(acoes_,
                               [&](const auto& acao) { return RemoveCaracteresEspeciais(acao->NomeAcao) == nomeAcao; });
}

// Each sub-area has its own allocation, so the reference given stays valid while later calls make
// the vector grow.
TSubArea& TPermissaoUsuario::Add(const QString& nomeArea, const QString& nomeSubArea) {
    auto subArea = std::make_unique<TSubArea>();
    subArea->nomeArea = nomeArea;
    subArea->nomeSubArea = nomeSubArea;
    subAreas_.push_back(std::move(subArea));
    return *subAreas_.back();
}

QString TPermissaoUsuario::GetNomeArea(int index) const {
    return itemAt(subAreas_, index)->nomeArea;
}

QString TPermissaoUsuario::GetNomeSubArea(int index) const {
    return itemAt(subAreas_, index)->nomeSubArea;
}

// Both permission checks go through here. With a repeated name only the first sub-area's actions
// count, even if a later one would allow more.
TSubArea* TPermissaoUsuario::exactSubArea(const QString& nomeSubArea) const {
    for (const auto& subArea : subAreas_) {
        if (subArea->nomeSubArea == nomeSubArea)
            return subArea.get();
    }
    return nullptr;
}

// More lenient than the permission checks: a sub-area found here by its cleaned name can still be
// refused by TemPermissaoSubArea.
TSubArea* TPermissaoUsuario::GetSubArea(const QString& nomeSubArea) const {
    // Each sub-area in turn, by its exact name or else by both names cleaned: the earlier one wins.
    const QString procurado = RemoveCaracteresEspeciais(nomeSubArea);
    for (const auto& subArea : subAreas_) {
        if (subArea->nomeSubArea == nomeSubArea || RemoveCaracteresEspeciais(subArea->nomeSubArea) == procurado)
            return subArea.get();
    }
    return nullptr;
}

bool TPermissaoUsuario::TemPermissaoSubArea(const QString& nomeSubArea) const {
    return exactSubArea(nomeSubArea) != nullptr;
}

bool TPermissaoUsuario::TemPermissaoSubAreaAcao(const QString& nomeSubArea, const QString& nomeAcao) const {
    const TSubArea* subArea = exactSubArea(nomeSubArea);
    return subArea && subArea->Acoes.TemPermissao(nomeAcao);
}

}  // namespace novaprox
