/*
 * Shows one business object as a flat list of "name: value" lines in a window that is made once
 * and then only hidden and shown. The object is observed for as long as the inspector lives; a
 * notification rebuilds the whole list if the window is visible and is dropped otherwise.
 * `Mostrar` therefore rebuilds before showing, which makes up for changes missed while hidden.
 */
#include "ui/inspect/UClassePadraoExportarTreeView.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/UClassePadrao.h"
#include "framework/UListaPadrao.h"

namespace novaprox {
namespace {

// The address as a decimal number, so two objects alive together can be told apart; a null pointer
// gives "$0".
QString identidade(const void* object) {
    return "$" + QString::number(reinterpret_cast<quintptr>(object));
}

}  // namespace

/// Hides instead of closing, and remembers where it was.
class TClassePadraoExportarTreeView::Window : public QDialog {
public:
    Window() {
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        resize(320, 640);
        tree = new QTreeWidget(this);
        tree->setHeaderHidden(true);
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tree->setRootIsDecorated(false);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(tree);
        // Centres the first showing. With an available area of 1920 x 1040 at 0,0 the centre is
        // 959,519, and half of 320 x 640 taken off gives 799,199. Without a screen the position
        // stays 0,0.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            position = screen->availableGeometry().center() - QPoint(width() / 2, height() / 2);
    }

    QTreeWidget* tree;
    QPoint position;

protected:
    void closeEvent(QCloseEvent* event) override {
        // Taken before hiding, for the next `Mostrar`. Ignoring the event keeps Qt from closing
        // the dialog itself.
        position = pos();
        hide();
        event->ignore();
    }
};

// The window exists before the registration, so a notification always finds one. The model is held
// by reference and must outlive this object.
TClassePadraoExportarTreeView::TClassePadraoExportarTreeView(TClassePadrao& model)
    : model_(model), window_(std::make_unique<Window>()) {
    model_.AdicionarObserver(this);
}

TClassePadraoExportarTreeView::~TClassePadraoExportarTreeView() {
    // Leaves the model's list before the members are destroyed, so no notification can reach a
    // window that is gone.
    model_.RemoverObserver(this);
}

void TClassePadraoExportarTreeView::Instalar() {
    TClassePadraoExportar::InstalarInspecao(
        [](TClassePadrao& model) { return std::make_unique<TClassePadraoExportarTreeView>(model); });
}

QDialog* TClassePadraoExportarTreeView::Janela() const {
    // Still owned by this object; the pointer ends with it.
    return window_.get();
}

QTreeWidget* TClassePadraoExportarTreeView::Arvore() const {
    return window_->tree;
}

// Reads through the property's own accessors, which may throw; a standard exception gives
// "Desconhecido", as does a kind that is neither value nor object. An empty text shows as two
// quotes, as in "Nome: ''", so it does not look like a missing value.
QString TClassePadraoExportarTreeView::TextoPropriedade(TClassePadrao& model, const PropertyInfo& propriedade) {
    QString valor;
    try {
        if (propriedade.kind == PropertyInfo::Kind::Value) {
            const QVariant value = propriedade.get(model);
            if (propriedade.type.id() == QMetaType::QString)
                valor = value.toString().isEmpty() ? QString("''") : value.toString();
            else
                valor = variantToText(value);
        } else if (propriedade.kind == PropertyInfo::Kind::Object) {
            Reflected* held = propriedade.object(model);
            // A null object fails the cast too and reads "Objeto - $0".
            valor = dynamic_cast<TClassePadrao*>(held) ? "ClassePadrao - " + identidade(held)
                                                       : "Objeto - " + identidade(held);
        } else {
            valor = "Desconhecido";
        }
    } catch (const std::exception&) {
        valor = "Desconhecido";
    }
    return propriedade.name + ": " + valor;
}

void TClassePadraoExportarTreeView::rebuild() {
    QTreeWidget* tree = window_->tree;
    tree->setUpdatesEnabled(false);
    // Deletes the old items, which the tree owns, as it will own the new ones. Updates are off
    // meanwhile, so the half-filled list is not painted.
    tree->clear();
    for (const PropertyInfo* propriedade : model_.TipoClasse().properties())
        new QTreeWidgetItem(tree, QStringList{TextoPropriedade(model_, *propriedade)});
    tree->setUpdatesEnabled(true);
    window_->setWindowTitle(model_.TipoClasse().name() + " - " + identidade(&model_));
}

void TClassePadraoExportarTreeView::Mostrar() {
    rebuild();
    // A window already on screen gets new contents but is not moved from where the user put it.
    if (!window_->isVisible()) {
        window_->move(window_->position);
        window_->show();
    }
}

void TClassePadraoExportarTreeView::ReceberNotificacao(IObservable*) {
    if (window_->isVisible())
        rebuild();
}

}  // namespace novaprox
