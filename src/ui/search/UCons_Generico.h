#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/dataset/ClientDataSet.h"
#include "platform/fiscal/CompanyOptions.h"
#include "platform/widgets/Form.h"

class QVBoxLayout;

namespace novaprox {

class Button;
class CaptionBar;
class ComboBox;
class DBMemo;
class GroupBox;
class Label;
class MaskEdit;
class Panel;
class TDBGridPlus;
class TLayout;

/// What the logged-in company's general parameters say about searches.
struct TParametrosConsulta {
    TModoAcessoConsulta modoAcessoConsulta = macDatasetAberto;
    /// Keywords typed before are suggested.
    bool habSugestCampoPesquisa = false;
};

/// Where a search puts the chosen record's value: a control (an edit, a data-bound edit, a date edit), a list, or
/// the field of a grid's column.
struct TReceptorConsulta {
    TReceptorConsulta() = default;
    TReceptorConsulta(QWidget* widget) : control(widget) {}
    TReceptorConsulta(QStringList* values) : list(values) {}
    TReceptorConsulta(TDBGridPlus* grid, int position) : grid(grid), column(position) {}

    QWidget* control = nullptr;
    QStringList* list = nullptr;
    TDBGridPlus* grid = nullptr;
    int column = -1;

    bool empty() const { return !control && !list && !grid; }
};

/// One entry of the list of search fields.
struct TItemCampoFiltroGen {
    QString DisplayLabel;
    QString Valor;
    int Prioridade = 999;
    int OrdemOriginal = 0;
};
using TItensCampoFiltroGen = std::vector<TItemCampoFiltroGen>;

/// The one search window over any dataset: the user picks a field, types a keyword that filters the rows in memory,
/// and confirms a record (or several, for a list), whose return field goes to the receiver. It remembers per user
/// and per dataset the field chosen and the grid's layout, and can suggest keywords typed before.
class TFCons_Generico : public Form {
public:
    TFCons_Generico();
    ~TFCons_Generico() override;

    /// Opens the search modally, unless another one is open. Returns at once in that case.
    static void CreateConsulta(TReceptorConsulta senderA, TReceptorConsulta senderB, const QString& captionForm,
                               DataSet* dataSet, const QString& defaultField, const QString& returnFieldA,
                               const QString& returnFieldB, const QString& campoDestaque, const QString& campoInfo);
    static void CreateConsulta(TReceptorConsulta senderA, const QString& captionForm, DataSet* dataSet,
                               const QString& defaultField, const QString& returnFieldA, const QString& campoDestaque,
                               const QString& campoInfo);
    /// The form being shown, or null.
    static TFCons_Generico* Instance();

    /// The logged-in company's search parameters; empty while no company with its general parameters is logged in,
    /// and then datasets are always opened and nothing is suggested.
    static std::optional<TParametrosConsulta> ParametrosConsulta();
    /// Whether the dataset must be opened whatever the access mode says.
    static bool DeveAbrirConsulta(const DataSet* dataSet);
    /// A number written either way ("1.234,56" or "1,234.56"); empty when it is none. `decimal` tells whether it had
    /// a decimal part.
    static std::optional<double> ConverteNumero(const QString& text, bool* decimal = nullptr);
    static QString NormalizaNomeCampo(const QString& text);

    CaptionBar* PnlCaption;
    Panel* PnlPesquisa;
    GroupBox* Rgp_Filtro;
    ComboBox* CmbBxCampos;
    GroupBox* RzRadioGroup1;
    Label* Lbl3;
    MaskEdit* Edt_Buscar;
    TDBGridPlus* DBGrdConsulta;
    DBMemo* DBMmoInfo;
    Label* LblRegistros;
    Panel* PnlDestaque;
    Label* RzDBLabelDestaque;
    Label* RzDBLabelDestaque2;
    Button* Btn_Confirmar;
    Button* Btn_Cancelar;
    ClientDataSet CDSAutoComplete;

    /// The layout section: the form's name and the dataset's (or, without one, the caption's).
    QString GetSecaoLayout() const;
    void CarregaCampos();
    int PrioridadeCampo(const QString& label, const QString& fieldName) const;
    void SelecionaCampoPadrao();
    void CmbBxCamposSelect();
    void AplicaFiltro();
    /// The condition that the keyword makes on the chosen field; empty for a blank keyword or a missing field.
    QString CondicaoFiltro() const;
    void Edt_BuscarKeyPress(QChar& key);
    void Edt_BuscarChange();
    void DBGrdConsultaKeyPress(QChar& key);
    void CarregaSugestoes();
    void GuardaSugestao();
    void SugereValor();
    void RetornaSelecao();
    void DsConsultaDataChange();
    void CarregaLayout();
    void SalvaLayout();
    /// The saved controls of the form, made on first use.
    TLayout& Layout();

private:
    /// The field and keyword boxes above the grid.
    void buildSearchPanel(QVBoxLayout& column);
    /// The grid, the information memo under it and the record count.
    void buildResults(QVBoxLayout& column);
    /// The highlighted values and the confirm and cancel buttons.
    void buildFooter(QVBoxLayout& column);
    /// What the search box, the field list and the grid do on the user's input.
    void connectEvents();
    void bind(DataSet* dataSet);
    void fillHighlights();
    QString highlightFields_[2];
    bool suggestions() const;
    /// The fields of a query that is not open, read from its statement: (name, label, visible).
    std::vector<std::tuple<QString, QString, bool, FieldType>> closedFields() const;

    DataSet* dataSet_ = nullptr;
    DataSet::Subscription subscription_;
    QString FReturnField;
    QString FReturnFieldB;
    TReceptorConsulta FSender;
    TReceptorConsulta FSenderB;
    QString FFieldDefault;
    QString FCampoInfo;
    QString FiltroOrigem;
    bool flag = false;
    bool trava = false;
    std::optional<TParametrosConsulta> parametros_;
    std::unique_ptr<TLayout> FLayout;
};

}  // namespace novaprox
