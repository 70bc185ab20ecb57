#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace novaprox {

/// An action that a screen lets a user run, by its free-text name.
class TAcao {
public:
    explicit TAcao(QString nomeAcao) : NomeAcao(std::move(nomeAcao)) {}

    QString NomeAcao;
};

/// The actions of a sub-area; the list owns them.
class TListaAcoes {
public:
    void AddAcao(std::unique_ptr<TAcao> acao);
    int Count() const { return static_cast<int>(acoes_.size()); }
    /// The first action whose name equals the text exactly; null when none.
    TAcao* GetAcao(const QString& nomeAcao) const;
    /// Raises RangeError outside the list.
    QString GetNomeAcao(int index) const;
    /// True when a stored name, cleaned of special characters, equals the text as given.
    bool TemPermissao(const QString& nomeAcao) const;

private:
    std::vector<std::unique_ptr<TAcao>> acoes_;
};

/// A screen of an area, with the actions that the user may run in it and those of its menu.
class TSubArea {
public:
    QString nomeArea;
    QString nomeSubArea;
    TListaAcoes Acoes;
    TListaAcoes AcoesMenu;
};

/// The sub-areas that a user may open, filled by the programs after a login.
class TPermissaoUsuario {
public:
    /// Appends a sub-area with empty action lists, and gives it.
    TSubArea& Add(const QString& nomeArea, const QString& nomeSubArea);
    int Count() const { return static_cast<int>(subAreas_.size()); }
    /// Each raises RangeError outside the list.
    QString GetNomeArea(int index) const;
    QString GetNomeSubArea(int index) const;
    /// The first sub-area, in order, whose name is exactly that one or equals it once both are cleaned of special
    /// characters; null when none.
    TSubArea* GetSubArea(const QString& nomeSubArea) const;
    /// Exact names only.
    bool TemPermissaoSubArea(const QString& nomeSubArea) const;
    /// The actions of the first sub-area of exactly that name allow the action; false without such a sub-area.
    bool TemPermissaoSubAreaAcao(const QString& nomeSubArea, const QString& nomeAcao) const;

    /// Whether the programs show cost values to this user.
    bool CustoVisivel = false;

private:
    TSubArea* exactSubArea(const QString& nomeSubArea) const;

    std::vector<std::unique_ptr<TSubArea>> subAreas_;
};

}  // namespace novaprox
