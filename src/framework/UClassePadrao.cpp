/*
 * Gives business objects run-time access to their properties through a class description: reading,
 * writing and copying by name, validation, saving through a DAO, and notices to observers and
 * bound controls. A property write stores the value, validates that property and then notifies.
 * The current operation steers this: in OpVisualizar no validation message is recorded and writes
 * notify nobody, so SetInsercao or SetEdicao must come before the edits. Salvar validates the
 * properties again and raises with the collected messages before the DAO is asked to store
 * anything. The DAO, log, exporter and importer are created on first use.
 */
#include "framework/UClassePadrao.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <mutex>

#include "core/ValueRoutines.h"
#include "framework/UClassePadraoDAO.h"
#include "framework/UClassePadraoExportar.h"
#include "framework/UClassePadraoImportar.h"
#include "framework/UClassePadraoLog.h"
#include "framework/UListaPadrao.h"
#include "platform/Exception.h"
#include "platform/Lists.h"

namespace novaprox {
namespace {

// The operations in which a property write tells the observers. Cancelar does not ask this and
// notifies in any case.
bool notifies(TOperacao operacao) {
    return operacao == OpNovo || operacao == OpEditar || operacao == OpExcluir;
}

/// 16 random bytes laid out as a version 4 GUID. Lists make thousands of objects, and asking the system's source for
/// each one costs more than loading the object, so each thread draws from a generator that the system's source seeds.
std::array<unsigned char, 16> randomGuidBytes() {
    // One generator per thread needs no lock. The seed is 8 words of 32 bits, 256 bits in all.
    thread_local QRandomGenerator64 generator = [] {
        std::array<quint32, 8> seed{};
        QRandomGenerator::system()->fillRange(seed.data(), seed.size());
        return QRandomGenerator64(seed.data(), static_cast<qsizetype>(seed.size()));
    }();
    std::array<unsigned char, 16> bytes{};
    // Each 64-bit draw fills eight bytes, lowest first: half 1 with index 2 sets byte 10 from bits
    // 16 to 23 of the second draw.
    for (int half = 0; half < 2; ++half) {
        const quint64 value = generator.generate64();
        for (int index = 0; index < 8; ++index)
            bytes[half * 8 + index] = static_cast<unsigned char>(value >> (8 * index));
    }
    // Keeps the low four bits: 0xB7 becomes 0x47, so the third group of the text begins with 4.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4: random
    // Keeps the low six bits: 0xFF becomes 0xBF, so the fourth group begins with 8, 9, A or B.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the standard variant
    return bytes;
}

/// A new GUID in upper case between braces, written at once: lists make thousands of objects.
QString newIdentifier() {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::array<unsigned char, 16> bytes = randomGuidBytes();
    // 32 digits, 4 dashes and 2 braces make 38. The text starts full of dashes, so the loop only
    // has to step over their places.
    QString text(38, u'-');
    text[0] = u'{';
    text[37] = u'}';
    int position = 1;
    for (int index = 0; index < 16; ++index) {
        // Yields groups of 8, 4, 4, 4 and 12 digits. Four bytes take positions 1 to 8; before byte
        // 4 the position moves from 9 to 10 and leaves the dash at 9.
        if (index == 4 || index == 6 || index == 8 || index == 10)
            ++position;
        const unsigned char byte = bytes[index];
        text[position++] = QLatin1Char(kHex[byte >> 4]);
        text[position++] = QLatin1Char(kHex[byte & 0xF]);
    }
    return text;
}

/// The rules that the attributes of a class declare.
std::vector<TValidacao> rulesOf(const ClassInfo& classe) {
    std::vector<TValidacao> lidas;
    for (const PropertyInfo* propriedade : classe.properties()) {
        for (const std::any& atributo : propriedade->attributes) {
            // any_cast matches the exact stored type and gives null otherwise. A TValidacaoVazio
            // is therefore missed by the cast to its base and needs its own attempt, as would any
            // further rule type.
            const TValidacao* regra = std::any_cast<TValidacao>(&atributo);
            if (!regra)
                regra = std::any_cast<TValidacaoVazio>(&atributo);
            if (!regra)
                continue;
            // The copy keeps only the TValidacao part, so whatever distinguishes a derived rule
            // must be held in members of the base, such as TipoValidacao.
            TValidacao copia = *regra;
            copia.GetMensagem();
            // The attribute does not know its property; ValidarProperty finds the rules by this
            // name.
            copia.Propriedade = propriedade->name;
            lidas.push_back(std::move(copia));
        }
    }
    return lidas;
}

/// The rules that the attributes of a class declare, read once per class, added to `destino`.
void loadDeclaredRules(const ClassInfo& classe, std::vector<TValidacao>& destino) {
    static std::mutex mutex;
    // Keyed by the address of the description, so a class must always present the same long-lived
    // ClassInfo object, as the static in Info does.
    static QHash<const ClassInfo*, std::vector<TValidacao>> regras;
    // Held until the rules are copied out, because an insertion by another thread could move the
    // entries that found refers to.
    const std::scoped_lock lock(mutex);
    auto found = regras.constFind(&classe);
    if (found == regras.constEnd())
        found = regras.insert(&classe, rulesOf(classe));
    // Each object gets its own copies, so a rule added later with AdicionarValidacao stays with
    // that object.
    destino.insert(destino.end(), found->begin(), found->end());
}

}  // namespace

// The static is built once and keeps its address, which the rule cache relies on.
const ClassInfo& TClassePadrao::Info() {
    using C = TClassePadrao;
    static const ClassInfo info = describe<C>("TClassePadrao").field("IDCLASS", &C::IDCLASS, TAtributoJson("IDCLASS"));
    return info;
}

// Works from the description of the concrete class and reads no property values, since the members
// of a subclass do not exist yet at this point.
TClassePadrao::TClassePadrao(const ClassInfo& tipoClasse) : tipoClasse_(tipoClasse) {
    IDCLASS = newIdentifier();
    CarregarValidacoes();
    // Objects begin in viewing, so values written before SetInsercao or SetEdicao neither notify
    // nor leave messages.
    SetVisualizar();
    ClearMsgValidacao();
}

TClassePadrao::~TClassePadrao() {
    // An exception that left a destructor would end the program, so a failure is logged instead.
    try {
        // The controls are detached while the members of this base still exist.
        for (IControleVinculado* componente : Componentes)
            componente->Desvincular();
        // The companions go first: an exporter that observes this object takes itself off the list.
        importar_.reset();
        exportar_.reset();
    } catch (const std::exception& error) {
        Log().AdicionarLog(
            {QString("Erro ao destruir a classe %1. (Msg: %2)").arg(tipoClasse_.name(), messageOf(error)), logErro});
    }
}

// Makes a new object of the same concrete class but copies no values; Copiar does that.
std::unique_ptr<TClassePadrao> TClassePadrao::Clone() const {
    std::unique_ptr<Reflected> made = tipoClasse_.create();
    // The cast of null is null, so a class that cannot be created and one that does not derive
    // from TClassePadrao raise alike. Until the release below, the first pointer frees the object
    // on that path.
    auto* clone = dynamic_cast<TClassePadrao*>(made.get());
    if (!clone)
        throw Exception(QString("A classe %1 não pode ser criada.").arg(tipoClasse_.name()));
    static_cast<void>(made.release());  // the returned pointer owns it now
    return std::unique_ptr<TClassePadrao>(clone);
}

// An empty destination receives a new object of this object's class; an existing one is kept and
// overwritten.
void TClassePadrao::Copiar(std::unique_ptr<TClassePadrao>& destino) {
    if (!destino)
        destino = Clone();
    Copiar(*destino);
}

void TClassePadrao::Copiar(TClassePadrao& destino) {
    // Silences the destination while it is filled. It stays in viewing afterwards, so a caller
    // that goes on to edit it must set the operation again.
    destino.SetVisualizar();
    for (const PropertyInfo* propriedade : tipoClasse_.properties()) {
        // The write goes by name and is resolved in the destination's own class, which may be a
        // different one: names it lacks are skipped. Contained objects are not copied, only plain
        // values.
        if (propriedade->kind == PropertyInfo::Kind::Value && !propriedade->readOnly)
            destino.SetPropertyValue(propriedade->name, propriedade->get(*this));
    }
}

// The operation changes before the hook, so values that AfterInsercao writes are already validated
// and notified.
void TClassePadrao::SetInsercao() {
    operacao_ = OpNovo;
    AfterInsercao();
}

void TClassePadrao::SetEdicao() {
    operacao_ = OpEditar;
}

void TClassePadrao::SetVisualizar() {
    operacao_ = OpVisualizar;
}

// Does not restore earlier property values. Observers are told although the object is back in
// viewing.
void TClassePadrao::Cancelar() {
    SetVisualizar();
    Notificar();
}

// The DAO is kept after the first call. A null from GetInstanceDAO raises here, so callers can use
// the reference unchecked.
TClassePadraoDAO& TClassePadrao::GetDAO() {
    if (!dao_)
        dao_ = GetInstanceDAO();
    if (!dao_)
        throw Exception(QString("DAO não instanciado para a classe %1.").arg(tipoClasse_.name()));
    return *dao_;
}

// Returns this object for chaining; the result does not tell whether a record was found.
TClassePadrao& TClassePadrao::Buscar(const QVariant& valor, const QString& keyField, DataSet* dataSet) {
    GetDAO().Buscar(valor, *this, keyField, dataSet);
    return *this;
}

bool TClassePadrao::validateForSave() {
    // A required key that the save is about to draw is no reason to refuse it.
    const TDadoDAO* chave = GetDAO().DicionarioDados().FindChavePrimaria();
    // Set only when the key has a property and that property is still empty. A filled key is
    // checked like any other property.
    const PropertyInfo* chaveGerada =
        chave && chave->Propriedade && TClassePadraoDAO::ChaveVazia(GetPropertyValue(*chave->Propriedade))
            ? chave->Propriedade
            : nullptr;
    // Like Validar, this renews the messages of each property and keeps the general ones: a general message that a
    // screen or subclass added still stops the save.
    for (const PropertyInfo* propriedade : tipoClasse_.properties())
        ValidarProperty(*propriedade, propriedade == chaveGerada);
    if (MensagensValidacao.empty())
        return true;
    // Raises in every operation but viewing. The false below is thus reached only when general
    // messages are left over while the object is in viewing.
    ShowMsgValidacao();
    return false;
}

// Failed validation normally raises; false comes from the DAO or from the viewing case in
// validateForSave. BeforeSalvar runs after the check, so messages caused by its changes are not
// looked at again here, and AfterSalvar runs only after a successful save.
bool TClassePadrao::Salvar(DataSet* dataSet) {
    if (!validateForSave())
        return false;
    BeforeSalvar();
    if (!GetDAO().Salvar(*this, dataSet))
        return false;
    AfterSalvar();
    return true;
}

// Runs the checks and both hooks without asking the DAO to save. A false result does not skip the
// hooks, but an exception from the validation does.
bool TClassePadrao::SalvarDetalhe() {
    const bool resultado = validateForSave();
    BeforeSalvar();
    AfterSalvar();
    return resultado;
}

// Neither validation nor the save hooks take part in a deletion.
bool TClassePadrao::Excluir(DataSet* dataSet) {
    return GetDAO().Excluir(*this, dataSet);
}

// Gives an invalid QVariant when the DAO names no key property.
QVariant TClassePadrao::GetValorChavePrimaria() {
    const QString nome = GetDAO().GetPropertyChavePrimaria();
    return nome.isEmpty() ? QVariant() : GetPropertyValue(nome);
}

void TClassePadrao::BuscarLista(const ClassInfo& classe, TListaPadraoBase& lista) {
    BuscarLista(classe, QVariantList(), lista, QStringList());
}

void TClassePadrao::BuscarLista(const ClassInfo& classe, const QVariant& valor, TListaPadraoBase& lista,
                                const QString& keyField) {
    BuscarLista(classe, QVariantList{valor}, lista, QStringList{keyField});
}

void TClassePadrao::BuscarLista(const ClassInfo& classe, const QVariantList& valores, TListaPadraoBase& lista,
                                const QStringList& keyFields) {
    // The list creates its own elements, so its class must be the requested one; the names are
    // compared before any search starts.
    if (lista.GetClassName() != classe.name()) {
        throw Exception(QString("A classe da lista (%1) não é compatível com a classe informada (%2).")
                            .arg(lista.GetClassName(), classe.name()));
    }
    // Exists only to supply the DAO and owns it, so it has to live until the search returns.
    const std::unique_ptr<TClassePadrao> temporaria = lista.GetInstance();
    TClassePadraoDAO& dao = temporaria->GetDAO();
    // No values means a search without a key. One value with at most one key field uses the
    // single-key form, where value(0) turns a missing field into an empty name: {7} with no fields
    // searches for 7 with "". Everything else passes both lists on.
    if (valores.isEmpty())
        dao.BuscarLista(lista);
    else if (valores.size() == 1 && keyFields.size() <= 1)
        dao.BuscarLista(valores.first(), lista, keyFields.value(0));
    else
        dao.BuscarLista(valores, lista, keyFields);
}

bool TClassePadrao::TemProperty(const QString& nome) {
    return GetProperty(nome) != nullptr;
}

// A compound name is resolved one level per call: the prefix in this class, the rest by the
// contained object. The result depends on the instance, as null also comes back when the contained
// object is not set.
const PropertyInfo* TClassePadrao::GetProperty(const QString& nome) {
    const TNomePropriedade parsed(nome);
    const PropertyInfo* propriedade = tipoClasse_.property(parsed.NomePrefixo);
    if (!parsed.IsSubClasse || !propriedade)
        return propriedade;
    TClassePadrao* contido = GetObjectProperty(*propriedade);
    return contido ? contido->GetProperty(parsed.NomeSufixo) : nullptr;
}

// Null also when the contained object exists but does not derive from TClassePadrao.
TClassePadrao* TClassePadrao::GetObjectProperty(const PropertyInfo& propriedade) {
    if (propriedade.kind != PropertyInfo::Kind::Object)
        return nullptr;
    return dynamic_cast<TClassePadrao*>(propriedade.object(*this));
}

// An unknown name or an unset contained object gives an invalid QVariant without an error, so a
// misspelled name looks like a missing value.
QVariant TClassePadrao::GetPropertyValue(const QString& nome) {
    const TNomePropriedade parsed(nome);
    const PropertyInfo* propriedade = tipoClasse_.property(parsed.NomePrefixo);
    if (!propriedade)
        return {};
    if (parsed.IsSubClasse) {
        TClassePadrao* contido = GetObjectProperty(*propriedade);
        return contido ? contido->GetPropertyValue(parsed.NomeSufixo) : QVariant();
    }
    return GetPropertyValue(*propriedade);
}

QVariant TClassePadrao::GetPropertyValue(const PropertyInfo& propriedade) {
    if (propriedade.kind != PropertyInfo::Kind::Value)
        return {};
    // A failing getter is logged and raised again under the names of property and class; the
    // original text is not carried over.
    try {
        return propriedade.get(*this);
    } catch (const std::exception&) {
        raiseLogged(QString("Erro ao ler a propriedade %1 da classe %2.").arg(propriedade.name, tipoClasse_.name()));
    }
}

// Unknown names and unset contained objects are ignored. A compound name is written by the
// contained object, so its own operation decides about messages and notices, not that of this
// object.
void TClassePadrao::SetPropertyValue(const QString& nome, const QVariant& valor) {
    const TNomePropriedade parsed(nome);
    const PropertyInfo* propriedade = tipoClasse_.property(parsed.NomePrefixo);
    if (!propriedade)
        return;
    if (parsed.IsSubClasse) {
        if (TClassePadrao* contido = GetObjectProperty(*propriedade))
            contido->SetPropertyValue(parsed.NomeSufixo, valor);
        return;
    }
    SetPropertyValue(*propriedade, valor);
}

// Writes by name end here too. An equal value of another type may be left unstored, yet validation
// and notification still follow.
void TClassePadrao::SetPropertyValue(const PropertyInfo& propriedade, const QVariant& valor) {
    if (propriedade.kind != PropertyInfo::Kind::Value || propriedade.readOnly)
        return;
    if (valor.metaType() == propriedade.carrier) {
        // Already of the member's own type: storing it is what the comparison and the conversion would lead to.
        propriedade.set(*this, valor);
    } else if (propriedade.throughSetter || !VariantsIguais(propriedade.get(*this), valor)) {
        // A setter derives other values from this one, so it runs also for a value equal to the stored one.
        try {
            propriedade.set(*this, VariantParaTValue(valor, propriedade.type));
        } catch (const ConvertError&) {
            // Describing the value must not raise an error of its own, so a null or an
            // unconvertible value appears as "ERRO".
            const QString texto = isNull(valor) ? QString("ERRO") : [&valor] {
                try {
                    return variantToText(valor);
                } catch (const ConvertError&) {
                    return QString("ERRO");
                }
            }();
            raiseLogged(QString("Erro de Cast ao gravar a propriedade %1 da classe %2 Valor=%3")
                            .arg(propriedade.name, tipoClasse_.name(), texto));
        }
    }
    // Runs after the store so that the rules see the new value. A value that breaks a rule stays
    // in the property; only a message records it.
    ValidarProperty(propriedade);
    if (notifies(operacao_))
        Notificar();
}

// Supplies the name shown in validation messages; a blank alias falls back to the property name.
QString TClassePadrao::GetApelidoProperty(const PropertyInfo& propriedade) const {
    if (const TAtributo* atributo = propriedade.attribute<TAtributo>()) {
        const QString apelido = atributo->GetApelido();
        if (!apelido.trimmed().isEmpty())
            return apelido;
    }
    return propriedade.name;
}

QString TClassePadrao::GetDescricaoProperty(const QString&) const {
    return {};
}

void TClassePadrao::AdicionarValidacao(const QString& propriedade, const QString& mensagem, TFuncaoValidacao funcao) {
    // Property and text together identify a rule. A second function under the same pair is dropped
    // and the first one stays.
    if (TemValidacao(propriedade, mensagem))
        return;
    TValidacao regra(std::move(funcao));
    regra.Mensagem = mensagem;
    regra.Propriedade = propriedade;
    Validacoes.push_back(std::move(regra));
}

bool TClassePadrao::TemValidacao(const QString& propriedade, const QString& mensagem) {
    return std::ranges::any_of(Validacoes, [&](TValidacao& regra) {
        return regra.Propriedade == propriedade && regra.GetMensagem() == mensagem;
    });
}

// Appends without looking for duplicates, so calling it again would double the declared rules.
void TClassePadrao::CarregarValidacoes() {
    loadDeclaredRules(tipoClasse_, Validacoes);
}

void TClassePadrao::Validar() {
    for (const PropertyInfo* propriedade : tipoClasse_.properties())
        ValidarProperty(*propriedade);
}

void TClassePadrao::ValidarProperty(const PropertyInfo& propriedade) {
    ValidarProperty(propriedade, false);
}

void TClassePadrao::ValidarProperty(const PropertyInfo& propriedade, bool ignorarObrigatorio) {
    // Clearing first lets a corrected value lose its old message, also on the bound controls.
    ClearMsgValidacao(&propriedade);
    for (TValidacao& regra : Validacoes) {
        if (regra.Propriedade != propriedade.name)
            continue;
        // Waives only the built-in emptiness rule. A rule with its own function still runs, even
        // for a key about to be generated.
        if (ignorarObrigatorio && regra.TipoValidacao == ttvVazio && !regra.FuncaoValidacao)
            continue;
        // A rule with a function gets no value passed and must obtain what it checks by itself.
        const bool valido = regra.FuncaoValidacao ? regra.Validar() : regra.Validar(GetPropertyValue(propriedade));
        if (!valido) {
            QString texto = regra.GetMensagem();
            texto.replace("%s", GetApelidoProperty(propriedade));
            AddMsgValidacao(std::make_unique<TMensagemValidacao>(texto, &propriedade));
        }
    }
}

void TClassePadrao::AddMsgValidacao(const QString& mensagem) {
    // Also refuses the text when a message of some property already uses it.
    if (!GetMsgValidacao(mensagem))
        AddMsgValidacao(std::make_unique<TMensagemValidacao>(mensagem));
}

void TClassePadrao::AddMsgValidacao(std::unique_ptr<TMensagemValidacao> mensagem) {
    // In viewing the message is dropped, which is why validation there leaves nothing behind.
    if (!mensagem || operacao_ == OpVisualizar)
        return;
    const PropertyInfo* propriedade = mensagem->PropriedadeOrigem;
    // A property holds one message at a time: when two of its rules fail, the later one in
    // Validacoes replaces the earlier.
    if (propriedade)
        ClearMsgValidacao(propriedade);
    // Copied beforehand, because the message object may be moved into the list before the controls
    // receive the text.
    const QString texto = mensagem->Mensagem;
    if (!GetMsgValidacao(mensagem.get()))
        MensagensValidacao.push_back(std::move(mensagem));
    if (!propriedade)
        return;
    for (IControleVinculado* componente : Componentes) {
        if (componente->NomePropriedade().compare(propriedade->name, Qt::CaseInsensitive) == 0)
            componente->MostrarMensagem(texto);
    }
}

// Empties the list without telling the controls; the overload with a property does tell them.
void TClassePadrao::ClearMsgValidacao() {
    MensagensValidacao.clear();
}

// Null stands for the general messages: those are erased, the messages of properties stay, and no
// control is involved.
void TClassePadrao::ClearMsgValidacao(const PropertyInfo* propriedade) {
    std::erase_if(MensagensValidacao,
                  [propriedade](const auto& mensagem) { return mensagem->PropriedadeOrigem == propriedade; });
    if (!propriedade)
        return;
    for (IControleVinculado* componente : Componentes) {
        if (componente->NomePropriedade().compare(propriedade->name, Qt::CaseInsensitive) == 0)
            componente->LimparMensagem();
    }
}

TMensagemValidacao* TClassePadrao::GetMsgValidacao(const QString& mensagem) const {
    for (const auto& held : MensagensValidacao) {
        if (held->Mensagem == mensagem)
            return held.get();
    }
    return nullptr;
}

TMensagemValidacao* TClassePadrao::GetMsgValidacao(const TMensagemValidacao* mensagem) const {
    for (const auto& held : MensagensValidacao) {
        if (held.get() == mensagem)
            return held.get();
    }
    return nullptr;
}

TMensagemValidacao* TClassePadrao::GetMsgValidacao(int index) const {
    return itemAt(MensagensValidacao, index).get();
}

// Each distinct text appears once, in order of arrival: A, A, B gives "A\r\nB\r\n". Viewing gives
// an empty text even if messages are held.
QString TClassePadrao::GetMsgValidacao() const {
    if (operacao_ == OpVisualizar)
        return {};
    QStringList textos;
    for (const auto& mensagem : MensagensValidacao) {
        if (!textos.contains(mensagem->Mensagem))
            textos << mensagem->Mensagem;
    }
    QString resultado;
    for (const QString& texto : textos)
        resultado += texto + "\r\n";
    return resultado;
}

void TClassePadrao::ShowMsgValidacao() const {
    if (operacao_ == OpVisualizar || MensagensValidacao.empty())
        return;
    // The messages are shown by raising, so a caller of Salvar receives them as an exception.
    throw Exception("Ocorreram os seguintes erros ao salvar o registro.  " + GetMsgValidacao());
}

void TClassePadrao::AdicionarObserver(IObserver* observer) {
    try {
        // Observers are not owned and duplicates are not filtered: one added twice is told twice
        // and needs two removals.
        observers_.push_back(observer);
    } catch (const std::exception& error) {
        raiseLogged(
            QString("Erro ao adicionar observer na classe %1. (Msg: %2)").arg(tipoClasse_.name(), messageOf(error)));
    }
}

// Takes off the first entry only; an observer that is not registered is ignored.
void TClassePadrao::RemoverObserver(IObserver* observer) {
    const auto found = std::ranges::find(observers_, observer);
    if (found != observers_.end())
        observers_.erase(found);
}

void TClassePadrao::Notificar() {
    // An observer may take itself off while it is told.
    const std::vector<IObserver*> observers = observers_;
    for (IObserver* observer : observers) {
        // Checked against the live list, so an observer removed earlier in the same round, and
        // perhaps already destroyed, is not called. One added during the round waits for the next.
        if (std::ranges::find(observers_, observer) != observers_.end())
            observer->ReceberNotificacao(this);
    }
}

// The exporter works on this object by reference, so the reference returned here must not be used
// after the object is gone.
TClassePadraoExportar& TClassePadrao::Exportar() {
    if (!exportar_)
        exportar_ = std::make_unique<TClassePadraoExportar>(*this);
    return *exportar_;
}

TClassePadraoImportar& TClassePadrao::Importar() {
    if (!importar_)
        importar_ = std::make_unique<TClassePadraoImportar>(*this);
    return *importar_;
}

TClassePadraoLog& TClassePadrao::Log() {
    if (!log_)
        log_ = std::make_unique<TClassePadraoLog>();
    return *log_;
}

// Logs before raising, so the entry remains even when a caller swallows the exception.
void TClassePadrao::raiseLogged(const QString& mensagem) {
    Log().AdicionarLog({mensagem, logErro});
    throw Exception(mensagem);
}

}  // namespace novaprox
