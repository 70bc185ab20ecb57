#include <QFile>

#include "platform/Exception.h"
#include "platform/text/IniFile.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(IniFile, DefaultsOnlyWhatIsAbsentOrNoNumber) {
    const ProgramFolder folder;
    const IniFile ini(folder.write("a.ini", "[Sgbd]\r\nPorta=\r\n pwd = a=b;c,d \r\n;User=x\r\nN=2\r\n[B]\r\nUser=y"));

    EXPECT_EQ(ini.readString("SGBD", "PORTA", "3050"), "");
    EXPECT_EQ(ini.readInteger("SGBD", "PORTA", 3050), 3050);
    EXPECT_EQ(ini.readString("SGBD", "PWD"), "a=b;c,d");
    EXPECT_EQ(ini.readString("SGBD", "USER", "SYSDBA"), "SYSDBA");
    EXPECT_TRUE(ini.readBool("SGBD", "N", false));
    EXPECT_EQ(ini.keys("SGBD"), QStringList({"Porta", "pwd", "N"}));
    EXPECT_EQ(IniFile(folder.path("missing.ini")).readString("A", "B", "default"), "default");
}

TEST(IniFile, AWriteLeavesTheRestOfTheFileAlone) {
    const ProgramFolder folder;
    IniFile ini(
        folder.write("a.ini", "; S\xE3o Paulo\r\n[A]\r\nOne=1\r\nOther = x\r\n\r\n; about B\r\n[B]\r\nK=v\r\n"));

    ini.writeString("a", "ONE", "C:\\Aplicação\\a,b");
    ini.writeBool("A", "New", true);
    ini.deleteKey("B", "k");
    ini.writeInteger("C", "N", -3);

    EXPECT_EQ(folder.read("a.ini"),
              "; S\xE3o Paulo\r\n[A]\r\nOne=C:\\Aplica\xE7\xE3o\\a,b\r\nOther = x\r\nNew=1\r\n\r\n; about B\r\n[B]\r\n"
              "[C]\r\nN=-3\r\n");
}

TEST(IniFile, UsesUtf8WhereTheFileDoesOrTheValueNeedsIt) {
    const ProgramFolder folder;
    IniFile(folder.write("a.ini", "[A]\nCidade=São\n")).writeString("A", "B", "é");
    EXPECT_EQ(folder.read("a.ini"), "[A]\nCidade=São\nB=é\n");

    IniFile ini(folder.path("b.ini"));
    ini.writeString("A", "PWD", "señor✔");
    EXPECT_EQ(ini.readString("A", "PWD"), "señor✔");
}

TEST(IniFile, APrivateFileStaysPrivateAndAValueCannotForgeAKey) {
    const ProgramFolder folder;
    IniFile(folder.path("a.ini"), IniFile::Access::OwnerAndGroup).writeString("A", "PWD", "secret");
    IniFile ini(folder.path("a.ini"));
    ini.writeString("A", "USER", "me");

    EXPECT_FALSE(QFile::permissions(ini.path()).testFlag(QFile::ReadOther));
    EXPECT_THROW(ini.writeString("A", "USER", "me\r\nPWD=other"), FileError);
    EXPECT_THROW(IniFile(folder.path("missing/a.ini")).writeString("A", "B", "c"), FileError);
}

}  // namespace
}  // namespace novaprox
