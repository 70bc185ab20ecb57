/*
 * Saves and restores chosen properties of controls as text, under a section and a key made of the
 * control's name and the property's name. A form registers its pairs through `TLayout`, which then
 * runs `Save` or `Load` of the property store on the current section. `ReadProperty` and
 * `ApplyProperty` are mirror images, so a change to the text form in one needs the same change in
 * the other. Errors are logged and not passed on to the form.
 */
#include "ui/layout/UClasseLayout.h"

#include <QComboBox>
#include <QMetaProperty>
#include <QObject>

#include "platform/Exception.h"
#include "platform/text/IniFile.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Lists.h"
#include "ui/layout/UDmCfgLayout.h"

namespace novaprox {

namespace {

/// A control being destroyed has lost its derived part, and an unnamed one has no key.
bool usable(const QObject* component) {
    // Unnamed controls would all share keys such as "_Value" and overwrite each other.
    return component && !component->objectName().trimmed().isEmpty();
}

/// Runs `step` on each pair whose control is still there and named; a pair that fails is logged after `failure`, and
/// the next one follows.
template <class Step>
void eachPair(const std::vector<TPropEntry>& props, const char* failure, Step step) {
    // The index counts skipped pairs too, so a number in the log is the position in the registered
    // list.
    for (size_t index = 0; index < props.size(); ++index) {
        const TPropEntry& entry = props[index];
        QObject* component = entry.Component.data();
        if (!usable(component))
            continue;
        try {
            step(index, component, entry.PropName);
        } catch (const std::exception& error) {
            logLayoutAlways(failure + entry.PropName + " - " + messageOf(error), stackTraceOf(error));
        }
    }
}

// Qt's own lookup by name is case-sensitive, so this goes through the list, inherited properties
// included. Without a match the result is invalid, which callers must test.
QMetaProperty findProperty(const QObject* component, const QString& name) {
    const QMetaObject* meta = component->metaObject();
    for (int index = 0; index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        if (name.compare(property.name(), Qt::CaseInsensitive) == 0)
            return property;
    }
    return {};
}

/// A property set on the object at run time, found without regard to case.
QByteArray findDynamicProperty(const QObject* component, const QString& name) {
    for (const QByteArray& candidate : component->dynamicPropertyNames())
        if (name.compare(QString::fromLatin1(candidate), Qt::CaseInsensitive) == 0)
            return candidate;
    return {};
}

bool isName(const QString& name, const char* expected) {
    return name.compare(expected, Qt::CaseInsensitive) == 0;
}

QString keyOf(const QObject* component, const QString& propName) {
    // "edtNome" and "Text" give "edtNome_Text". Renaming a control cuts it off from its saved
    // values.
    return component->objectName() + "_" + propName;
}

}  // namespace

// Null controls, blank names and repeated pairs are ignored. Repeats are found without regard to
// case, and the first spelling stays and goes into the key.
void TCfgPropertyStore::AddProperty(QObject* component, const QString& propName) {
    if (!component || propName.trimmed().isEmpty())
        return;
    for (const TPropEntry& entry : props_)
        if (entry.Component == component && propName.compare(entry.PropName, Qt::CaseInsensitive) == 0)
            return;
    props_.push_back({component, propName});
}

QString TCfgPropertyStore::ReadProperty(QObject* component, const QString& propName) {
    // A check group is saved whole, whatever property was registered: three items with the first
    // and last ticked give "1,0,1".
    if (const auto* group = dynamic_cast<CheckGroup*>(component)) {
        QStringList states;
        for (int index = 0; index < group->count(); ++index)
            states << (group->isItemChecked(index) ? "1" : "0");
        return states.join(',');
    }
    if (auto* combo = dynamic_cast<ComboBox*>(component); combo && isName(propName, "Value"))
        return combo->value();
    // Handled before the general lookup, because "ItemIndex" stands for Qt's `currentIndex` on a
    // combo box.
    if (isName(propName, "ItemIndex")) {
        if (const auto* combo = qobject_cast<QComboBox*>(component))
            return QString::number(combo->currentIndex());
        if (const auto* radio = dynamic_cast<RadioGroup*>(component))
            return QString::number(radio->itemIndex());
    }
    if (const QMetaProperty property = findProperty(component, propName); property.isValid()) {
        const QVariant value = property.read(component);
        if (property.isEnumType()) {
            const QMetaEnum enumeration = property.enumerator();
            // Enumerations are saved by name, flags as names joined by "|", so the text does not
            // depend on their numbers.
            return enumeration.isFlag() ? QString::fromLatin1(enumeration.valueToKeys(value.toInt()))
                                        : QString::fromLatin1(enumeration.valueToKey(value.toInt()));
        }
        if (value.metaType().id() == QMetaType::Bool)
            return value.toBool() ? "True" : "False";
        // A value that has no text form falls through to the properties set at run time, and
        // failing those to an empty result.
        if (value.canConvert<QString>())
            return value.toString();
    }
    if (const QByteArray name = findDynamicProperty(component, propName); !name.isEmpty())
        return component->property(name.constData()).toString();
    return {};
}

void TCfgPropertyStore::ApplyProperty(QObject* component, const QString& propName, const QString& value) {
    if (auto* group = dynamic_cast<CheckGroup*>(component)) {
        const QStringList parts = value.split(',');
        // Stops at the shorter of the two: "1,0" on a group of three items leaves the third as it
        // was.
        for (int index = 0; index < group->count() && index < parts.size(); ++index)
            group->setItemChecked(index, parts[index] == "1");
        logLayout("SETPROP - TRzCheckGroup " + component->objectName() + " applied state: " + value);
        return;
    }
    if (auto* combo = dynamic_cast<ComboBox*>(component); combo && isName(propName, "Value")) {
        combo->setValue(value);
        return;
    }
    if (isName(propName, "ItemIndex")) {
        // Text that is no number becomes -1, which clears the selection of a combo box.
        const int index = parseInt(value.trimmed()).value_or(-1);
        if (auto* combo = qobject_cast<QComboBox*>(component)) {
            logLayout(QString("SETPROP - ComboBox Found: %1, NewItemIndex=%2, CurrentItemsCount=%3")
                          .arg(component->objectName())
                          .arg(index)
                          .arg(combo->count()));
            // A saved 5 on a combo box with three items changes nothing, so the items must be
            // filled in before loading. -1 always passes.
            if (index < combo->count()) {
                combo->setCurrentIndex(index);
                logLayout(QString("SETPROP - ComboBox Applied ItemIndex=%1").arg(combo->currentIndex()));
            } else {
                logLayout("SETPROP - ComboBox NOT APPLIED (LIntVal >= Items.Count)");
            }
            return;
        }
        if (auto* radio = dynamic_cast<RadioGroup*>(component)) {
            radio->setItemIndex(index);
            return;
        }
    }
    // A read-only property is passed over here and may still match one set at run time.
    if (const QMetaProperty property = findProperty(component, propName); property.isValid() && property.isWritable()) {
        QVariant converted;
        const int type = property.metaType().id();
        if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt) {
            converted = QVariant(parseInt64(value.trimmed()).value_or(0));
        } else if (type == QMetaType::Bool) {
            converted = isName(value, "1") || isName(value, "True");
        } else if (property.isEnumType()) {
            const QMetaEnum enumeration = property.enumerator();
            // A leading digit means the value was stored as a number; otherwise it is looked up by
            // name, as `ReadProperty` writes it.
            if (!value.isEmpty() && value[0].isDigit())
                converted = parseInt(value).value_or(0);
            else
                converted = enumeration.isFlag() ? enumeration.keysToValue(value.toLatin1().constData())
                                                 : enumeration.keyToValue(value.toLatin1().constData());
        } else {
            converted = value;
        }
        // A refused write does not end the search; the run-time properties are tried next.
        if (property.write(component, converted))
            return;
    }
    if (const QByteArray name = findDynamicProperty(component, propName); !name.isEmpty()) {
        const QVariant current = component->property(name.constData());
        const int type = current.metaType().id();
        // Keeps an integer property an integer, since setting a run-time property also replaces
        // its type. Unreadable text gives -1 here, but 0 for a declared property.
        const bool integer = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt;
        component->setProperty(name.constData(),
                               integer ? QVariant(parseInt64(value.trimmed()).value_or(-1)) : QVariant(value));
    }
}

void TCfgPropertyStore::Save(const QString& sessao) {
    logLayout(QString("SAVE START - Sessao: [%1] - Props: %2").arg(sessao).arg(props_.size()));
    // `Instance` is dereferenced right after, so the data module has to be created first.
    TDmCfgLayout::CreateDM();
    TDmCfgLayout& store = *TDmCfgLayout::Instance();
    try {
        store.StartLocalTransaction();
        // A pair that fails is logged inside `eachPair` and does not reach the catch below, so the
        // others are still committed. The rollback is for failures around the loop, such as in
        // starting or committing the transaction.
        eachPair(props_, "Erro Save Prop: ", [&](size_t index, QObject* component, const QString& propName) {
            const QString value = ReadProperty(component, propName);
            logLayout(
                QString("SAVE [%1] Key: [%2] / [%3] = [%4]").arg(index).arg(sessao, keyOf(component, propName), value));
            store.GravarPropriedade(sessao, keyOf(component, propName), value);
        });
        store.CommitLocalTransaction();
    } catch (const std::exception& error) {
        store.RollbackLocalTransaction();
        logLayoutAlways("Erro Save: " + messageOf(error), stackTraceOf(error));
        return;
    }
    logLayout("SAVE END - Sessao: [" + sessao + "]");
}

void TCfgPropertyStore::Load(const QString& sessao) {
    logLayout(QString("LOAD START - Sessao: [%1] - Props: %2").arg(sessao).arg(props_.size()));
    TDmCfgLayout::CreateDM();
    const TDmCfgLayout& store = *TDmCfgLayout::Instance();
    eachPair(props_, "Erro Load Prop: ", [&](size_t index, QObject* component, const QString& propName) {
        const QString value = store.LerPropriedade(sessao, keyOf(component, propName), {});
        logLayout(
            QString("LOAD [%1] Key: [%2] / [%3] = [%4]").arg(index).arg(sessao, keyOf(component, propName), value));
        // The default for a missing key is empty as well, so an empty value leaves the control as
        // it is.
        if (!value.isEmpty())
            ApplyProperty(component, propName, value);
    });
    logLayout("LOAD END - Sessao: [" + sessao + "]");
}

TLayout::TLayout(const QString& sessao) : Sessao(sessao) {}

void TLayout::AdicionaPropriedadeLayout(QObject* componente, const QString& nomePropriedade) {
    propertyStorage_.AddProperty(componente, nomePropriedade);
}

void TLayout::Carregar(const QString& sessao) {
    runInSection(sessao, &TCfgPropertyStore::Load);
}

void TLayout::Salvar(const QString& sessao) {
    runInSection(sessao, &TCfgPropertyStore::Save);
}

// Common frame of `Carregar` and `Salvar`. A blank section keeps the current one; any other
// replaces it for later calls too, even while `UseDBLayout` is off and nothing is read or written.
void TLayout::runInSection(const QString& sessao, void (TCfgPropertyStore::*action)(const QString&)) {
    try {
        if (!sessao.trimmed().isEmpty())
            Sessao = sessao;
        if (UseDBLayout)
            (propertyStorage_.*action)(Sessao);
    } catch (const std::exception& error) {
        logLayoutAlways(messageOf(error), stackTraceOf(error));
    }
}

bool TLayout::LerConfig(const QString& pathLayout) {
    [[maybe_unused]] const IniFile file(pathLayout);
    return true;
}

bool TLayout::SalvarConfig(const QString& pathLayout) {
    [[maybe_unused]] const IniFile file(pathLayout);
    return true;
}

QObject* TLayout::GetComp(const QString&) const {
    return nullptr;
}

}  // namespace novaprox
