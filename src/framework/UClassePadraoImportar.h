#pragma once

#include <QString>

#include <memory>

namespace novaprox {

class TClassePadrao;
class TClassePadraoExportarJson;
class TListaPadraoBase;

/// Sets a business object's properties from JSON text; a list has nothing to import into.
class TClassePadraoImportar {
public:
    explicit TClassePadraoImportar(TClassePadrao& model);
    explicit TClassePadraoImportar(TListaPadraoBase& lista);
    ~TClassePadraoImportar();

    /// True once the pairs were read; false for a list or a text that is no JSON object.
    bool FromJson(const QString& json);

private:
    TClassePadrao* model_ = nullptr;
    std::unique_ptr<TClassePadraoExportarJson> jsonImporter_;
};

}  // namespace novaprox
