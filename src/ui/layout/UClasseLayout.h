#pragma once

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QObject;

namespace novaprox {

/// One registered pair: a control and the name of one of its properties.
struct TPropEntry {
    QPointer<QObject> Component;
    QString PropName;
};

/// Saves chosen properties of a form's controls in the layout store and applies them back, one key per pair:
/// control name + "_" + property name, under the form's section. It does not own the controls.
class TCfgPropertyStore {
public:
    /// Ignores a null control, a blank name, and a pair registered already (names compared without regard to case).
    void AddProperty(QObject* component, const QString& propName);
    /// A failing pair is logged and the next one follows.
    void Save(const QString& sessao);
    void Load(const QString& sessao);

    const std::vector<TPropEntry>& Props() const { return props_; }

    /// A property as stored: check groups as "1"/"0" per item joined by ",", item indexes in decimal, enumerations by
    /// name, other values as text; empty when the control has no such property.
    static QString ReadProperty(QObject* component, const QString& propName);
    static void ApplyProperty(QObject* component, const QString& propName, const QString& value);

private:
    std::vector<TPropEntry> props_;
};

/// A form's saved controls: register pairs, then Carregar when the form opens and Salvar when it closes.
class TLayout {
public:
    explicit TLayout(const QString& sessao = {});

    QString Sessao;
    /// False keeps Carregar and Salvar from reaching the store.
    bool UseDBLayout = true;

    void AdicionaPropriedadeLayout(QObject* componente, const QString& nomePropriedade);
    /// A blank section keeps the remembered one. Failures are logged, never raised.
    void Carregar(const QString& sessao = {});
    void Salvar(const QString& sessao = {});
    /// Opens the ini file at the path; true.
    bool LerConfig(const QString& pathLayout);
    /// Opens the ini file at the path and stores nothing in it; true.
    bool SalvarConfig(const QString& pathLayout);
    /// No control is looked up by name; always null.
    QObject* GetComp(const QString& nome) const;

    const TCfgPropertyStore& PropertyStorage() const { return propertyStorage_; }

private:
    /// Takes a non-blank `sessao` as the form's, then runs the store's `action` on it; a failure is logged, not raised.
    void runInSection(const QString& sessao, void (TCfgPropertyStore::*action)(const QString&));

    TCfgPropertyStore propertyStorage_;
};

}  // namespace novaprox
