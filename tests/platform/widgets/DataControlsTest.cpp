#include <QApplication>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QFormLayout>

#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/text/FormatSettings.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Indicators.h"
#include "support/widgets/Windows.h"
#include "ui/StandardLook.h"

namespace novaprox {
namespace {

/// Two customers in memory, the first one current.
class Customers : public DataSet {
public:
    Customers() {
        addField("ID", FieldType::Integer).key = true;
        addField("NOME", FieldType::Text, 20);
        addField("LIMITE", FieldType::Float).displayFormat = ",0.00";
        addField("NASCIMENTO", FieldType::Date);
        addField("ATIVO", FieldType::Text, 1);
        addField("ID_CIDADE", FieldType::Integer);
        addField("OBS", FieldType::Memo);
        addField("TIPO", FieldType::Text, 1);
        const std::pair<const char*, const char*> labels[] = {{"ID", "Código"},
                                                              {"NOME", "Nome"},
                                                              {"LIMITE", "Limite de crédito"},
                                                              {"NASCIMENTO", "Nascimento"},
                                                              {"ATIVO", "Situação"},
                                                              {"ID_CIDADE", "Cidade"},
                                                              {"OBS", "Observações"},
                                                              {"TIPO", "Pessoa"}};
        for (const auto& [name, label] : labels)
            field(name).label = label;
        open();
        add(1, "Ana", 1500.5, DateTime(1990, 4, 12), "S", 10, "", "F");
        add(2, "Bruno", QVariant(), QVariant(), "N", 20, "cliente antigo", "J");
        first();
    }

    void add(int id, const QString& nome, const QVariant& limite, const QVariant& nascimento, const QString& ativo,
             int cidade, const QString& obs, const QString& tipo) {
        append();
        field("ID").setValue(id);
        field("NOME").setValue(nome);
        field("LIMITE").setValue(limite);
        field("NASCIMENTO").setValue(nascimento);
        field("ATIVO").setValue(ativo);
        field("ID_CIDADE").setValue(cidade);
        field("OBS").setValue(obs);
        field("TIPO").setValue(tipo);
        post();
    }
};

class Cities : public DataSet {
public:
    Cities() {
        addField("ID", FieldType::Integer);
        addField("CIDADE", FieldType::Text, 30);
        open();
        for (const auto& [id, name] : {std::pair{10, "Curitiba"}, std::pair{20, "Londrina"}}) {
            append();
            field("ID").setValue(id);
            field("CIDADE").setValue(name);
            post();
        }
    }
};

class CustomerForm : public Form {
public:
    explicit CustomerForm(DataSet& customers) : Form("FrmCliente", "Cliente") {
        auto* rows = new QFormLayout(this);
        const auto bind = [&](auto* control, const QString& fieldName) {
            control->link.setDataSet(&customers);
            control->link.setFieldName(fieldName);
            rows->addRow(new Label("lbl" + fieldName, customers.field(fieldName).displayName(), this), control);
            return control;
        };
        nome = bind(new DBEdit("edtNome", this), "NOME");
        limite = bind(new DBNumericEdit("edtLimite", this), "LIMITE");
        nascimento = bind(new DBDateEdit("edtNascimento", this), "NASCIMENTO");
        ativo = new DBCheckBox("chkAtivo", "Ativo", this);
        ativo->valueChecked = "S";
        ativo->valueUnchecked = "N";
        bind(ativo, "ATIVO");
        cidade = new DBLookupComboBox("cbxCidade", this);
        cidade->setListSource(cities, "ID", "CIDADE");
        bind(cidade, "ID_CIDADE");
        obs = bind(new DBMemo("mmoObs", this), "OBS");
        tipo = new DBRadioGroup("rgpTipo", "Tipo", this);
        tipo->setItems({"Física", "Jurídica"});
        tipo->values = {"F", "J"};
        bind(tipo, "TIPO");
        codigo = bind(new DBEdit("edtCodigo", this), "ID");
    }

    Cities cities;
    DBEdit* nome;
    DBNumericEdit* limite;
    DBDateEdit* nascimento;
    DBCheckBox* ativo;
    DBLookupComboBox* cidade;
    DBMemo* obs;
    DBRadioGroup* tipo;
    DBEdit* codigo;
};

TEST(DataControls, ShowTheCurrentRowAndFollowTheCursor) {
    FormatSettings::setCurrent(FormatSettings::brazilian());
    Customers customers;
    CustomerForm form(customers);

    EXPECT_EQ(form.nome->text(), "Ana");
    EXPECT_EQ(form.limite->text(), "1.500,50");
    EXPECT_EQ(form.nascimento->text(), "12/04/1990");
    EXPECT_TRUE(form.ativo->isChecked());
    EXPECT_EQ(form.cidade->currentText(), "Curitiba");
    EXPECT_EQ(form.tipo->itemIndex(), 0);
    EXPECT_EQ(form.codigo->text(), "1");

    customers.next();
    EXPECT_EQ(form.nome->text(), "Bruno");
    EXPECT_EQ(form.limite->text(), "");
    EXPECT_EQ(form.nascimento->text(), "");
    EXPECT_FALSE(form.ativo->isChecked());
    EXPECT_EQ(form.cidade->currentText(), "Londrina");
    EXPECT_EQ(form.obs->toPlainText(), "cliente antigo");
    EXPECT_EQ(form.tipo->itemIndex(), 1);
}

TEST(DataControls, WriteWhatTheUserEntersIntoTheRowBeingEdited) {
    FormatSettings::setCurrent(FormatSettings::brazilian());
    Customers customers;
    CustomerForm form(customers);
    showActive(form);

    form.nome->setFocus();
    form.nome->selectAll();
    typeText("Carla");
    EXPECT_EQ(customers.state(), DataSetState::Edit);
    EXPECT_EQ(customers.field("NOME").asString(), "Carla");
    form.limite->setFocus();
    form.limite->selectAll();
    typeText("250,75");
    form.nascimento->setFocus();
    form.nascimento->selectAll();
    typeText("3");
    EXPECT_EQ(customers.field("NASCIMENTO").asDateTime(), DateTime(1990, 4, 12)) << "a date half typed";
    typeText("1012001");
    click(*form.ativo);
    form.cidade->setFocus();
    pressKey(Qt::Key_Down);
    click(*form.tipo->item(1));
    form.obs->setFocus();
    typeText("pagar");
    customers.post();

    EXPECT_EQ(customers.field("NOME").asString(), "Carla");
    EXPECT_DOUBLE_EQ(customers.field("LIMITE").asFloat(), 250.75);
    EXPECT_EQ(customers.field("NASCIMENTO").asDateTime(), DateTime(2001, 1, 31));
    EXPECT_EQ(customers.field("ATIVO").asString(), "N");
    EXPECT_EQ(customers.field("ID_CIDADE").asInt(), 20);
    EXPECT_EQ(customers.field("TIPO").asString(), "J");
    EXPECT_EQ(customers.field("OBS").asString(), "pagar");

    // Emptied, a date is null.
    form.nascimento->setFocus();
    form.nascimento->selectAll();
    pressKey(Qt::Key_Backspace);
    EXPECT_TRUE(customers.field("NASCIMENTO").isNull());
    customers.cancel();
    EXPECT_EQ(form.nascimento->text(), "31/01/2001");
}

TEST(DataControls, ShowingAnotherRowWritesNothingWhereverTheFocusIs) {
    Customers customers;
    CustomerForm form(customers);
    showActive(form);

    for (QWidget* control : std::initializer_list<QWidget*>{form.nome, form.limite, form.nascimento, form.obs}) {
        control->setFocus();
        customers.next();
        customers.first();
        EXPECT_EQ(customers.state(), DataSetState::Browse) << control->objectName();
    }
}

TEST(DataControls, ADatePickedFromTheCalendarIsWritten) {
    Customers customers;
    CustomerForm form(customers);
    showActive(form);

    form.nascimento->setFocus();
    pressKey(Qt::Key_F4);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    popup->findChild<QCalendarWidget*>()->setSelectedDate(QDate(1990, 4, 20));
    click(child<Button>(*popup, "set"));
    EXPECT_EQ(customers.field("NASCIMENTO").asDateTime(), DateTime(1990, 4, 20));
    EXPECT_EQ(customers.state(), DataSetState::Edit);
}

TEST(DataControls, ANumberTypedIntoAPlainEditIsWrittenOnceComplete) {
    Customers customers;
    CustomerForm form(customers);
    showActive(form);

    form.codigo->setFocus();
    form.codigo->selectAll();
    typeText("42");
    EXPECT_EQ(customers.field("ID").asInt(), 1);
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(customers.field("ID").asInt(), 42);

    // A value that the field refuses is told, and the edit shows the field again.
    QStringList reported;
    setHandlerErrorReporter([&](const std::exception_ptr&) { reported << "refused"; });
    form.codigo->setFocus();
    form.codigo->selectAll();
    typeText("abc");
    pressKey(Qt::Key_Tab);
    setHandlerErrorReporter({});
    EXPECT_EQ(reported, QStringList({"refused"}));
    EXPECT_EQ(customers.field("ID").asInt(), 42);
    EXPECT_EQ(form.codigo->text(), "42");
}

TEST(DataControls, AReadOnlyFieldMakesItsControlReadOnly) {
    Customers customers;
    customers.field("NOME").readOnly = true;
    CustomerForm form(customers);
    PadronizaForm(&form);
    showActive(form);
    form.resize(420, form.height());
    saveScreenshot(form, "standard-look");

    EXPECT_TRUE(form.nome->isReadOnly());
    EXPECT_FALSE(form.nome->colors().normal.isValid()) << "white only while it can be written";
    EXPECT_EQ(form.limite->colors().normal, QColor(Qt::white));
    form.nome->setFocus();
    typeText("x");
    EXPECT_EQ(customers.state(), DataSetState::Browse);
    EXPECT_EQ(customers.field("NOME").asString(), "Ana");
}

TEST(DataControls, AClosedOrDestroyedDatasetLeavesTheControlsEmpty) {
    auto customers = std::make_unique<Customers>();
    CustomerForm form(*customers);
    customers->close();
    EXPECT_EQ(form.nome->text(), "");
    EXPECT_EQ(form.nome->link.field(), nullptr);

    customers->open();
    customers.reset();
    EXPECT_EQ(form.nome->link.dataSet(), nullptr);
    EXPECT_EQ(form.nome->text(), "");
}

TEST(DataControls, ACheckBoxWithTheSolidTagKeepsALightBackground) {
    Customers customers;
    Form form("FrmTeste", "Teste");
    auto* solid = new DBCheckBox("chkSolido", "Sólido", &form);
    solid->tag = kTagSolid;
    auto* plain = new DBCheckBox("chkTransparente", "Transparente", &form);
    auto* kept = new DBCheckBox("chkLivre", "Livre", &form);
    kept->tag = kTagKeepAsIs;
    const QSize bare = plain->sizeHint();
    PadronizaForm(&form);

    EXPECT_TRUE(solid->autoFillBackground());
    EXPECT_EQ(solid->palette().color(QPalette::Window), QColor(0xFC, 0xFC, 0xFC));
    EXPECT_FALSE(plain->autoFillBackground());
    EXPECT_TRUE(solid->tabOnEnter);
    // It sizes itself with a margin of 3 around the box and its caption, unless it keeps its own look.
    EXPECT_EQ(plain->size(), bare.grownBy({3, 3, 3, 3}));
    EXPECT_EQ(kept->contentsMargins(), QMargins());
}

}  // namespace
}  // namespace novaprox
