#pragma once

#include <vector>

#include "framework/UInterfacesMVC.h"
#include "platform/dataset/DataSet.h"

namespace novaprox {

class TClassePadrao;
class TDataSetMVC;
class TListaPadraoBase;

/// Keeps datasets filled with the depth-1 JSON of a business object or list: it observes its owner and refills every
/// registered dataset at each change. A dataset that is destroyed leaves by itself.
class TClassePadraoExportarDataset : public IObserver {
public:
    explicit TClassePadraoExportarDataset(TClassePadrao& model);
    explicit TClassePadraoExportarDataset(TListaPadraoBase& lista);
    ~TClassePadraoExportarDataset() override;
    TClassePadraoExportarDataset(const TClassePadraoExportarDataset&) = delete;
    TClassePadraoExportarDataset& operator=(const TClassePadraoExportarDataset&) = delete;

    /// Registers a TDataSetMVC once and refills every registered one. False, after logging, on any error, and when
    /// nothing is registered.
    bool ToDataset(DataSet* dataSet);
    void ReceberNotificacao(IObservable* source) override;
    int CountDatasets() const { return static_cast<int>(datasets_.size()); }

private:
    struct Target {
        TDataSetMVC* dataSet;
        DataSet::Subscription subscription;
    };

    bool refill();
    void logError(const QString& mensagem);

    TClassePadrao* model_ = nullptr;
    TListaPadraoBase* lista_ = nullptr;
    std::vector<Target> datasets_;
};

}  // namespace novaprox
