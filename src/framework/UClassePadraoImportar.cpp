#include "framework/UClassePadraoImportar.h"

#include "framework/UClassePadraoExportarJson.h"

namespace novaprox {

TClassePadraoImportar::TClassePadraoImportar(TClassePadrao& model) : model_(&model) {}

TClassePadraoImportar::TClassePadraoImportar(TListaPadraoBase&) {}

TClassePadraoImportar::~TClassePadraoImportar() = default;

bool TClassePadraoImportar::FromJson(const QString& json) {
    if (!model_)
        return false;
    if (!importarJson_)
        importarJson_ = std::make_unique<TClassePadraoExportarJson>(*model_);
    return importarJson_->FromJson(json);
}

}  // namespace novaprox
