#include "framework/UClassePadraoImportar.h"

#include "framework/UClassePadraoExportarJson.h"

namespace novaprox {

TClassePadraoImportar::TClassePadraoImportar(TClassePadrao& model) : model_(&model) {}

TClassePadraoImportar::TClassePadraoImportar(TListaPadraoBase&) {}

TClassePadraoImportar::~TClassePadraoImportar() = default;

bool TClassePadraoImportar::FromJson(const QString& json) {
    if (!model_)
        return false;
    if (!jsonImporter_)
        jsonImporter_ = std::make_unique<TClassePadraoExportarJson>(*model_);
    return jsonImporter_->FromJson(json);
}

}  // namespace novaprox
