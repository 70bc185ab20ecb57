#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace novaprox {

class DataSet;
class IObserver;
class TClassePadrao;
class TClassePadraoExportarDataset;
class TListaPadraoBase;

/// The exports of a business object or list: JSON text, datasets that follow its changes, and, for an object, the
/// inspection window that the user interface provides.
class TClassePadraoExportar {
public:
    /// Makes the inspection window of an object; the window observes the object and shows itself on ToTreeView.
    class JanelaInspecao {
    public:
        virtual ~JanelaInspecao() = default;
        virtual void Mostrar() = 0;
    };
    using FabricaInspecao = std::function<std::unique_ptr<JanelaInspecao>(TClassePadrao&)>;

    explicit TClassePadraoExportar(TClassePadrao& model);
    explicit TClassePadraoExportar(TListaPadraoBase& lista);
    ~TClassePadraoExportar();

    /// A JSON array of the object, or of the list's live items, indented by 4; each call writes to its own depth.
    QString ToJson(int nivelMaximo);
    /// The same, also written to the file (UTF-8 with a byte-order mark, then a line break) when a name is given.
    QString ToJson(const QString& fileName, int nivelMaximo);
    bool ToDataset(DataSet* dataSet);
    /// Shows the object's inspection window. False for a list, without a user interface, or on any error.
    bool ToTreeView(bool freeModel = false);

    /// Installed by the user interface; null removes it.
    static void InstalarInspecao(FabricaInspecao fabrica);

private:
    TClassePadrao* model_ = nullptr;
    TListaPadraoBase* lista_ = nullptr;
    std::unique_ptr<TClassePadraoExportarDataset> datasetExporter_;
    std::unique_ptr<JanelaInspecao> treeInspector_;
};

}  // namespace novaprox
