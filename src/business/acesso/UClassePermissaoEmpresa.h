#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "business/acesso/UClassePermissaoUsuario.h"

namespace novaprox {

/// An area that the company has acquired, with its sub-areas.
class TArea {
public:
    QString nomeArea;
    std::vector<std::unique_ptr<TSubArea>> subAreasAdquiridas;
};

/// The areas of the logged-in company, filled by the programs after a login.
class TPermissaoEmpresa {
public:
    /// Appends an area with no sub-areas, and gives it.
    TArea& Add(const QString& nomeArea);
    int Count() const { return static_cast<int>(areas_.size()); }
    /// Both raise RangeError outside the list.
    QString GetArea(int index) const;
    TArea* GetAreaClasse(int index) const;
    /// The first area of exactly that name; null when none.
    TArea* GetAreaClasse(const QString& nome) const;
    bool TemPermissaoArea(const QString& nomeArea) const { return GetAreaClasse(nomeArea) != nullptr; }

private:
    std::vector<std::unique_ptr<TArea>> areas_;
};

}  // namespace novaprox
