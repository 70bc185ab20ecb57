#include "LayoutFixture.h"
#include "core/Folders.h"
#include "support/Testing.h"
#include "ui/layout/UClasseLayoutDB.h"
#include "ui/layout/UThreadSyncCfgLayout.h"

namespace novaprox {
namespace {

using namespace std::chrono_literals;
using Pending = std::vector<std::pair<QString, QString>>;

class LayoutIniView : public testing::Test {
protected:
    void SetUp() override {
        TSyncCfgLayoutThread::startDelay = 1h;
        fixture.store();
    }
    void TearDown() override { TSyncCfgLayoutThread::startDelay = 3s; }

    TDmCfgLayout& store() { return *TDmCfgLayout::Instance(); }

    LayoutFixture fixture;
};

TEST_F(LayoutIniView, SendsOneWriteForAKeyWrittenTwiceAndSeesTheStoreAsAnIni) {
    store().GravarPropriedade("GRADE", "ANTES", "1");
    TDBIniFile ini("LAYOUT_MARIA_VENDAS");
    EXPECT_EQ(ini.FileName(), "LAYOUT_MARIA_VENDAS.virtual");
    EXPECT_EQ(ini.ReadString("vendas_grade", "antes", "-"), "1");
    EXPECT_TRUE(ini.SectionExists("GRADE"));

    ini.WriteString("Grade", "Largura", "10");
    ini.WriteInteger("GRADE", "LARGURA", 20);
    ini.WriteBool("grade", "Visivel", false);
    EXPECT_EQ(ini.FModifiedKeys(), (Pending{{"GRADE||Largura", "20"}, {"GRADE||Visivel", "0"}}));
    EXPECT_EQ(store().LerPropriedade("GRADE", "LARGURA", "-"), "-");
    ini.UpdateFile();
    EXPECT_TRUE(ini.FModifiedKeys().empty());
    EXPECT_EQ(store().LerPropriedade("GRADE", "LARGURA", "-"), "20");
    EXPECT_EQ(fixture.local().execute("SELECT COUNT(*) FROM LOCAL_CFG_LAYOUT").scalar().toInt(), 3);
    EXPECT_EQ(ini.ReadInteger("GRADE", "LARGURA", 0), 20);
    EXPECT_FALSE(ini.ReadBool("GRADE", "VISIVEL", true));
}

TEST_F(LayoutIniView, ReadsIntegersInDecimalOrHexadecimal) {
    TDBIniFile ini("X");
    const std::pair<const char*, int> cases[] = {{"42", 42}, {"0x1F", 31}, {"-7", -7}, {"abc", 5}, {"", 5}};
    for (const auto& [text, expected] : cases) {
        ini.WriteString("S", "K", text);
        EXPECT_EQ(ini.ReadInteger("S", "K", 5), expected) << text;
    }
    ini.WriteString("S", "B", "2");
    EXPECT_TRUE(ini.ReadBool("S", "B", false));
}

TEST_F(LayoutIniView, AnEraseDropsEarlierWritesOfItsSectionAndPrecedesLaterOnes) {
    store().GravarPropriedade("GRADE", "VELHA", "v");
    store().GravarPropriedade("OUTRA", "FICA", "f");
    TDBIniFile ini("X");
    ini.WriteString("GRADE", "ANTES", "a");
    ini.WriteString("OUTRA", "NOVA", "n");
    ini.EraseSection("GRADE");
    ini.WriteString("GRADE", "DEPOIS", "d");
    EXPECT_EQ(ini.FModifiedKeys(),
              (Pending{{"OUTRA||NOVA", "n"}, {"GRADE||ERASESECTION", "1"}, {"GRADE||DEPOIS", "d"}}));
    EXPECT_EQ(ini.ReadString("GRADE", "VELHA", "-"), "-");
    ini.UpdateFile();
    EXPECT_EQ(store().LerPropriedade("GRADE", "VELHA", "-"), "-");
    EXPECT_EQ(store().LerPropriedade("GRADE", "ANTES", "-"), "-");
    EXPECT_EQ(store().LerPropriedade("GRADE", "DEPOIS", "-"), "d");
    EXPECT_EQ(store().LerPropriedade("OUTRA", "FICA", "-"), "f");
}

TEST_F(LayoutIniView, DeleteKeyCancelsAPendingWriteAndLeavesTheStoreAlone) {
    store().GravarPropriedade("GRADE", "K", "guardado");
    TDBIniFile ini("X");
    ini.WriteString("GRADE", "K", "novo");
    ini.DeleteKey("grade", "k");
    EXPECT_TRUE(ini.FModifiedKeys().empty());
    EXPECT_EQ(ini.ReadString("GRADE", "K", "-"), "-");
    ini.UpdateFile();
    EXPECT_EQ(store().LerPropriedade("GRADE", "K", "-"), "guardado");
}

TEST_F(LayoutIniView, LoadsValuesWithLineBreaksWholeAndSavesOnDestruction) {
    store().GravarPropriedade("MEMO", "TEXTO", "linha 1\r\n[FALSA]\nX=2");
    {
        TDBIniFile ini("X");
        EXPECT_EQ(ini.ReadString("MEMO", "TEXTO", "-"), "linha 1\r\n[FALSA]\nX=2");
        EXPECT_FALSE(ini.SectionExists("FALSA"));
        ini.WriteString("MEMO", "FIM", "destruido");
    }
    EXPECT_EQ(store().LerPropriedade("MEMO", "FIM", "-"), "destruido");
}

TEST_F(LayoutIniView, AFailedSendRollsBackAndKeepsThePendingChanges) {
    TDBIniFile ini("X");
    ini.WriteString("GRADE", "A", "1");
    ini.WriteString("GRADE", "B", "2");
    TDmCfgLayout::SetEscopo(LayoutFixture::scope("maria", 0));
    EXPECT_THAT(errorOf([&] { ini.UpdateFile(); }), HasText("ID_EMPRESA"));
    EXPECT_EQ(ini.FModifiedKeys().size(), 2u);
    TDmCfgLayout::SetEscopo(LayoutFixture::scope());
    ini.UpdateFile();
    EXPECT_EQ(fixture.local().execute("SELECT COUNT(*) FROM LOCAL_CFG_LAYOUT").scalar().toInt(), 2);
}

TEST_F(LayoutIniView, AFailedSendLeavesTheStoreReadingWhatIsStored) {
    store().GravarPropriedade("GRADE", "A", "guardado");
    store().GravarPropriedade("FILTRO", "B", "guardado");
    // The local database refuses one key, after the others of the same send went through.
    fixture.local().execute(
        "CREATE TRIGGER RECUSA_CHAVE BEFORE INSERT ON LOCAL_CFG_LAYOUT WHEN NEW.CHAVE = 'RECUSADA' BEGIN "
        "SELECT RAISE(ABORT, 'chave recusada'); END");
    TDBIniFile ini("X");
    ini.WriteString("GRADE", "A", "desfeito");
    ini.WriteString("GRADE", "NOVA", "desfeita");
    ini.EraseSection("FILTRO");
    ini.WriteString("GRADE", "RECUSADA", "x");
    EXPECT_THAT(errorOf([&] { ini.UpdateFile(); }), HasText("chave recusada"));

    const std::pair<const char*, const char*> expected[] = {
        {"GRADE||A", "guardado"}, {"GRADE||NOVA", "-"}, {"FILTRO||B", "guardado"}, {"GRADE||RECUSADA", "-"}};
    for (const auto& [name, value] : expected) {
        const QStringList parts = QString(name).split("||");
        EXPECT_EQ(store().LerPropriedade(parts[0], parts[1], "-"), value) << name;
    }
    EXPECT_EQ(fixture.local().execute("SELECT GROUP_CONCAT(VALOR) FROM LOCAL_CFG_LAYOUT").scalar().toString(),
              "guardado,guardado");
}

TEST(LayoutFileKey, ALoginCannotLeaveTheLayoutFolder) {
    LayoutFixture fixture;
    const QString folder = GetPastaApp() + "CFG_LAYOUT/";
    const std::pair<const char*, const char*> cases[] = {
        {"", "LAYOUT_VENDAS"},
        {"maria", "LAYOUT_maria_VENDAS"},
        {"../../etc/x", "LAYOUT_______etc_x_VENDAS"},
        {"a\\b/c", "LAYOUT_a_b_c_VENDAS"},
    };
    for (const auto& [login, name] : cases)
        EXPECT_EQ(LayoutFileKey(login), folder + name) << login;
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

}  // namespace
}  // namespace novaprox
