#include "framework/UListaPadrao.h"

#include <algorithm>
#include <numeric>

#include "core/ValueRoutines.h"
#include "framework/UClassePadraoExportar.h"
#include "framework/UClassePadraoImportar.h"
#include "framework/UClassePadraoLog.h"
#include "platform/Exception.h"
#include "platform/Lists.h"

namespace novaprox {
namespace {

/// The ASCII letters raised, and nothing else: the order does not depend on the locale.
QString foldedAscii(QString text) {
    for (QChar& character : text) {
        if (character >= u'a' && character <= u'z')
            character = QChar(character.unicode() - 'a' + 'A');
    }
    return text;
}

bool satisfies(const QVariant& valor, TOperador operador, const QVariant& condicao) {
    std::partial_ordering ordem = std::partial_ordering::unordered;
    try {
        ordem = compareVariants(valor, condicao);
    } catch (const ConvertError&) {
        return false;
    }
    switch (operador) {
        case fopIgual: return std::is_eq(ordem);
        case fopDiferente: return std::is_neq(ordem);
        case fopMaior: return std::is_gt(ordem);
        case fopMenor: return std::is_lt(ordem);
        case fopMaiorIgual: return std::is_gteq(ordem);
        case fopMenorIgual: return std::is_lteq(ordem);
        case fopContendo: return false;
    }
    return false;
}

}  // namespace

TListaPadraoBase::TListaPadraoBase(const ClassInfo& elemento, TClassePadrao* mestre)
    : elemento_(elemento), mestre_(mestre) {}

TListaPadraoBase::~TListaPadraoBase() {
    importar_.reset();
    exportar_.reset();
    for (const auto& item : itens_)
        item->RemoverObserver(this);
}

namespace {

std::unique_ptr<TClassePadrao> asDataObject(std::unique_ptr<Reflected> made, const ClassInfo& classe) {
    auto* item = dynamic_cast<TClassePadrao*>(made.get());
    if (!item)
        throw Exception(QString("A classe %1 não pode ser criada.").arg(classe.name()));
    static_cast<void>(made.release());  // the returned pointer owns it now
    return std::unique_ptr<TClassePadrao>(item);
}

}  // namespace

std::unique_ptr<TClassePadrao> TListaPadraoBase::GetInstance() const {
    return asDataObject(elemento_.create(), elemento_);
}

std::unique_ptr<TClassePadrao> TListaPadraoBase::GetInstanceForLoading() const {
    return asDataObject(elemento_.createForLoading(), elemento_);
}

int TListaPadraoBase::CountActive() const {
    return static_cast<int>(
        std::ranges::count_if(itens_, [](const auto& item) { return item->OperacaoDetalhe != opdExcluido; }));
}

TClassePadrao* TListaPadraoBase::GetItem(int index) const {
    return itemAt(itens_, index).get();
}

TClassePadrao* TListaPadraoBase::GetActiveItem(int index) const {
    for (const auto& item : itens_) {
        if (item->OperacaoDetalhe != opdExcluido && index-- == 0)
            return item.get();
    }
    return nullptr;
}

TClassePadrao* TListaPadraoBase::GetItemByID(const QString& idClass) const {
    for (const auto& item : itens_) {
        if (item->IDCLASS == idClass)
            return item.get();
    }
    return nullptr;
}

TClassePadrao* TListaPadraoBase::FindItem(const QString& nomeProp, const QVariant& valor) const {
    for (const auto& item : itens_) {
        if (item->OperacaoDetalhe == opdExcluido || !item->TemProperty(nomeProp))
            continue;
        try {
            if (std::is_eq(compareVariants(item->GetPropertyValue(nomeProp), valor)))
                return item.get();
        } catch (const ConvertError&) {
            // A value of another kind is simply not equal.
        }
    }
    return nullptr;
}

double TListaPadraoBase::GetSum(const QString& nomeProp) const {
    double soma = 0;
    for (const auto& item : itens_) {
        if (item->isLive() && item->TemProperty(nomeProp))
            soma += variantToDouble(item->GetPropertyValue(nomeProp));
    }
    return soma;
}

double TListaPadraoBase::GetSum(const QString& nomeProp, const QString& nomePropCondicao, TOperador operador,
                                const QVariant& valorCondicao) const {
    double soma = 0;
    for (const auto& item : itens_) {
        if (!item->isLive() || !item->TemProperty(nomeProp) || !item->TemProperty(nomePropCondicao))
            continue;
        if (satisfies(item->GetPropertyValue(nomePropCondicao), operador, valorCondicao))
            soma += variantToDouble(item->GetPropertyValue(nomeProp));
    }
    return soma;
}

void TListaPadraoBase::copyMaster(TClassePadrao& item) {
    if (mestre_ && !PropriedadeMestre.isEmpty() && !PropriedadeDetalhe.isEmpty())
        item.SetPropertyValue(PropriedadeDetalhe, mestre_->GetPropertyValue(PropriedadeMestre));
}

TClassePadrao* TListaPadraoBase::Adicionar(std::unique_ptr<TClassePadrao> model) {
    if (!model || model->OperacaoDetalhe == opdCancelado)
        return nullptr;
    TClassePadrao* item = model.get();
    item->OperacaoDetalhe = opdInserido;
    item->Mestre = mestre_;
    item->AdicionarObserver(this);
    std::exception_ptr falha;
    try {
        copyMaster(*item);
    } catch (...) {
        falha = std::current_exception();
    }
    itens_.push_back(std::move(model));
    if (!isLoading_ && !isSaving_)
        fire(OnAfterAdicionar);
    ReceberNotificacao(item);
    if (falha)
        std::rethrow_exception(falha);
    return item;
}

void TListaPadraoBase::Remover(TClassePadrao* model) {
    if (!model)
        return;
    model->RemoverObserver(this);
    model->OperacaoDetalhe = opdExcluido;
    fire(OnAfterRemover);
    ReceberNotificacao(model);
}

void TListaPadraoBase::Clear() {
    for (const auto& item : itens_)
        item->OperacaoDetalhe = opdExcluido;
}

void TListaPadraoBase::Ordenar(const QString& propriedade, bool asc) {
    if (propriedade.isEmpty())
        return;
    // Every text is read before any item moves: a value that cannot be read leaves the list as it was.
    std::vector<QString> textos;
    textos.reserve(itens_.size());
    for (const auto& item : itens_) {
        textos.push_back(item->TemProperty(propriedade)
                             ? foldedAscii(variantToText(item->GetPropertyValue(propriedade)))
                             : QString());
    }
    std::vector<std::size_t> ordem(itens_.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t{0});
    std::stable_sort(ordem.begin(), ordem.end(), [&textos, asc](std::size_t a, std::size_t b) {
        const int comparacao = QString::compare(textos[a], textos[b], Qt::CaseSensitive);
        return asc ? comparacao < 0 : comparacao > 0;
    });
    std::vector<std::unique_ptr<TClassePadrao>> ordenados;
    ordenados.reserve(itens_.size());
    for (const std::size_t indice : ordem)
        ordenados.push_back(std::move(itens_[indice]));
    itens_ = std::move(ordenados);
    propUltimaOrdenacao_ = propriedade;
    ascUltimaOrdenacao_ = asc;
}

bool TListaPadraoBase::SalvarTodos() {
    BeginSaving();
    try {
        for (const auto& item : itens_) {
            copyMaster(*item);
            bool escrito = true;
            switch (item->OperacaoDetalhe) {
                case opdNenhum:
                case opdInserido:
                case opdEditado: escrito = item->Salvar(); break;
                case opdExcluido: escrito = item->Excluir(); break;
                case opdCancelado: break;
            }
            if (!escrito) {
                EndSaving();
                return false;
            }
        }
    } catch (...) {
        EndSaving();
        throw;
    }
    EndSaving();
    return true;
}

void TListaPadraoBase::EndLoading() {
    isLoading_ = false;
    Ordenar(PropriedadeOrdemPadrao, AscOrdemPadrao);
}

void TListaPadraoBase::AdicionarObserver(IObserver* observer) {
    try {
        observers_.push_back(observer);
    } catch (const std::exception& error) {
        Log().AdicionarLog(
            {QString("Erro ao adicionar observer na lista %1. (Msg: %2)").arg(GetClassName(), messageOf(error)),
             logErro});
    }
}

void TListaPadraoBase::RemoverObserver(IObserver* observer) {
    const auto found = std::ranges::find(observers_, observer);
    if (found != observers_.end())
        observers_.erase(found);
}

void TListaPadraoBase::Notificar() {
    const std::vector<IObserver*> observers = observers_;
    for (IObserver* observer : observers) {
        if (std::ranges::find(observers_, observer) != observers_.end())
            observer->ReceberNotificacao(this);
    }
}

void TListaPadraoBase::ReceberNotificacao(IObservable* source) {
    if (isLoading_ || isSaving_)
        return;
    Notificar();
    const auto* item = dynamic_cast<const TClassePadrao*>(source);
    if (item && item->OperacaoDetalhe == opdExcluido)
        fire(OnAfterRemover);
    fire(OnChangeLista);
}

void TListaPadraoBase::fire(const TEvento& evento) const {
    if (evento)
        evento();
}

TClassePadraoExportar& TListaPadraoBase::Exportar() {
    if (!exportar_)
        exportar_ = std::make_unique<TClassePadraoExportar>(*this);
    return *exportar_;
}

TClassePadraoImportar& TListaPadraoBase::Importar() {
    if (!importar_)
        importar_ = std::make_unique<TClassePadraoImportar>(*this);
    return *importar_;
}

TClassePadraoLog& TListaPadraoBase::Log() {
    if (!log_)
        log_ = std::make_unique<TClassePadraoLog>();
    return *log_;
}

}  // namespace novaprox
