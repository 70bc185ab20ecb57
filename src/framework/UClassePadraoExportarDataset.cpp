#include "framework/UClassePadraoExportarDataset.h"

#include <algorithm>

#include "core/UserInterface.h"
#include "framework/DataSetMVC.h"
#include "framework/UClassePadraoExportar.h"
#include "framework/UClassePadraoLog.h"
#include "framework/UListaPadrao.h"
#include "platform/Exception.h"
#include "platform/dataset/JsonRows.h"

namespace novaprox {

TClassePadraoExportarDataset::TClassePadraoExportarDataset(TClassePadrao& model) : model_(&model) {
    model.AdicionarObserver(this);
}

TClassePadraoExportarDataset::TClassePadraoExportarDataset(TListaPadraoBase& lista) : lista_(&lista) {
    lista.AdicionarObserver(this);
}

TClassePadraoExportarDataset::~TClassePadraoExportarDataset() {
    for (const Target& target : datasets_) {
        if (target.dataSet->ListaPadrao == lista_)
            target.dataSet->ListaPadrao = nullptr;
    }
    if (model_)
        model_->RemoverObserver(this);
    if (lista_)
        lista_->RemoverObserver(this);
}

bool TClassePadraoExportarDataset::ToDataset(DataSet* dataSet) {
    if (auto* alvo = dynamic_cast<TDataSetMVC*>(dataSet)) {
        const bool registrado =
            std::ranges::any_of(datasets_, [alvo](const Target& target) { return target.dataSet == alvo; });
        if (!registrado) {
            // A dataset that goes first takes itself off, so that no change reaches a dead one.
            auto subscription = alvo->subscribe([this, alvo](DataSetEvent event) {
                if (event == DataSetEvent::Destroyed)
                    std::erase_if(datasets_, [alvo](const Target& target) { return target.dataSet == alvo; });
            });
            datasets_.push_back({alvo, std::move(subscription)});
        }
        alvo->ListaPadrao = lista_;
    }
    return refill();
}

void TClassePadraoExportarDataset::ReceberNotificacao(IObservable*) {
    refill();
}

bool TClassePadraoExportarDataset::refill() {
    try {
        const QString json = model_ ? model_->Exportar().ToJson(1) : lista_->Exportar().ToJson(1);
        if (datasets_.empty() || json.isEmpty())
            return false;
        const std::unique_ptr<UserInterface::Notice> busy = userInterface().showBusy();
        for (const Target& target : datasets_) {
            TDataSetMVC& alvo = *target.dataSet;
            DataSet::Silence silence(alvo);
            const int linha = alvo.currentRow();
            loadJsonRows(alvo, json);
            alvo.JsonOrigem = json;
            if (linha >= 0)
                alvo.moveTo(std::min(linha, alvo.rowCount() - 1));
        }
        datasets_.back().dataSet->SetDisplayLabel();
        return true;
    } catch (const std::exception& error) {
        logError(messageOf(error));
        return false;
    }
}

void TClassePadraoExportarDataset::logError(const QString& mensagem) {
    if (model_) {
        model_->Log().AdicionarLog(
            {QString("Erro ao exportar classe %1 para Dataset. (Msg: %2)").arg(model_->TipoClasse().name(), mensagem),
             logErro});
    } else {
        lista_->Log().AdicionarLog({QString("Erro ao exportar lista da classe %1 para Dataset. (Msg: %2)")
                                        .arg(lista_->GetClassName(), mensagem),
                                    logErro});
    }
}

}  // namespace novaprox
