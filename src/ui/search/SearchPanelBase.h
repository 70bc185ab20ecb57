#pragma once

#include <QColor>

#include "platform/dataset/DataSet.h"
#include "platform/widgets/Containers.h"

namespace novaprox {

class ButtonEdit;
class Edit;

/// When a panel looks its record up by itself.
enum Buscar {
    /// When the edit is left.
    NOnExit,
    /// At every change of the edit's text.
    NOnChange,
};

/// What the four search panels share: a strip with an edit where the user types a code and a read-only edit that
/// shows the description of the record found in a lookup dataset; the button or F10 opens the search form.
class TSearchPanelBase : public Panel {
public:
    ~TSearchPanelBase() override;

    /// Names the component's maker.
    virtual QString About() const;
    void SetAbout(const QString& about) { FSobre = about; }
    /// Stored only.
    QColor ColorTrue;
    QColor ColorFalse;
    bool ItemHoraTrack = false;
    /// The caption that the search form takes.
    QString Caption;
    /// The key field of the lookup dataset.
    QString FieldID;
    /// The description fields of the lookup dataset, joined by ";".
    QString FieldResult;
    /// Put on the lookup dataset while looking up and searching.
    QString Filtro;
    Buscar QuandoBuscar = NOnExit;

    /// The lookup dataset; not owned.
    void SetDataSet(DataSet* dataSet);
    DataSet* GetDataSet() const { return dataSet_; }
    Edit* Edt_Descricao = nullptr;

    bool CampoObrigatorio() const { return FCampoObrigatorio; }
    /// Stores and then validates.
    void SetCampoObrigatorio(bool required);
    /// Whether the panel is filled as it must be; marks the description when it is not.
    virtual bool ValidaCampoOrigatorio();
    /// The validation, and an alert with `msg` when it fails and the panel is not `focused`.
    bool GetMsgValidaCampoObrigatorio(QString msg, bool focused);

    /// Empties `Filtro`; for a form to attach to any event.
    void OnExit() { Filtro.clear(); }
    /// Runs the lookup.
    virtual void Atualizar() = 0;
    virtual void Clear() = 0;
    /// Gives the focus to the edit where the user types.
    virtual void SetFocus();

    virtual void CriaComponentes() = 0;
    virtual void PosicionaComponentes();
    virtual void AtualizaComponentes() { PosicionaComponentes(); }

protected:
    explicit TSearchPanelBase(const QString& name, QWidget* parent);

    /// The edit where the user types: the code edit, or the lookup edit.
    virtual ButtonEdit* visibleEdit() const = 0;
    /// The edit that receives the key of the chosen record.
    virtual Edit* hiddenEdit() const { return nullptr; }
    /// Ends the construction: lays the panel out and validates it.
    void finishConstruction();
    /// Sets up the edit where the user types as every panel has it: Enter moves on, F10 opens the search, a disabled
    /// edit is pale yellow, and it starts `width` pixels wide.
    static void setUpTypedEdit(ButtonEdit* edit, int width);
    /// Makes `Edt_Descricao`, the read-only description that the focus passes by.
    void makeDescription(const QString& name);
    /// Refreshes or opens the lookup dataset and puts `Filtro` on it. With `quiet`, nothing it raises goes on.
    void AbreDataSet(bool quiet);
    /// The description of the current record of the lookup dataset; `skipEmpty` leaves out empty further fields.
    QString describe(bool skipEmpty) const;
    /// Switches the lookup dataset's filter off.
    void clearFilter();
    /// The standard validation on `typed`, the edit where the user types.
    bool validate(const Edit& typed);
    /// Opens the search form with the receiver, when the panel has a dataset and description fields.
    bool openSearch(QWidget* receiver, const QString& defaultField, const QString& returnField);
    /// Drops letters and punctuation, for a code edit that takes only numbers.
    static void onlyNumbers(QChar& key);
    void resizeEvent(QResizeEvent* event) override;
    void showError(const QString& text) const;

    QString FSobre;
    bool FCampoObrigatorio = false;
    DataSet* dataSet_ = nullptr;
    DataSet::Subscription subscription_;
    bool constructing_ = true;
};

}  // namespace novaprox
