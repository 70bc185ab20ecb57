#include <QCheckBox>
#include <QLineEdit>

#include "LayoutFixture.h"
#include "platform/widgets/Containers.h"
#include "platform/widgets/Lists.h"
#include "support/Testing.h"
#include "ui/layout/UClasseLayout.h"
#include "ui/layout/UThreadSyncCfgLayout.h"

namespace novaprox {
namespace {

using namespace std::chrono_literals;

class LayoutProperties : public testing::Test {
protected:
    void SetUp() override {
        TSyncCfgLayoutThread::startDelay = 1h;
        fixture.store();
    }
    void TearDown() override { TSyncCfgLayoutThread::startDelay = 3s; }

    TDmCfgLayout& store() { return *TDmCfgLayout::Instance(); }

    LayoutFixture fixture;
};

TEST_F(LayoutProperties, SavesAndRestoresTheRegisteredPropertiesOfAForm) {
    QWidget form;
    auto* edit = new QLineEdit(&form);
    edit->setObjectName("edtCliente");
    auto* password = new QLineEdit(&form);
    password->setObjectName("edtSenha");
    auto* check = new QCheckBox(&form);
    check->setObjectName("chkAtivo");
    auto* group = new CheckGroup("grpOpcoes", {}, &form);
    group->setItems({"a", "b", "c"});
    auto* combo = new ComboBox("cbxTipo", &form);
    combo->addItem("Um", "U");
    combo->addItem("Dois", "D");
    auto* radio = new RadioGroup("rdgModo", {}, &form);
    radio->setItems({"x", "y"});

    TLayout layout("frmPedido");
    layout.AdicionaPropriedadeLayout(edit, "Text");
    layout.AdicionaPropriedadeLayout(edit, "TEXT");
    layout.AdicionaPropriedadeLayout(nullptr, "Text");
    layout.AdicionaPropriedadeLayout(check, " ");
    layout.AdicionaPropriedadeLayout(password, "echoMode");
    layout.AdicionaPropriedadeLayout(check, "checked");
    layout.AdicionaPropriedadeLayout(group, "Items");
    layout.AdicionaPropriedadeLayout(combo, "Value");
    layout.AdicionaPropriedadeLayout(radio, "ItemIndex");
    EXPECT_EQ(layout.PropertyStorage().Props().size(), 6u);

    edit->setText("Cliente 7");
    password->setEchoMode(QLineEdit::Password);
    check->setChecked(true);
    group->setItemChecked(0, true);
    group->setItemChecked(2, true);
    combo->setValue("D");
    radio->setItemIndex(1);
    layout.Salvar();

    const std::pair<const char*, const char*> stored[] = {
        {"EDTCLIENTE_TEXT", "Cliente 7"}, {"EDTSENHA_ECHOMODE", "Password"},
        {"CHKATIVO_CHECKED", "True"},     {"GRPOPCOES_ITEMS", "1,0,1"},
        {"CBXTIPO_VALUE", "D"},           {"RDGMODO_ITEMINDEX", "1"},
    };
    for (const auto& [key, value] : stored)
        EXPECT_EQ(store().LerPropriedade("FRMPEDIDO", key, "-"), value) << key;

    edit->clear();
    password->setEchoMode(QLineEdit::Normal);
    check->setChecked(false);
    group->setItemChecked(0, false);
    group->setItemChecked(2, false);
    combo->setValue("U");
    radio->setItemIndex(0);
    layout.Carregar("frmPedido");
    EXPECT_EQ(edit->text(), "Cliente 7");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(group->isItemChecked(0));
    EXPECT_FALSE(group->isItemChecked(1));
    EXPECT_TRUE(group->isItemChecked(2));
    EXPECT_EQ(combo->value(), "D");
    EXPECT_EQ(radio->itemIndex(), 1);
}

TEST_F(LayoutProperties, AppliesStoredTextsByTheKindOfTheProperty) {
    QWidget form;
    auto* group = new CheckGroup("grp", {}, &form);
    group->setItems({"a", "b"});
    auto* combo = new ComboBox("cbx", &form);
    for (const char* item : {"1", "2", "3", "4", "5"})
        combo->addItem(item);
    combo->setCurrentIndex(2);
    auto* check = new QCheckBox(&form);
    check->setObjectName("chk");
    auto* edit = new QLineEdit(&form);
    edit->setObjectName("edt");
    edit->setText("fica");

    struct Case {
        QObject* component;
        const char* property;
        const char* stored;
        std::function<bool()> holds;
    };
    const Case cases[] = {
        {group, "Items", "1,1,0", [&] { return group->isItemChecked(0) && group->isItemChecked(1); }},
        {combo, "ItemIndex", "5", [&] { return combo->currentIndex() == 2; }},
        {combo, "ItemIndex", "4", [&] { return combo->currentIndex() == 4; }},
        {check, "Checked", "true", [&] { return check->isChecked(); }},
        {check, "Checked", "0", [&] { return !check->isChecked(); }},
        {edit, "Text", "", [&] { return edit->text() == "fica"; }},
        {edit, "MaxLength", "abc", [&] { return edit->maxLength() == 0; }},
    };
    for (const Case& check : cases) {
        TLayout layout("frmTipos");
        layout.AdicionaPropriedadeLayout(check.component, check.property);
        store().GravarPropriedade("FRMTIPOS", check.component->objectName() + "_" + check.property, check.stored);
        layout.Carregar();
        EXPECT_TRUE(check.holds()) << check.component->objectName() << " " << check.property << "=" << check.stored;
    }
}

TEST_F(LayoutProperties, SkipsUnnamedAndDestroyedControlsAndLogsAFailingOne) {
    TLayout layout("frmX");
    auto unnamed = std::make_unique<QLineEdit>();
    auto gone = std::make_unique<QLineEdit>();
    gone->setObjectName("edtGone");
    auto* edit = new QLineEdit();
    const std::unique_ptr<QLineEdit> kept(edit);
    edit->setObjectName("edtFica");
    edit->setText("ok");
    layout.AdicionaPropriedadeLayout(unnamed.get(), "Text");
    layout.AdicionaPropriedadeLayout(gone.get(), "Text");
    layout.AdicionaPropriedadeLayout(edit, "Text");
    gone.reset();
    TDmCfgLayout::SetEscopo(LayoutFixture::scope("maria", 0));
    layout.Salvar();
    EXPECT_THAT(fixture.folder.log("Debug_Layout.log"), HasText("Erro Save Prop: Text - Falha de Integridade"));
    TDmCfgLayout::SetEscopo(LayoutFixture::scope());
    layout.Salvar();
    QStringList lines;
    store().LerSessao("FRMX", lines);
    EXPECT_EQ(lines, QStringList({"EDTFICA_TEXT=ok"}));
}

}  // namespace
}  // namespace novaprox
