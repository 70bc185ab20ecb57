#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

#include "core/UConst.h"
#include "framework/UClassePadrao.h"
#include "framework/UInterfacesMVC.h"

namespace novaprox {

class TDataSetMVC;

/// A list of business objects of one class that owns them, observes each, and tells its own observers and handlers
/// of their changes. A removed item stays in the list, marked opdExcluido, until the list is destroyed.
class TListaPadraoBase : public Reflected, public IObservable, public IObserver {
public:
    using TEvento = std::function<void()>;

    /// `elemento` describes the class of the items; `mestre`, when given, is the master of every item.
    explicit TListaPadraoBase(const ClassInfo& elemento, TClassePadrao* mestre = nullptr);
    ~TListaPadraoBase() override;
    TListaPadraoBase(const TListaPadraoBase&) = delete;
    TListaPadraoBase& operator=(const TListaPadraoBase&) = delete;

    /// The master's property whose value every item receives in its property PropriedadeDetalhe; empty: no link.
    QString PropriedadeMestre;
    QString PropriedadeDetalhe;
    /// The order applied when a load ends.
    QString PropriedadeOrdemPadrao;
    bool AscOrdemPadrao = true;
    TEvento OnChangeLista;
    TEvento OnAfterAdicionar;
    TEvento OnAfterRemover;

    TClassePadrao* Mestre() const { return mestre_; }
    const ClassInfo& ClasseElemento() const { return elemento_; }
    const std::vector<std::unique_ptr<TClassePadrao>>& Itens() const { return itens_; }

    /// A new object of the element class, not added.
    std::unique_ptr<TClassePadrao> GetInstance() const;
    /// A new object of the element class for a stored row to be read into, not added.
    std::unique_ptr<TClassePadrao> GetInstanceForLoading() const;
    /// Every item, deleted ones included.
    int Count() const { return static_cast<int>(itens_.size()); }
    int CountActive() const;
    /// Raises RangeError outside the list.
    TClassePadrao* GetItem(int index) const;
    /// The index-th item that is not deleted; null when there are fewer.
    TClassePadrao* GetActiveItem(int index) const;
    TClassePadrao* GetItemByID(const QString& idClass) const;
    QString GetClassName() const { return elemento_.name(); }
    /// The first item, not deleted, whose property equals the value.
    TClassePadrao* FindItem(const QString& nomeProp, const QVariant& valor) const;
    /// Over the items neither deleted nor cancelled that have the property.
    double GetSum(const QString& nomeProp) const;
    /// Only over the items whose `nomePropCondicao` compares with the value by the operator; fopContendo takes none.
    double GetSum(const QString& nomeProp, const QString& nomePropCondicao, TOperador operador,
                  const QVariant& valorCondicao) const;

    /// Takes the object, unless it is null or cancelled, in which case it is destroyed; returns it when taken.
    TClassePadrao* Adicionar(std::unique_ptr<TClassePadrao> model);
    /// Marks the item deleted and stops observing it; it stays in the list.
    void Remover(TClassePadrao* model);
    /// Marks every item deleted, silently.
    void Clear();
    /// Sorts by the text of one property, ASCII letters folded to upper case; an empty name changes nothing.
    void Ordenar(const QString& propriedade, bool asc);
    /// Saves, deletes or skips each item by its row state. False, at once, when an item could not be written; the
    /// first error raised stops the loop too.
    bool SalvarTodos();

    void BeginLoading() { isLoading_ = true; }
    void EndLoading();
    void BeginSaving() { isSaving_ = true; }
    void EndSaving() { isSaving_ = false; }
    bool IsLoading() const { return isLoading_; }
    bool IsSaving() const { return isSaving_; }
    const QString& PropUltimaOrdenacao() const { return propUltimaOrdenacao_; }
    bool AscUltimaOrdenacao() const { return ascUltimaOrdenacao_; }

    void AdicionarObserver(IObserver* observer) override;
    void RemoverObserver(IObserver* observer) override;
    void Notificar() override;
    void ReceberNotificacao(IObservable* source) override;

    TClassePadraoExportar& Exportar();
    TClassePadraoImportar& Importar();
    TClassePadraoLog& Log();

private:
    void copyMaster(TClassePadrao& item);
    void fire(const TEvento& evento) const;

    const ClassInfo& elemento_;
    TClassePadrao* mestre_;
    std::vector<IObserver*> observers_;
    std::vector<std::unique_ptr<TClassePadrao>> itens_;
    bool isLoading_ = false;
    bool isSaving_ = false;
    QString propUltimaOrdenacao_;
    bool ascUltimaOrdenacao_ = true;
    std::unique_ptr<TClassePadraoLog> log_;
    std::unique_ptr<TClassePadraoExportar> exportar_;
    std::unique_ptr<TClassePadraoImportar> importar_;
};

/// The typed face of the list: its items are T.
template <typename T>
class TListaPadrao : public TListaPadraoBase {
public:
    explicit TListaPadrao(TClassePadrao* mestre = nullptr) : TListaPadraoBase(T::Info(), mestre) {}

    T* Adicionar(std::unique_ptr<T> model) { return static_cast<T*>(TListaPadraoBase::Adicionar(std::move(model))); }
    T& operator[](int index) const { return static_cast<T&>(*GetItem(index)); }
    T* GetActiveItem(int index) const { return static_cast<T*>(TListaPadraoBase::GetActiveItem(index)); }
    T* GetItemByID(const QString& idClass) const { return static_cast<T*>(TListaPadraoBase::GetItemByID(idClass)); }
    T* FindItem(const QString& nomeProp, const QVariant& valor) const {
        return static_cast<T*>(TListaPadraoBase::FindItem(nomeProp, valor));
    }
    using TListaPadraoBase::GetSum;
};

}  // namespace novaprox
