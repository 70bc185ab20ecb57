/*
 * Shows one shared progress window with a message, a status line, two bars and a log, driven
 * through static calls. ShowProgress creates the window or resets the existing one, and
 * DestroyProgress removes it. The updates in between go through Atualizar, which ignores them
 * while no window exists, and otherwise applies the change, raises the window and processes
 * pending events. That keeps the window painted while the caller's work occupies the thread, but
 * other handlers may run during any update.
 */
#include "ui/dialogs/UFrmProgresso.h"

#include <QBoxLayout>
#include <QScopeGuard>

#include <memory>

#include "platform/widgets/Containers.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Indicators.h"
#include "ui/dialogs/OverlayPanel.h"

namespace novaprox {
namespace {

// Owns the only window; null means that no progress is being shown.
std::unique_ptr<TFrmProgresso> instance;

constexpr int kLogHeight = 200;

}  // namespace

TFrmProgresso::TFrmProgresso()
    : Form("FrmProgresso", "Progresso", Border::Transparent),
      LblTop(new Label("LblTop", {})),
      LbMessage(new Label("LbMessage", {})),
      LblStatus(new Label("LblStatus", {})),
      PbProgressoMaster(new ProgressBar("PbProgressoMaster")),
      PbProgressoDetalhe(new ProgressBar("PbProgressoDetalhe")),
      mmoLog(new Memo("mmoLog")) {
    Panel* RtContainer = makeOverlayPanel(*this, 0.8);

    auto* column = new QVBoxLayout(RtContainer);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(0);
    // Wraps each control in a box of its own, because the column has no spacing and the margins
    // differ from control to control.
    const auto add = [column](QWidget* control, QMargins margins, int stretch = 0) {
        auto* box = new QVBoxLayout;
        box->setContentsMargins(margins);
        box->addWidget(control);
        column->addLayout(box, stretch);
    };
    for (Label* label : {LblTop, LbMessage, LblStatus}) {
        label->setParent(RtContainer);
        setTextColor(label, Qt::white);
        label->setWordWrap(true);
    }
    setFontPoints(LblTop, 14, QFont::Bold);
    setFontPoints(LbMessage, 14);
    LbMessage->setAlignment(Qt::AlignCenter);
    // The message fills the height that the other parts leave, and its length does not change the
    // window's size.
    LbMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setFontPoints(LblStatus, 10, QFont::Bold);
    for (ProgressBar* bar : {PbProgressoMaster, PbProgressoDetalhe}) {
        bar->setParent(RtContainer);
        bar->setFixedHeight(32);
    }
    mmoLog->setParent(RtContainer);
    mmoLog->setReadOnly(true);
    mmoLog->setFocusPolicy(Qt::NoFocus);

    add(LblTop, {4, 4, 4, 4});
    add(LbMessage, {4, 4, 4, 4}, 1);
    add(LblStatus, {8, 4, 8, 4});
    add(PbProgressoMaster, {8, 4, 8, 8});
    add(PbProgressoDetalhe, {8, 4, 8, 8});
    add(mmoLog, {8, 8, 8, 16});

    setFixedWidth(600);
    ClearLog();  // No instance yet, so this changes nothing.
    AjustarLog();
}

void TFrmProgresso::ShowProgress(const QString& mensage, int totalParts, int totalPartsDetalhe) {
    // A second call without DestroyProgress reuses the window, so the texts, bars and log below
    // are all reset.
    if (!instance)
        instance.reset(new TFrmProgresso);
    TFrmProgresso& form = *instance;
    // The window appears even when filling it fails.
    const auto show = qScopeGuard([] {
        if (instance)
            instance->show();
        // An empty change only raises the window and processes events, so that it is painted
        // before the caller's work begins.
        Atualizar({});
    });
    form.LbMessage->setText(mensage);
    form.LblTop->setText("Aguarde,...");
    form.LblStatus->clear();
    const auto restart = [](ProgressBar* bar, int total) {
        bar->setPartsComplete(0);
        bar->setTotalParts(total);
        // A total of 0 hides the bar, so a caller with a single level of progress passes 0 for the
        // detail.
        bar->setVisible(total > 0);
    };
    restart(form.PbProgressoMaster, totalParts);
    restart(form.PbProgressoDetalhe, totalPartsDetalhe);
    form.mmoLog->clear();
    form.AjustarLog();
}

void TFrmProgresso::ShowMessage(const QString& mensage) {
    Atualizar([&](TFrmProgresso& form) { form.LbMessage->setText(mensage); });
}

void TFrmProgresso::ShowMessageStatus(const QString& mensage) {
    Atualizar([&](TFrmProgresso& form) { form.LblStatus->setText(mensage); });
}

void TFrmProgresso::SetPosition(int posicaoTotal, int posicaoAtual) {
    Atualizar([&](TFrmProgresso& form) {
        form.PbProgressoMaster->setTotalParts(posicaoTotal);
        form.PbProgressoMaster->setPartsComplete(posicaoAtual);
    });
}

void TFrmProgresso::SetPositionDetalhe(int posicaoTotal, int posicaoAtual) {
    Atualizar([&](TFrmProgresso& form) {
        form.PbProgressoDetalhe->setTotalParts(posicaoTotal);
        form.PbProgressoDetalhe->setPartsComplete(posicaoAtual);
    });
}

void TFrmProgresso::IncParts(int parts) {
    // The value replaces the number of completed parts and is not added to it; IncProgress is the
    // call that advances by increment.
    Atualizar([&](TFrmProgresso& form) { form.PbProgressoMaster->setPartsComplete(parts); });
}

void TFrmProgresso::IncPartsDetalhe(int parts) {
    Atualizar([&](TFrmProgresso& form) { form.PbProgressoDetalhe->setPartsComplete(parts); });
}

void TFrmProgresso::IncProgress() {
    Atualizar([](TFrmProgresso& form) { form.PbProgressoMaster->incrementParts(); });
}

void TFrmProgresso::IncProgressDetalhe() {
    Atualizar([](TFrmProgresso& form) { form.PbProgressoDetalhe->incrementParts(); });
}

void TFrmProgresso::AddLog(const QString& texto) {
    Atualizar([&](TFrmProgresso& form) {
        form.mmoLog->addLine(texto);
        form.AjustarLog();
    });
}

void TFrmProgresso::ClearLog() {
    Atualizar([](TFrmProgresso& form) {
        form.mmoLog->clear();
        form.AjustarLog();
    });
}

void TFrmProgresso::DestroyProgress() {
    // The reference goes first, so that nothing reaches the window while it is destroyed.
    std::unique_ptr<TFrmProgresso> form = std::move(instance);
}

void TFrmProgresso::Atualizar(const std::function<void(TFrmProgresso&)>& change) {
    if (!instance)
        return;
    if (change)
        change(*instance);
    // The change may itself have led to DestroyProgress, so the pointer is tested again.
    if (!instance)
        return;
    instance->raise();
    // This stays last: a handler that runs here may destroy the window, after which instance must
    // not be used.
    processPendingEvents();
}

// An empty or blank log takes no room. The window grows from 300 to 500 when the log appears,
// which is exactly kLogHeight, so the other parts keep about the same space.
void TFrmProgresso::AjustarLog() {
    const bool shown = !mmoLog->toPlainText().trimmed().isEmpty();
    mmoLog->setFixedHeight(shown ? kLogHeight : 0);
    mmoLog->setVisible(shown);
    setFixedHeight(shown ? 500 : 300);
}

}  // namespace novaprox
