#pragma once

#include <QString>

#include "platform/text/JsonFwd.h"

namespace novaprox {

class TClassePadrao;
class TListaPadraoBase;

/// Writes a business object, or the live items of a list, as a JSON array of objects whose keys are the mapped column
/// names and JSON keys and whose values are texts; held objects and lists go one level deeper, down to a depth.
/// It also reads a JSON object's pairs into an object.
class TClassePadraoExportarJson {
public:
    explicit TClassePadraoExportarJson(TClassePadrao& model) : model_(&model) {}
    explicit TClassePadraoExportarJson(TListaPadraoBase& lista) : lista_(&lista) {}

    /// Indented by 4. The top object is level 1.
    QString ToJson(int nivelMaximo);
    /// The last text produced.
    const QString& Json() const { return json_; }
    /// Sets each plain pair of the text's top-level object to the property with that JSON key, else with that column;
    /// nested objects and arrays are passed over.
    /// False for a text that is not a JSON object, and for an importer of a list.
    bool FromJson(const QString& json);

    /// One object at a level, as it appears in the array.
    static novaprox::Json ObjectToJson(TClassePadrao& model, int nivel, int nivelMaximo);

private:
    TClassePadrao* model_ = nullptr;
    TListaPadraoBase* lista_ = nullptr;
    QString json_;
};

}  // namespace novaprox
