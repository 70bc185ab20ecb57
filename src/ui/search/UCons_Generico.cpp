/*
 * Runs a modal search over a caller's dataset and writes the chosen record's key into one or two
 * receivers. CreateConsulta is the way in: it builds the form, opens or closes the dataset by the
 * company's access mode, binds it, shows the form and, on Ok, calls RetornaSelecao. While the form
 * is up, the field in CmbBxCampos and the keyword in Edt_Buscar become a filter in CondicaoFiltro,
 * which AplicaFiltro joins to the caller's own filter. Layouts are loaded on show and saved on
 * close, and past keywords may complete the typing.
 */
#include "ui/search/UCons_Generico.h"

#include <QBoxLayout>
#include <QCollator>
#include <QDate>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTime>

#include <cmath>

#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParametros.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/TextRoutines.h"
#include "core/USistema.h"
#include "dictionary/UDmDicDataSet.h"
#include "platform/Exception.h"
#include "platform/dataset/Query.h"
#include "platform/db/Connection.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Indicators.h"
#include "platform/widgets/Lists.h"
#include "platform/widgets/StandardDialogs.h"
#include "ui/CaptionBar.h"
#include "ui/FormHelpers.h"
#include "ui/StandardLook.h"
#include "ui/grid/UDBGridPlus.h"
#include "ui/layout/UClasseLayout.h"
#include "ui/layout/UClasseLayoutDB.h"

namespace novaprox {

namespace {

const QString kClassName = "TFCons_Generico";
// Set only while CreateConsulta has its form on the stack, and not an owner of it.
TFCons_Generico* instance = nullptr;
/// The widths of the suggestion file's field name and keyword, which cut what is kept.
constexpr int kCampoSize = 32;
constexpr int kValueSize = 64;

bool isIntegerType(FieldType type) {
    return type == FieldType::SmallInt || type == FieldType::Integer || type == FieldType::BigInt;
}

bool isFloatType(FieldType type) {
    return type == FieldType::Float;
}

/// "0.########", always with a full stop, which is what the filter language reads.
QString filterNumber(double value) {
    // 12.5 becomes "12.50000000" and then "12.5"; 3 becomes "3." and then "3". A tiny negative
    // value rounds to "-0", which is written as "0".
    QString text = QString::number(value, 'f', 8);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? "0" : text;
}

/// A field name as the filter language reads it, whatever it holds.
QString filterName(const QString& name) {
    // A name that is not a plain identifier goes in double quotes, with inner ones doubled, so
    // blanks or signs in it do not break the condition.
    static const QRegularExpression plain("^[A-Za-z_][A-Za-z0-9_$]*$");
    return plain.match(name).hasMatch() ? name : '"' + QString(name).replace("\"", "\"\"") + '"';
}

// Doubling the quote keeps it inside the text: D'AVILA becomes 'D''AVILA'.
QString quoted(const QString& text) {
    return '\'' + QString(text).replace("'", "''") + '\'';
}

/// Logs a failure of the layout, which the user never sees.
void logFailure(const std::exception& error) {
    GravaLogArquivo(GetPastaLog() + GetNomeLogExcecao(), messageOf(error), stackTraceOf(error));
}

/// Releases the search's open flag however the search ends.
class OpenFlag {
public:
    OpenFlag() { Sistema->FechaSemaforo(kClassName); }
    ~OpenFlag() { Sistema->RemoveSemaforo(kClassName); }
    // A copy would release the flag a second time, while the search still runs.
    OpenFlag(const OpenFlag&) = delete;
    OpenFlag& operator=(const OpenFlag&) = delete;
};

}  // namespace

// Empty when there is no system, company or parameter set. The callers then leave suggestions off
// and open the dataset.
std::optional<TParametrosConsulta> TFCons_Generico::ParametrosConsulta() {
    const TEmpresa* empresa = Sistema ? Sistema->Empresa().get() : nullptr;
    if (!empresa || !empresa->Parametros || !empresa->Parametros->paramGeral)
        return std::nullopt;
    const TParamGeral& geral = *empresa->Parametros->paramGeral;
    return TParametrosConsulta{geral.modoAcessoConsulta, geral.habSugestCampoPesquisa == tlSim};
}

TFCons_Generico::TFCons_Generico() : Form("FCons_Generico", "Consulta", Border::None) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    PnlCaption = new CaptionBar(this);
    column->addWidget(PnlCaption);
    buildSearchPanel(*column);
    buildResults(*column);
    buildFooter(*column);

    CDSAutoComplete.addField("CAMPO", FieldType::Text, kCampoSize);
    CDSAutoComplete.addField("VALUE", FieldType::Text, kValueSize);
    connectEvents();

    // With every control made: the standard size and look, the company's search parameters and the suggestions.
    DimensionaForm(this);
    PadronizaForm(this);
    // Has to be read before suggestions() is asked, since that answers from parametros_.
    parametros_ = ParametrosConsulta();
    if (suggestions())
        CarregaSugestoes();

    // The layout waits for the show because its section name comes from the dataset and the window
    // title, which CreateConsulta sets after the constructor. The default field is the fallback
    // when the layout has left no field chosen.
    onShow = [this] {
        PnlCaption->LblCaption->setText(windowTitle());
        Edt_Buscar->setFocus();
        processPendingEvents();
        CarregaLayout();
        if (CmbBxCampos->count() > 0 && CmbBxCampos->currentIndex() < 0)
            SelecionaCampoPadrao();
    };
    onClose = [this] {
        CDSAutoComplete.close();
        SalvaLayout();
    };
}

void TFCons_Generico::buildSearchPanel(QVBoxLayout& column) {
    PnlPesquisa = new Panel("PnlPesquisa", this);
    auto* search = new QHBoxLayout(PnlPesquisa);
    Rgp_Filtro = new GroupBox("Rgp_Filtro", "Pesquisar por:", PnlPesquisa);
    auto* byField = new QHBoxLayout(Rgp_Filtro);
    byField->addWidget(new Label("lbl2", "Campo:", Rgp_Filtro));
    CmbBxCampos = new ComboBox("CmbBxCampos", Rgp_Filtro);
    CmbBxCampos->tag = kTagKeepEnter;
    CmbBxCampos->setMaxVisibleItems(30);
    byField->addWidget(CmbBxCampos, 1);
    search->addWidget(Rgp_Filtro, 1);
    RzRadioGroup1 = new GroupBox("RzRadioGroup1", "Palavra chave...", PnlPesquisa);
    auto* byKeyword = new QVBoxLayout(RzRadioGroup1);
    Edt_Buscar = new MaskEdit("Edt_Buscar", RzRadioGroup1);
    Edt_Buscar->tag = kTagKeepEnter;
    Edt_Buscar->setUpperCase(true);
    Edt_Buscar->setAlignment(Qt::AlignCenter);
    byKeyword->addWidget(Edt_Buscar);
    Lbl3 = new Label("Lbl3", "Pressione \"Enter\" para filtrar.", RzRadioGroup1);
    byKeyword->addWidget(Lbl3);
    search->addWidget(RzRadioGroup1, 2);
    column.addWidget(PnlPesquisa);
}

void TFCons_Generico::buildResults(QVBoxLayout& column) {
    DBGrdConsulta = new TDBGridPlus("DBGrdConsulta", this);
    DBGrdConsulta->SetKey("LAYOUT");
    // Only a starting value; CarregaLayout puts a section for the searched dataset in its place.
    DBGrdConsulta->SetSection("FCONS_GENERICO_DBGRDCONSULTA");
    DBGrdConsulta->setSelectionBehavior(QAbstractItemView::SelectRows);
    column.addWidget(DBGrdConsulta, 1);

    DBMmoInfo = new DBMemo("DBMmoInfo", this);
    DBMmoInfo->setReadOnly(true);
    DBMmoInfo->setMaximumHeight(80);
    // Stays hidden until CreateConsulta gets an information field and DsConsultaDataChange finds
    // text in it.
    DBMmoInfo->hide();
    column.addWidget(DBMmoInfo);

    LblRegistros = new Label("LblRegistros", "0 registros encontrados.", this);
    LblRegistros->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column.addWidget(LblRegistros);
}

void TFCons_Generico::buildFooter(QVBoxLayout& column) {
    auto* info = new Panel("PnlInfo", this);
    auto* infoRow = new QHBoxLayout(info);
    PnlDestaque = new Panel("PnlDestaque", info);
    auto* highlights = new QVBoxLayout(PnlDestaque);
    RzDBLabelDestaque = new Label("RzDBLabelDestaque", {}, PnlDestaque);
    RzDBLabelDestaque2 = new Label("RzDBLabelDestaque2", {}, PnlDestaque);
    for (Label* label : {RzDBLabelDestaque, RzDBLabelDestaque2}) {
        setFontPoints(label, 14, QFont::Bold);
        highlights->addWidget(label);
    }
    infoRow->addWidget(PnlDestaque, 1);
    auto* buttons = new Panel("PnlBotoes", info);
    auto* buttonRow = new QHBoxLayout(buttons);
    Btn_Confirmar = new Button("Btn_Confirmar", "&Confirmar", buttons);
    Btn_Cancelar = new Button("Btn_Cancelar", "&Cancelar", buttons);
    Btn_Confirmar->setGlyph(Glyph::Confirm, 24);
    Btn_Cancelar->setGlyph(Glyph::Close, 24);
    // Ok is the one result on which CreateConsulta writes to the receivers.
    Btn_Confirmar->onClick = [this] {
        finish(ModalResult::Ok);
        processPendingEvents();
    };
    Btn_Cancelar->onClick = [this] { finish(ModalResult::Cancel); };
    cancelButton = Btn_Cancelar;
    buttonRow->addWidget(Btn_Confirmar);
    buttonRow->addWidget(Btn_Cancelar);
    infoRow->addWidget(buttons);
    column.addWidget(info);
}

void TFCons_Generico::connectEvents() {
    CmbBxCampos->onSelect = [this] { CmbBxCamposSelect(); };
    Edt_Buscar->onKeyPress = [this](QChar& key) { Edt_BuscarKeyPress(key); };
    Edt_Buscar->onChange = [this] { Edt_BuscarChange(); };
    // Cream while the control has the focus.
    for (Control* control : std::initializer_list<Control*>{Edt_Buscar, CmbBxCampos}) {
        // The pointer is captured by value, since the loop variable is gone by the time these
        // handlers run.
        control->onEnter = [control] { control->setColor(QColor(0xFF, 0xFB, 0xF0)); };
        control->onExit = [control] { control->setColor(Qt::white); };
    }
    DBGrdConsulta->onKeyPress = [this](QChar& key) { DBGrdConsultaKeyPress(key); };
    DBGrdConsulta->onTitleClick = [this](int position) { DBGrdConsulta->OrderColumn(position); };
    // Inactive prices of the price-table lookup are written in grey.
    DBGrdConsulta->onCellTextColor = [this](int row) -> QColor {
        if (!dataSet_ || dataSet_->name != "DSTLkpTabelaPrecoI")
            return Qt::black;
        Field* status = dataSet_->findField("STATUS");
        if (!status)
            return Qt::black;
        // Read by row, because the row being painted need not be the current record.
        return dataSet_->valueAt(row, status->index()).toInt() == 0 ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black);
    };
    // Goes through the button, so a double click and Confirm share one path.
    connect(DBGrdConsulta, &QAbstractItemView::doubleClicked, this, [this] { Btn_Confirmar->click(); });
}

// The dataset belongs to the caller and outlives the form. The grid and the subscription, whose
// callback holds this form, must let go of it first.
TFCons_Generico::~TFCons_Generico() {
    DBGrdConsulta->SetDataSet(nullptr);
    subscription_.reset();
}

TFCons_Generico* TFCons_Generico::Instance() {
    return instance;
}

bool TFCons_Generico::suggestions() const {
    return parametros_ && parametros_->habSugestCampoPesquisa;
}

// Opening

bool TFCons_Generico::DeveAbrirConsulta(const DataSet* dataSet) {
    if (!dataSet)
        return false;
    const auto* query = dynamic_cast<const Query*>(dataSet);
    if (!query)
        return true;
    // True means that the dataset is opened whatever the access mode says. Only a Query over one
    // of the tables below leaves that to the mode, so anything that is not a Query gets true.
    const QString sql = query->sql().toUpper();
    // Tested before the tables, since such a statement may name one of them as well. The match is
    // on the exact text, blanks included.
    if (sql.contains("(E.FUNCIONARIO=1 OR E.REPRESENTANTE=1)"))
        return true;
    for (const char* table : {"TEMISSAO_NF", "TENTIDADE", "TPRODUTOS", "VIEW_ENTIDADES"})
        if (sql.contains(table))
            return false;
    return true;
}

void TFCons_Generico::CreateConsulta(TReceptorConsulta senderA, const QString& captionForm, DataSet* dataSet,
                                     const QString& defaultField, const QString& returnFieldA,
                                     const QString& campoDestaque, const QString& campoInfo) {
    CreateConsulta(senderA, {}, captionForm, dataSet, defaultField, returnFieldA, {}, campoDestaque, campoInfo);
}

// Returns after the form has closed. The answer goes straight to the receivers, and a cancelled
// search writes nothing to them.
void TFCons_Generico::CreateConsulta(TReceptorConsulta senderA, TReceptorConsulta senderB, const QString& captionForm,
                                     DataSet* dataSet, const QString& defaultField, const QString& returnFieldA,
                                     const QString& returnFieldB, const QString& campoDestaque,
                                     const QString& campoInfo) {
    if (!Sistema || !dataSet)
        return;
    // The class has to be known to the semaphore before its state is asked. While one search is
    // open, a second call ends here without a word.
    Sistema->AdicionaClasseSemaforo(kClassName);
    if (Sistema->GetSituacaoSemaforo(kClassName) != tsAberto)
        return;
    // The order of these locals matters, as they are destroyed in reverse: the dataset is
    // unfiltered first, then instance is forgotten, then the form goes, and the open flag is
    // released last.
    OpenFlag open;
    TFCons_Generico form;
    instance = &form;
    struct Forget {
        ~Forget() { instance = nullptr; }
    } forget;

    // With no receiver there is nothing to confirm or cancel, so a single OK button remains.
    form.Btn_Cancelar->setVisible(!senderA.empty());
    form.Btn_Confirmar->setText(senderA.empty() ? "&OK" : "&Confirmar");
    // Only a plain edit starts empty: a mask, number or date edit keeps its text, and a data-bound one its field.
    if (auto* edit = dynamic_cast<Edit*>(senderA.control);
        edit && !dynamic_cast<MaskEdit*>(edit) && !dynamic_cast<NumericEdit*>(edit) && !dynamic_cast<DateEdit*>(edit) &&
        !dynamic_cast<DBEdit*>(edit) && !dynamic_cast<DBButtonEdit*>(edit))
        edit->clear();
    // Only a list can take several keys; for other receivers one row is picked.
    form.DBGrdConsulta->setSelectionMode(senderA.list ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);

    form.FFieldDefault = defaultField;
    form.highlightFields_[0] = defaultField;
    // Items are parted by ";" and by blanks; an empty item between two ";" keeps its place.
    QStringList destaques;
    // "NOME FANTASIA;CIDADE" gives NOME, FANTASIA and CIDADE, of which the first two are shown.
    // ";CIDADE" gives an empty first item, so the default field stays first and CIDADE comes
    // second.
    for (const QString& part : campoDestaque.split(';')) {
        const QStringList words = part.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        destaques << (words.isEmpty() ? QStringList{QString()} : words);
    }
    if (!destaques.value(0).isEmpty())
        form.highlightFields_[0] = destaques[0];
    if (!destaques.value(1).isEmpty())
        form.highlightFields_[1] = destaques[1];
    if (!campoInfo.isEmpty()) {
        form.DBMmoInfo->link.setFieldName(campoInfo);
        form.DBMmoInfo->show();
        form.FCampoInfo = campoInfo;
    }
    form.setWindowTitle(captionForm);
    form.FSender = senderA;
    form.FSenderB = senderB;

    if (!returnFieldA.trimmed().isEmpty())
        form.FReturnField = returnFieldA;
    else
        showMessageBox("Propriedade ReturnField não informada!", MessageBoxKind::Error, "Erro");
    form.FReturnFieldB = returnFieldB;

    // The company's access mode decides unless the dataset must be opened anyway.
    const bool porModo = !DeveAbrirConsulta(dataSet) && form.parametros_;
    // In this mode the search starts without rows, and AplicaFiltro opens the dataset later. A
    // ClientDataSet is left as it is. In the other modes an open dataset is refreshed and a closed
    // one opened.
    if (porModo && form.parametros_->modoAcessoConsulta == macDatasetFechado) {
        if (!dynamic_cast<ClientDataSet*>(dataSet))
            dataSet->close();
    } else if (porModo && dataSet->isActive()) {
        dataSet->refresh();
    } else {
        dataSet->open();
    }
    // Binding comes first, because CarregaCampos reads its fields from dataSet_.
    form.bind(dataSet);
    form.CarregaCampos();

    // The caller's filter is kept apart, so that each keyword is joined to it afresh and an empty
    // keyword brings it back alone.
    form.FiltroOrigem = dataSet->filter();
    if (!form.FiltroOrigem.isEmpty()) {
        try {
            dataSet->setFiltered(true);
        } catch (const std::exception&) {
            dataSet->setFilter({});
            dataSet->setFiltered(false);
        }
    }

    // The caller's dataset is left unfiltered however the search ends.
    struct Unfilter {
        DataSet& dataSet;
        ~Unfilter() {
            // Nothing may leave a destructor: if an exception is already on its way, a second one
            // would end the program.
            try {
                dataSet.setFiltered(false);
                dataSet.setFilter({});
            } catch (...) {
            }
        }
    } unfilter{*dataSet};

    // The selection is read here with the search filter still on; the filter is lifted only when
    // the scope ends.
    if (form.showModal() == ModalResult::Ok)
        form.RetornaSelecao();
}

void TFCons_Generico::bind(DataSet* dataSet) {
    dataSet_ = dataSet;
    DBGrdConsulta->SetDataSet(dataSet);
    DBMmoInfo->link.setDataSet(dataSet);
    // Any event but destruction refreshes the count and the highlights. On destruction the pointer
    // is cleared before anything can read through it.
    subscription_ = dataSet->subscribe([this](DataSetEvent event) {
        if (event == DataSetEvent::Destroyed) {
            dataSet_ = nullptr;
            return;
        }
        DsConsultaDataChange();
    });
    // Fills the labels once at the start, without waiting for an event.
    DsConsultaDataChange();
}

// The layout

QString TFCons_Generico::GetSecaoLayout() const {
    // Each searched dataset gets a layout of its own. With the object name FCons_Generico, a
    // dataset named DSTLkpProduto gives FCONS_GENERICO_DSTLKPPRODUTO. An unnamed one falls back on
    // the title, so "Consulta de Notas" ends the section with CONSULTA_DE_NOTAS.
    QString base = dataSet_ ? dataSet_->name.trimmed().toUpper() : QString();
    if (base.isEmpty())
        base = windowTitle().trimmed().replace(' ', '_').toUpper();
    base.remove('.');
    const QString form = objectName().trimmed().toUpper();
    return base.isEmpty() ? form : form + "_" + base;
}

void TFCons_Generico::CarregaLayout() {
    try {
        const QString section = GetSecaoLayout();
        DBGrdConsulta->SetSection(section);
        DBGrdConsulta->SetUseDBLayout(true);
        DBGrdConsulta->SetVisibledButton(true);
        DBGrdConsulta->Zebrado = true;
        TLayout& layout = Layout();
        layout.AdicionaPropriedadeLayout(CmbBxCampos, "Value");
        layout.Carregar(section);
        // Taken out before CarregaCampos, which empties the combo and leaves nothing chosen.
        const QString restored = CmbBxCampos->value();
        if (dataSet_ && dataSet_->isActive())
            DBGrdConsulta->LoadAll();
        // Loaded again although CreateConsulta did so, because PrioridadeCampo ranks fields by the
        // grid's visible columns and the restored layout may have changed those.
        CarregaCampos();
        if (!restored.trimmed().isEmpty()) {
            for (int i = 0; i < CmbBxCampos->count(); ++i)
                if (CmbBxCampos->itemData(i).toString().compare(restored, Qt::CaseInsensitive) == 0) {
                    CmbBxCampos->setCurrentIndex(i);
                    break;
                }
        }
        // The choice falls back step by step: the saved field, then the default field, then the
        // first in the list.
        if (CmbBxCampos->currentIndex() < 0)
            SelecionaCampoPadrao();
        if (CmbBxCampos->currentIndex() < 0 && CmbBxCampos->count() > 0)
            CmbBxCampos->setCurrentIndex(0);
        if (CmbBxCampos->currentIndex() >= 0)
            CmbBxCamposSelect();
    } catch (const std::exception& error) {
        // A layout that fails to load is logged and the search goes on without it.
        logFailure(error);
    }
}

void TFCons_Generico::SalvaLayout() {
    try {
        // The same section name as in CarregaLayout, so what is saved here is found at the next
        // search of this dataset.
        const QString section = GetSecaoLayout();
        if (Sistema && Sistema->inDebug())
            GravaLogArquivo(GetPastaLog() + "Debug_Layout.log",
                            "[SalvarLayout FORM] Form=" + objectName() + " Section=" + section);
        Layout().Salvar(section);
        DBGrdConsulta->SetSection(section);
        DBGrdConsulta->SaveAll();
    } catch (const std::exception& error) {
        logFailure(error);
    }
}

// Made at first use, since the section name depends on the dataset, which is bound after
// construction.
TLayout& TFCons_Generico::Layout() {
    if (!FLayout)
        FLayout = std::make_unique<TLayout>(GetSecaoLayout());
    return *FLayout;
}

// The list of search fields

QString TFCons_Generico::NormalizaNomeCampo(const QString& text) {
    // Brings labels and field names to one form for comparing: "CPF / CNPJ" becomes "CPF CNPJ" and
    // "nome_fantasia" becomes "NOME FANTASIA". simplified() closes the gaps that the replaced
    // signs leave.
    QString normal = RemoveAcentos(text.trimmed()).toUpper();
    for (QChar c : {'.', '_', '/', '-'})
        normal.replace(c, ' ');
    return normal.simplified();
}

// The lower the number, the higher the field stands in the list. The default field gets 0,
// well-known labels 1 to 5, fields matched to a visible grid column more than 10, and the rest
// 999.
int TFCons_Generico::PrioridadeCampo(const QString& label, const QString& fieldName) const {
    const QString l = NormalizaNomeCampo(label);
    const QString f = NormalizaNomeCampo(fieldName);
    if (!FFieldDefault.trimmed().isEmpty() &&
        (fieldName.compare(FFieldDefault, Qt::CaseInsensitive) == 0 || NormalizaNomeCampo(FFieldDefault) == l))
        return 0;
    static const std::vector<std::pair<int, QStringList>> kinds = {
        {1, {"CODIGO", "COD", "ID", "IDENTIFICADOR"}},
        {2, {"DESCRICAO", "DESC", "NOME", "RAZAO SOCIAL", "RAZAO", "NOME RAZAO", "NOME RAZAO SOCIAL"}},
        {3, {"FANTASIA", "NOME FANTASIA", "APELIDO"}},
        {4, {"CPF CNPJ", "CNPJ CPF", "CNPJ", "CPF", "RG IE", "IE RG", "IE", "RG"}},
        {5, {"REFERENCIA", "REF", "GTIN", "CODIGO BARRAS", "BARRAS", "DOCUMENTO", "PLACA"}},
    };
    for (const auto& [priority, labels] : kinds)
        if (labels.contains(l))
            return priority;
    int k = 0;
    for (int position = 0; position < DBGrdConsulta->ColumnCount(); ++position) {
        if (!DBGrdConsulta->ColumnVisible(position))
            continue;
        // Hidden columns are not counted, so the third visible column gives 13 wherever it stands
        // among them all.
        ++k;
        const TColumn& column = DBGrdConsulta->Column(position);
        const QString caption = NormalizaNomeCampo(column.TitleCaption);
        if ((!caption.isEmpty() && caption == l) ||
            (NormalizaNomeCampo(column.FieldName) == f && l == f && caption == NormalizaNomeCampo(column.FieldName)))
            return 10 + k;
    }
    return 999;
}

std::vector<std::tuple<QString, QString, bool, FieldType>> TFCons_Generico::closedFields() const {
    std::vector<std::tuple<QString, QString, bool, FieldType>> fields;
    auto* query = dynamic_cast<Query*>(dataSet_);
    if (!query || !query->connection || query->sql().trimmed().isEmpty())
        return fields;
    // The statement's columns, without fetching a row: the search opens the dataset only when it filters.
    QString sql = query->sql().trimmed();
    // The statement becomes a subquery, where a closing semicolon would be an error.
    while (sql.endsWith(';'))
        sql.chop(1);
    QVariantList values;
    for (const QString& name : query->paramNames())
        values << query->param(name);
    // "select ID, NOME from T;" becomes "select * from (select ID, NOME from T) NOVAPROX_CAMPOS
    // where 1 = 0". The false condition yields the columns and no rows.
    QString named = "select * from (" + sql + ") NOVAPROX_CAMPOS where 1 = 0";
    const ResultSet shape = query->connection->execute(named, values);
    const TDmDicDataSet& dictionary = TDmDicDataSet::CreateDM();
    for (const Column& column : shape.columns) {
        Field* field = query->findField(column.name);
        // A field already made on the query decides its own label and visibility; for the others
        // the dictionary does.
        const QString label = field ? field->displayName() : dictionary.GetDisplayLabel(column.name);
        const bool visible = field ? field->visible || field->tag == 1 : dictionary.GetDisplayVisible(column.name);
        fields.emplace_back(column.name, label, visible, column.type);
    }
    return fields;
}

// Rebuilds the combo and leaves nothing selected, so the caller has to choose a field afterwards.
void TFCons_Generico::CarregaCampos() {
    TItensCampoFiltroGen items;
    auto add = [&](const QString& name, const QString& label) {
        items.push_back(TItemCampoFiltroGen{label, name, PrioridadeCampo(label, name), static_cast<int>(items.size())});
    };
    // Fields that the dataset already has are used as they are. Only a closed dataset without
    // fields costs a trip to the database, and if that fails the list stays empty and the error is
    // logged.
    if (dataSet_ && (dataSet_->isActive() || dataSet_->fieldCount() > 0)) {
        for (const auto& field : dataSet_->fields())
            if (field->visible || field->tag == 1)
                add(field->name(), field->displayName());
    } else if (dataSet_) {
        try {
            for (const auto& [name, label, visible, type] : closedFields())
                if (visible)
                    add(name, label);
        } catch (const std::exception& error) {
            logFailure(error);
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Priority comes first, then the label without regard to case, then the original place, so
    // that equal labels keep a steady order.
    std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
        if (a.Prioridade != b.Prioridade)
            return a.Prioridade < b.Prioridade;
        const int byLabel = collator.compare(a.DisplayLabel, b.DisplayLabel);
        if (byLabel != 0)
            return byLabel < 0;
        return a.OrdemOriginal < b.OrdemOriginal;
    });
    // Keeps the combo's signals back while it is emptied and filled, when its selection means
    // nothing yet.
    const QSignalBlocker quiet(CmbBxCampos);
    CmbBxCampos->clear();
    for (const TItemCampoFiltroGen& item : items)
        CmbBxCampos->addItem(item.DisplayLabel, item.Valor);
    CmbBxCampos->setCurrentIndex(-1);
}

// The default may be given as a field name or as a label, so both are compared. If neither
// matches, the selection stays as it was.
void TFCons_Generico::SelecionaCampoPadrao() {
    const QString k = FFieldDefault.trimmed().toUpper();
    if (k.isEmpty() || CmbBxCampos->count() == 0)
        return;
    for (int i = 0; i < CmbBxCampos->count(); ++i)
        if (CmbBxCampos->itemData(i).toString().compare(k, Qt::CaseInsensitive) == 0 ||
            NormalizaNomeCampo(CmbBxCampos->itemText(i)) == NormalizaNomeCampo(k)) {
            const QSignalBlocker quiet(CmbBxCampos);
            CmbBxCampos->setCurrentIndex(i);
            break;
        }
    // Called by hand, because the change of index above was made with the signals blocked.
    CmbBxCamposSelect();
}

// Carries the typed keyword over to a newly chosen field. "ABC" does not fit an integer field and
// is cleared; "123" fits and is filtered by at once.
void TFCons_Generico::CmbBxCamposSelect() {
    const QString keyword = Edt_Buscar->text().trimmed();
    if (keyword.isEmpty() || !dataSet_ || !dataSet_->findField(CmbBxCampos->value()))
        return;
    const FieldType type = dataSet_->findField(CmbBxCampos->value())->type();
    bool fits = true;
    if (isIntegerType(type))
        keyword.toLongLong(&fits);
    else if (isFloatType(type))
        fits = ConverteNumero(keyword).has_value();
    if (!fits)
        Edt_Buscar->clear();
    else
        AplicaFiltro();
}

// The filter

std::optional<double> TFCons_Generico::ConverteNumero(const QString& input, bool* decimal) {
    // Reads a number with either a comma or a full stop as its decimal sign. The result is empty
    // for text that is no number, and decimal is set to true only when the reading succeeds.
    QString text = input.trimmed();
    if (decimal)
        *decimal = false;
    if (text.isEmpty())
        return std::nullopt;
    const qsizetype dots = text.count('.');
    const qsizetype commas = text.count(',');
    bool hasDecimal = false;
    // With both signs present the last one is the decimal: "1.234,56" and "1,234.56" both give
    // 1234.56.
    if (dots > 0 && commas > 0) {
        hasDecimal = true;
        if (text.lastIndexOf('.') < text.lastIndexOf(','))
            text.remove('.');
        else
            text.remove(',').replace('.', ',');
    } else if (commas == 1) {
        hasDecimal = true;
    } else if (commas > 1) {
        // Commas alone are not taken as thousands marks, so "1,2,3" is refused.
        return std::nullopt;
    } else if (dots == 1) {
        // A single full stop is a decimal sign, so "1.234" is a little over one. In "1.234.567"
        // they are thousands marks and give 1234567.
        hasDecimal = true;
        text.replace('.', ',');
    } else if (dots > 1) {
        text.remove('.');
    }
    bool ok = false;
    const double value = QString(text).replace(',', '.').toDouble(&ok);
    // "NAN" and "INF" are no numbers that a keyword can mean, and the filter could not read them.
    if (!ok || !std::isfinite(value) || text.contains(' '))
        return std::nullopt;
    if (decimal)
        *decimal = hasDecimal;
    return value;
}

// Builds only the user's part of the filter; AplicaFiltro adds the caller's. The result is empty
// without a keyword, a dataset or a known field.
QString TFCons_Generico::CondicaoFiltro() const {
    // The user types * as the wildcard, and LIKE reads %. "*SILVA" ends up as LIKE '%SILVA%' and
    // so finds the word anywhere in the text.
    const QString k = QString(Edt_Buscar->text()).replace('*', '%');
    if (k.trimmed().isEmpty() || !dataSet_)
        return {};
    Field* field = dataSet_->findField(CmbBxCampos->value());
    if (!field)
        return {};
    const QString f = filterName(field->name());
    // No value can be 0 and 1 at once. A keyword that the field could not hold thus finds nothing
    // instead of raising an error.
    const QString none = "(" + f + " = 0 AND " + f + " = 1)";
    if (isIntegerType(field->type())) {
        bool ok = false;
        const qint64 n = k.trimmed().toLongLong(&ok);
        qint64 low = std::numeric_limits<qint64>::min();
        qint64 high = std::numeric_limits<qint64>::max();
        // The range is that of the field's type, so the filter is not given a number too big for
        // it: 40000 on a SmallInt field finds nothing.
        if (field->type() == FieldType::SmallInt)
            low = -32768, high = 32767;
        else if (field->type() == FieldType::Integer)
            low = std::numeric_limits<qint32>::min(), high = std::numeric_limits<qint32>::max();
        if (!ok || n < low || n > high)
            return none;
        return f + " = " + QString::number(n);
    }
    if (isFloatType(field->type())) {
        bool decimal = false;
        const std::optional<double> v = ConverteNumero(k, &decimal);
        if (!v)
            return none;
        // Stored fractions are seldom exact, so a decimal keyword allows a small margin: "12,5"
        // looks from 12.4999 to 12.5001.
        if (decimal)
            return "(" + f + " >= " + filterNumber(*v - 0.0001) + " AND " + f + " <= " + filterNumber(*v + 0.0001) +
                   ")";
        // A whole keyword finds every value with that whole part: "12" takes in 12 up to, but not
        // including, 13.
        if (*v >= 0)
            return "(" + f + " >= " + filterNumber(*v) + " AND " + f + " < " + filterNumber(*v + 1) + ")";
        // Below zero the range runs the other way: "-12" takes in -12 down to, but not including,
        // -13.
        return "(" + f + " <= " + filterNumber(*v) + " AND " + f + " > " + filterNumber(*v - 1) + ")";
    }
    // Finds texts that begin with the keyword: "jo" gives LIKE 'JO%'. AplicaFiltro has the filter
    // ignore case, so the capitals do no harm.
    return f + " LIKE " + quoted(k.toUpper() + "%");
}

void TFCons_Generico::AplicaFiltro() {
    if (!dataSet_)
        return;
    // A dataset kept closed by the access mode is opened here, at the first filtering, and the
    // grid is given it again once it is open.
    if (!dataSet_->isActive()) {
        dataSet_->open();
        DBGrdConsulta->SetDataSet(dataSet_);
    }
    // Held in a local so that it lasts to the end of the method, whichever return is taken.
    DataSet::Silence silence(*dataSet_);
    const QString k = Edt_Buscar->text();
    if (k.trimmed().isEmpty()) {
        // An empty keyword goes back to the caller's filter, not to an unfiltered dataset.
        dataSet_->setFilter(FiltroOrigem);
        dataSet_->setFiltered(!FiltroOrigem.isEmpty());
        return;
    }
    if (!dataSet_->findField(CmbBxCampos->value()))
        return;
    // Switched off while the text changes, and on again once the whole condition stands.
    dataSet_->setFiltered(false);
    dataSet_->setFilterIgnoresCase(true);
    const QString condition = CondicaoFiltro();
    // The brackets keep an OR in the caller's filter from taking over: "A = 1 OR B = 2" with "ID =
    // 5" becomes "(A = 1 OR B = 2) AND (ID = 5)".
    dataSet_->setFilter(FiltroOrigem.trimmed().isEmpty() ? condition
                                                         : "(" + FiltroOrigem + ") AND (" + condition + ")");
    dataSet_->setFiltered(true);
}

// Keys and typing

void TFCons_Generico::Edt_BuscarKeyPress(QChar& key) {
    // Only a letter lets SugereValor complete the text. After backspace the flag stays off, so a
    // completion just deleted does not come back at once.
    if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z'))
        flag = true;
    setTextColor(Edt_Buscar, Qt::black);
    // Enter filters, remembers the keyword and moves on to the grid. The key is then cancelled so
    // that the edit does not handle it as well.
    if (key == '\r') {
        AplicaFiltro();
        if (suggestions())
            GuardaSugestao();
        processPendingEvents();
        if (DBGrdConsulta->isEnabled() && DBGrdConsulta->isVisible())
            DBGrdConsulta->setFocus();
        key = QChar();
        return;
    }
    Field* field = dataSet_ ? dataSet_->findField(CmbBxCampos->value()) : nullptr;
    if (!field)
        return;
    // Control characters, backspace and tab among them, that must still reach an edit limited to
    // digits.
    static const QString control =
        QString(QChar(1)) + QChar(3) + QChar(8) + QChar(9) + QChar(13) + QChar(22) + QChar(24);
    const FieldType type = field->type();
    if (isIntegerType(type)) {
        if (!key.isDigit() && key != '-' && !control.contains(key))
            key = QChar();
    } else if (isFloatType(type)) {
        // The full stop is turned into a comma as it is typed; ConverteNumero takes a single comma
        // as the decimal sign.
        if (key == '.')
            key = ',';
        if (!key.isDigit() && key != ',' && key != '-' && !control.contains(key))
            key = QChar();
    } else if (type == FieldType::Date || type == FieldType::Timestamp || type == FieldType::Time) {
        const bool time = type == FieldType::Time;
        // The mask has to work on the key before the text is judged, as it may change both.
        AplicaMascaraTecla(Edt_Buscar, time ? "99:99" : "99/99/9999", key);
        // The key is typed after this handler; judge the text that it will make.
        const QString text = key.isNull()  ? Edt_Buscar->text()
                             : key == '\b' ? Edt_Buscar->text().chopped(Edt_Buscar->text().isEmpty() ? 0 : 1)
                                           : Edt_Buscar->text() + key;
        const bool valid =
            time ? QTime::fromString(text, "HH:mm").isValid() : QDate::fromString(text, "dd/MM/yyyy").isValid();
        // The text is red until it is a complete and real value: "12:3" is red and "12:30" black.
        // The colour is only a hint and does not hold the key back.
        setTextColor(Edt_Buscar, valid ? Qt::black : Qt::red);
    }
}

void TFCons_Generico::Edt_BuscarChange() {
    // Emptying the edit lifts the user's filter at once; any other text waits for Enter.
    if (Edt_Buscar->text().trimmed().isEmpty()) {
        AplicaFiltro();
        return;
    }
    if (CmbBxCampos->currentText() == "CPF / CNPJ") {
        const QString digits = SomenteNumeros(Edt_Buscar->text());
        // The mask follows the length: up to 11 digits are laid out as a CPF, and from the twelfth
        // on as a CNPJ.
        const QString masked = AplicaMascaraCPFCNPJ(Edt_Buscar->text(), digits.size() <= 11 ? "CPF" : "CNPJ");
        if (masked != Edt_Buscar->text()) {
            // Writing the masked text would otherwise call this handler again.
            const QSignalBlocker quiet(Edt_Buscar);
            Edt_Buscar->setText(masked);
        }
        Edt_Buscar->setCursorPosition(static_cast<int>(Edt_Buscar->text().size()));
    } else if (suggestions() && !trava) {
        SugereValor();
    }
}

void TFCons_Generico::DBGrdConsultaKeyPress(QChar& key) {
    // Typing over the grid starts a new keyword: the character replaces the old text and the
    // cursor goes behind it, ready for the next one.
    if (key == '*' || key.isDigit() || key.isLetter()) {
        if (Edt_Buscar->isEnabled() && Edt_Buscar->isVisible()) {
            Edt_Buscar->setFocus();
            Edt_Buscar->setText(QString(key));
            Edt_Buscar->setCursorPosition(1);
        }
        key = QChar();
    } else if (key == '\r') {
        // Enter in the grid only moves to the button, so confirming takes one more key.
        Btn_Confirmar->setFocus();
        key = QChar();
    }
}

// Suggestions

void TFCons_Generico::CarregaSugestoes() {
    // Called from the constructor when the company has suggestions on. Otherwise the dataset stays
    // closed, and the isActive checks below skip it.
    CDSAutoComplete.close();
    CDSAutoComplete.fileName = GetPastaApp() + "AutoComplete.xml";
    CDSAutoComplete.open();
    flag = false;
    trava = false;
}

void TFCons_Generico::GuardaSugestao() {
    const QString keyword = Edt_Buscar->text().trimmed();
    const QString field = CmbBxCampos->value();
    if (!CDSAutoComplete.isActive() || keyword.isEmpty() || field.isEmpty())
        return;
    // Both values are cut before the search, as they are when stored; comparing the full keyword
    // would miss a long one kept earlier and add it again.
    const QString campo = field.left(kCampoSize);
    const QString value = keyword.left(kValueSize);
    if (CDSAutoComplete.findRow("CAMPO;VALUE", QVariantList{campo, value}) >= 0)
        return;
    CDSAutoComplete.append();
    CDSAutoComplete.field("CAMPO").setValue(campo);
    CDSAutoComplete.field("VALUE").setValue(value);
    CDSAutoComplete.post();
}

void TFCons_Generico::SugereValor() {
    // Closes the way back into this method through Edt_BuscarChange until the text and the
    // selection are set.
    trava = true;
    const QString text = Edt_Buscar->text();
    if (flag && CDSAutoComplete.isActive() && !text.isEmpty()) {
        // A long field name was kept cut to the file's width, and is looked up so.
        const int row = CDSAutoComplete.findRow(
            "CAMPO;VALUE", QVariantList{CmbBxCampos->value().left(kCampoSize), text}, LocateOptions{.partial = true});
        if (row >= 0) {
            // Read by row, so the current row of the suggestions does not matter.
            const QString value = CDSAutoComplete.valueAt(row, CDSAutoComplete.field("VALUE").index()).toString();
            if (value.size() > text.size()) {
                // With "MAR" typed and "MARIA" kept, the edit shows "MARIA" with "IA" selected.
                // The next letter typed replaces the selected part, so a wrong guess costs
                // nothing.
                Edt_Buscar->setText(text + value.mid(text.size()));
                Edt_Buscar->setSelection(static_cast<int>(text.size()), static_cast<int>(value.size() - text.size()));
            }
        }
    }
    // Each suggestion needs a newly typed letter.
    flag = false;
    trava = false;
}

// The answer

void TFCons_Generico::RetornaSelecao() {
    // The search can be confirmed while the dataset is still closed, or after it has been
    // destroyed; there is no record to give then.
    if (!dataSet_ || !dataSet_->isActive())
        return;
    auto give = [this](const TReceptorConsulta& receiver, const QString& fieldName, bool first) {
        if (receiver.list) {
            // A list takes keys of the first return field only; as second receiver it gets
            // nothing.
            if (!first)
                return;
            QModelIndexList rows = DBGrdConsulta->selectionModel()->selectedRows();
            // With no row selected, the current record stands in for the selection.
            if (rows.isEmpty()) {
                *receiver.list << dataSet_->field(fieldName).asString();
                return;
            }
            // In the dataset's order, whatever order they were picked in.
            std::sort(rows.begin(), rows.end(),
                      [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
            Field& value = dataSet_->field(fieldName);
            // The values are read by row, which leaves the dataset's current record where it is.
            for (const QModelIndex& row : rows)
                receiver.list->append(value.textOf(dataSet_->valueAt(row.row(), value.index())));
            return;
        }
        Field& value = dataSet_->field(fieldName);
        // A field of another dataset takes the value as text, its dataset going into edit state first.
        auto writeInto = [&](Field* target) {
            if (!target)
                return;
            // Only a dataset at rest is put into edit state; one already in an edit or insert goes
            // on with it.
            if (target->dataSet().state() == DataSetState::Browse)
                target->dataSet().edit();
            target->setValue(value.asString());
        };
        if (receiver.grid) {
            writeInto(receiver.grid->ColumnField(receiver.column));
            return;
        }
        QWidget* control = receiver.control;
        if (!control)
            return;
        auto writeLinked = [&](FieldLink& link) { writeInto(link.field()); };
        // The order of the tests matters: data-bound controls come before plain ones, so that the
        // value goes into their field and not just into the text shown. Edit comes last and takes
        // the remaining text edits.
        if (auto* bound = dynamic_cast<DBEdit*>(control))
            writeLinked(bound->link);
        else if (auto* bound = dynamic_cast<DBButtonEdit*>(control))
            writeLinked(bound->link);
        else if (auto* bound = dynamic_cast<DBNumericEdit*>(control))
            writeLinked(bound->link);
        else if (auto* bound = dynamic_cast<DBDateEdit*>(control))
            writeLinked(bound->link);
        else if (auto* date = dynamic_cast<DateEdit*>(control))
            date->setDate(value.asDateTime());
        else if (auto* edit = dynamic_cast<Edit*>(control))
            edit->setText(value.asString());
    };
    give(FSender, FReturnField, true);
    // The second receiver is served from the same record, and only when it has a return field of
    // its own.
    if (!FSenderB.empty() && !FReturnFieldB.isEmpty())
        give(FSenderB, FReturnFieldB, false);
}

// The count and the highlights

void TFCons_Generico::fillHighlights() {
    Label* labels[] = {RzDBLabelDestaque, RzDBLabelDestaque2};
    for (int i = 0; i < 2; ++i) {
        Field* field = dataSet_ && dataSet_->isActive() && !highlightFields_[i].isEmpty()
                           ? dataSet_->findField(highlightFields_[i])
                           : nullptr;
        // Whether a label shows depends on a field being named for it; a closed dataset or an
        // unknown field leaves it visible but empty.
        labels[i]->setVisible(!highlightFields_[i].isEmpty());
        labels[i]->setText(field ? field->displayText() : QString());
    }
}

// Called on each dataset event and once by bind, so it has to cope with a closed dataset and one
// already gone.
void TFCons_Generico::DsConsultaDataChange() {
    fillHighlights();
    if (!FCampoInfo.isEmpty()) {
        Field* field = dataSet_ && dataSet_->isActive() ? dataSet_->findField(FCampoInfo) : nullptr;
        // The memo appears only for records that have text in the information field, so it may
        // come and go while the user moves through the grid.
        DBMmoInfo->setVisible(field && !field->asString().isEmpty());
    }
    // The dataset may be closed while the form is up; its count is then given as 0.
    const int count = dataSet_ && dataSet_->isActive() ? dataSet_->rowCount() : 0;
    LblRegistros->setText(QString("%1 registros encontrados.").arg(count));
}

}  // namespace novaprox
