#pragma once

#include <QString>
#include <QVariant>

#include <functional>

#include "core/UConst.h"

namespace novaprox {

struct PropertyInfo;

/// Binds a property to a column, with a display name (empty: the dictionary's label of the column) and a constraint.
struct TAtributo {
    TAtributo(QString nomeCampo, TTipoConstraint tipoConstraint = tcrNenhum)
        : NomeCampo(std::move(nomeCampo)), TipoConstraint(tipoConstraint) {}
    TAtributo(QString nomeCampo, QString apelido, TTipoConstraint tipoConstraint = tcrNenhum)
        : NomeCampo(std::move(nomeCampo)), Apelido(std::move(apelido)), TipoConstraint(tipoConstraint) {}
    TAtributo(const char* nomeCampo, TTipoConstraint tipoConstraint = tcrNenhum)
        : TAtributo(QString(nomeCampo), tipoConstraint) {}
    TAtributo(const char* nomeCampo, const char* apelido, TTipoConstraint tipoConstraint = tcrNenhum)
        : TAtributo(QString(nomeCampo), QString(apelido), tipoConstraint) {}

    QString NomeCampo;
    QString Apelido;
    TTipoConstraint TipoConstraint = tcrNenhum;

    /// The alias, or when it is blank the dictionary's label of the column.
    QString GetApelido() const;
};

/// The key of a property in the exported JSON. `Visivel` is carried: the exporter writes the key whatever its value.
struct TAtributoJson {
    TAtributoJson(QString nomeKey, bool visivel = true) : NomeKey(std::move(nomeKey)), Visivel(visivel) {}
    TAtributoJson(const char* nomeKey, bool visivel = true) : TAtributoJson(QString(nomeKey), visivel) {}

    QString NomeKey;
    bool Visivel = true;
};

enum TTipoValidacao : int {
    ttvVazio,
    ttvTextoMenor,
    ttvUnico,
    ttvEmail,
    ttvNumeroMenor,
    ttvNumeroMaior,
    ttvNumeroMaiorIgual,
    ttvNumeroMenorIgual,
};

/// Decides on its own whether a property is valid: true when it is.
using TFuncaoValidacao = std::function<bool()>;

/// A validation rule: as an attribute of a property, and as the rule that the object holds.
/// The message holds one "%s" for the field's display name; an empty message means the default of the kind.
class TValidacao {
public:
    TValidacao() = default;
    TValidacao(TTipoValidacao tipo, QString mensagem = {}) : TipoValidacao(tipo), Mensagem(std::move(mensagem)) {}
    TValidacao(TTipoValidacao tipo, int valor, QString mensagem = {})
        : TipoValidacao(tipo), Valor(valor), Mensagem(std::move(mensagem)) {}
    TValidacao(TTipoValidacao tipo, double valor, QString mensagem = {})
        : TipoValidacao(tipo), Valor(valor), Mensagem(std::move(mensagem)) {}
    explicit TValidacao(TFuncaoValidacao funcao) : FuncaoValidacao(std::move(funcao)) {}

    TTipoValidacao TipoValidacao = ttvVazio;
    /// The bound of the length and number rules.
    QVariant Valor;
    QString Mensagem;
    /// When set, it decides instead of the value test.
    TFuncaoValidacao FuncaoValidacao;
    /// The property that the rule belongs to.
    QString Propriedade;

    /// The message, first filled with the default of the kind when it is blank.
    const QString& GetMensagem();
    /// The function's answer; true without one.
    bool Validar() const;
    /// The value test of the kind.
    bool Validar(const QVariant& value) const;
};

/// The rule that a property must not be empty.
class TValidacaoVazio : public TValidacao {
public:
    TValidacaoVazio() : TValidacao(ttvVazio) {}
    explicit TValidacaoVazio(QString mensagem) : TValidacao(ttvVazio, std::move(mensagem)) {}
};

/// A message of validation, about one property or, without one, about the whole object.
struct TMensagemValidacao {
    explicit TMensagemValidacao(QString mensagem, const PropertyInfo* propriedade = nullptr);

    QString Mensagem;
    QString NomeProp;
    const PropertyInfo* PropriedadeOrigem = nullptr;
};

/// A property name parsed at its first ".": "Pais.Nome" is the prefix "Pais" and the suffix "Nome".
struct TNomePropriedade {
    explicit TNomePropriedade(const QString& nome);

    QString Nome;
    QString NomePrefixo;
    QString NomeSufixo;
    bool IsSubClasse = false;
};

/// One option of a choice list: the text shown and the value stored.
struct TOpcaoComboBox {
    QString Descricao;
    QVariant Value;
};

/// One entry of an object's log.
struct TLogMVC {
    QString Mensagem;
    TTipoLog TipoLog = logInfo;
};

}  // namespace novaprox
