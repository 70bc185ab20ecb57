/*
 * Keeps the company's acquired areas in the order they were added and finds them by position or by
 * exact name.
 */
#include "business/acesso/UClassePermissaoEmpresa.h"

#include "platform/Lists.h"

namespace novaprox {

// Nothing stops a repeated name; the search by name then sees only the earlier area.
TArea& TPermissaoEmpresa::Add(const QString& nomeArea) {
    auto area = std::make_unique<TArea>();
    area->nomeArea = nomeArea;
    areas_.push_back(std::move(area));
    return *areas_.back();
}

QString TPermissaoEmpresa::GetArea(int index) const {
    return GetAreaClasse(index)->nomeArea;
}

TArea* TPermissaoEmpresa::GetAreaClasse(int index) const {
    return itemAt(areas_, index).get();
}

TArea* TPermissaoEmpresa::GetAreaClasse(const QString& nome) const {
    for (const auto& area : areas_) {
        if (area->nomeArea == nome)
            return area.get();
    }
    return nullptr;
}

}  // namespace novaprox
