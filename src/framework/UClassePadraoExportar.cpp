#include "framework/UClassePadraoExportar.h"

#include <QSaveFile>

#include "framework/UClassePadraoExportarDataset.h"
#include "framework/UClassePadraoExportarJson.h"
#include "framework/UListaPadrao.h"
#include "platform/Exception.h"

namespace novaprox {
namespace {

TClassePadraoExportar::FabricaInspecao& inspectorFactory() {
    static TClassePadraoExportar::FabricaInspecao fabrica;
    return fabrica;
}

}  // namespace

TClassePadraoExportar::TClassePadraoExportar(TClassePadrao& model) : model_(&model) {}

TClassePadraoExportar::TClassePadraoExportar(TListaPadraoBase& lista) : lista_(&lista) {}

TClassePadraoExportar::~TClassePadraoExportar() = default;

QString TClassePadraoExportar::ToJson(int nivelMaximo) {
    // Each call writes to the depth that it asks for.
    TClassePadraoExportarJson json = model_ ? TClassePadraoExportarJson(*model_) : TClassePadraoExportarJson(*lista_);
    return json.ToJson(nivelMaximo);
}

QString TClassePadraoExportar::ToJson(const QString& fileName, int nivelMaximo) {
    const QString json = ToJson(nivelMaximo);
    if (fileName.isEmpty())
        return json;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError("Não foi possível gravar o arquivo " + fileName + ": " + file.errorString());
    file.write("\xEF\xBB\xBF");
    file.write(json.toUtf8());
    file.write("\r\n");
    if (!file.commit())
        throw FileError("Não foi possível gravar o arquivo " + fileName + ": " + file.errorString());
    return json;
}

bool TClassePadraoExportar::ToDataset(DataSet* dataSet) {
    if (!datasetExporter_) {
        datasetExporter_ = model_ ? std::make_unique<TClassePadraoExportarDataset>(*model_)
                                  : std::make_unique<TClassePadraoExportarDataset>(*lista_);
    }
    return datasetExporter_->ToDataset(dataSet);
}

bool TClassePadraoExportar::ToTreeView(bool) {
    if (!model_)
        return false;
    try {
        if (!treeInspector_) {
            if (!inspectorFactory())
                return false;
            treeInspector_ = inspectorFactory()(*model_);
            if (!treeInspector_)
                return false;
        }
        treeInspector_->Mostrar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TClassePadraoExportar::InstalarInspecao(FabricaInspecao fabrica) {
    inspectorFactory() = std::move(fabrica);
}

}  // namespace novaprox
