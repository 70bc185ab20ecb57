#pragma once

#include <QPoint>
#include <QPointer>

#include <memory>

#include "framework/UClassePadraoExportar.h"
#include "framework/UInterfacesMVC.h"

class QDialog;
class QTreeWidget;

namespace novaprox {

class TClassePadrao;

/// A window that lists the properties of one business object, one line each, and follows its changes while it shows.
/// Closing it only hides it; it opens again where it was closed.
class TClassePadraoExportarTreeView : public TClassePadraoExportar::JanelaInspecao, public IObserver {
public:
    explicit TClassePadraoExportarTreeView(TClassePadrao& model);
    ~TClassePadraoExportarTreeView() override;

    /// Makes every object's ToTreeView open this window.
    static void Instalar();

    /// Rebuilds the list and shows the window, not modal.
    void Mostrar() override;
    void ReceberNotificacao(IObservable* source) override;

    QDialog* Janela() const;
    QTreeWidget* Arvore() const;
    /// The text of one line: the property's name and its value.
    static QString TextoPropriedade(TClassePadrao& model, const struct PropertyInfo& propriedade);

private:
    class Window;

    void rebuild();

    TClassePadrao& model_;
    std::unique_ptr<Window> window_;
};

}  // namespace novaprox
