/*
 * Keeps the declared deployment settings in step with their example file and checks how a single
 * setting is read. The first test parses the header's source text, so a setting missing from
 * either side makes it fail. The second reads settings through a program folder of its own, first
 * unset and then set.
 */
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "core/DeploymentSettings.h"
#include "platform/os/Files.h"
#include "platform/text/IniFile.h"
#include "support/ProgramFolder.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

TEST(DeploymentSettings, EverySettingIsDocumentedInTheExampleFileAndNoOther) {
    const QString declarations = QString::fromUtf8(readFile(NOVAPROX_TESTS_DIR "/../src/core/DeploymentSettings.h"));
    // Matches only a declaration written in exactly this layout. One spaced differently goes
    // unseen, and its example key then fails the set comparison below.
    static const QRegularExpression declaration(R"re(DeploymentSetting (\w+)\{"(\w+)"\})re");
    QSet<QString> declared;
    for (const QRegularExpressionMatch& match : declaration.globalMatch(declarations)) {
        EXPECT_EQ(match.captured(1), match.captured(2)) << "a setting is named as its key";
        declared << match.captured(2);
    }
    const IniFile example(NOVAPROX_TESTS_DIR "/../docs/Implantacao.ini.example");
    const QStringList documented = example.keys(deployment::kSection);

    EXPECT_EQ(example.sections(), QStringList({deployment::kSection, deployment::kSectionRegrasCliente}));
    // No customer rule holds for anyone until the installation names its companies.
    for (const QString& regra : example.keys(deployment::kSectionRegrasCliente))
        EXPECT_EQ(example.readString(deployment::kSectionRegrasCliente, regra), "") << regra;
    EXPECT_EQ(QSet<QString>(documented.begin(), documented.end()), declared);
    // The example gives a value only where every installation of the family uses the same one.
    const QHash<QString, QString> shared{{"CodigoDebug", "LIHXP_LRXN_RQ"}};
    // A key absent from the table yields an empty string, so every other setting must be left
    // blank in the example.
    for (const QString& key : documented)
        EXPECT_EQ(example.readString(deployment::kSection, key), shared.value(key)) << key;
}

TEST(DeploymentSettings, AnUnsetSettingNamesItselfAndWhereToSetIt) {
    const ProgramFolder folder;
    EXPECT_EQ(deployment::EnderecoWebhook.value(), "");
    EXPECT_EQ(errorOf([] { deployment::EnderecoWebhook.required(); }),
              "A configuração EnderecoWebhook não foi definida em Implantacao.ini.");

    // The file name, section and key differ in letter case from the declared ones and must still
    // be found, and the blanks around the equals sign are not part of the value.
    folder.write("implantacao.INI", "[Implantacao]\r\nenderecowebhook = https://a/b\r\n");
    EXPECT_EQ(deployment::EnderecoWebhook.required(), "https://a/b");
    folder.set(deployment::ArquivoChavePublica, "/etc\\hostname");
    EXPECT_EQ(deployment::ArquivoChavePublica.requiredPath(), "/etc/hostname");
}

}  // namespace
}  // namespace novaprox
