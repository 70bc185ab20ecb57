/*
 * Holds the lookup, layout and validation that the search panels share. A derived panel makes its
 * edits in CriaComponentes and then calls finishConstruction; from there visibleEdit and
 * hiddenEdit tell this code which edits to work on. The lookup runs through AbreDataSet, which
 * puts Filtro on, and describe, which builds the text shown. Edt_Descricao carries both the
 * description and the mark of a missing required value, so validate has to tell the two apart.
 */
#include "ui/search/SearchPanelBase.h"

#include "core/TextRoutines.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Form.h"
#include "ui/dialogs/UFrmMensagem.h"
#include "ui/search/UCons_Generico.h"

namespace novaprox {

namespace {
const QString kRequired = "Campo obrigatório!";
/// Behind the edits while they cannot be written.
const QColor kDisabledColor(0xFF, 0xFF, 0xD5);
}  // namespace

TSearchPanelBase::TSearchPanelBase(const QString& name, QWidget* parent) : Panel(name, parent) {
    // Its edits are its own parts, set up by the panel, not controls of the form.
    container = false;
    resize(250, 24);
    setMinimumHeight(24);
    ColorTrue = ColorFalse = palette().color(QPalette::WindowText);
}

TSearchPanelBase::~TSearchPanelBase() = default;

QString TSearchPanelBase::About() const {
    return "Novaprox - componentes de pesquisa";
}

// Called by the derived constructor, not by the base one: visibleEdit is pure virtual and the
// edits do not exist while the base is being built.
void TSearchPanelBase::finishConstruction() {
    PosicionaComponentes();
    constructing_ = false;
    SetCampoObrigatorio(FCampoObrigatorio);
}

void TSearchPanelBase::setUpTypedEdit(ButtonEdit* edit, int width) {
    edit->tabOnEnter = true;
    edit->buttonShortcut = QKeySequence(Qt::Key_F10);
    edit->setColors({.disabled = kDisabledColor, .readOnly = kDisabledColor});
    edit->resize(width, 21);
}

void TSearchPanelBase::makeDescription(const QString& name) {
    Edt_Descricao = new Edit(name, this);
    Edt_Descricao->setReadOnly(true);
    Edt_Descricao->setFocusPolicy(Qt::NoFocus);
    Edt_Descricao->setColors({.disabled = kDisabledColor, .readOnly = kDisabledColor});
}

// The panel does not own the dataset, so it listens for its destruction and forgets the pointer
// then. Dropping the old subscription first keeps the end of an earlier dataset from clearing the
// new one.
void TSearchPanelBase::SetDataSet(DataSet* dataSet) {
    dataSet_ = dataSet;
    subscription_.reset();
    if (dataSet_)
        subscription_ = dataSet_->subscribe([this](DataSetEvent event) {
            if (event == DataSetEvent::Destroyed)
                dataSet_ = nullptr;
        });
}

void TSearchPanelBase::SetCampoObrigatorio(bool required) {
    FCampoObrigatorio = required;
    ValidaCampoOrigatorio();
}

// The description takes what the typed edit leaves. In a panel of 250 by 24 with a typed edit of
// 100, it starts at 102 and is 148 wide and 21 high.
void TSearchPanelBase::PosicionaComponentes() {
    ButtonEdit* typed = visibleEdit();
    if (!typed || !Edt_Descricao)
        return;
    typed->setGeometry(0, 0, typed->width() > 0 ? typed->width() : 80, height() - 3);
    if (Edit* hidden = hiddenEdit()) {
        hidden->setGeometry(0, 0, 0, 0);
        hidden->hide();
    }
    const int left = typed->width() + 2;
    Edt_Descricao->setGeometry(left, 0, std::max(0, width() - left), height() - 3);
}

void TSearchPanelBase::resizeEvent(QResizeEvent* event) {
    Panel::resizeEvent(event);
    // A resize may come before the edits are made; the check in PosicionaComponentes covers that.
    PosicionaComponentes();
}

void TSearchPanelBase::SetFocus() {
    ButtonEdit* typed = visibleEdit();
    if (isVisible() && typed && typed->isEnabled())
        typed->setFocus();
}

void TSearchPanelBase::AbreDataSet(bool quiet) {
    if (!dataSet_)
        return;
    auto body = [this] {
        if (dataSet_->isActive()) {
            try {
                // A failed refresh is passed over even when quiet is false, and the rows already
                // loaded serve the lookup. A failure to open goes on to the caller unless quiet is
                // true.
                dataSet_->refresh();
            } catch (const std::exception&) {
            }
        } else {
            dataSet_->open();
        }
        dataSet_->setFiltered(false);
        dataSet_->setFilter({});
        if (!Filtro.isEmpty()) {
            dataSet_->setFilter(Filtro);
            dataSet_->setFiltered(true);
        }
    };
    if (!quiet) {
        body();
        return;
    }
    try {
        body();
    } catch (const std::exception&) {
    }
}

void TSearchPanelBase::clearFilter() {
    if (!dataSet_)
        return;
    try {
        dataSet_->setFiltered(false);
        dataSet_->setFilter({});
    } catch (const std::exception&) {
    }
}

// With FieldResult "NOME;CIDADE" and the values "ANA" and empty, the result is "ANA - ", or "ANA"
// when skipEmpty is set. The first field is taken even when empty.
QString TSearchPanelBase::describe(bool skipEmpty) const {
    const QStringList names = DivideTexto(FieldResult, ';');
    QString text;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString value = dataSet_->field(names[i].trimmed()).asString();
        if (i == 0)
            text = value;
        else if (!skipEmpty || !value.isEmpty())
            text += " - " + value;
    }
    return text;
}

bool TSearchPanelBase::validate(const Edit& typed) {
    setTextColor(Edt_Descricao, Qt::black);
    if (!FCampoObrigatorio)
        return true;
    const QString description = Edt_Descricao->text();
    // After a failed check the description holds the warning itself. Comparing it with the
    // placeholder, which holds the same words, keeps the warning from passing as a found
    // description.
    if (!description.isEmpty() && description != Edt_Descricao->placeholderText() && !typed.text().isEmpty())
        return true;
    Edt_Descricao->setPlaceholderText(kRequired);
    Edt_Descricao->setText(kRequired);
    setTextColor(Edt_Descricao, Qt::red);
    processPendingEvents();
    return false;
}

bool TSearchPanelBase::ValidaCampoOrigatorio() {
    if (!Edt_Descricao || !visibleEdit())
        return true;
    return validate(*visibleEdit());
}

// A focused panel is only marked; the alert and the move of the focus are for a panel that the
// user is not in.
bool TSearchPanelBase::GetMsgValidaCampoObrigatorio(QString msg, bool focused) {
    if (msg.isEmpty())
        msg = "Campo de referência obrigatória para a devida validação do registro.";
    if (ValidaCampoOrigatorio())
        return true;
    if (focused) {
        processPendingEvents();
        return false;
    }
    SetFocus();
    TFrmMensagem::CreateAlertMessage(msg);
    return false;
}

bool TSearchPanelBase::openSearch(QWidget* receiver, const QString& defaultField, const QString& returnField) {
    ButtonEdit* typed = visibleEdit();
    // A panel without a lookup dataset has nothing to search.
    if ((typed && typed->isReadOnly()) || !dataSet_)
        return false;
    // Filtro is only stored here. The search form reads it from the dataset, switches it on and
    // joins the user's own condition to it.
    dataSet_->setFiltered(false);
    if (!Filtro.isEmpty())
        dataSet_->setFilter(Filtro);
    const QStringList names = DivideTexto(FieldResult, ';');
    if (names.isEmpty() || FieldResult.trimmed().isEmpty())
        return false;
    TFCons_Generico::CreateConsulta(receiver, Caption, dataSet_, defaultField, returnField, names.front(), {});
    return true;
}

void TSearchPanelBase::onlyNumbers(QChar& key) {
    static const QString punctuation = "#$%,./\\|!?~^[]{}()*=-@";
    const bool letter = (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
    // A null character cancels the key. Digits and control keys such as backspace pass.
    if (letter || punctuation.contains(key))
        key = QChar();
}

void TSearchPanelBase::showError(const QString& text) const {
    TFrmMensagem::CreateErrorMessage(text);
}

}  // namespace novaprox
